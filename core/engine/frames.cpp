/*
 * Computes power by turning the effect towards benefit, shifting it by the margin as the frame
 * asks, and comparing it in standard errors with a critical value. The normal and t versions take
 * the same steps with different laws. The two level checks return nothing for an accepted level
 * and are separate calls, as the power functions do not run them.
 */
#include "core/engine/frames.hpp"

#include "core/i18n/carried_digits.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/tost_power.hpp"

namespace sorvelt::engine {

namespace {

// Only the effect changes sign, never the margin. Under lower_better an effect of -3 becomes 3,
// and a superiority margin of 1 leaves 2.
double oriented(const Analysis& analysis, double effect) {
    return analysis.direction == Direction::lower_better ? -effect : effect;
}

}  // namespace

double normal_frame_power(const Analysis& analysis, double effect, double se) {
    using dist::norm_cdf;
    using dist::norm_upper_quantile;
    const double e = oriented(analysis, effect);
    const double m = analysis.frame.margin;
    switch (analysis.frame.kind) {
    case FrameKind::equality: {
        const double z = norm_upper_quantile(analysis.alpha / 2);
        // With no effect each term is alpha/2, so the sum is alpha: at 0.05, z is about 1.96 and
        // each tail 0.025.
        return norm_cdf(e / se - z) + norm_cdf(-e / se - z);
    }
    case FrameKind::superiority_margin:
        return norm_cdf((e - m) / se - norm_upper_quantile(analysis.alpha));
    case FrameKind::non_inferiority:
        return norm_cdf((e + m) / se - norm_upper_quantile(analysis.alpha));
    case FrameKind::equivalence: {
        const double z = norm_upper_quantile(analysis.alpha);
        // The sum drops below 0 when the standard error is large for the margin: e = 0, m = 1, se
        // = 1 and alpha = 0.05 give 2 × 0.26 − 1, about -0.48, returned as 0.
        const double power = norm_cdf((m - e) / se - z) + norm_cdf((e + m) / se - z) - 1;
        // Written so that a power that is not a number also gives 0.
        return power > 0 ? power : 0.0;
    }
    }
    // Reached only if kind holds none of the four enumerators, since each case returns.
    return 0.0;
}

double t_frame_power(const Analysis& analysis, double effect, double se, double df) {
    using dist::nct_cdf;
    using dist::t_upper_quantile;
    const double e = oriented(analysis, effect);
    const double m = analysis.frame.margin;
    switch (analysis.frame.kind) {
    case FrameKind::equality: {
        const double t = t_upper_quantile(analysis.alpha / 2, df);
        const double ncp = e / se;
        return dist::nct_outside(t, df, ncp);
    }
    case FrameKind::superiority_margin:
        // The critical value comes from the central t law, the power from the noncentral one, and
        // both must use the same df.
        return 1 - nct_cdf(t_upper_quantile(analysis.alpha, df), df, (e - m) / se);
    case FrameKind::non_inferiority:
        return 1 - nct_cdf(t_upper_quantile(analysis.alpha, df), df, (e + m) / se);
    case FrameKind::equivalence:
        return dist::tost_t_power(e, se, df, m, analysis.alpha);
    }
    return 0.0;
}

std::optional<ComputeError> usable_alpha(const Analysis& analysis) {
    const double alpha = analysis.alpha;
    // Both comparisons are false for a level that is not a number, so it is refused too. Reversing
    // them into a test for bad levels would let it through.
    if (alpha > smallest_usable_alpha && alpha < 1) return std::nullopt;
    return ComputeError::invalid_parameter(
        "alpha", i18n::render("core.refusal.alpha-unusable",
                              "a significance level of {alpha} is not one whose critical values "
                              "are computed: it must lie inside (0, 1) and above 2⁻⁵³ (about "
                              "1.1 × 10⁻¹⁶), the smallest level at which they are checked against "
                              "high-precision values",
                              {{"alpha", i18n::Arg::real(alpha)}}));
}

std::optional<ComputeError> level_within_reach(double alpha, double smallest) {
    // The limit itself is accepted here, while usable_alpha refuses a level equal to its own
    // limit.
    if (alpha >= smallest) return std::nullopt;
    return ComputeError::invalid_parameter(
        "alpha", i18n::render("core.refusal.alpha-below-reach",
                              "a significance level of {alpha} is below {smallest}, the smallest "
                              "at which this method's critical value is computed closely enough "
                              "to give the power to within 10⁻⁶",
                              {{"alpha", i18n::Arg::real(i18n::shortest_within(
                                             alpha, i18n::conversion_rounding))},
                               {"smallest", i18n::Arg::num(smallest)}}));
}

}  // namespace sorvelt::engine
