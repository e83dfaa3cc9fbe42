// Regularised incomplete gamma P(a, x) and Q(a, x): series below a + 1, modified-Lentz continued fraction above, about 1e-15·|a ln x|; Temme's expansion from a = 1000.
#include "core/numeric/dist/incomplete_gamma.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/numeric/dist/exp_grid.hpp"
#include "core/numeric/dist/incomplete_gamma_large.hpp"
#include "core/numeric/dist/incomplete_gamma_many.hpp"
#include "core/numeric/dist/iteration_cap.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

// The last shape whose ln Γ this thread computed; all-zero bits mean empty
// (a = +0 never reaches it, since a > 0 is checked first).
struct RememberedLnGamma {
    std::uint64_t bits = 0;
    double value = 0.0;
};

double ln_gamma_remembered(double a) {
    thread_local RememberedLnGamma last;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
    if (last.bits != 0 && last.bits == bits) return last.value;
    const double value = ln_gamma(a);
    last = {bits, value};
    return value;
}

constexpr double fpmin = 1e-300;

// P(a, x) by the series, or Q(a, x) by the continued fraction, whichever
// the region calls for, unclamped.
struct LowerOrUpper {
    double value;
    bool upper;
};

LowerOrUpper lower_or_upper(double a, double x) {
    const std::uint64_t cap = saturating_add(saturating_count(12 * std::sqrt(a)), 1000);
    const double log_scale = a * std::log(x) - x - ln_gamma_remembered(a);
    if (x < a + 1) {
        double term = 1 / a;
        double sum = term;
        for (std::uint64_t j = 1; j <= cap; ++j) {
            term *= x / (a + static_cast<double>(j));
            sum += term;
            // Written as "not ≥" so that a NaN ends the loop instead of
            // running to the cap.
            if (!(std::fabs(term) >= std::fabs(sum) * 1e-16)) break;
        }
        return {sum * std::exp(log_scale), false};
    }
    // Here the fraction is below 1/(x + 1 − a) ≤ ½, so a factor e^log_scale
    // that is 0 in doubles makes Q 0 as well, as the product below would; the
    // fraction need not be run (at x beyond 2⁵⁴ its b stops moving and it runs
    // to the cap).
    if (std::exp(log_scale) == 0) return {0.0, true};
    double b = x + 1 - a;
    double c = 1 / fpmin;
    double d = 1 / b;
    double h = d;
    for (std::uint64_t i = 1; i <= cap; ++i) {
        const double id = static_cast<double>(i);
        const double an = -id * (id - a);
        b += 2;
        const double d_next = an * d + b;
        d = std::fabs(d_next) < fpmin ? 1 / fpmin : 1 / d_next;
        const double c_next = b + an / c;
        c = std::fabs(c_next) < fpmin ? fpmin : c_next;
        const double delta = d * c;
        h *= delta;
        if (!(std::fabs(delta - 1) >= 1e-16)) break;
    }
    return {std::exp(log_scale) * h, true};
}

#if defined(__x86_64__)
// Four doubles as one AVX2 vector, operated on lane by lane as IEEE's scalar
// operations are.
using Lanes = double __attribute__((vector_size(32)));
using LaneMask = std::int64_t __attribute__((vector_size(32)));

#define SORVELT_AVX2 [[gnu::target("avx2"), gnu::always_inline]] inline
SORVELT_AVX2 Lanes magnitude4(Lanes v) {
    return (Lanes)((LaneMask)v & 0x7fffffffffffffff);
}
SORVELT_AVX2 bool any4(LaneMask m) {
    return ((m[0] | m[1]) | (m[2] | m[3])) != 0;
}
// yes in the lanes the mask sets, no elsewhere.
SORVELT_AVX2 Lanes choose4(LaneMask mask, Lanes yes, Lanes no) {
    return (Lanes)(((LaneMask)yes & mask) | ((LaneMask)no & ~mask));
}
#undef SORVELT_AVX2

// lower_or_upper for four points at one shape that all take the series
// (series true) or all the fraction, in the lanes of AVX2 vectors: each
// lane's operations are lower_or_upper's, in its order, and a lane stops
// changing at the iteration where lower_or_upper's loop would end, so each
// value is its double; the loop runs until every lane has stopped.
[[gnu::target("avx2")]] void lower_or_upper4_vectors(double a, const double (&x_in)[4],
                                                     bool series, double (&out)[4]) {
    const std::uint64_t cap = saturating_add(saturating_count(12 * std::sqrt(a)), 1000);
    const double ln_gamma_a = ln_gamma_remembered(a);
    double exponent[4];
    for (int lane = 0; lane < 4; ++lane)
        exponent[lane] = a * std::log(x_in[lane]) - x_in[lane] - ln_gamma_a;
    // std::exp's doubles, the four at once (exp_grid.hpp).
    exp_in_place(exponent);
    Lanes scale;
    Lanes x;
    for (int lane = 0; lane < 4; ++lane) {
        x[lane] = x_in[lane];
        scale[lane] = exponent[lane];
    }
    const Lanes zero = Lanes{} + 0.0;
    if (series) {
        Lanes term = zero + 1 / a;
        Lanes sum = term;
        LaneMask running = LaneMask{} - 1;
        for (std::uint64_t j = 1; j <= cap && any4(running); ++j) {
            const Lanes next_term = term * (x / (a + static_cast<double>(j)));
            const Lanes next_sum = sum + next_term;
            term = choose4(running, next_term, term);
            sum = choose4(running, next_sum, sum);
            // "Not ≥" ends a lane, as in lower_or_upper, on a NaN too.
            running &= magnitude4(next_term) >= magnitude4(next_sum) * 1e-16;
        }
        const Lanes value = sum * scale;
        for (int lane = 0; lane < 4; ++lane) out[lane] = value[lane];
        return;
    }
    // A lane whose factor is 0 in doubles is Q = 0 without its fraction.
    LaneMask running = scale != zero;
    Lanes b = x + 1 - a;
    Lanes c = zero + 1 / fpmin;
    Lanes d = 1 / b;
    Lanes h = d;
    for (std::uint64_t i = 1; i <= cap && any4(running); ++i) {
        const double id = static_cast<double>(i);
        const double an = -id * (id - a);
        b += 2;
        const Lanes d_next = an * d + b;
        d = choose4(magnitude4(d_next) < fpmin, zero + 1 / fpmin, 1 / d_next);
        const Lanes c_next = b + an / c;
        c = choose4(magnitude4(c_next) < fpmin, zero + fpmin, c_next);
        const Lanes delta = d * c;
        const Lanes next_h = h * delta;
        h = choose4(running, next_h, h);
        running &= magnitude4(delta - 1) >= 1e-16;
    }
    const Lanes value = scale * h;
    for (int lane = 0; lane < 4; ++lane) out[lane] = scale[lane] == 0 ? 0.0 : value[lane];
}
#endif

// Four points of one region at once where AVX2 runs them side by side, else
// one by one.
void lower_or_upper4(double a, const double (&x)[4], bool series, double (&out)[4]) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) return lower_or_upper4_vectors(a, x, series, out);
#endif
    for (int lane = 0; lane < 4; ++lane) out[lane] = lower_or_upper(a, x[lane]).value;
}

}  // namespace

void gamma_inc_reg_many(double a, std::span<const double> x, std::span<double> out) {
    if (!(a > 0)) fail_precondition("gamma_inc_reg requires a > 0", a);
    if (a >= detail::large_gamma_shape) {
        for (std::size_t i = 0; i < x.size(); ++i) out[i] = gamma_inc_reg(a, x[i]);
        return;
    }
    // Points gathered four at a time by the region they fall in; any other
    // (x ≤ 0, not finite) and the last few of a region alone.
    struct Pending {
        std::size_t index[4];
        double x[4];
        int count = 0;
    };
    Pending series;
    Pending fraction;
    const auto flush = [&](Pending& pending, bool is_series) {
        double value[4];
        lower_or_upper4(a, pending.x, is_series, value);
        for (int lane = 0; lane < 4; ++lane) {
            const double v = is_series ? value[lane] : 1 - value[lane];
            out[pending.index[lane]] = std::clamp(v, 0.0, 1.0);
        }
        pending.count = 0;
    };
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double xi = x[i];
        if (!(xi > 0 && xi < INFINITY)) {
            out[i] = gamma_inc_reg(a, xi);
            continue;
        }
        const bool is_series = xi < a + 1;
        Pending& pending = is_series ? series : fraction;
        pending.index[pending.count] = i;
        pending.x[pending.count] = xi;
        if (++pending.count == 4) flush(pending, is_series);
    }
    for (Pending* pending : {&series, &fraction})
        for (int lane = 0; lane < pending->count; ++lane)
            out[pending->index[lane]] = gamma_inc_reg(a, pending->x[lane]);
}

double gamma_inc_reg(double a, double x) {
    if (!(a > 0)) fail_precondition("gamma_inc_reg requires a > 0", a);
    if (x <= 0) return 0.0;
    if (a >= detail::large_gamma_shape) return std::clamp(detail::gamma_inc_large_shape(a, x, false), 0.0, 1.0);
    const LowerOrUpper found = lower_or_upper(a, x);
    return std::clamp(found.upper ? 1 - found.value : found.value, 0.0, 1.0);
}

double gamma_inc_stated_error(double a, double x) {
    if (a >= detail::large_gamma_shape) return 3e-16 * (1 + std::fabs(x - a - a * std::log(x / a)));
    return (std::fabs(a * std::log(x)) + std::fabs(x) + 30) * 1e-16;
}

double gamma_inc_upper_reg(double a, double x) {
    if (!(a > 0)) fail_precondition("gamma_inc_upper_reg requires a > 0", a);
    if (x <= 0) return 1.0;
    if (a >= detail::large_gamma_shape) return std::clamp(detail::gamma_inc_large_shape(a, x, true), 0.0, 1.0);
    const LowerOrUpper found = lower_or_upper(a, x);
    return std::clamp(found.upper ? found.value : 1 - found.value, 0.0, 1.0);
}

}  // namespace sorvelt::dist
