// The widening rule, the analysis-of-variance model of one simulated study
// and the per-study test of "pharma-abel-ema".

#include <algorithm>
#include <cmath>

#include "core/numeric/sim/rng.hpp"
#include "methods/pharma/abel_ema/abel_ema.hpp"

namespace sorvelt::pharma::abel_ema {

// Works on the log scale: the result is the half-width of limits symmetric about zero. With k =
// 0.76 and an estimated CV of 0.4, s2 = ln 1.16 ≈ 0.148, s ≈ 0.385 and the limit is about 0.293,
// so the ratio may reach 1.3402.
double WideningRule::limit(double s2) const {
    const double s = std::sqrt(s2);
    // Negated so that a NaN variance, like a CV equal to the switch, keeps the unwidened ln 1.25.
    if (!(std::sqrt(std::expm1(s2)) > cv_switch)) return scaled_be::ln_125;
    const double capped = std::min(s, sd_cap);
    return k * (std::isnan(capped) ? s : capped);
}

AnovaModel AnovaModel::make(const scaled_be::Layout& layout, double log_ratio, double sd) {
    AnovaModel model;
    model.factor = scaled_be::ols_variance_factor(layout);
    model.mean = log_ratio;
    model.se = sd * std::sqrt(model.factor);
    model.variance = sd * sd;
    model.df = (static_cast<double>(layout.periods()) - 1) * (layout.total - 1) - 1;
    model.df_wr = layout.df_anova_reference();
    return model;
}

scaled_be::Draw AnovaModel::draw(sim::Rng& rng) const {
    const double z0 = rng.normal();
    const scaled_be::PreDraw reference_part = scaled_be::pre_draw(rng);
    const scaled_be::PreDraw rest = scaled_be::pre_draw(rng);
    // x_a enters both s2_wr and the standard error, so a large reference variance widens a study's
    // limits and its interval together.
    const double x_a = variance * scaled_be::chi_square(reference_part, rng, df_wr);
    const double x_b = variance * scaled_be::chi_square(rest, rng, df - df_wr);
    scaled_be::Draw out;
    out.estimate = mean + z0 * se;
    out.se = std::sqrt((x_a + x_b) / df * factor);
    out.s2_wr = x_a / df_wr;
    return out;
}

bool passes(const scaled_be::Draw& draw, double t, const WideningRule& rule) {
    const double distance = std::fabs(draw.estimate);
    if (!(distance <= scaled_be::ln_125)) return false;
    // One comparison covers both ends of the interval, since the limits are symmetric about zero;
    // a NaN sum fails it.
    return distance + t * draw.se <= rule.limit(draw.s2_wr);
}

}  // namespace sorvelt::pharma::abel_ema
