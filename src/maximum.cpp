#include "maximum.h"

#include "entry.h"
#include "print.h"

#include <array>

namespace maximum {

Number максимум(Number первоеЧисло, std::span<const Number> следующееЧисло) {
    print({"Среди чисел: ", первоеЧисло});
    // From here on первоеЧисло is the running maximum.
    for (const Number x : следующееЧисло) {
        print({", ", x});
        if (x > первоеЧисло) {
            первоеЧисло = x;
        }
    }
    print({" максимальное - ", первоеЧисло, "\n"});
    return первоеЧисло;
}

void main() {
    static constexpr auto firstTable = std::to_array<Number>({13});
    static constexpr auto secondTable = std::to_array<Number>({3, -2, 14, 0, -8, -5});

    const auto firstList = firstTable;
    максимум(5, firstList);

    const auto secondList = secondTable;
    максимум(7, secondList);
}

} // namespace maximum
