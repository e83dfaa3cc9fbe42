// The one-sided rejection probabilities of "rates-negative-binomial-ratio"
// under each of the four null variances, evaluated exactly as Zhu and
// Lakkis's and Zhu's formulas are written, since the published sizes depend
// on that algebra; only the restricted rate's root is taken in its
// rationalised form where the written one cancels (the same number).

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/rates/negative_binomial_ratio/negative_binomial_ratio.hpp"

namespace sorvelt::rates::negative_binomial_ratio {
namespace {

ComputeError refused(std::string reason) {
    return ComputeError::invalid_parameter("null_variance", std::move(reason));
}

}  // namespace

std::expected<double, ComputeError> Design::reject(bool upper, double r0, double a) const {
    const double z = dist::norm_upper_quantile(a);
    const double s = upper ? 1.0 : -1.0;
    const double l1 = rate_control;
    const double theta = allocation;
    const double kappa = dispersion;
    const double mu_t = exposure;
    const double t = ratio * l1 * theta;
    const double d = (1 + theta) * kappa / theta;
    const double v1 = (1 / l1 + 1 / t) / mu_t + d;
    double v = 0;
    if (null_variance == "true_rates") {
        v = (1 / l1 + 1 / t) / mu_t;
    } else if (null_variance == "control_rate") {
        v = (1 + theta) / (theta * mu_t * l1);
    } else if (null_variance == "pooled_rate") {
        v = (r0 * theta + 1) * (r0 * theta + 1) / ((l1 + t) * r0 * mu_t * theta);
    } else if (null_variance == "restricted_mle") {
        // The rate common to both groups under the null ratio: the root of
        // Zhu's quadratic C·E² + w·E + (λ₁ + t) = 0, linear when κ = 0.
        // Where w < 0, (−w − √D)/(2C) cancels as κ and with it C go to 0
        // (a power off by 0.03 at κ = 1e-16, no positive root below 1e-17),
        // so the root is taken there as 2(λ₁ + t)/(−w + √D), the same
        // number: the rationalised form, two terms of one sign.
        const double c = -kappa * mu_t * r0 * (1 + theta);
        const double w = (r0 * l1 + t) * kappa * mu_t - (r0 * theta + 1);
        const double root_d = std::sqrt(w * w - 4 * c * (l1 + t));
        const double e = std::fabs(c) < 1e-300 ? -(l1 + t) / w
                         : w < 0               ? 2 * (l1 + t) / (-w + root_d)
                                               : (-w - root_d) / (2 * c);
        if (!(std::isfinite(e) && e > 0)) {
            return std::unexpected(refused(i18n::render(
                "kernel.rates-negative-binomial-ratio.refusal.null_variance.restricted",
                "the restricted maximum-likelihood pooled rate is not positive at these inputs")));
        }
        v = (1 / (r0 * theta) + 1) / (e * mu_t);
    } else {
        return std::unexpected(
            refused(i18n::render("kernel.rates-negative-binomial-ratio.refusal.null_variance",
                                 "`{other}` is not one of the null-variance methods",
                                 {{"other", i18n::Arg::from(null_variance)}})));
    }
    const double v0 = v + d;
    const double Z =
        (s * std::sqrt(n_control) * std::log(ratio / r0) - z * std::sqrt(v0)) / std::sqrt(v1);
    return dist::norm_cdf(Z);
}

}  // namespace sorvelt::rates::negative_binomial_ratio
