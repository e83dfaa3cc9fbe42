#include "core/json/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace sorvelt::json {
namespace {

// Shortest round-trip decimal digits of a finite, non-zero |value| and the
// decimal exponent of the first digit (value = d.ddd × 10^exponent).
struct Digits {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

Digits shortest_digits(double value) {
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
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0.0) return std::signbit(value) ? "-0" : "0";
    std::string out;
    if (value < 0) out += '-';
    append_positional(out, shortest_digits(value), false);
    return out;
}

}  // namespace sorvelt::json
