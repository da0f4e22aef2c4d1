#pragma once

#include "print.h"

#include <span>

namespace maximum {

/// Prints one line that names the starting number, the further numbers in order, and the largest
/// of them all. Returns that largest number, whether or not the line could be written.
Number максимум(Number первоеЧисло, std::span<const Number> следующееЧисло);

} // namespace maximum
