// The Windows layer, with the linker sending four of its API calls to stand-ins.
// GoogleTest doesn't build with this MinGW, which has no std::mutex.

#include "os.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include <windows.h>

using maximum::os::writeOutput;
using maximum::os::WriteResult;

namespace {

void check(bool holds, const std::string& claim) {
    std::printf("%s: %s\n", holds ? "ok" : "FAILED", claim.c_str());
    if (!holds) {
        std::exit(EXIT_FAILURE);
    }
}

struct Answer {
    BOOL succeeded;
    DWORD taken;
};

struct Device {
    bool isConsole = false;
    std::deque<Answer> answers;
    HANDLE handle = &answers;
    int handleQueries = 0;
    int modeQueries = 0;
    std::vector<std::wstring> consoleWrites{};
    std::vector<std::string> fileWrites{};
};

Device* device = nullptr;

void startOn(Device& standardOutput) {
    device = &standardOutput;
    maximum::os::start();
}

BOOL answerWrite(HANDLE handle, DWORD* taken) {
    check(handle == device->handle && !device->answers.empty(), "the device expects this write");
    const Answer answer = device->answers.front();
    device->answers.pop_front();
    *taken = answer.taken;
    return answer.succeeded;
}

void resumesWhereAConsoleStoppedUnlessItFailedOrTookNothing() {
    struct Case {
        std::string name;
        std::deque<Answer> answers;
        std::vector<std::wstring> offered;
        WriteResult result;
    };
    const std::vector<Case> cases = {
        {"takes all", {{TRUE, 4}}, {L"да!\n"}, {6, false}},
        {"takes pieces", {{TRUE, 1}, {TRUE, 2}, {TRUE, 1}}, {L"да!\n", L"а!\n", L"\n"}, {6, false}},
        {"takes nothing", {{TRUE, 0}}, {L"да!\n"}, {0, true}},
        {"fails", {{FALSE, 0}}, {L"да!\n"}, {0, true}},
        {"stalls midway", {{TRUE, 3}, {TRUE, 0}}, {L"да!\n", L"\n"}, {5, true}},
        {"fails midway", {{TRUE, 1}, {FALSE, 2}}, {L"да!\n", L"а!\n"}, {2, true}},
    };
    for (const Case& expected : cases) {
        Device console{.isConsole = true, .answers = expected.answers};
        startOn(console);
        check(writeOutput("да!\n") == expected.result, "result when a console " + expected.name);
        check(console.consoleWrites == expected.offered, "writes when a console " + expected.name);
    }
}

void writesToAFileOnceAndGoesOnAfterAFailure() {
    Device file{.answers = {{TRUE, 3}, {FALSE, 0}, {TRUE, 5}}};
    startOn(file);
    check(writeOutput("да\n") == WriteResult{3, true}, "a short write is reported");
    check(writeOutput("да\n") == WriteResult{0, true}, "a failed write is reported");
    check(writeOutput("да\n") == WriteResult{5, false}, "a later write succeeds");
    check(file.fileWrites == std::vector<std::string>(3, "да\n"), "a file gets the bytes once");
}

void failsWithoutWritingWhenThereIsNoHandle() {
    for (HANDLE handle : {INVALID_HANDLE_VALUE, HANDLE{}}) {
        Device missing{.answers = {}, .handle = handle};
        startOn(missing);
        check(writeOutput("да") == WriteResult{0, true}, "a write with no handle fails");
    }
}

void looksAtStandardOutputOnlyAtStartUp() {
    for (const bool isConsole : {true, false}) {
        const std::string kind = isConsole ? "a console" : "a file";
        Device output{.isConsole = isConsole, .answers = {{TRUE, 1}}};
        startOn(output);
        check(output.handleQueries == 1 && output.modeQueries == 1,
              "start-up looks once at " + kind);
        writeOutput("a");
        check(output.handleQueries == 1 && output.modeQueries == 1,
              "a write doesn't look again at " + kind);
    }
}

} // namespace

decltype(&GetStdHandle) fakeGetStdHandle asm("__wrap___imp_GetStdHandle") = [](DWORD) {
    ++device->handleQueries;
    return device->handle;
};

decltype(&GetConsoleMode) fakeGetConsoleMode asm("__wrap___imp_GetConsoleMode") = [](HANDLE,
                                                                                     DWORD*) {
    ++device->modeQueries;
    return device->isConsole ? TRUE : FALSE;
};

decltype(&WriteConsoleW) fakeWriteConsole asm("__wrap___imp_WriteConsoleW") =
    [](HANDLE handle, const void* text, DWORD size, DWORD* taken, void*) {
        device->consoleWrites.emplace_back(static_cast<const wchar_t*>(text), size);
        return answerWrite(handle, taken);
    };

decltype(&WriteFile) fakeWriteFile asm("__wrap___imp_WriteFile") =
    [](HANDLE handle, const void* text, DWORD size, DWORD* taken, OVERLAPPED*) {
        device->fileWrites.emplace_back(static_cast<const char*>(text), size);
        return answerWrite(handle, taken);
    };

int main() {
    resumesWhereAConsoleStoppedUnlessItFailedOrTookNothing();
    writesToAFileOnceAndGoesOnAfterAFailure();
    failsWithoutWritingWhenThereIsNoHandle();
    looksAtStandardOutputOnlyAtStartUp();
}
