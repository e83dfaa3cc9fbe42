/*
 * Computes the power and the confidence-interval half-width for a difference between two means
 * whose standard deviation is known. Both start from one standard error, built from the SD, the
 * allocation ratio and the size of one arm, and then use the normal distribution, so no degrees of
 * freedom appear. Input errors found while forming that standard error are passed on unchanged.
 * Conversions of the effect and the derived participant counts are delegated to the shared
 * two-sample helpers.
 */
#include "methods/means/two_sample_known_variance/two_sample_known_variance.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::two_sample_known_variance {

// Returns the standard error of the difference in means, with the size axis counting one arm and
// the other arm holding r times as many.
std::expected<double, ComputeError> design(const IdMap<double>& nums, const IdMap<double>& sizes) {
    const auto sd = inputs::required(nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const double r = reads::allocation_ratio(nums);
    const auto n = inputs::required(sizes, means::two_sample::size_axis);
    // One participant per arm is enough because the known SD does not have to be estimated from
    // the data.
    if (!n) return std::unexpected(n.error());
    // A size that is not a number is refused with the others.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(means::two_sample::size_axis),
            i18n::render("kernel.means-two-sample-known-variance.refusal.participants_per_arm",
                         "at least one participant per arm is required")));
    }
    // This is σ²/n + σ²/(r·n) under one root. With SD 10 and n = 50, equal arms give 10·√(2/50) =
    // 2, and r = 2 gives 10·√(1.5/50), about 1.73.
    return *sd * std::sqrt((1 / r + 1) / *n);
}

}  // namespace sorvelt::two_sample_known_variance

namespace sorvelt::means {

std::string_view TwoSampleMeansKnownVariance::id() const {
    return "means-two-sample-known-variance";
}

MethodMeta TwoSampleMeansKnownVariance::metadata() const {
    return MethodMeta{
        "means-two-sample-known-variance",
        "M1",
        "Two-sample mean, known variance",
        "Compares the means of two parallel groups when the standard deviation is known rather "
        "than estimated, so the test is an exact z-test. Used for large-sample planning and "
        "wherever a convention fixes the variance in advance.",
        {"two-sample z-test", "known sigma", "normal approximation sample size",
         "large-sample planning", "difference in means, known variance"},
        {"means", "parallel", "continuous", "known-variance"},
        Maturity::validated,
    };
}

std::span<const std::string_view> TwoSampleMeansKnownVariance::admitted_modifiers() const {
    return admitted::full;
}

// Must stay the key that the power calculation reads.
std::string_view TwoSampleMeansKnownVariance::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> TwoSampleMeansKnownVariance::power(
    const PowerContext& ctx) const {
    // Read before the standard error, so when several inputs are missing the difference is the one
    // reported.
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto se = two_sample_known_variance::design(ctx.nums, ctx.sizes);
    if (!se) return std::unexpected(se.error());
    // The difference goes in with its sign, leaving direction to the calculation for the chosen
    // frame.
    return engine::normal_frame_power(ctx.analysis, *difference, *se);
}

// Does not read the difference, so a width can be computed with no effect entered. At α = 0.05 the
// quantile is about 1.96, and a standard error of 2 gives a half-width of about 3.92.
std::expected<double, ComputeError> TwoSampleMeansKnownVariance::half_width(
    const PowerContext& ctx) const {
    const auto se = two_sample_known_variance::design(ctx.nums, ctx.sizes);
    if (!se) return std::unexpected(se.error());
    // Always the two-sided interval, whatever the frame.
    return dist::norm_upper_quantile(ctx.analysis.alpha / 2) * *se;
}

// The shared two-sample helpers define both conversion directions, so a new way of entering the
// effect has to be supported there in both.
std::expected<std::optional<double>, ComputeError> TwoSampleMeansKnownVariance::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return two_sample::to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> TwoSampleMeansKnownVariance::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return two_sample::from_canonical(group, variant, values);
}

std::vector<DerivedExtra> TwoSampleMeansKnownVariance::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    // The treatment-arm label is passed as a function, so it is rendered only if the helper calls
    // it, whereas the total's label is rendered before the call.
    return two_sample::derived_rows(
        values, sizes, "participants_treatment",
        [] { return i18n::render("kernel.means-two-sample-known-variance.derived.participants_treatment",
                     "Treatment-arm participants (implied by the allocation ratio)"); },
        i18n::render("kernel.means-two-sample-known-variance.derived.participants_total",
                     "Total participants analysed"));
}

std::vector<Reference> TwoSampleMeansKnownVariance::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §3.2, Equations 3.11-3.13."},
        {"vezazez2004",
         "Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
         "2004;23(12):1921-1986. §2.1."},
    };
}

}  // namespace sorvelt::means
