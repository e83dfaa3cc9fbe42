/*
 * Computes the power and the interval half-width of the pooled-variance t test. Both go through
 * design, which reads sd, ratio and control-arm size and yields the standard error and degrees of
 * freedom, or an error that is passed on unchanged. Schema structure, effect conversions and
 * derived counts are delegated to the functions shared with the known-variance test. The methods
 * here hold no state, so a result depends on the arguments alone.
 */
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::two_sample_pooled {

// Errors come in a fixed order: missing sd, then missing size, then too few degrees of freedom. An
// absent ratio is no error, since the read supplies one.
std::expected<Design, ComputeError> design(const IdMap<double>& nums, const IdMap<double>& sizes) {
    const auto sd = inputs::required(nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const double r = reads::allocation_ratio(nums);
    const auto n = inputs::required(sizes, means::two_sample::size_axis);
    if (!n) return std::unexpected(n.error());
    const auto t = means::two_sample::pooled_t(*sd, r, *n);
    // The shared function reports only that the size is impossible; the refusal is worded here and
    // attached to the size axis, so the message points at the entry to change.
    if (!t) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(means::two_sample::size_axis),
            i18n::render("kernel.means-two-sample-pooled.refusal.participants_per_arm",
                         "the two arms together must leave at least one degree of freedom for "
                         "the pooled variance")));
    }
    return *t;
}

}  // namespace sorvelt::two_sample_pooled

namespace sorvelt::means {

std::string_view TwoSampleMeansPooled::id() const {
    return "means-two-sample-pooled";
}

// The id literal stands both here and in id(), so the two have to be changed together.
MethodMeta TwoSampleMeansPooled::metadata() const {
    return MethodMeta{
        "means-two-sample-pooled",
        "M1",
        "Two-sample mean, pooled variance",
        "Compares the means of two parallel groups assuming a common standard deviation "
        "estimated from the trial, using the exact noncentral-t power of the pooled-variance "
        "t-test.",
        {"independent samples t-test", "two-arm continuous outcome", "difference in means",
         "Student t"},
        {"means", "parallel", "continuous"},
        Maturity::validated,
    };
}

std::span<const std::string_view> TwoSampleMeansPooled::admitted_modifiers() const {
    return admitted::full;
}

// This is the same key that power requires and the conversions produce.
std::string_view TwoSampleMeansPooled::effect_param() const {
    return "difference";
}

// The difference is checked before the design, so when several inputs are missing it is the one
// reported. The half-width skips this check because the width of the interval does not depend on
// the effect.
std::expected<double, ComputeError> TwoSampleMeansPooled::power(const PowerContext& ctx) const {
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto d = two_sample_pooled::design(ctx.nums, ctx.sizes);
    if (!d) return std::unexpected(d.error());
    // The frame and alpha travel in ctx.analysis, so one call serves the two-sided and the margin
    // tests alike.
    return engine::t_frame_power(ctx.analysis, *difference, d->se, d->df);
}

// At sd 25, ratio 1 and alpha 0.05, 193 per arm give se 2.545 and 384 degrees of freedom, so the
// half-width is 1.966·2.545 = 5.004. The normal quantile would give 4.988, which is why this
// interval can need slightly more participants than the known-variance one.
std::expected<double, ComputeError> TwoSampleMeansPooled::half_width(
    const PowerContext& ctx) const {
    const auto d = two_sample_pooled::design(ctx.nums, ctx.sizes);
    if (!d) return std::unexpected(d.error());
    // Always the two-sided interval, whatever the frame.
    return dist::t_upper_quantile(ctx.analysis.alpha / 2, d->df) * d->se;
}

std::expected<std::optional<double>, ComputeError> TwoSampleMeansPooled::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return two_sample::to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> TwoSampleMeansPooled::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return two_sample::from_canonical(group, variant, values);
}

std::vector<DerivedExtra> TwoSampleMeansPooled::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    // The treatment-arm label is passed as a function, to be rendered when its row is needed,
    // while the total's label is rendered on each call. Both use this method's own message keys.
    return two_sample::derived_rows(
        values, sizes, "participants_treatment",
        [] { return i18n::render("kernel.means-two-sample-pooled.derived.participants_treatment",
                     "Treatment-arm participants (implied by the allocation ratio)"); },
        i18n::render("kernel.means-two-sample-pooled.derived.participants_total",
                     "Total participants analysed"));
}

std::vector<Reference> TwoSampleMeansPooled::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §3.2 and Table 3.2."},
        {"vezazez2004",
         "Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
         "2004;23(12):1921-1986."},
    };
}

}  // namespace sorvelt::means
