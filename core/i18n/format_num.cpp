#include "core/i18n/format_num.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/base/non_finite_count.hpp"
#include "core/base/saturate.hpp"
#include "core/i18n/fixed_decimals.hpp"
#include "core/i18n/number_as_shown.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/power_of_ten.hpp"

namespace sorvelt::engine {
namespace {

// The most digits the number forms write, a double's 17.
constexpr int most_digits = 17;

// Below this magnitude six decimals would keep one or two significant digits
// of a number, and the numbers of one sentence would not add up (a response
// rate of 0.0000104 shown as 0.00001 against 4e-7, a difference of 0.00001):
// such a number keeps three.
constexpr double few_decimals_below = 1e-4;

// |x| in [5e-7, 1e-4) with three significant digits, the exact binary value
// rounded with ties to even, trailing zeros removed.
std::string three_significant(double x) {
    const int decimals = 2 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
    std::string out = i18n::fixed_decimals(x, decimals);
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out;
}

// x rounded to six decimals from its exact binary value, trailing zeros and
// a trailing point removed; fewer decimals when its whole part has more
// than eleven digits, so that at most 17 digits are written.
std::string six_decimals(double x) {
    std::string out;
    for (int decimals = 6;; --decimals) {
        out = i18n::fixed_decimals(x, decimals);
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') out.pop_back();
        if (std::fabs(x) < 1e11) return out;
        const auto digits = std::ranges::count_if(out, [](char c) { return c >= '0' && c <= '9'; });
        if (digits <= most_digits || decimals == 0) return out;
    }
}

// The forms most numbers take, written into text without a string: a whole
// number below 1e15 in magnitude, and one below 1e11 with its six decimals
// (both as format_num_en writes them). Answers the end of the text, or
// nothing for a number that takes another form.
char* write_short_form(char (&text)[32], double x) {
    const double magnitude = std::fabs(x);
    if (!(magnitude < 1e15)) return nullptr;
    // std::round(x), without the call: the truncation, moved one away from
    // zero when the part it drops (x minus it, exactly) is at least a half.
    const auto truncated = saturate_cast<std::int64_t>(x);
    const double dropped = x - static_cast<double>(truncated);
    const std::int64_t nearest = truncated + (dropped >= 0.5 ? 1 : 0) - (dropped <= -0.5 ? 1 : 0);
    if (std::fabs(x - static_cast<double>(nearest)) < 1e-9) {
        if (nearest == 0 && x != 0) return nullptr;
        return std::to_chars(text, text + sizeof text, nearest).ptr;
    }
    if (!(magnitude < 1e11) || magnitude < few_decimals_below) return nullptr;
    constexpr std::uint64_t million = 1'000'000;
    const std::uint64_t units = i18n::decimal_units(magnitude, 6);
    const std::uint64_t whole_part = units / million;
    std::uint64_t fraction = units % million;
    int decimals = fraction == 0 ? 0 : 6;
    for (; decimals > 0 && fraction % 10 == 0; --decimals)
        fraction /= 10;
    // Not zero, yet zero at six decimals: the power-of-ten form.
    if (whole_part == 0 && decimals == 0) return nullptr;
    char* out = text;
    if (std::signbit(x)) *out++ = '-';
    out = std::to_chars(out, text + sizeof text, whole_part).ptr;
    if (decimals > 0) {
        *out++ = '.';
        for (int i = decimals - 1; i >= 0; --i, fraction /= 10)
            out[i] = static_cast<char>('0' + fraction % 10);
        out += decimals;
    }
    return out;
}

// Every rule of format_num_en, for the numbers write_short_form leaves.
std::string any_form(double x) {
    if (!std::isfinite(x)) {
        count_non_finite_number_written();
        if (std::isnan(x)) return "NaN";
        return x > 0 ? "inf" : "-inf";
    }
    // A number that is not zero never reads as zero: one too small for six
    // decimals keeps its digits with a power of ten. One too large for its
    // whole digits to mean anything has six of them and a power of ten.
    if (std::fabs(x) >= i18n::power_of_ten_from) return i18n::power_of_ten(x, 6);
    const double whole = std::round(x);
    if (std::fabs(x) < 1e15 && std::fabs(x - whole) < 1e-9) {
        if (whole == 0 && x != 0) return i18n::power_of_ten(x, 6);
        return std::to_string(saturate_cast<long long>(whole));
    }
    std::string out = six_decimals(x);
    const bool reads_as_zero =
        out.back() == '0' && (out.size() == 1 || (out.size() == 2 && out[0] == '-'));
    if (reads_as_zero) return i18n::power_of_ten(x, 6);
    if (std::fabs(x) < few_decimals_below) return three_significant(x);
    return out;
}

}  // namespace

std::string format_num_en(double x) {
    std::string out;
    append_format_num_en(out, x);
    return out;
}

void append_format_num_en(std::string& out, double x) {
    char text[32];
    if (char* end = write_short_form(text, x)) {
        out.append(text, static_cast<std::size_t>(end - text));
        return;
    }
    out += any_form(x);
}

std::string format_num_in(double x, i18n::Lang lang) {
    return i18n::number_as_shown(format_num_en(x), lang);
}

std::string format_num(double x) {
    return format_num_in(x, i18n::current());
}

}  // namespace sorvelt::engine
