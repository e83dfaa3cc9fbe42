/*
 * Treats the comparison of two geometric means as a pooled t test on logarithms, so everything is
 * computed from two canonical numbers, log_ratio and sd_log. User spellings such as a ratio or a
 * coefficient of variation go through to_canonical first; power then turns the canonical values
 * and the reference-arm size into a standard error and degrees of freedom and leaves the tail
 * probabilities to engine::t_frame_power. from_canonical runs the conversion backwards, and
 * derived_extras brings the margin back to the ratio scale for display. The class keeps no state,
 * so the methods share only the parameter ids, which must match the schema.
 */
#include "methods/means/ratio_lognormal/ratio_lognormal.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/log_ratio.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means {

std::string_view RatioOfMeansLogNormal::id() const {
    return "means-ratio-lognormal";
}

MethodMeta RatioOfMeansLogNormal::metadata() const {
    return MethodMeta{
        "means-ratio-lognormal",
        "M1",
        "Ratio of means, log-normal outcome",
        "Sizes a parallel-group comparison of two geometric means for a skewed, log-normally "
        "distributed outcome such as a pharmacokinetic exposure. The analysis is a t-test on the "
        "log scale and the effect is reported as a ratio.",
        {"bioequivalence", "geometric mean ratio", "log-transformed outcome", "AUC", "Cmax",
         "skewed biomarker", "coefficient of variation", "TOST"},
        {"means", "parallel", "continuous", "ratio", "log-scale"},
        Maturity::validated,
    };
}

std::span<const std::string_view> RatioOfMeansLogNormal::admitted_modifiers() const {
    return admitted::parallel_ratio;
}

std::string_view RatioOfMeansLogNormal::effect_param() const {
    return "log_ratio";
}

// The order of the reads decides which missing input is reported first. n is the size of the
// reference arm alone; the test arm is r·n.
std::expected<double, ComputeError> RatioOfMeansLogNormal::power(const PowerContext& ctx) const {
    const auto theta = inputs::required(ctx.nums, "log_ratio");
    if (!theta) return std::unexpected(theta.error());
    const auto sd = inputs::required(ctx.nums, "sd_log");
    if (!sd) return std::unexpected(sd.error());
    const double r = reads::allocation_ratio(ctx.nums);
    const auto n = inputs::required(ctx.sizes, two_sample::size_axis);
    if (!n) return std::unexpected(n.error());
    // No result means fewer than one degree of freedom: with r = 1 and n = 1, (1 + 1)·1 − 2 = 0.
    // The refusal names the size axis, since enlarging the arm is what cures it.
    const auto t = two_sample::pooled_t(*sd, r, *n);
    if (!t) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(two_sample::size_axis),
            i18n::render("kernel.means-ratio-lognormal.refusal.participants_per_arm",
                         "the two arms together must leave at least one degree of freedom for "
                         "the log-scale variance")));
    }
    // The frame comes from ctx.analysis, so superiority and equivalence share this one call; theta
    // and its standard error are both on the log scale.
    return engine::t_frame_power(ctx.analysis, *theta, t->se, t->df);
}

// An empty optional says that the inputs give no value, while an error says that the group or
// variant id is not known. Callers have to tell the two apart.
std::expected<std::optional<double>, ComputeError> RatioOfMeansLogNormal::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == log_ratio::group_id) return log_ratio::effect_to_canonical(variant, values);
    if (group == "spread") {
        if (variant == "cv") {
            const auto cv = values.num("cv");
            // Written as a negated comparison so that NaN is turned away along with zero and
            // negative values. For a log-normal outcome sd_log is the square root of ln(1 + cv²),
            // so a CV of 0.8 becomes about 0.703.
            if (!cv || !(*cv > 0)) return std::nullopt;
            return log_ratio::sd_log_of_cv(*cv);
        }
        // Passed on as entered, with no check of its sign; it is empty if sd_log was not given.
        if (variant == "sd_log") return values.num("sd_log");
        return std::unexpected(ComputeError::unknown_variant("spread", std::string(variant)));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// Here unknown groups and variants give an empty result, not an error as in to_canonical. A
// missing or non-positive sd_log ends the spread conversion before the variant is looked at.
std::optional<std::vector<IdValue>> RatioOfMeansLogNormal::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == log_ratio::group_id) return log_ratio::effect_from_canonical(variant, values);
    if (group != "spread") return std::nullopt;
    const auto sd = values.num("sd_log");
    if (!sd || !(*sd > 0)) return std::nullopt;
    if (variant == "cv") return std::vector<IdValue>{{"cv", log_ratio::cv_of_sd_log(*sd)}};
    if (variant == "sd_log") return std::vector<IdValue>{{"sd_log", *sd}};
    return std::nullopt;
}

std::vector<DerivedExtra> RatioOfMeansLogNormal::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    // The margin is already on the log scale here: 1.25 arrives as about 0.223, and the two rows
    // show exp(−0.223) = 0.80 and exp(0.223) = 1.25. Without a margin neither row appears.
    if (const auto margin = values.num("margin")) {
        // The frame tests against |m| however the margin was spelt, so a
        // ratio margin of 0.8 implies the same limits as 1.25, lower first.
        const double m = std::fabs(*margin);
        rows.push_back(
            {"ratio_limit_lower",
             i18n::render("kernel.means-ratio-lognormal.derived.ratio_limit_lower",
                          "Lower acceptance limit on the ratio scale (implied by the margin)"),
             std::exp(-m)});
        rows.push_back(
            {"ratio_limit_upper",
             i18n::render("kernel.means-ratio-lognormal.derived.ratio_limit_upper",
                          "Upper acceptance limit on the ratio scale (implied by the margin)"),
             std::exp(m)});
    }
    // The test-arm label is passed as a lambda, so its text is rendered only if the helper asks
    // for it; the label of the total is rendered at once.
    std::vector<DerivedExtra> arms = two_sample::derived_rows(
        values, sizes, "participants_test",
        [] { return i18n::render("kernel.means-ratio-lognormal.derived.participants_test",
                     "Test-arm participants (implied by the allocation ratio)"); },
        i18n::render("kernel.means-ratio-lognormal.derived.participants_total",
                     "Total participants analysed"));
    // Moves the rows over instead of copying their strings; arms is not used afterwards.
    rows.insert(rows.end(), std::make_move_iterator(arms.begin()),
                std::make_move_iterator(arms.end()));
    return rows;
}

std::vector<Reference> RatioOfMeansLogNormal::references() const {
    return {
        {"vezazez2004",
         "Vezazez SA. Sample sizes for clinical trials with Normal data. Stat Med. "
         "2004;23(12):1921-1986. §6.2 and §6.4 (Equations 66-73, Table VIII)."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §2.5 (why log 1.25 appears) and Table "
         "3.2."},
    };
}

}  // namespace sorvelt::means
