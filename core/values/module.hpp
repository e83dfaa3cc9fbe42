#pragma once
// The catalogue's 18 modules, in the order in which the catalogue lists them,
// with their English titles and descriptions. The French texts are messages
// of the French catalogue under the same keys.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sorvelt::module {

struct Row {
    std::string_view code;  // "M1" … "M18"
    std::string_view title_key;
    std::string_view title;
    std::string_view description_key;
    std::string_view description;
};

inline constexpr std::size_t count = 18;

// The rows in table order: "M1" first, "M18" last.
const std::array<Row, count>& table();

// The position of a module code in the table: "M1" … "M9" give 0 … 8 and
// "M10" … "M18" give 9 … 17. The match is exact, so "M0", "M19", "M01", "m1"
// and " M1" give nothing.
std::optional<std::size_t> index(std::string_view code);

// The module's title in the calling thread's language. A code outside the
// table is its own English title.
std::string title(std::string_view code);

}  // namespace sorvelt::module
