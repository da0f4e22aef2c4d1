// The report and printing, with a stand-in for standard output that records each write.

#include "maximum.h"
#include "print.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace maximum {
namespace {

using Writes = std::vector<std::string>;

Writes writes;
std::optional<os::WriteResult> failure;

void resetOutput(std::optional<os::WriteResult> resultOfEveryWrite = {}) {
    writes.clear();
    failure = resultOfEveryWrite;
}

} // namespace

os::WriteResult os::writeOutput(std::string_view text) {
    writes.emplace_back(text);
    return failure.value_or(WriteResult{text.size(), false});
}

TEST(Report, NamesEveryNumberThenTheLargestWhateverBecomesOfTheWrites) {
    constexpr Number lowest = std::numeric_limits<Number>::min();
    constexpr Number highest = std::numeric_limits<Number>::max();
    struct Case {
        Number first;
        std::vector<Number> further;
        Number largest;
        Writes writes;
    };
    const std::vector<Case> cases = {
        {9, {}, 9, {"Среди чисел: 9", " максимальное - 9\n"}},
        {5, {5}, 5, {"Среди чисел: 5", ", 5", " максимальное - 5\n"}},
        {20, {3, 10}, 20, {"Среди чисел: 20", ", 3", ", 10", " максимальное - 20\n"}},
        {1, {3, 2}, 3, {"Среди чисел: 1", ", 3", ", 2", " максимальное - 3\n"}},
        {0, {-1}, 0, {"Среди чисел: 0", ", -1", " максимальное - 0\n"}},
        {-3, {-7, -1}, -1, {"Среди чисел: -3", ", -7", ", -1", " максимальное - -1\n"}},
        {lowest, {}, lowest, {"Среди чисел: -2147483648", " максимальное - -2147483648\n"}},
        {lowest,
         {highest},
         highest,
         {"Среди чисел: -2147483648", ", 2147483647", " максимальное - 2147483647\n"}},
    };
    const std::vector<std::optional<os::WriteResult>> outcomes = {
        std::nullopt, os::WriteResult{0, true}, os::WriteResult{1, true}};

    for (const auto& outcome : outcomes) {
        for (const Case& expected : cases) {
            resetOutput(outcome);
            EXPECT_EQ(максимум(expected.first, expected.further), expected.largest);
            EXPECT_EQ(writes, expected.writes);
        }
    }
}

TEST(Print, PutsABlankOnlyBetweenTwoNumbers) {
    resetOutput();
    print({1, -2, 0});
    print({"a", "b"});
    print({1, "a", 2, 3, "b"});
    print({1, "", 2});
    print({4});
    EXPECT_EQ(writes, (Writes{"1 -2 0", "ab", "1a2 3b", "12", "4"}));
}

TEST(Print, ReturnsTheBytesWrittenAndWhetherItFailed) {
    resetOutput();
    EXPECT_EQ(print({"да", -12}), (os::WriteResult{7, false}));
    resetOutput(os::WriteResult{3, true});
    EXPECT_EQ(print({"да", -12}), (os::WriteResult{3, true}));
}

} // namespace maximum
