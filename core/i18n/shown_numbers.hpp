#pragma once
// What a reader must never meet in a text of the program: a number that is
// not finite, spelt as the number forms and the C library spell it ("inf",
// "-inf", "NaN", "nan"), and a number written with more digits
// than a double holds. The engine refuses a result whose texts show the
// first; the tests hold every text to both.

#include <optional>
#include <string_view>

namespace sorvelt::i18n {

// The first word of text that spells a number that is not finite: "inf" or
// "nan" in any case, with a "-" or "+" before it kept, standing
// alone (no ASCII letter, digit or "_" on either side, and no accented
// letter after it: "infection", "nan_count", "Inf2" and "inférieur" are
// words of their own).
std::optional<std::string_view> non_finite_word(std::string_view text);

// The most digits a shown number may have from its first significant digit
// to its last written one (a double holds 17), and the most zeros it may
// have between its point and its first significant digit.
inline constexpr int max_shown_digits = 17;
inline constexpr int max_leading_zeros = 8;

// The first number of text written with more than max_shown_digits
// significant digits or more than max_leading_zeros zeros after its point,
// in the English or the French form (digits grouped by U+202F, one decimal
// point or comma; a power of ten after "e" is not counted).
std::optional<std::string_view> overlong_number(std::string_view text);

}  // namespace sorvelt::i18n
