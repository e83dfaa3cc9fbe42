/*
 * Takes natural logarithms of a span in place, four doubles at a time with AVX2 and FMA where the
 * processor has both, otherwise entry by entry with std::log. The vector kernel writes x as 2^k·z,
 * looks up a centre for z and adds a short polynomial, handing lanes it does not cover to
 * std::log. Before log_in_place first uses it, the kernel is compared with std::log at 4096
 * arguments; one differing bit keeps the process on std::log.
 */
#include "core/numeric/dist/log_grid.hpp"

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

void by_std_log(std::span<double> values) {
    for (double& x : values) x = std::log(x);
}

#if defined(__x86_64__)

// glibc's constants: ln 2 in a high part with trailing zero bits and a low
// part, and the coefficients A0 … A4 of log1p(r) − r ≈ r²·(A0 + r·A1 + …).
constexpr double ln2_hi = 0x1.62e42fefa3800p-1;
constexpr double ln2_lo = 0x1.ef35793c76730p-45;
// Near the Taylor coefficients −½, ⅓, −¼, ⅕, −⅙ but not equal to them: a changed bit can change
// results, and agrees_with_std_log then turns the vector path off.
constexpr double a0 = -0x1.0000000000001p-1;
constexpr double a1 = 0x1.555555551305bp-2;
constexpr double a2 = -0x1.fffffffeb4590p-3;
constexpr double a3 = 0x1.999b324f10111p-3;
constexpr double a4 = -0x1.55575e506c89fp-3;
// z's range starts at 0x1.6p-1; the band around 1 that libm takes apart.
constexpr std::int64_t off = 0x3fe6000000000000;
// The band runs from 0.9375 to just under 1.0647, both ends included: 0x3fee000000000000 +
// 0x308ffffffffff = 0x3ff108ffffffffff.
constexpr std::int64_t near_one_from = 0x3fee000000000000;
constexpr std::int64_t near_one_width = 0x308ffffffffff;

// 128 pairs laid flat, as bit patterns: entry 2i is the factor that brings z of cell i close to 1,
// entry 2i + 1 the logarithm added back for it. The two belong together and cannot be changed
// singly.
alignas(32) constexpr std::uint64_t centres[256] = {
#include "core/numeric/dist/log_table.inc"
};

// Bit i of lanes selects lane i: lanes = 5 rewrites at[0] and at[2] and leaves the other two
// results as the kernel stored them.
[[gnu::noinline]] void by_std_log_lanes(double* at, const double (&x)[4], int lanes) {
    for (int lane = 0; lane < 4; ++lane)
        if (lanes & (1 << lane)) at[lane] = std::log(x[lane]);
}

// Four entries from `at`; the lanes outside the formula's range go to
// std::log.
[[gnu::target("avx2,fma"), gnu::always_inline]] inline void four(double* at) {
    const __m256d x = _mm256_loadu_pd(at);
    const __m256i ix = _mm256_castpd_si256(x);
    // Unsigned comparisons as signed ones of the patterns less 2⁶³.
    const __m256i flip = _mm256_set1_epi64x(static_cast<std::int64_t>(0x8000000000000000u));
    const __m256i from_near_one = _mm256_sub_epi64(ix, _mm256_set1_epi64x(near_one_from));
    const __m256i beyond_near_one = _mm256_cmpgt_epi64(
        _mm256_xor_si256(from_near_one, flip), _mm256_set1_epi64x(near_one_width ^ INT64_MIN));
    // The top 16 bits less 0x10 at most 0x7fdf: positive and normal, finite.
    const __m256i top = _mm256_sub_epi64(_mm256_srli_epi64(ix, 48), _mm256_set1_epi64x(0x10));
    // +∞ and NaN give at least 0x7ff0 − 0x10 = 0x7fe0 and fail here, as do negatives; +0 and
    // positive subnormals give at most −1 and fail the test against −1 below.
    const __m256i normal = _mm256_cmpgt_epi64(_mm256_set1_epi64x(0x7fe0), top);
    const __m256i in_range = _mm256_and_si256(
        _mm256_and_si256(beyond_near_one, normal),
        _mm256_cmpgt_epi64(top, _mm256_set1_epi64x(-1)));

    const __m256i tmp = _mm256_sub_epi64(ix, _mm256_set1_epi64x(off));
    // k = tmp >> 52 with its sign, then as a double by the 1.5·2⁵² shift.
    __m256i k = _mm256_srli_epi64(tmp, 52);
    // AVX2 has no arithmetic 64-bit right shift, so the sign is restored by hand: 0xfff − 2·0x800
    // = −1. That is the k of x = 0.5, whose z below is then 1.
    k = _mm256_sub_epi64(k, _mm256_slli_epi64(_mm256_and_si256(k, _mm256_set1_epi64x(0x800)), 1));
    const __m256d kd = _mm256_sub_pd(
        _mm256_castsi256_pd(_mm256_add_epi64(k, _mm256_set1_epi64x(0x4338000000000000))),
        _mm256_set1_pd(0x1.8p52));
    const __m256i iz = _mm256_sub_epi64(
        ix, _mm256_and_si256(tmp, _mm256_set1_epi64x(static_cast<std::int64_t>(0xfff0000000000000u))));
    const __m256d z = _mm256_castsi256_pd(iz);
    alignas(32) std::uint64_t index[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(index),
                       _mm256_slli_epi64(_mm256_and_si256(_mm256_srli_epi64(tmp, 45),
                                                          _mm256_set1_epi64x(127)),
                                         1));
    const __m256d invc = _mm256_castsi256_pd(_mm256_set_epi64x(
        static_cast<std::int64_t>(centres[index[3]]), static_cast<std::int64_t>(centres[index[2]]),
        static_cast<std::int64_t>(centres[index[1]]), static_cast<std::int64_t>(centres[index[0]])));
    const __m256d logc = _mm256_castsi256_pd(_mm256_set_epi64x(
        static_cast<std::int64_t>(centres[index[3] + 1]),
        static_cast<std::int64_t>(centres[index[2] + 1]),
        static_cast<std::int64_t>(centres[index[1] + 1]),
        static_cast<std::int64_t>(centres[index[0] + 1])));

    const __m256d r = _mm256_fmadd_pd(z, invc, _mm256_set1_pd(-1.0));
    const __m256d w = _mm256_fmadd_pd(kd, _mm256_set1_pd(ln2_hi), logc);
    const __m256d hi = _mm256_add_pd(r, w);
    // (w − hi) + r recovers what rounding hi = r + w dropped. The order matters: regrouped as
    // algebra allows, it would be 0 and the last bits would be lost.
    const __m256d lo =
        _mm256_fmadd_pd(kd, _mm256_set1_pd(ln2_lo), _mm256_add_pd(_mm256_sub_pd(w, hi), r));
    const __m256d r2 = _mm256_mul_pd(r, r);
    const __m256d r3 = _mm256_mul_pd(r, r2);
    const __m256d low = _mm256_fmadd_pd(r, _mm256_set1_pd(a2), _mm256_set1_pd(a1));
    const __m256d high = _mm256_fmadd_pd(r, _mm256_set1_pd(a4), _mm256_set1_pd(a3));
    const __m256d q = _mm256_fmadd_pd(r2, _mm256_set1_pd(a0), lo);
    const __m256d p = _mm256_fmadd_pd(high, r2, low);
    const __m256d y = _mm256_add_pd(_mm256_fmadd_pd(r3, p, q), hi);
    _mm256_storeu_pd(at, y);
    const int outside = ~_mm256_movemask_pd(_mm256_castsi256_pd(in_range)) & 0xf;
    if (outside != 0) [[unlikely]] {
        double entries[4];
        // The store above has already overwritten the arguments in place, so std::log gets them
        // from x.
        _mm256_storeu_pd(entries, x);
        by_std_log_lanes(at, entries, outside);
    }
}

bool has_vectors() {
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

// Requires has_vectors(). Ten values make two full groups and a padded one holding entries 8 and
// 9, so nothing past the span's end is touched; an empty span returns at once.
[[gnu::target("avx2,fma")]] void by_vectors(std::span<double> values) {
    std::size_t i = 0;
    for (; i + 4 <= values.size(); i += 4) four(values.data() + i);
    if (i == values.size()) return;
    // The last entries, padded with ones (ln 1 is 0, from std::log).
    double rest[4] = {1.0, 1.0, 1.0, 1.0};
    for (std::size_t j = i; j < values.size(); ++j) rest[j - i] = values[j];
    four(rest);
    for (std::size_t j = i; j < values.size(); ++j) values[j] = rest[j - i];
}

// The vector path against std::log, bit for bit, at arguments spread over
// (0, 1), the uniform draws' range, and over every binade of the doubles.
bool agrees_with_std_log() {
    std::vector<double> arguments;
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 2048; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        arguments.push_back((static_cast<double>(state >> 11) + 0.5) * 0x1p-53);
    }
    for (int i = 0; i < 2048; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        // The top 11 bits give 0 … 2047 and the remainder 0 … 2045, so the exponent covers −1022 …
        // 1023 and the argument is normal and finite.
        const int exponent = static_cast<int>(state >> 53) % 2046 - 1022;
        arguments.push_back(std::ldexp(1 + static_cast<double>(state >> 12) * 0x1p-52, exponent));
    }
    std::vector<double> computed = arguments;
    by_vectors(computed);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (std::bit_cast<std::uint64_t>(computed[i]) !=
            std::bit_cast<std::uint64_t>(std::log(arguments[i])))
            return false;
    return true;
}

bool vectors_in_use() {
    // has_vectors must come first, since the comparison itself executes AVX2 and FMA instructions.
    // The static is initialised once, even when threads make the first call together.
    static const bool in_use = has_vectors() && agrees_with_std_log();
    return in_use;
}

#endif

}  // namespace

void log_in_place(std::span<double> values) {
#if defined(__x86_64__)
    if (vectors_in_use()) return by_vectors(values);
#endif
    by_std_log(values);
}

namespace detail {

bool vector_log_in_use() {
#if defined(__x86_64__)
    return vectors_in_use();
#else
    return false;
#endif
}

// Depends only on the processor's instructions, not on the comparison's verdict, so it runs the
// vector kernel even where log_in_place has settled on std::log.
void vector_log(std::span<double> values) {
#if defined(__x86_64__)
    if (has_vectors()) return by_vectors(values);
#endif
    by_std_log(values);
}

}  // namespace detail

}  // namespace sorvelt::dist
