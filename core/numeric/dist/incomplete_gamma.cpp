// Regularised incomplete gamma P(a, x) and Q(a, x): series below a + 1, modified-Lentz continued fraction above, about 1e-15·|a ln x|; Temme's expansion from a = 1e4.
#include "core/numeric/dist/incomplete_gamma.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/numeric/dist/incomplete_gamma_large.hpp"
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

}  // namespace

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
