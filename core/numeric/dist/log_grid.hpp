#pragma once
// ln x of every entry of an array, in place, giving the very doubles std::log
// gives entry by entry: a simulated survival trial takes the logarithms of
// hundreds of uniform draws.
//
// Where the processor has AVX2 and FMA, four entries at a time by the method
// of this system's libm (glibc's log since 2.28, in the form its ifunc picks
// on such processors): x = 2^k·z with z in [0x1.6p-1, 0x1.6p0), the centre c
// of z's subinterval from the top seven bits of its significand, r = z·(1/c)
// − 1 by a fused multiply-add, and ln x = k·ln 2 + ln c + r + r²·P(r) with
// glibc's table of 1/c and ln c (log_table.inc, taken from libm by
// make_log_table.py), its coefficients and its order of fused operations,
// for positive normal x outside [1 − 2⁻⁴, 1 + 0x1.09p-4]; the other entries
// (near 1, where libm takes another polynomial, zero, subnormal, negative,
// infinite, not a number) go to std::log itself. Before the vector path is
// first used it is checked against std::log on 4,096 arguments across the
// doubles' range; any difference (another libm) leaves std::log for every
// entry. Without AVX2 and FMA, std::log for every entry.

#include <span>

namespace sorvelt::dist {

void log_in_place(std::span<double> values);

namespace detail {
// Whether log_in_place takes its vector path on this computer.
bool vector_log_in_use();
// The vector path alone on every entry (entries outside its range still go
// to std::log), for its tests; std::log on a computer without AVX2 and FMA.
void vector_log(std::span<double> values);
}  // namespace detail

}  // namespace sorvelt::dist
