// The Linux layer, with the linker sending its calls of write to a stand-in.

#include "os.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <unistd.h>

namespace {

ssize_t answer = 0;
int calls = 0;

} // namespace

ssize_t fakeWrite(int descriptor, const void* bytes, size_t size) asm("__wrap_write");
ssize_t fakeWrite(int /*descriptor*/, const void* /*bytes*/, size_t /*size*/) {
    ++calls;
    return answer;
}

namespace maximum::os {

TEST(Linux, WritesOnceAndReportsAShortOrFailedWrite) {
    const std::vector<std::pair<ssize_t, WriteResult>> cases = {
        {5, {5, false}}, {3, {3, true}}, {0, {0, true}}, {-1, {0, true}}};
    for (const auto& [taken, result] : cases) {
        SCOPED_TRACE(taken);
        answer = taken;
        calls = 0;
        EXPECT_EQ(writeOutput("да\n"), result);
        EXPECT_EQ(calls, 1);
    }
}

} // namespace maximum::os
