/*
 * Writes a finite x in its shortest scientific form, rounds it only if that has too many digits,
 * then trims the mantissa and exponent.
 */
#include "core/i18n/power_of_ten.hpp"

#include <algorithm>
#include <charconv>

namespace sorvelt::i18n {

std::string power_of_ten(double x, int significant) {
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // Sign and point are not digits: in "-2.5e-10" the "e" is at 4, which leaves 2.
    const std::size_t digits =
        text.find('e') - (x < 0 ? 1 : 0) - (text.find('.') == std::string_view::npos ? 0 : 1);
    if (significant > 0 && digits > static_cast<std::size_t>(significant)) {
        // The precision counts digits after the point, hence one less.
        result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific,
                               significant - 1);
        text = std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
    }
    const std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    if (mantissa.find('.') != std::string_view::npos) {
        mantissa = mantissa.substr(0, mantissa.find_last_not_of('0') + 1);
        if (mantissa.back() == '.') mantissa.remove_suffix(1);
    }
    std::string_view exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    // "-07" becomes "7"; for "+00" the minimum keeps the last zero.
    exponent.remove_prefix(std::min(exponent.find_first_not_of("+-0"), exponent.size() - 1));
    std::string out(mantissa);
    out += negative ? "e-" : "e";
    out += exponent;
    return out;
}

}  // namespace sorvelt::i18n
