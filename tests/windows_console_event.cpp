// Usage: windows_console_event EVENT PROGRAM
// Starts the program, sends it the console event of that number once a byte arrives on standard
// input, and ends with the program's exit status.

#include <cstdio>
#include <cstdlib>

#include <windows.h>

namespace {

void require(bool succeeded, const char* what) {
    if (!succeeded) {
        std::fprintf(stderr, "%s failed: error %lu\n", what, GetLastError());
        std::exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char** argv) {
    require(argc == 3, "reading the arguments");

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    require(CreateProcessA(argv[2], nullptr, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                           &child) != FALSE,
            "CreateProcess");
    std::getchar();

    // Wine's GenerateConsoleCtrlEvent doesn't deliver Ctrl-Break, so start the thread that the
    // system would. kernelbase has the same address in every process.
    const auto routine = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernelbase"), "CtrlRoutine")));
    require(routine != nullptr, "GetProcAddress");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a thread's argument is a pointer.
    void* const event = reinterpret_cast<void*>(std::atoll(argv[1]));
    require(CreateRemoteThread(child.hProcess, nullptr, 0, routine, event, 0, nullptr) != nullptr,
            "CreateRemoteThread");

    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 0;
    require(GetExitCodeProcess(child.hProcess, &status) != FALSE, "GetExitCodeProcess");
    return static_cast<int>(status);
}
