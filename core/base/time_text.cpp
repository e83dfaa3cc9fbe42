/*
 * Checks a date and time with one position, at, that moves from left to right through the text.
 * The two readers advance it past what they accept, so a chain of calls joined by || spells out
 * the form and stops at the first mismatch. Ranges are checked once the digits are read, and the
 * text passes only if the position ends exactly at its end.
 */
#include "core/base/time_text.hpp"

#include <cstddef>

namespace sorvelt {
namespace {

// Reads exactly `digits` decimal digits at text[at], moving at past them.
bool read_number(std::string_view text, std::size_t& at, std::size_t digits, int& out) {
    // The subtraction cannot wrap as long as at is no greater than the size, which holds because
    // the readers move only past characters that exist.
    if (text.size() - at < digits) return false;
    out = 0;
    for (std::size_t i = 0; i < digits; ++i, ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

// On a refusal at stays where it was, so the caller can try another form at the same place.
bool read_char(std::string_view text, std::size_t& at, std::string_view allowed) {
    if (at >= text.size() || allowed.find(text[at]) == std::string_view::npos) return false;
    ++at;
    return true;
}

// The month must be 1 to 12, since it indexes the table.
int days_in_month(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

bool is_rfc3339_time(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!read_number(text, at, 4, year) || !read_char(text, at, "-") || !read_number(text, at, 2, month) ||
        !read_char(text, at, "-") || !read_number(text, at, 2, day) || !read_char(text, at, "Tt") ||
        !read_number(text, at, 2, hour) || !read_char(text, at, ":") || !read_number(text, at, 2, minute) ||
        !read_char(text, at, ":") || !read_number(text, at, 2, second))
        return false;
    // The month is tested before days_in_month is called; month 13 would read past its table.
    if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) return false;
    if (hour > 23 || minute > 59 || second > 60) return false;
    if (at < text.size() && text[at] == '.') {
        const std::size_t first = ++at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        // No digit followed the point, as in "02.Z".
        if (at == first) return false;
    }
    // Without a "Z" the same character is tried as the sign of an offset.
    if (read_char(text, at, "Zz")) return at == text.size();
    int offset_hours = 0, offset_minutes = 0;
    if (!read_char(text, at, "+-") || !read_number(text, at, 2, offset_hours) || !read_char(text, at, ":") ||
        !read_number(text, at, 2, offset_minutes))
        return false;
    return at == text.size() && offset_hours <= 23 && offset_minutes <= 59;
}

}  // namespace sorvelt
