#include "os.h"

#include <string>

#include <windows.h>

namespace maximum::os {
namespace {

HANDLE output = nullptr;
bool outputIsConsole = false;

BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        endAbnormally();
    }
    return FALSE;
}

std::wstring toUtf16(std::string_view text) {
    // UTF-16 never takes more units than UTF-8 takes bytes.
    std::wstring wide(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size);
    wide.resize(static_cast<std::size_t>(units));
    return wide;
}

std::size_t sizeInUtf8(std::wstring_view wide) {
    return static_cast<std::size_t>(WideCharToMultiByte(
        CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr));
}

WriteResult writeToConsole(HANDLE console, std::string_view text) {
    const std::wstring wide = toUtf16(text);
    std::size_t done = 0;
    while (done < wide.size()) {
        const auto left = static_cast<DWORD>(wide.size() - done);
        DWORD taken = 0;
        // Asking again of a console that fails or takes nothing might never end.
        if (WriteConsoleW(console, &wide[done], left, &taken, nullptr) == FALSE || taken == 0) {
            return {.written = sizeInUtf8({wide.data(), done}), .failed = true};
        }
        done += taken;
    }
    return {.written = text.size(), .failed = false};
}

WriteResult writeToFile(HANDLE file, std::string_view text) {
    if (file == INVALID_HANDLE_VALUE || file == nullptr) {
        return {.written = 0, .failed = true};
    }
    const auto size = static_cast<DWORD>(text.size());
    DWORD written = 0;
    const BOOL succeeded = WriteFile(file, text.data(), size, &written, nullptr);
    return {.written = written, .failed = succeeded == FALSE || written != size};
}

} // namespace

void start() {
    output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    outputIsConsole = GetConsoleMode(output, &mode) != FALSE;

    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

WriteResult writeOutput(std::string_view text) {
    return outputIsConsole ? writeToConsole(output, text) : writeToFile(output, text);
}

void writeError(std::string_view text) {
    writeToFile(GetStdHandle(STD_ERROR_HANDLE), text);
}

void endAbnormally() {
    ExitProcess(abnormalStatus);
}

} // namespace maximum::os
