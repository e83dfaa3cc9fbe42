#pragma once
// A double with a fixed number of decimals, rounded from its exact binary
// value with ties to the even digit: the text printf("%.*f") and
// std::to_chars(…, chars_format::fixed, decimals) write, "-" kept on a
// negative value that rounds to zero ("-0.0"). The messages write every
// fixed-point number this way, a few in each sentence.

#include <cstdint>
#include <string>

namespace sorvelt::i18n {

// magnitude·10^decimals rounded to a whole number from the exact binary
// value, ties to even: the digits fixed_decimals writes, without the text.
// For a magnitude in [0, 2^53), 0 ≤ decimals ≤ 17 and a product below 2^64.
std::uint64_t decimal_units(double magnitude, int decimals);

// x with `decimals` digits after the point (none and no point for 0). Not
// finite: "nan", "inf" or "-inf", as std::to_chars writes them.
std::string fixed_decimals(double x, int decimals);

}  // namespace sorvelt::i18n
