#include "core/json/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "core/base/non_finite_count.hpp"
#include "core/base/saturate.hpp"

namespace sorvelt::json {
namespace {

// Shortest round-trip decimal digits of a finite, non-zero |value| and the
// decimal exponent of the first digit (value = d.ddd × 10^exponent).
struct Digits {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// The digits of a short decimal: the first k ≤ 7 for which c = |value|·10^k
// rounded is a whole number of at most 15 digits that gives |value| back as
// c / 10^k. That division of two exact doubles is correctly rounded, so the
// decimal c·10^−k reads back as the value; no shorter one does, as a smaller
// k failed; and no other of at most 15 significant digits does, as two such
// decimals lie further apart than a double's rounding interval is wide.
// Nothing for the other values.
std::optional<Digits> short_decimal_digits(double magnitude) {
    constexpr double powers[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    if (!(magnitude >= 1e-5 && magnitude < 1e15)) return std::nullopt;
    for (int k = 0; k < 8; ++k) {
        const double scaled = std::nearbyint(magnitude * powers[k]);
        if (!(scaled < 1e15)) return std::nullopt;
        if (scaled / powers[k] != magnitude) continue;
        auto whole = saturate_cast<std::uint64_t>(scaled);
        char reversed[16];
        int count = 0;
        for (; whole != 0; whole /= 10)
            reversed[count++] = static_cast<char>('0' + whole % 10);
        Digits d;
        d.exponent = count - 1 - k;
        int first_kept = 0;
        while (first_kept < count && reversed[first_kept] == '0')
            ++first_kept;
        for (int i = count - 1; i >= first_kept; --i)
            d.digits[d.count++] = reversed[i];
        return d;
    }
    return std::nullopt;
}

Digits shortest_digits(double value) {
    if (auto short_decimal = short_decimal_digits(std::fabs(value))) return *short_decimal;
    char buffer[64];
    // libstdc++ implements the shortest form with Ryu: the shortest digits that
    // read back, and among those the nearest to the exact value.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific);
    (void)ec;
    Digits d;
    const char* p = buffer;
    while (p != end && *p != 'e') {
        if (*p != '.') d.digits[d.count++] = *p;
        ++p;
    }
    if (p != end) {
        // to_chars writes no terminator: read the exponent up to `end`.
        ++p;
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        int e = 0;
        for (; p != end; ++p) e = e * 10 + (*p - '0');
        d.exponent = negative ? -e : e;
    }
    return d;
}

// Writes the digits positionally; whole values get ".0" when with_point_zero.
void append_positional(std::string& out, const Digits& d, bool with_point_zero) {
    if (d.exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out.append(d.digits, static_cast<std::size_t>(d.count));
        return;
    }
    const int whole = d.exponent + 1;
    if (d.count <= whole) {
        out.append(d.digits, static_cast<std::size_t>(d.count));
        out.append(static_cast<std::size_t>(whole - d.count), '0');
        if (with_point_zero) out += ".0";
        return;
    }
    out.append(d.digits, static_cast<std::size_t>(whole));
    out += '.';
    out.append(d.digits + whole, static_cast<std::size_t>(d.count - whole));
}

// Both JSON number forms; they differ only in the sign of a positive exponent.
void append_number(std::string& out, double value, bool plus_on_exponent) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0.0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    if (value < 0) out += '-';
    const Digits d = shortest_digits(value);
    if (d.exponent >= -5 && d.exponent <= 15) {
        append_positional(out, d, true);
        return;
    }
    out += d.digits[0];
    if (d.count > 1) {
        out += '.';
        out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
    }
    out += 'e';
    if (d.exponent < 0) out += '-';
    else if (plus_on_exponent) out += '+';
    out += std::to_string(std::abs(d.exponent));
}

}  // namespace

void append_number_form(std::string& out, double value) { append_number(out, value, true); }

void append_canonical_number_form(std::string& out, double value) { append_number(out, value, false); }

std::string number_form(double value) {
    std::string out;
    append_number_form(out, value);
    return out;
}

std::string shortest_positional(double value) {
    if (!std::isfinite(value)) {
        count_non_finite_number_written();
        if (std::isnan(value)) return "NaN";
        return value < 0 ? "-inf" : "inf";
    }
    if (value == 0.0) return std::signbit(value) ? "-0" : "0";
    std::string out;
    if (value < 0) out += '-';
    append_positional(out, shortest_digits(value), false);
    return out;
}

}  // namespace sorvelt::json
