#include "core/i18n/format_num.hpp"

#include <charconv>
#include <cmath>

#include "core/i18n/fixed_decimals.hpp"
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

// x rounded to six decimals from its exact binary value, trailing zeros and
// a trailing point removed.
std::string six_decimals(double x) {
    std::string out = i18n::fixed_decimals(x, 6);
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out;
}

}  // namespace

std::string format_num_en(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    // A number that is not zero never reads as zero: one too small for six
    // decimals keeps its digits with a power of ten.
    const double whole = std::round(x);
    if (std::fabs(x) < 1e15 && std::fabs(x - whole) < 1e-9) {
        if (whole == 0 && x != 0) return scientific(x);
        return std::to_string(static_cast<long long>(whole));
    }
    std::string out = six_decimals(x);
    const bool reads_as_zero =
        out.back() == '0' && (out.size() == 1 || (out.size() == 2 && out[0] == '-'));
    if (reads_as_zero) return scientific(x);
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
