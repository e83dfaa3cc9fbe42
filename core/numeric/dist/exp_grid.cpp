#include "core/numeric/dist/exp_grid.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace sorvelt::dist {
namespace {

#if defined(__x86_64__)

// glibc's constants: 128/ln 2, −ln 2/128 in a high part with 22 trailing
// zero bits and a low part, the rounding shift 1.5·2⁵², and the polynomial
// coefficients of e^r − 1 − r on |r| ≤ ln 2/256.
constexpr double inv_ln2_n = 0x1.71547652b82fep7;
constexpr double neg_ln2_hi_n = -0x1.62e42fefa0000p-8;
constexpr double neg_ln2_lo_n = -0x1.cf79abc9e3b3ap-47;
constexpr double shift = 0x1.8p52;
constexpr double c2 = 0x1.ffffffffffdbdp-2;
constexpr double c3 = 0x1.555555555543cp-3;
constexpr double c4 = 0x1.55555cf172b91p-5;
constexpr double c5 = 0x1.1111167a4d017p-7;

alignas(32) constexpr std::uint64_t powers_of_two[256] = {
#include "core/numeric/dist/exp_table.inc"
};

// The entries x of the lanes set in `lanes` through std::exp, into at.
struct Lanes {
    double x[4];
};
[[gnu::target("avx2,fma")]] inline Lanes x_of(__m256d x) {
    Lanes out;
    _mm256_storeu_pd(out.x, x);
    return out;
}
[[gnu::noinline]] void by_std_exp(double* at, const Lanes& entries, int lanes) {
    for (int lane = 0; lane < 4; ++lane)
        if (lanes & (1 << lane)) at[lane] = std::exp(entries.x[lane]);
}

// Four entries from `at`. The formula serves 2⁻⁵⁴ ≤ |x| < 512, as in libm.
// For −708 ≤ x ≤ −512 libm keeps its scale normal by taking it times 2¹⁰²²,
// adds the product with the polynomial unfused, and takes the sum times
// 2⁻¹⁰²², exact while the result stays normal (e^−708 is above 2⁻¹⁰²²): so
// here too. Below −746 e^x rounds to +0. Every other lane (the subnormal
// results, zero and the tiniest, overflow, not a number) goes through
// std::exp.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline void four(double* at) {
    const __m256d x = _mm256_loadu_pd(at);
    const __m256i bits = _mm256_castpd_si256(x);
    // The biased exponent of |x|: 969 is that of 2⁻⁵⁴, 1032 that of 512.
    const __m256i top = _mm256_and_si256(_mm256_srli_epi64(bits, 52), _mm256_set1_epi64x(0x7ff));
    const __m256d main_range = _mm256_castsi256_pd(
        _mm256_and_si256(_mm256_cmpgt_epi64(top, _mm256_set1_epi64x(968)),
                         _mm256_cmpgt_epi64(_mm256_set1_epi64x(1032), top)));
    const __m256d far_below = _mm256_and_pd(_mm256_cmp_pd(x, _mm256_set1_pd(-708.0), _CMP_GE_OQ),
                                            _mm256_cmp_pd(x, _mm256_set1_pd(-512.0), _CMP_LE_OQ));
    const __m256d underflow = _mm256_cmp_pd(x, _mm256_set1_pd(-746.0), _CMP_LT_OQ);
    __m256d kd = _mm256_fmadd_pd(x, _mm256_set1_pd(inv_ln2_n), _mm256_set1_pd(shift));
    const __m256i ki = _mm256_castpd_si256(kd);
    kd = _mm256_sub_pd(kd, _mm256_set1_pd(shift));
    __m256d r = _mm256_fmadd_pd(kd, _mm256_set1_pd(neg_ln2_hi_n), x);
    r = _mm256_fmadd_pd(kd, _mm256_set1_pd(neg_ln2_lo_n), r);
    // The table's two entries of each lane, read one by one: quicker than
    // the gather instructions on several processors.
    alignas(32) std::uint64_t index[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(index),
                       _mm256_slli_epi64(_mm256_and_si256(ki, _mm256_set1_epi64x(127)), 1));
    const __m256d tail = _mm256_castsi256_pd(
        _mm256_set_epi64x(powers_of_two[index[3]], powers_of_two[index[2]], powers_of_two[index[1]],
                          powers_of_two[index[0]]));
    const __m256i head =
        _mm256_set_epi64x(powers_of_two[index[3] + 1], powers_of_two[index[2] + 1],
                          powers_of_two[index[1] + 1], powers_of_two[index[0] + 1]);
    const __m256d scale = _mm256_castsi256_pd(_mm256_add_epi64(head, _mm256_slli_epi64(ki, 45)));
    const __m256d r2 = _mm256_mul_pd(r, r);
    const __m256d low = _mm256_fmadd_pd(r, _mm256_set1_pd(c3), _mm256_set1_pd(c2));
    const __m256d high = _mm256_fmadd_pd(r, _mm256_set1_pd(c5), _mm256_set1_pd(c4));
    const __m256d near = _mm256_fmadd_pd(low, r2, _mm256_add_pd(r, tail));
    const __m256d tmp = _mm256_fmadd_pd(_mm256_mul_pd(r2, r2), high, near);
    // The rescaled form only for a vector that has a lane below −512: a grid
    // rarely has one, and forming and blending it for every vector took a
    // fifth of a walk over five looks.
    __m256d value = _mm256_fmadd_pd(scale, tmp, scale);
    if (_mm256_movemask_pd(far_below) != 0) [[unlikely]] {
        const __m256d scale_up = _mm256_castsi256_pd(
            _mm256_add_epi64(_mm256_castpd_si256(scale), _mm256_set1_epi64x(0x3fe0000000000000)));
        const __m256d rescaled = _mm256_mul_pd(
            _mm256_add_pd(scale_up, _mm256_mul_pd(scale_up, tmp)), _mm256_set1_pd(0x1p-1022));
        value = _mm256_blendv_pd(value, rescaled, far_below);
    }
    const __m256d formula = _mm256_or_pd(main_range, far_below);
    _mm256_storeu_pd(at, _mm256_and_pd(value, formula));
    const int outside = ~_mm256_movemask_pd(_mm256_or_pd(formula, underflow)) & 0xf;
    if (outside != 0) [[unlikely]] by_std_exp(at, x_of(x), outside);
}

bool has_vectors() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

[[gnu::target("avx2,fma")]] void by_vectors(std::span<double> values) {
    std::size_t i = 0;
    for (; i + 4 <= values.size(); i += 4) four(values.data() + i);
    if (i == values.size()) return;
    // The last entries, padded with zeros (e⁰ is 1).
    double rest[4] = {0.0, 0.0, 0.0, 0.0};
    for (std::size_t j = i; j < values.size(); ++j) rest[j - i] = values[j];
    four(rest);
    for (std::size_t j = i; j < values.size(); ++j) values[j] = rest[j - i];
}

// The vector path against std::exp, bit for bit, at arguments spread
// uniformly over [−760, 0], the grids' range, and over [−750, 750] by
// exponent (every binade from 2⁻⁵⁴, both signs, random significands).
bool agrees_with_std_exp() {
    std::vector<double> arguments;
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 2048; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        arguments.push_back(-760 * static_cast<double>(state >> 11) * 0x1p-53);
    }
    for (int i = 0; i < 2048; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        const int exponent = static_cast<int>(state >> 59) * 2 - 54 + static_cast<int>(i % 2);
        const double significand = 1 + static_cast<double>(state >> 12) * 0x1p-52;
        const double magnitude = std::min(std::ldexp(significand, exponent), 750.0);
        arguments.push_back(i % 4 < 2 ? -magnitude : magnitude);
    }
    std::vector<double> computed = arguments;
    by_vectors(computed);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (std::bit_cast<std::uint64_t>(computed[i]) !=
            std::bit_cast<std::uint64_t>(std::exp(arguments[i])))
            return false;
    return true;
}

bool vectors_in_use() {
    static const bool in_use = has_vectors() && agrees_with_std_exp();
    return in_use;
}

#endif

void by_std_exp(std::span<double> values) {
    for (double& x : values) x = std::exp(x);
}

}  // namespace

void exp_in_place(std::span<double> values) {
#if defined(__x86_64__)
    if (vectors_in_use()) return by_vectors(values);
#endif
    by_std_exp(values);
}

namespace detail {

bool vector_exp_in_use() {
#if defined(__x86_64__)
    return vectors_in_use();
#else
    return false;
#endif
}

void vector_exp(std::span<double> values) {
#if defined(__x86_64__)
    if (has_vectors()) return by_vectors(values);
#endif
    by_std_exp(values);
}

}  // namespace detail

}  // namespace sorvelt::dist
