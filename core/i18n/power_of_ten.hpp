#pragma once
// A number written with a power of ten, for the magnitudes at which the
// positional forms would spell hundreds of digits: 1e16, -2.5e-7,
// 1.7976931348623157e308. The exponent has a "-" when negative and no "+".

#include <string>

namespace sorvelt::i18n {

// The positional forms give way to this one from here up in magnitude: a
// double holds no more whole digits.
inline constexpr double power_of_ten_from = 1e16;

// x (finite, not zero) as a mantissa d or d.ddd and a power of ten. The
// mantissa has the shortest digits that read back as x when significant is
// 0, else those digits rounded to at most `significant` (1 to 17), trailing
// zeros removed.
std::string power_of_ten(double x, int significant);

}  // namespace sorvelt::i18n
