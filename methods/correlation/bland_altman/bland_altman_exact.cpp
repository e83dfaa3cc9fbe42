// The numerics of "agreement-bland-altman": Shieh's critical constant and the
// exact test's power, the tolerance factor of the range of agreement, and the
// classic limits' noncentral-t power. Every integral takes the fixed rule of
// bland_altman::integrate; nothing is remembered between evaluations.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/correlation/bland_altman/bland_altman.hpp"

namespace sorvelt::correlation::bland_altman {
namespace {

using i18n::Arg;

constexpr double inv_sqrt_2pi = 0.5 * std::numbers::inv_sqrtpi * std::numbers::sqrt2;

double phi(double t) {
    return std::exp(-t * t / 2) * inv_sqrt_2pi;
}

// At most this many halvings of a bracket; a halving whose midpoint does not
// fall strictly inside the bracket ends it earlier.
constexpr int max_halvings = 80;

// The midpoint of [lo, hi] after halving towards the root: below(x) is true
// when x lies below the root.
template <class Below>
double halve(double lo, double hi, const Below& below) {
    for (int step = 0; step < max_halvings; ++step) {
        const double mid = (lo + hi) / 2;
        if (!(lo < mid && mid < hi)) break;
        if (below(mid))
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

constexpr double shieh_cap = 1'000'000;
constexpr double tolerance_cap = 1000;

}  // namespace

double limit_quantile(double central) {
    return dist::norm_quantile((1 + central) / 2);
}

std::expected<double, ComputeError> shieh_constant(double n, double central, double alpha) {
    const double nu = n - 1;
    const double upper = limit_quantile(central) * std::sqrt(n);
    // The size of the test at the boundary of the null; falls as c grows.
    const auto size = [&](double c) {
        return 2 * integrate(upper, [&](double t) {
                   const double gap = upper - t;
                   return phi(t) * dist::chi2_cdf(nu * gap * gap / (c * c), nu);
               });
    };
    double c = 1;
    double at_c = size(c);
    while (at_c > alpha && c < shieh_cap) {
        c *= 2;
        at_c = size(c);
    }
    if (at_c > alpha) {
        return std::unexpected(ComputeError::no_solution(
            "power",
            i18n::render("kernel.agreement-bland-altman.refusal.shieh_constant",
                         "no critical constant up to {cap} holds the exact test's size "
                         "at {alpha} with {n} subject{n||s}",
                         {{"cap", Arg::num(c)}, {"alpha", Arg::num(alpha)}, {"n", Arg::num(n)}})));
    }
    return halve(0.000001, c, [&](double mid) { return size(mid) > alpha; });
}

std::expected<double, ComputeError> tolerance_factor(double n, double central, double alpha) {
    const double nu = n - 1;
    const double z = limit_quantile(central);
    const double root_n = std::sqrt(n);
    // The probability that D̄ ± k·S contains μ ± z·σ, over the standardised
    // mean error truncated at 12; rises with k.
    const auto coverage = [&](double k) {
        return 2 * integrate(12.0, [&](double t) {
                   const double reach = z + t / root_n;
                   return phi(t) * (1 - dist::chi2_cdf(nu * reach * reach / (k * k), nu));
               });
    };
    const double level = 1 - alpha;
    double k = 4 * z;
    double at_k = coverage(k);
    while (at_k < level && k < tolerance_cap) {
        k *= 2;
        at_k = coverage(k);
    }
    if (at_k < level) {
        return std::unexpected(ComputeError::no_solution(
            "precision",
            i18n::render("kernel.agreement-bland-altman.refusal.tolerance_factor",
                         "no tolerance factor up to {cap} covers the range of "
                         "agreement with probability {level} with {n} subject{n||s}",
                         {{"cap", Arg::num(k)}, {"level", Arg::num(level)}, {"n", Arg::num(n)}})));
    }
    return halve(z / 2, k, [&](double mid) { return coverage(mid) < level; });
}

double exact_power(const Inputs& in, double c) {
    const double n = in.participants;
    const double nu = n - 1;
    const double root_n = std::sqrt(n);
    const double sigma = in.sd_difference;
    const double spread = 10 / std::sqrt(2 * nu);
    const double lo = std::fmax(1 - spread, 1e-9);
    // Above δ√n/(σc) the rejection region is empty; fmin keeps 1 + spread
    // when that bound is not a number.
    const double hi = std::fmin(1 + spread, in.maximum_difference * root_n / (sigma * c));
    if (lo >= hi) return 0;
    const double upper_shift = root_n * (in.maximum_difference - in.mean_difference) / sigma;
    const double lower_shift = root_n * (in.maximum_difference + in.mean_difference) / sigma;
    // The density of V = S/σ: the chi law on ν degrees of freedom scaled by √ν.
    const double ln_const = dist::chi_ln_const(nu);
    const double half_nu = nu / 2;
    const double power = integrate_over(lo, hi, [&](double v) {
        const double density = std::exp(ln_const + (nu - 1) * std::log(v) - half_nu * v * v);
        return density *
               (dist::norm_cdf(upper_shift - c * v) - dist::norm_cdf(c * v - lower_shift));
    });
    return std::clamp(power, 0.0, 1.0);
}

double classic_power(const Inputs& in, double alpha) {
    const double n = in.participants;
    const double nu = n - 1;
    const double z = limit_quantile(in.central_proportion);
    const double sigma = in.sd_difference;
    const double t = dist::t_quantile(1 - alpha / 2, nu);
    const double se = sigma * std::sqrt(z * z / (2 * nu) + 1 / n);
    const double upper = (in.maximum_difference - in.mean_difference - z * sigma) / se;
    const double lower = (in.maximum_difference + in.mean_difference - z * sigma) / se;
    const double power = 1 - dist::nct_cdf(t, nu, upper) - dist::nct_cdf(t, nu, lower);
    return std::clamp(power, 0.0, 1.0);
}

}  // namespace sorvelt::correlation::bland_altman
