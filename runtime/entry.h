#pragma once

namespace maximum {

/// The entry routine, which the program defines. The run time calls it once, with standard output
/// ready, and ends the process with status 0 when it returns.
void main();

} // namespace maximum
