#include "os.h"

#include <csignal>

#include <unistd.h>

namespace maximum::os {
namespace {

void endOnSignal(int signalNumber) {
    struct sigaction action {};
    sigaction(signalNumber, nullptr, &action);
    // A parent that ignores the signal, as a shell does for a background job, means us to as well.
    if (action.sa_handler != SIG_IGN) {
        action.sa_handler = [](int) { endAbnormally(); };
        sigaction(signalNumber, &action, nullptr);
    }
}

WriteResult writeOnce(int descriptor, std::string_view text) {
    // No handler of ours returns, so there is no EINTR to retry after.
    const ssize_t count = write(descriptor, text.data(), text.size());
    if (count < 0) {
        return {.written = 0, .failed = true};
    }
    const auto written = static_cast<std::size_t>(count);
    return {.written = written, .failed = written != text.size()};
}

} // namespace

void start() {
    // A reader that has gone away, or a limit on file size, must not change the exit status.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    endOnSignal(SIGINT);
    endOnSignal(SIGQUIT);
}

WriteResult writeOutput(std::string_view text) {
    return writeOnce(STDOUT_FILENO, text);
}

void writeError(std::string_view text) {
    writeOnce(STDERR_FILENO, text);
}

void endAbnormally() {
    _exit(abnormalStatus);
}

} // namespace maximum::os
