// The one-sided rejection probabilities of "rates-two-poisson-ratio": Gu, Ng,
// Tang and Schucany's five statistics and Zhu's Poisson-regression Wald
// test, each evaluated exactly as its published power formula is written,
// since the published sizes depend on that algebra.

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/rates/two_poisson_ratio/two_poisson_ratio.hpp"

namespace sorvelt::rates::two_poisson_ratio {

// Every formula reduces to −z when the true ratio equals r0, so the result there is a itself, a
// quick check after an edit. The flag upper picks the rejecting side through the sign s.
std::expected<double, ComputeError> Design::reject(std::string_view statistic, bool upper,
                                                   double r0, double a) const {
    using std::log;
    using std::sqrt;
    const double z = dist::norm_upper_quantile(a);
    const double s = upper ? 1.0 : -1.0;
    const double R = ratio;
    const double mu1 = n_control * exposure_control * rate_control;
    // Control over treatment person-time, which makes mu1 × R / rho the expected treatment events.
    const double rho = (n_control * exposure_control) / (n_treatment * exposure_treatment);
    double Z = 0;
    if (statistic == "variance_stabilised") {
        Z = (sqrt(mu1 + 0.375) * s * (2 * (1 - sqrt(r0 / R))) - z * sqrt((r0 + rho) / R)) /
            sqrt((rho + R) / R);
    } else if (statistic == "unconstrained_mle") {
        Z = s * (R - r0) * (mu1 / rho) / sqrt(mu1 * (r0 * r0 + rho * R) / (rho * rho)) - z;
    } else if (statistic == "constrained_mle") {
        const double u = r0 / R;
        const double h = r0 * r0 / (R * rho);
        Z = (s * sqrt(mu1 * r0 / rho) * (1 - u) - z * sqrt(u * u + h)) / sqrt((h + 1) * u);
    } else if (statistic == "log_unconstrained") {
        Z = s * log(R / r0) / sqrt((rho + R) / (mu1 * R)) - z;
    } else if (statistic == "log_constrained") {
        Z = s * log(R / r0) / sqrt((2 + rho / r0 + r0 / rho) / (mu1 * (1 + R / rho))) - z;
    } else if (statistic == "regression") {
        const double t1 = exposure_control;
        const double t2 = exposure_treatment;
        const double l1 = rate_control;
        const double k = n_treatment / n_control;
        const double v1 = dispersion * (1 / (t1 * l1) + 1 / (l1 * R * k * t2));
        double v0 = v1;
        if (restricted) {
            // The control rate that fits the total events if the ratio were r0. For Zhu's equal
            // rates 1.5 and margin 1.1 it is 2.55 / 1.785 = 1.4286, giving v0 = 2.1225 against v1
            // = 2.1176.
            const double pooled = (t1 * l1 + l1 * R * k * t2) / (t1 + k * t2 * r0);
            v0 = (dispersion / pooled) * (1 / t1 + 1 / (k * t2 * r0));
        }
        // Both variances are per control subject, hence the √n_control. v0 scales the critical
        // value, v1 the spread under the true rates.
        Z = (s * sqrt(n_control) * log(R / r0) - z * sqrt(v0)) / sqrt(v1);
    } else {
        // An unknown id comes back as an error value naming the "method" input, before a
        // probability is computed.
        return std::unexpected(ComputeError::invalid_parameter(
            "method", i18n::render("kernel.rates-two-poisson-ratio.refusal.method",
                                   "`{other}` is not one of the test statistics",
                                   {{"other", i18n::Arg::from(statistic)}})));
    }
    return dist::norm_cdf(Z);
}

}  // namespace sorvelt::rates::two_poisson_ratio
