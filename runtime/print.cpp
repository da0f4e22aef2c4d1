#include "print.h"

#include <array>
#include <charconv>
#include <string>

namespace maximum {
namespace {

void appendDecimal(std::string& text, Number number) {
    std::array<char, std::string_view("-2147483648").size()> digits{};
    char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    text.append(digits.data(), end);
}

} // namespace

os::WriteResult print(std::initializer_list<Operand> operands) {
    std::string text;
    bool afterNumber = false;
    for (const Operand& operand : operands) {
        const bool isNumber = std::holds_alternative<Number>(operand);
        if (isNumber && afterNumber) {
            text += ' ';
        }
        if (isNumber) {
            appendDecimal(text, std::get<Number>(operand));
        } else {
            text += std::get<std::string_view>(operand);
        }
        afterNumber = isNumber;
    }
    return os::writeOutput(text);
}

} // namespace maximum
