// Squared multiple correlation: a negative-binomial mixture of incomplete betas summed outward from the mode by recurrences.
#include "core/numeric/dist/squared_multiple_correlation.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

constexpr double max_spread = 1e5;

// Half the number of mixture indices the walk may visit, a = (n − 1)/2.
double walk_spread(double rho2, double a) {
    return 12 * std::sqrt(rho2 * a) / (1 - rho2) + 50;
}

bool walk_fits(double rho2, double n) {
    return walk_spread(rho2, (n - 1) / 2) <= max_spread;
}

}  // namespace

double squared_multiple_correlation_cdf(double r2, double rho2, double m, double n) {
    if (!(m >= 1 && n > m + 1)) fail_precondition("squared_multiple_correlation_cdf needs n > m + 1 \u2265 2");
    if (!(rho2 >= 0 && rho2 < 1)) fail_precondition("squared_multiple_correlation_cdf needs 0 \u2264 rho2 < 1");
    if (r2 <= 0) return 0.0;
    if (r2 >= 1) return 1.0;
    const double b = (n - m - 1) / 2;
    const double half_m = m / 2;
    if (rho2 == 0) return beta_inc_reg(half_m, b, r2);

    const double a = (n - 1) / 2;
    const double odds = 1 - rho2;
    const double mean = rho2 * a / odds;
    const double spread = walk_spread(rho2, a);
    // The walk visits about 2·spread indices, growing without bound as ρ²
    // nears 1 or n grows: past 1e5 it is refused rather than followed.
    if (!(spread <= max_spread)) {
        fail_precondition("squared_multiple_correlation_cdf needs a mixture of more than 200000 terms at these "
                          "values of rho2 and n");
    }
    const double end = std::floor(mean + spread) + 1;
    const double start = std::floor(std::max(mean - spread, 0.0));
    const double mode = std::clamp(std::floor(std::max(rho2 * (a - 1) / odds, 0.0)), start, end);

    const double mode_weight = std::exp(ln_gamma(a + mode) - ln_gamma(a) - ln_gamma(mode + 1) +
                                        mode * std::log(rho2) + a * std::log1p(-rho2));
    const double threshold = 1e-20 * mode_weight;
    const BetaIncWithStep at_mode =
        beta_inc_reg_and_step_with(half_m + mode, b, r2, ln_beta(half_m + mode, b));

    double total = 0;
    // Forward: I_x(m/2 + j + 1, b) = I_x(m/2 + j, b) − step_j, and each step
    // grows by x·(m/2 + j + b)/(m/2 + j + 1).
    double weight = mode_weight;
    double value = at_mode.value;
    double step = at_mode.step;
    for (double j = mode;; ++j) {
        total += weight * value;
        weight *= (a + j) * rho2 / (j + 1);
        if (weight < threshold || j >= end) break;
        value -= step;
        step *= (half_m + j + b) * r2 / (half_m + j + 1);
    }
    // Backward: step_{i−1} = step_i·(m/2 + i)/((b + m/2 + i − 1)·x) and
    // I_x(m/2 + i − 1, b) = I_x(m/2 + i, b) + step_{i−1}.
    weight = mode_weight;
    value = at_mode.value;
    step = at_mode.step;
    for (double i = mode; i > start; --i) {
        weight *= i / ((a + i - 1) * rho2);
        if (weight < threshold) break;
        step *= (half_m + i) / ((b + half_m + i - 1) * r2);
        value += step;
        total += weight * value;
    }
    return std::clamp(total, 0.0, 1.0);
}

double squared_multiple_correlation_quantile(double p, double rho2, double m, double n) {
    if (!(p > 0 && p < 1)) fail_precondition("squared_multiple_correlation_quantile needs 0 < p < 1");
    return bisect(0.0, 1.0, 80, [&](double mid) { return squared_multiple_correlation_cdf(mid, rho2, m, n) < p; });
}

double squared_multiple_correlation_largest_n(double rho2) {
    if (!(rho2 >= 0 && rho2 < 1)) fail_precondition("squared_multiple_correlation_largest_n needs 0 \u2264 rho2 < 1");
    if (rho2 == 0) return std::numeric_limits<double>::infinity();
    // walk_spread ≤ max_spread solved for n, then settled on the test itself,
    // which rounding may move by one either way.
    const double room = (max_spread - 50) * (1 - rho2) / 12;
    double n = std::floor(2 * (room * room / rho2) + 1);
    // Beyond 2⁵³ a step of one is lost, and no search reaches that far.
    if (!(n < 0x1p53)) return n;
    while (!walk_fits(rho2, n)) --n;
    while (walk_fits(rho2, n + 1)) ++n;
    return n;
}

}  // namespace sorvelt::dist
