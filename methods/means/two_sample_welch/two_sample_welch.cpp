/*
 * Turns a difference, two standard deviations, a control-arm size and an allocation ratio into the
 * power of an unequal-variance t test or the half-width of its interval. The free function design
 * reads and checks the inputs and reduces them to an effect, a standard error and degrees of
 * freedom; power and half_width both start from that result, so test and interval rest on the same
 * numbers. An input error from design is passed on unchanged. Conversions of the effect and the
 * derived rows go to the mean_difference and two_sample helpers, once the variant this design
 * cannot express has been turned away.
 */
#include "methods/means/two_sample_welch/two_sample_welch.hpp"

#include <algorithm>
#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/mean_difference.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::two_sample_welch {

std::expected<Design, ComputeError> design(const IdMap<double>& nums, const IdMap<double>& sizes) {
    const auto difference = inputs::required(nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto sd_control = inputs::required(nums, "sd_control");
    if (!sd_control) return std::unexpected(sd_control.error());
    const auto sd_treatment = inputs::required(nums, "sd_treatment");
    if (!sd_treatment) return std::unexpected(sd_treatment.error());
    const double r = reads::allocation_ratio(nums);
    const auto n_c = inputs::required(sizes, means::two_sample::size_axis);
    if (!n_c) return std::unexpected(n_c.error());
    // The treatment arm is not rounded to whole participants: 21 controls at a ratio of 1.5 give
    // 31.5, and that figure enters both the standard error and the degrees of freedom.
    const double n_t = r * *n_c;
    // Written so that a size that is not a number is refused too.
    if (!(*n_c >= 2 && n_t >= 2)) {
        // The error names the size even when the ratio is the cause: 3 controls at a ratio of 0.5
        // give 1.5 treated and end here. Past this point both n − 1 divisors are at least 1.
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(means::two_sample::size_axis),
            i18n::render("kernel.means-two-sample-welch.refusal.participants_per_arm",
                         "the Welch test needs at least two participants in each arm (mind the "
                         "allocation ratio)")));
    }
    // Each arm's share of the variance of the difference. With sds 0.7 (control) and 1.5
    // (treatment) and 30 per arm, a = 0.49/30 ≈ 0.0163 and b = 2.25/30 = 0.075, so the standard
    // error is √0.0913 ≈ 0.302.
    const double a = *sd_control * *sd_control / *n_c;
    const double b = *sd_treatment * *sd_treatment / n_t;
    // The same example gives about 41.06, between one arm's 29 and the 58 of a pooled test.
    double df = (a + b) * (a + b) / (b * b / (n_t - 1) + a * a / (*n_c - 1));
    // Standard deviations near 1e154 overflow their squares; the degrees of
    // freedom depend only on their ratio, taken from the sds scaled down.
    if (!(df > 0)) {
        // Very small deviations come here too: once their squares underflow to zero the formula
        // above is 0/0, a NaN, which fails df > 0. Dividing by the larger deviation leaves ratios
        // of at most 1, so 1e160 and 2e160 become 0.5 and 1.
        const double scale = std::max(*sd_control, *sd_treatment);
        const double sa = (*sd_control / scale) * (*sd_control / scale) / *n_c;
        const double sb = (*sd_treatment / scale) * (*sd_treatment / scale) / n_t;
        df = (sa + sb) * (sa + sb) / (sb * sb / (n_t - 1) + sa * sa / (*n_c - 1));
        // Both shares underflow only beside an allocation ratio near the
        // largest doubles: Welch's degrees of freedom are never below the
        // smaller arm's less one.
        if (!(df > 0)) df = std::min(*n_c, n_t) - 1;
    }
    return Design{*difference, std::sqrt(a + b), df};
}

}  // namespace sorvelt::two_sample_welch

namespace sorvelt::means {
namespace {

using two_sample_welch::arms;
using two_sample_welch::unspelled;

}  // namespace

std::string_view TwoSampleMeansWelch::id() const {
    return "means-two-sample-welch";
}

MethodMeta TwoSampleMeansWelch::metadata() const {
    return MethodMeta{
        "means-two-sample-welch",
        "M1",
        "Two-sample mean, Welch–Satterthwaite",
        "Compares the means of two parallel groups without assuming a common standard deviation, "
        "using the exact noncentral-t power at the Welch–Satterthwaite degrees of freedom.",
        {"Welch t-test", "unequal variances", "Satterthwaite", "Aspin-Welch",
         "heteroscedastic t-test"},
        {"means", "parallel", "continuous"},
        Maturity::validated,
    };
}

// schema() passes this same list on when it builds its targets, so a change here reaches both.
std::span<const std::string_view> TwoSampleMeansWelch::admitted_modifiers() const {
    return admitted::full;
}

std::string_view TwoSampleMeansWelch::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> TwoSampleMeansWelch::power(const PowerContext& ctx) const {
    const auto d = two_sample_welch::design(ctx.nums, ctx.sizes);
    if (!d) return std::unexpected(d.error());
    // design() takes no account of the analysis frame; ctx.analysis goes whole to t_frame_power,
    // which combines it with the three numbers.
    return engine::t_frame_power(ctx.analysis, d->effect, d->se, d->df);
}

std::expected<double, ComputeError> TwoSampleMeansWelch::half_width(const PowerContext& ctx) const {
    // The effect does not enter the half-width, yet design() still requires a difference, so a
    // precision run without one ends in an error.
    const auto d = two_sample_welch::design(ctx.nums, ctx.sizes);
    if (!d) return std::unexpected(d.error());
    // Always the two-sided interval, whatever the frame.
    return dist::t_upper_quantile(ctx.analysis.alpha / 2, d->df) * d->se;
}

std::expected<std::optional<double>, ComputeError> TwoSampleMeansWelch::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == mean_difference::group_id && variant == unspelled) {
        return std::unexpected(
            ComputeError::unknown_variant(std::string(group), std::string(variant)));
    }
    return mean_difference::to_canonical(group, variant, values, arms);
}

std::optional<std::vector<IdValue>> TwoSampleMeansWelch::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // There is no error channel in this direction, so the variant that to_canonical reports as
    // unknown comes back as an empty result.
    if (variant == unspelled) return std::nullopt;
    return mean_difference::from_canonical(group, variant, values, arms);
}

std::vector<DerivedExtra> TwoSampleMeansWelch::derived_extras(const Values& values,
                                                              const IdMap<double>& sizes) const {
    // The treatment label goes in as a callable, so its text is rendered only if derived_rows
    // calls it; the label for the total is rendered before the call.
    return two_sample::derived_rows(
        values, sizes, "participants_treatment",
        [] { return i18n::render("kernel.means-two-sample-welch.derived.participants_treatment",
                     "Treatment-arm participants (implied by the allocation ratio)"); },
        i18n::render("kernel.means-two-sample-welch.derived.participants_total",
                     "Total participants analysed"));
}

std::vector<Reference> TwoSampleMeansWelch::references() const {
    return {
        {"welch1947",
         "Welch BL. The generalization of \"Student's\" problem when several different "
         "population variances are involved. Biometrika. 1947;34(1-2):28-35."},
        {"satterthwaite1946",
         "Satterthwaite FE. An approximate distribution of estimates of variance components. "
         "Biometrics Bull. 1946;2(6):110-114."},
    };
}

}  // namespace sorvelt::means
