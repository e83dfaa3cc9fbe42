#include "core/i18n/format_num.hpp"

#include <charconv>
#include <cmath>

#include "core/i18n/french_number.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

// x with a power of ten, in its shortest digits or, when they are more than
// six, rounded to six, trailing zeros removed: 1e-12, -2.5e-7, 5e-324.
std::string scientific(double x) {
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    std::string text(buffer, result.ptr);
    const std::size_t digits =
        text.find('e') - (x < 0 ? 1 : 0) - (text.find('.') == std::string::npos ? 0 : 1);
    if (digits > 6) {
        result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 5);
        text.assign(buffer, result.ptr);
    }
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
    std::string exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.erase(0, exponent.find_first_not_of("+-0"));
    return mantissa + (negative ? "e-" : "e") + exponent;
}

}  // namespace

std::string format_num_en(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    const double whole = std::round(x);
    std::string out;
    if (std::fabs(x) < 1e15 && std::fabs(x - whole) < 1e-9) {
        out = std::to_string(static_cast<long long>(whole));
    } else {
        // The largest double has 309 integer digits; with sign, point and six
        // decimals the text fits in 317 characters.
        char buffer[320];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 6);
        out.assign(buffer, result.ptr);
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') out.pop_back();
    }
    // A number that is not zero never reads as zero: one too small for six
    // decimals keeps its digits with a power of ten.
    if (x != 0 && (out == "0" || out == "-0")) return scientific(x);
    return out;
}

std::string format_num_in(double x, i18n::Lang lang) {
    std::string english = format_num_en(x);
    if (lang != i18n::Lang::Fr) return english;
    const std::size_t e = english.find('e');
    if (e == std::string::npos) return i18n::french_number(english);
    return i18n::french_number(english.substr(0, e)) + english.substr(e);
}

std::string format_num(double x) {
    return format_num_in(x, i18n::current());
}

}  // namespace sorvelt::engine
