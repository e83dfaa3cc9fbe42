#pragma once
// The French form of a number written in the program's English number forms.

#include <string>
#include <string_view>

namespace sorvelt::i18n {

// Writes one leading "-" as the minus sign U+2212, the decimal point as a
// comma, and groups an integer part of four or more digits by threes with
// U+202F (narrow no-break space): "-1234567.25" -> "−1 234 567,25". A text
// that is not an optional "-", ASCII digits and an optional "." with ASCII
// digits after it ("NaN", "inf", "1.5e-7", ".5", "") is returned unchanged.
std::string french_number(std::string_view english);

// french_number of a number text that may end in a power of ten: the
// mantissa in French form, the power as it stands ("2.5e-10" -> "2,5e-10").
std::string french_number_form(std::string_view english);

}  // namespace sorvelt::i18n
