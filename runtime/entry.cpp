#include "entry.h"

#include "os.h"

#include <exception>
#include <new>
#include <string_view>

namespace {

[[noreturn]] void fatal(std::string_view cause) {
    // Written in pieces, because joining them would need memory.
    maximum::os::writeError("fatal error: ");
    maximum::os::writeError(cause);
    maximum::os::writeError("\n");
    maximum::os::endAbnormally();
}

[[noreturn]] void onExhaustedMemory() {
    fatal("out of memory");
}

[[noreturn]] void onTerminate() {
    if (!std::current_exception()) {
        fatal("std::terminate was called");
    }
    try {
        throw; // Unlike std::rethrow_exception, this allocates nothing.
    } catch (const std::exception& escaped) {
        fatal(escaped.what());
    } catch (...) {
        fatal("unknown exception");
    }
}

} // namespace

int main() {
    std::set_new_handler(onExhaustedMemory);
    std::set_terminate(onTerminate);
    maximum::os::start();
    maximum::main();
    return 0;
}
