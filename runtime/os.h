#pragma once

#include <cstddef>
#include <string_view>

/// All that the run time needs of an operating system. The build picks the file that defines it.
namespace maximum::os {

/// The exit status after an interrupt or a fatal failure.
inline constexpr int abnormalStatus = 2;

struct WriteResult {
    std::size_t written; ///< How many of the UTF-8 bytes went out.
    bool failed;         ///< The write failed or fell short.

    bool operator==(const WriteResult&) const = default;
};

/// Sets up standard output and makes an interrupt end the process abnormally. Called once, before
/// anything is printed.
void start();

/// Writes UTF-8 text to standard output at once. A file or pipe gets a single write, which is never
/// repeated; a failure shows in the result and nowhere else.
WriteResult writeOutput(std::string_view text);

/// Writes to standard error if it can, and needs no memory to do so.
void writeError(std::string_view text);

/// Ends the process at once with `abnormalStatus`. Safe to call from an interrupt handler.
[[noreturn]] void endAbnormally();

} // namespace maximum::os
