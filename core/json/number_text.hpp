#pragma once
// The program's number texts: the JSON number form of every writer, and the
// plain positional text used in precondition messages and sentences.

#include <string>

namespace sorvelt::json {

// The JSON form of a double: shortest round-trip digits, positional when the
// decimal exponent lies in [-5, 15] (whole values end in ".0"), otherwise
// d[.ddd]e±X; non-finite values give "null".
std::string number_form(double value);

// Appends number_form(value) to out without a temporary string.
void append_number_form(std::string& out, double value);

// The number form of canonical text (sealed documents): the same digits and
// layout, but a positive exponent has no sign: 1e16, 1e-6, 2.5e100.
void append_canonical_number_form(std::string& out, double value);

// The shortest round-trip digits written positionally, never with an exponent
// and without a trailing ".0": 3.0 -> "3", 1e-7 -> "0.0000001",
// 1e20 -> "100000000000000000000", -0.0 -> "-0". Non-finite values give
// "NaN", "inf", "-inf".
std::string shortest_positional(double value);

}  // namespace sorvelt::json
