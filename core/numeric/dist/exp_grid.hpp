#pragma once
// e^x of every entry of an array, in place, giving the very doubles std::exp
// gives entry by entry: the grids of the recursive integration take thousands
// of exponentials back to back.
//
// Where the processor has AVX2 and FMA, four entries at a time by the
// method of this system's libm (glibc's exp since 2.28, in the form its
// ifunc picks on such processors): x = k·ln 2/128 + r with k the nearest
// whole number to 128·x/ln 2 (a fused multiply-add against 1.5·2⁵² rounds
// it), r from ln 2/128 in two parts by two fused multiply-adds, then
// 2^(k/128) from a table of 128 entries (exp_table.inc, made by
// make_exp_table.py) times 1 + tail + r + r²(C2 + rC3) + r⁴(C4 + rC5), with
// glibc's coefficients and its order of fused operations, for 2⁻⁵⁴ ≤ |x| < 512
// and −708 ≤ x ≤ −512 (where libm's rescaling of the result changes no bit),
// +0 below −746 (where e^x rounds to 0); the other entries (zero and the
// tiniest, subnormal results, overflow, not a number) go to std::exp itself. Before the vector path is first used it is
// checked against std::exp on 4,096 arguments across the doubles' range
// of e^x; any difference (another libm) leaves std::exp for every entry.
// Without AVX2 and FMA, std::exp for every entry.

#include <span>

namespace sorvelt::dist {

void exp_in_place(std::span<double> values);

namespace detail {
// Whether exp_in_place takes its vector path on this computer.
bool vector_exp_in_use();
// The vector path alone on every entry (entries outside its range still go
// to std::exp), for its tests; std::exp on a computer without AVX2 and FMA.
void vector_exp(std::span<double> values);
}  // namespace detail

}  // namespace sorvelt::dist
