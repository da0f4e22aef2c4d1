#pragma once

#include "os.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

namespace maximum {

using Number = std::int32_t;

/// A UTF-8 text, printed unchanged, or a Number, printed in plain decimal whatever the locale.
using Operand = std::variant<std::string_view, Number>;

/// Prints the operands to standard output at once, in one write. A blank stands between two
/// neighbours only when neither is a text.
os::WriteResult print(std::initializer_list<Operand> operands);

} // namespace maximum
