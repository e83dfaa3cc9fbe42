/*
 * Rewrites an English number text in French form character by character, without turning it into a
 * value. french_number_form cuts off a power of ten and hands the mantissa to french_number, which
 * checks the whole text before it writes anything.
 */
#include "core/i18n/french_number.hpp"

#include <algorithm>

namespace sorvelt::i18n {
namespace {

constexpr std::string_view narrow_no_break_space = "\u202F";
// French typography writes a negative number with the minus sign, not the
// hyphen.
constexpr std::string_view minus_sign = "\u2212";

bool all_digits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string french_number(std::string_view english) {
    std::string_view rest = english;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative) rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : rest.substr(point + 1);
    // all_digits holds for an empty text, so "5." passes and gives "5,", while an empty whole part
    // must be refused on its own.
    if (whole.empty() || !all_digits(whole) || !all_digits(fraction)) return std::string(english);

    const std::size_t separators = whole.size() >= 4 ? (whole.size() - 1) / 3 : 0;
    std::string out;
    // The 2 is the growth from a one-byte "-" to the three-byte minus sign.
    out.reserve(english.size() + separators * narrow_no_break_space.size() + 2);
    if (negative) out += minus_sign;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const std::size_t left = whole.size() - i;
        // For "1234567" a space goes in where 6 and then 3 digits are left.
        if (separators > 0 && i > 0 && left % 3 == 0) out += narrow_no_break_space;
        out += whole[i];
    }
    if (point != std::string_view::npos) {
        out += ',';
        out += fraction;
    }
    return out;
}

std::string french_number_form(std::string_view english) {
    const std::size_t e = english.find('e');
    if (e == std::string_view::npos) return french_number(english);
    return french_number(english.substr(0, e)) + std::string(english.substr(e));
}

}  // namespace sorvelt::i18n
