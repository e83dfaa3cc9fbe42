#pragma once
// The program's number form, used wherever it writes a number for a reader:
// message arguments, assumption rows, sentences, design sizes and reports.
// It sits with the messages, the lowest layer that writes numbers, and keeps
// the name engine::format_num under which every caller knows it.

#include <string>

#include "core/i18n/lang.hpp"

namespace sorvelt::engine {

// The English text of x. Below 1e15 in magnitude, a value within 1e-9 of a
// whole number prints as that whole number (halves rounded away from zero,
// -0 as "0"); any other value below 1e16 with six decimals from the exact
// binary value (ties to even), fewer when the whole part has more than
// eleven digits so that at most 17 digits are written, then trailing zeros
// and a trailing point removed: 0.5 -> "0.5", 1e15 -> "1000000000000000".
// Below 1e-4, where six decimals keep one or two significant digits, a
// number that six decimals do not show as zero keeps three: 0.0000104 ->
// "0.0000104", 5.1e-7 -> "0.00000051".
// A number that is not zero but would read as zero that way, and one of
// 1e16 or more in magnitude, keeps six significant digits with a power of
// ten: 1e-7 -> "1e-7", -2.5e-10 -> "-2.5e-10", 1e20 -> "1e20",
// 1.7976931348623157e308 -> "1.79769e308". Not-a-number gives "NaN", the
// infinities "inf" and "-inf".
std::string format_num_en(double x);

// format_num_en(x) appended to out, most numbers without a string between.
void append_format_num_en(std::string& out, double x);

// format_num_en(x) as a text shows it in lang (i18n::number_as_shown): a
// negative number with the minus sign U+2212, and in French the decimal
// comma and U+202F between groups of three digits, the mantissa of a power
// of ten alike: −0.25, −0,25, 2,5e-10. The English form stays that of ids.
std::string format_num_in(double x, i18n::Lang lang);

// format_num_in(x) in the calling thread's language.
std::string format_num(double x);

}  // namespace sorvelt::engine
