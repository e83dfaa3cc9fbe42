#include "core/i18n/format_num.hpp"

#include <charconv>
#include <cmath>

#include "core/i18n/french_number.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {

std::string format_num_en(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    const double whole = std::round(x);
    if (std::fabs(x) < 1e15 && std::fabs(x - whole) < 1e-9) {
        return std::to_string(static_cast<long long>(whole));
    }
    // The largest double has 309 integer digits; with sign, point and six
    // decimals the text fits in 317 characters.
    char buffer[320];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 6);
    std::string out(buffer, result.ptr);
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out;
}

std::string format_num(double x) {
    std::string english = format_num_en(x);
    if (i18n::current() == i18n::Lang::Fr) return i18n::french_number(english);
    return english;
}

}  // namespace sorvelt::engine
