// An entry routine for the real run time that fails in the way $FAILURE names, with no memory left
// to report it.

#include "entry.h"
#include "print.h"

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>

namespace {

bool memoryIsExhausted = false;

} // namespace

// Truly filling the address space would work neither under ASan nor under Wine.
void* operator new(std::size_t size) {
    while (true) {
        if (void* block = memoryIsExhausted ? nullptr : std::malloc(size)) {
            return block;
        }
        if (std::get_new_handler() == nullptr) {
            throw std::bad_alloc();
        }
        std::get_new_handler()();
    }
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

void maximum::main() {
    const char* const variable = std::getenv("FAILURE");
    const std::string_view failure = variable == nullptr ? "" : variable;
    const std::runtime_error error("something went badly wrong");

    print({"before"});
    memoryIsExhausted = true;
    if (failure == "exception") {
        throw std::runtime_error(error);
    }
    if (failure == "unknown") {
        throw 1;
    }
    if (failure == "terminate") {
        std::terminate();
    }
    print({"a text that is too long to be formed without memory"});
}
