// The numerics of "agreement-bland-altman": Shieh's critical constant and the
// exact test's power, the tolerance factor of the range of agreement, and the
// classic limits' noncentral-t power. Every integral takes the fixed rule of
// bland_altman::integrate. The two constants are halved to adjacent doubles
// with the midpoints far from the root settled without an integral
// (settled_halving.hpp), and each thread remembers its recent ones by the bit
// patterns of n, P* and α: a size search asks again for the sizes it has
// tried, and a remembered constant is the very double a fresh search gives.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/correlation/bland_altman/bland_altman.hpp"
#include "methods/correlation/bland_altman/settled_halving.hpp"

namespace sorvelt::correlation::bland_altman {
namespace {

using detail::halve;
using detail::Settled;
using i18n::Arg;

constexpr double inv_sqrt_2pi = 0.5 * std::numbers::inv_sqrtpi * std::numbers::sqrt2;

double phi(double t) {
    return std::exp(-t * t / 2) * inv_sqrt_2pi;
}

constexpr double shieh_cap = 1'000'000;
constexpr double tolerance_cap = 1000;

// A bound on how far the computed integral 2∫φ(t)·p(t) dt, p the chi-square
// law F on ν degrees of freedom or 1 − F, strays from the exact value of its
// rule, where 2∫φ·F is `lower` and the integral `value`. The law misses F by
// at most its stated relative error times the tail it computes — F below the
// switch to the continued fraction, 1 − F ≤ F beyond it — and that error is
// largest at the shape a = ν/2 near x = 2a + 30 for any tail that counts
// (below, it grows with x; beyond, the tail left falls faster); taking
// 1 − F rounds once more. The 512 products, their running sum and the two
// scalings add at most 530 roundings of the value. A quarter more covers the
// bound's drift between the root, where it is taken, and the points settled
// a few margins away; further off it changes far less than the integral.
double integral_error(double nu, double lower, double value) {
    const double a = nu / 2;
    const double law = dist::gamma_inc_stated_error(a, 2 * a + 30) * lower + 2 * 0x1p-53;
    return 1.25 * (law + 530 * 0x1p-53 * value);
}

// The chi-square density on ν degrees of freedom at x > 0, ln Γ(ν/2) given.
double chi2_density(double x, double nu, double ln_gamma_half_nu) {
    const double a = nu / 2;
    return std::exp((a - 1) * std::log(x / 2) - x / 2 - ln_gamma_half_nu) / 2;
}

// The lower α-quantile of the chi-square law on ν degrees of freedom by
// Wilson and Hilferty's cube: only a seed, not a digit of any answer.
double chi2_lower_seed(double alpha, double nu) {
    const double c = 2 / (9 * nu);
    const double cube = 1 - c - dist::norm_upper_quantile(alpha) * std::sqrt(c);
    return nu * cube * cube * cube;
}

// The ratio of the last constant a thread found to its large-sample value,
// with the n, P* and α it was found for: the sizes a search tries in turn
// lie near each other, and the ratio moves slowly with n, so it sharpens the
// seed at a size within a quarter of the last. Only the seed: not a digit of
// any answer depends on it.
struct LastRatio {
    double n = NAN;
    double central = NAN;
    double alpha = NAN;
    double ratio = 1;

    double seed(double large_sample, double at, double p, double a) const {
        const bool near = std::fabs(at - n) <= 0.25 * n && p == central && a == alpha;
        return near ? large_sample * ratio : large_sample;
    }
};

// Shieh's constant by the halving, its midpoints settled (settling) or all
// evaluated.
std::expected<double, ComputeError> shieh_search(double n, double central, double alpha,
                                                 bool settling) {
    const double nu = n - 1;
    const double z = limit_quantile(central);
    const double upper = z * std::sqrt(n);
    // The size of the test at the boundary of the null; falls as c grows. A
    // node whose φ(t) makes it too small to move the sum is not evaluated.
    const FactorAtNodes phis = factor_at_nodes(upper, phi);
    const auto size = [&](double c) {
        return 2 * integrate_law(phis, nu, false, [&](double t) {
                   const double gap = upper - t;
                   return nu * gap * gap / (c * c);
               });
    };
    // Large samples: c·S/σ + √n·|D̄|/σ < U with S/σ ≈ 1 + W/√(2ν), whose
    // lower α-point puts c near U less that of (z/√2)·W + |Z|.
    const double spread = std::sqrt(z * z / 2 + 1 - 2 / std::numbers::pi);
    const double large_sample =
        upper - (std::sqrt(2 / std::numbers::pi) - dist::norm_upper_quantile(alpha) * spread);
    thread_local LastRatio last;
    const double seed = last.seed(large_sample, n, central, alpha);
    // The derivative of α − R(c), for Newton's steps only.
    const double ln_gamma_half_nu = dist::ln_gamma(nu / 2);
    const auto slope = [&](double c) {
        return 2 * integrate(upper, [&](double t) {
                   const double gap = upper - t;
                   const double x = nu * gap * gap / (c * c);
                   return x > 0 ? phi(t) * chi2_density(x, nu, ln_gamma_half_nu) * 2 * x / c : 0.0;
               });
    };
    const Settled settled =
        settling ? detail::settle([&](double c) { return alpha - size(c); }, slope,
                                  integral_error(nu, alpha, alpha), seed, 0.000001, 2 * shieh_cap)
                 : Settled{};
    const auto above_alpha = [&](double c) {
        if (settled.settles(c)) return settled.settled_below(c);
        return size(c) > alpha;
    };
    double c = 1;
    bool above = above_alpha(c);
    while (above && c < shieh_cap) {
        c *= 2;
        above = above_alpha(c);
    }
    if (above) {
        return std::unexpected(ComputeError::no_solution(
            "power",
            i18n::render("kernel.agreement-bland-altman.refusal.shieh_constant",
                         "no critical constant up to {cap} holds the exact test's size "
                         "at {alpha} with {n} subject{n||s}",
                         {{"cap", Arg::num(c)}, {"alpha", Arg::num(alpha)}, {"n", Arg::num(n)}})));
    }
    const double constant = halve(0.000001, c, above_alpha);
    if (settling) last = {n, central, alpha, constant / large_sample};
    return constant;
}

// The tolerance factor by the halving, its midpoints settled (settling) or
// all evaluated.
std::expected<double, ComputeError> tolerance_search(double n, double central, double alpha,
                                                     bool settling) {
    const double nu = n - 1;
    const double z = limit_quantile(central);
    const double root_n = std::sqrt(n);
    // The probability that D̄ ± k·S contains μ ± z·σ, over the standardised
    // mean error truncated at 12; rises with k. A node whose φ(t) makes it
    // too small to move the sum is not evaluated.
    const FactorAtNodes phis = factor_at_nodes(12.0, phi);
    const auto coverage = [&](double k) {
        return 2 * integrate_law(phis, nu, true, [&](double t) {
                   const double reach = z + t / root_n;
                   return nu * reach * reach / (k * k);
               });
    };
    const double level = 1 - alpha;
    // Large samples: k·S ≥ (z + E|D̄ − μ|/σ)·σ with S² at its lower α-point.
    const double large_sample = (z + std::sqrt(2 / std::numbers::pi) / root_n) *
                                std::sqrt(nu / chi2_lower_seed(alpha, nu));
    thread_local LastRatio last;
    const double seed = last.seed(large_sample, n, central, alpha);
    // The derivative of C(k), for Newton's steps only.
    const double ln_gamma_half_nu = dist::ln_gamma(nu / 2);
    const auto slope = [&](double k) {
        return 2 * integrate(12.0, [&](double t) {
                   const double reach = z + t / root_n;
                   const double x = nu * reach * reach / (k * k);
                   return phi(t) * chi2_density(x, nu, ln_gamma_half_nu) * 2 * x / k;
               });
    };
    const Settled settled =
        settling ? detail::settle([&](double k) { return coverage(k) - level; }, slope,
                                  integral_error(nu, alpha, level), seed, z / 2, 2 * tolerance_cap)
                 : Settled{};
    const auto short_of_level = [&](double k) {
        if (settled.settles(k)) return settled.settled_below(k);
        return coverage(k) < level;
    };
    double k = 4 * z;
    bool short_of = short_of_level(k);
    while (short_of && k < tolerance_cap) {
        k *= 2;
        short_of = short_of_level(k);
    }
    if (short_of) {
        return std::unexpected(ComputeError::no_solution(
            "precision",
            i18n::render("kernel.agreement-bland-altman.refusal.tolerance_factor",
                         "no tolerance factor up to {cap} covers the range of "
                         "agreement with probability {level} with {n} subject{n||s}",
                         {{"cap", Arg::num(k)}, {"level", Arg::num(level)}, {"n", Arg::num(n)}})));
    }
    const double factor = halve(z / 2, k, short_of_level);
    if (settling) last = {n, central, alpha, factor / large_sample};
    return factor;
}

}  // namespace

double limit_quantile(double central) {
    return dist::norm_upper_quantile((1 - central) / 2);
}

std::expected<double, ComputeError> shieh_constant(double n, double central, double alpha) {
    thread_local dist::QuantileMemo<3> memo;
    if (const double* known = memo.find({n, central, alpha})) return *known;
    const auto constant = shieh_search(n, central, alpha, true);
    if (constant) memo.store({n, central, alpha}, *constant);
    return constant;
}

std::expected<double, ComputeError> tolerance_factor(double n, double central, double alpha) {
    thread_local dist::QuantileMemo<3> memo;
    if (const double* known = memo.find({n, central, alpha})) return *known;
    const auto factor = tolerance_search(n, central, alpha, true);
    if (factor) memo.store({n, central, alpha}, *factor);
    return factor;
}

namespace detail {

std::expected<double, ComputeError> shieh_constant_by_halving(double n, double central,
                                                              double alpha) {
    return shieh_search(n, central, alpha, false);
}

std::expected<double, ComputeError> tolerance_factor_by_halving(double n, double central,
                                                                double alpha) {
    return tolerance_search(n, central, alpha, false);
}

}  // namespace detail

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
    const double t = dist::t_upper_quantile(alpha / 2, nu);
    const double se = sigma * std::sqrt(z * z / (2 * nu) + 1 / n);
    const double upper = (in.maximum_difference - in.mean_difference - z * sigma) / se;
    const double lower = (in.maximum_difference + in.mean_difference - z * sigma) / se;
    const double power = 1 - dist::nct_cdf(t, nu, upper) - dist::nct_cdf(t, nu, lower);
    return std::clamp(power, 0.0, 1.0);
}

}  // namespace sorvelt::correlation::bland_altman
