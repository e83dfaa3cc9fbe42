/*
 * Computes the power of a two-arm comparison of proportions and the half-width of an interval for
 * their difference. Both entry points first turn the raw inputs into one set of rates and arm
 * sizes, then read their options, and answer with the first refusal they meet. Power passes a null
 * standard error, the alternative one and the continuity shift to the shared z routines, which
 * apply the analysis frame. The half-width needs no null variance and works from the rates and
 * sizes alone. No state is kept between calls.
 */
#include "methods/proportions/two_sample_z/two_sample_z.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/proportions/score.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {

namespace two_sample_z {

// The treated rate is derived, never read: control 0.12 with difference -0.06 gives 0.06. The
// treatment size is φ times the control size and stays unrounded, so 149 controls at φ = 1.25 give
// 186.25.
std::expected<Arms, ComputeError> arms(const IdMap<double>& nums, const IdMap<double>& sizes) {
    const auto p_c = inputs::required(nums, "p_control");
    if (!p_c) return std::unexpected(p_c.error());
    const auto delta = inputs::required(nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    const double phi = reads::allocation_ratio(nums);
    const auto n_c = inputs::required(sizes, "participants_per_arm");
    if (!n_c) return std::unexpected(n_c.error());

    const auto p_t =
        z_approx::treated_proportion_under("kernel.proportions-two-sample-z", *p_c, *delta);
    if (!p_t) return std::unexpected(p_t.error());
    // Written so that a size that is not a number is refused too.
    if (!(*n_c >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "participants_per_arm",
            i18n::render("kernel.proportions-two-sample-z.refusal.participants_per_arm",
                         "at least one participant per arm is required")));
    }
    return Arms{*p_c, *delta, *p_t, *n_c, phi * *n_c};
}

Limits wilson_limits(double p, double n, double z, bool corrected) {
    // The qualifier is needed: inside this namespace the bare name finds the four-argument
    // function being defined, which hides the outer one.
    if (!corrected) return proportions::wilson_limits(p, n, z);
    Limits limits = wilson_corrected_limits(p, n, z);
    // A NaN fails every comparison, so the negated tests here and below send it to the bound,
    // where a plain `< 0` would let it through.
    if (!(limits.lower >= 0)) limits.lower = 0;
    if (!(limits.upper <= 1)) limits.upper = 1;
    return limits;
}

}  // namespace two_sample_z

namespace {

using i18n::Arg;
using two_sample_z::Arms;

enum class NullVariance { pooled, unpooled, score };

// The margin is looked at only for the pooled form; the other two pass under any frame.
std::expected<NullVariance, ComputeError> null_variance(std::string_view form, const Frame& frame) {
    if (form == "score") return NullVariance::score;
    if (form == "unpooled") return NullVariance::unpooled;
    if (form == "pooled") {
        if (!frame.has_margin()) return NullVariance::pooled;
        return std::unexpected(ComputeError::invalid_parameter(
            "variance",
            i18n::render("kernel.proportions-two-sample-z.refusal.variance.pooled_margin",
                         "the pooled variance has no common null proportion to pool at under a "
                         "margin; choose the score form (Farrington and Manning's, which "
                         "constrains the rates to the margin) or the unpooled form (Ruda's "
                         "Equation 4.8)")));
    }
    return std::unexpected(ComputeError::invalid_parameter(
        "variance",
        i18n::render("kernel.proportions-two-sample-z.refusal.variance",
                     "`{form}` is not one of the variance forms", {{"form", Arg::from(form)}})));
}

// (1/n_T + 1/n_C)/2 under Yates's correction, else 0.
double continuity_shift(const Arms& a, bool corrected) {
    // With 50 in each arm the shift is (0.02 + 0.02)/2 = 0.02, and at equal arms it is 1/n.
    return corrected ? (1 / a.n_treatment + 1 / a.n_control) / 2 : 0.0;
}

// √(x² + y²): Newcombe's distance from the difference to one of its limits.
double distance(double x, double y) {
    return std::sqrt(x * x + y * y);
}

double binomial_se(double p_t, double p_c, const Arms& a) {
    return std::sqrt(p_t * (1 - p_t) / a.n_treatment + p_c * (1 - p_c) / a.n_control);
}

}  // namespace

std::string_view TwoProportionsZ::id() const {
    return "proportions-two-sample-z";
}

MethodMeta TwoProportionsZ::metadata() const {
    return MethodMeta{
        "proportions-two-sample-z",
        "M2",
        "Two proportions, risk difference (z-test / chi-square)",
        "Compares the response rates of two parallel groups as a difference, by the normal "
        "approximation — the chi-square test with a pooled null variance, or the unpooled "
        "z-test — with or without Yates's continuity correction. The default two-arm binary "
        "comparison.",
        {"two proportions", "two independent proportions", "risk difference", "chi-square test",
         "chi-squared", "2x2 table", "difference in proportions", "pooled z-test", "Yates",
         "continuity correction", "binary outcome", "response rate"},
        {"proportions", "binary", "parallel", "two-sample"},
        Maturity::validated,
    };
}

std::span<const std::string_view> TwoProportionsZ::admitted_modifiers() const {
    return admitted::full;
}

std::string_view TwoProportionsZ::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> TwoProportionsZ::power(const PowerContext& ctx) const {
    const auto a = two_sample_z::arms(ctx.nums, ctx.sizes);
    if (!a) return std::unexpected(a.error());
    const auto form = null_variance(ctx.choice("variance", "pooled"), ctx.analysis.frame);
    if (!form) return std::unexpected(form.error());
    const auto corrected = z_approx::corrected(ctx.choice("continuity_correction", "none"));
    if (!corrected) return std::unexpected(corrected.error());

    const double shift = continuity_shift(*a, *corrected);
    // The standard error under the alternative is the same for all three forms; they differ only
    // in the null one.
    const double se_alt = binomial_se(a->p_treatment, a->p_control, *a);
    switch (*form) {
        case NullVariance::pooled: {
            // Reached under equality only, so at a null difference of 0.
            const double pooled = (a->n_control * a->p_control + a->n_treatment * a->p_treatment) /
                                  (a->n_control + a->n_treatment);
            // One common rate serves both arms, weighted by size: 0.38 and 0.23 in equal arms pool
            // to 0.305.
            const double se0 =
                std::sqrt(pooled * (1 - pooled) * (1 / a->n_control + 1 / a->n_treatment));
            // The callback ignores its null difference because the pooled error was worked out for
            // a difference of 0.
            return z_approx::two_se_frame_power([se0](double) { return se0; }, false, ctx.analysis,
                                                a->difference, se_alt, shift);
        }
        case NullVariance::unpooled:
            return z_approx::two_se_frame_power([se_alt](double) { return se_alt; }, false,
                                                ctx.analysis, a->difference, se_alt, shift);
        case NullVariance::score:
            // The checked variant is used because the restricted fit can fail, and its refusal has
            // to travel out through the callback.
            return z_approx::two_se_frame_power_checked(
                [&](double null_difference) -> std::expected<double, ComputeError> {
                    // The rates are fitted again for each null difference asked for, so two
                    // equivalence bounds get a standard error each.
                    const auto rates =
                        score::constrained_difference(a->p_treatment, a->p_control, a->n_treatment,
                                                      a->n_control, null_difference);
                    if (!rates) return std::unexpected(rates.error());
                    return binomial_se(rates->treatment, rates->control, *a);
                },
                false, ctx.analysis, a->difference, se_alt, shift);
    }
    // Every enumerator returns above; this only gives the function a value on the path after the
    // switch.
    return 0.0;
}

// The variance choice is not read here, so it has no influence on an interval.
std::expected<double, ComputeError> TwoProportionsZ::half_width(const PowerContext& ctx) const {
    const auto a = two_sample_z::arms(ctx.nums, ctx.sizes);
    if (!a) return std::unexpected(a.error());
    const auto corrected = z_approx::corrected(ctx.choice("continuity_correction", "none"));
    if (!corrected) return std::unexpected(corrected.error());
    // Always the two-sided interval, whatever the frame.
    const double z = dist::norm_upper_quantile(ctx.analysis.alpha / 2);
    const std::string_view interval = ctx.choice("interval", "wald");
    if (interval == "wald")
        return z * binomial_se(a->p_treatment, a->p_control, *a) + continuity_shift(*a, *corrected);
    if (interval == "newcombe") {
        // The correction enters Newcombe's interval through each arm's Wilson limits, not as a
        // shift added at the end as for Wald.
        const Limits t = two_sample_z::wilson_limits(a->p_treatment, a->n_treatment, z, *corrected);
        const Limits c = two_sample_z::wilson_limits(a->p_control, a->n_control, z, *corrected);
        // The lowest difference pairs a low treatment rate with a high control rate, the highest
        // the reverse. For 0.9 against 0.3 with 10 per arm at 95%, the distances are about 0.4295
        // and 0.2090.
        const double lower = distance(a->p_treatment - t.lower, c.upper - a->p_control);
        const double upper = distance(t.upper - a->p_treatment, a->p_control - c.lower);
        // The interval is not symmetric about the difference, so half its total width is reported:
        // (0.4295 + 0.2090)/2 is about 0.319.
        return (lower + upper) / 2;
    }
    return std::unexpected(ComputeError::invalid_parameter(
        "interval",
        i18n::render("kernel.proportions-two-sample-z.refusal.interval",
                     "`{other}` is not one of the intervals", {{"other", Arg::from(interval)}})));
}

}  // namespace sorvelt::proportions
