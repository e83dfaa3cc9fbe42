#pragma once
// The program's number form, used wherever it writes a number for a reader:
// message arguments, assumption rows, sentences, design sizes and reports.
// It sits with the messages, the lowest layer that writes numbers, and keeps
// the name engine::format_num under which every caller knows it.

#include <string>

namespace sorvelt::engine {

// The English text of x. Below 1e15 in magnitude, a value within 1e-9 of a
// whole number prints as that whole number (halves rounded away from zero,
// -0 as "0"); any other value with six decimals from the exact binary value
// (ties to even), then trailing zeros and a trailing point removed: 0.5 ->
// "0.5", 1e-7 -> "0", -1e-7 -> "-0", 1e15 -> "1000000000000000". Not-a-number
// gives "NaN", the infinities "inf" and "-inf".
std::string format_num_en(double x);

// format_num_en(x) in the calling thread's language: in French passed through
// i18n::french_number (decimal comma, U+202F between groups of three digits).
std::string format_num(double x);

}  // namespace sorvelt::engine
