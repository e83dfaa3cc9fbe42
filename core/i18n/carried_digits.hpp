#pragma once
// The digits a number carries. A number the user entered comes back from
// the computation a rounding away from what was typed (95% held as
// 0.9500000000000001, a ratio of 1e300 read back from its logarithm as
// 9.999999999999763e299); the texts quote the shortest decimal that the
// rounding cannot tell from it.

namespace sorvelt::i18n {

// The relative rounding of a unit conversion of an entered number: at most
// two units in the last place of a double.
inline constexpr double conversion_rounding = 0x1p-52;

// The double of the shortest decimal (1 to 17 significant digits) that lies
// within relative·|x| of x; x itself when it is not finite or is zero.
double shortest_within(double x, double relative);

// Whether x, as its shortest decimal within the conversion rounding, lies
// above level read so: a target power of 0.050000001 does, one within 1e-12
// of a level of 0.05 does not.
bool shown_above(double x, double level);

// The shortest decimal between a and b, ends included, found by rounding
// their midpoint to ever more digits: 0 when they lie on either side of it
// (a limit of 0 that a search closed in on from 3.46945e-18).
double shortest_between(double a, double b);

// x rounded to the fewest significant digits (1 to 17) that move it by less
// than it lies from other, which keeps it on its own side of other and off
// other: the smallest number of digits with which a power of 0.79999999 no
// longer reads as the target 0.8 it falls short of, and with which a power
// of 0.02500002 reads so above a target of 0.02500001 (not 0.03). x itself
// when x equals other or either is not finite.
double apart_from(double x, double other);

}  // namespace sorvelt::i18n
