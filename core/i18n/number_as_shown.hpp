#pragma once
// A number as a text for people shows it, written from the program's English
// number forms: a negative number with the minus sign U+2212 in both
// languages, as typeset text writes it, and in French with the decimal comma
// and grouped digits as well. The JSON writer, ids and scripts keep the
// hyphen-minus of the English forms.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/i18n/lang.hpp"

namespace sorvelt::i18n {

inline constexpr std::string_view minus_sign = "\u2212";

// english in lang's form: "-0.25" -> "−0.25" in English, "−0,25" in French;
// the mantissa of a power of ten alike ("-2.5e-10" -> "−2.5e-10"). A text
// that is not a number ("NaN", "-inf", a word) is returned unchanged.
std::string number_as_shown(std::string_view english, Lang lang);

// The leading "-" of the English number text that starts at out[from] (one
// followed by a digit) written as the minus sign, in place.
void write_minus_sign(std::string& out, std::size_t from);

}  // namespace sorvelt::i18n
