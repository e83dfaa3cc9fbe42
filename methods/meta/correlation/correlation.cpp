/*
 * Computes the power of a review of correlations and translates its inputs to and from the scale
 * the test works on. Entered values pass through to_canonical, which yields Fisher's z and the
 * heterogeneity; power then takes z and the study size through design, builds the review and
 * leaves the normal test to the shared synthesis code. from_canonical takes the same path
 * backwards for display, and derived_extras adds rows about the study variance. The class holds no
 * data, so a result depends on the arguments alone.
 */
#include "methods/meta/correlation/correlation.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/meta/heterogeneity.hpp"
#include "methods/meta/review_texts.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::meta {

using correlation::per_study_axis_id;

namespace {

// The text keys of this method spell the same name out, so a rename has to reach them too.
constexpr std::string_view kernel_id = "meta-correlation";

// 1/(N − 3), the variance of one study's Fisher z, once N > 3.
std::optional<double> variance_at(std::optional<double> n) {
    // The comparison is negated so that NaN is turned away as well. At N = 3 the division would be
    // by zero, and below it the variance would be negative; N = 10 gives 1/7.
    if (!n || !(*n > 3)) return std::nullopt;
    return 1 / (*n - 3);
}

}  // namespace

// Both inputs are mandatory here, and the first one that fails decides the error the caller sees.
std::expected<correlation::Study, ComputeError> MetaCorrelation::design(
    const IdMap<double>& nums, const IdMap<double>& sizes) {
    const auto z = inputs::required(nums, "fisher_z");
    if (!z) return std::unexpected(z.error());
    const auto n = inputs::required(sizes, per_study_axis_id);
    if (!n) return std::unexpected(n.error());
    // The bound is on an average, so fractions count: 3 is refused, while 3.000001 passes with a
    // variance of about a million.
    if (*n <= 3) {
        return std::unexpected(inputs::refused(
            per_study_axis_id,
            i18n::render("kernel.meta-correlation.refusal.participants_per_study",
                         "Fisher's z has variance 1/(N − 3), so each study needs more than three "
                         "subjects on average")));
    }
    return correlation::Study{*z, 1 / (*n - 3)};
}

std::string_view MetaCorrelation::id() const {
    return kernel_id;
}

MethodMeta MetaCorrelation::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M15",
        "Meta-analysis of correlations",
        "Sizes a planned systematic review of studies each reporting a correlation coefficient: "
        "the number of studies, or the average study size, for the power of the pooled test on "
        "Fisher's z under a fixed-effect or a random-effects model.",
        {"meta-analysis", "systematic review", "correlation", "Fisher z", "number of studies",
         "random effects", "fixed effect"},
        {"meta-analysis", "correlation"},
        Maturity::validated,
    };
}

std::span<const std::string_view> MetaCorrelation::admitted_modifiers() const {
    return admitted::level_and_frame;
}

std::string_view MetaCorrelation::effect_param() const {
    return "fisher_z";
}

// The design is checked before the review is built, so when both the effect and the number of
// studies are missing, the error names the effect.
std::expected<double, ComputeError> MetaCorrelation::power(const PowerContext& ctx) const {
    const auto study = design(ctx.nums, ctx.sizes);
    if (!study) return std::unexpected(study.error());
    const auto planned = review(ctx);
    if (!planned) return std::unexpected(planned.error());
    return synthesis_power(*planned, ctx.analysis, study->fisher_z, study->variance);
}

// Just the z of the study is handed on, because its variance shrinks to 0 as the study grows. The
// design must still be valid, though: without a size above 3 in the context there is no ceiling to
// report, and errors become an empty result.
std::optional<SizeNote> MetaCorrelation::power_ceiling(const PowerContext& ctx,
                                                       std::string_view axis) const {
    if (axis != per_study_axis_id) return std::nullopt;
    const auto study = design(ctx.nums, ctx.sizes);
    if (!study) return std::nullopt;
    const auto planned = review(ctx);
    if (!planned) return std::nullopt;
    return per_study_ceiling(*planned, ctx.analysis, study->fisher_z);
}

std::expected<std::optional<double>, ComputeError> MetaCorrelation::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") {
        if (variant == "fisher_z") return values.num("fisher_z");
        if (variant == "correlation") {
            const auto r = values.num("correlation");
            // atanh is infinite at ±1 and undefined beyond, so such a correlation counts as having
            // no canonical value instead of raising an error. The negated test catches NaN too. A
            // correlation of 0.2 becomes z = 0.20273.
            if (!r || !(std::fabs(*r) < 1)) return std::nullopt;
            return std::atanh(*r);
        }
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    }
    if (group == "heterogeneity") {
        // The variance of the referent study does not depend on the effect,
        // so only a solved per-study size makes it unusable.
        const auto v = variance_at(values.num(per_study_axis_id));
        // The 0.0 is a filler for a missing variance; the has_value flag passed beside it tells it
        // apart from a real one.
        return heterogeneity_to_canonical(variant, values, v.has_value(),
                                          referent_solved(values, per_study_axis_id, false),
                                          v.value_or(0.0));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// Unlike the design effect of clustered studies, z can be inverted exactly, so the correlation is
// recomputed from it and not read from the entries. An unknown group or variant gives nothing.
std::optional<std::vector<IdValue>> MetaCorrelation::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    if (group == "effect") {
        const auto z = values.num("fisher_z");
        if (!z) return std::nullopt;
        if (variant == "fisher_z") return std::vector<IdValue>{{"fisher_z", *z}};
        if (variant == "correlation") return std::vector<IdValue>{{"correlation", std::tanh(*z)}};
        return std::nullopt;
    }
    // An absent or too small study size reaches the helper as an empty variance.
    if (group == "heterogeneity")
        return heterogeneity_back(variant, values.nums, variance_at(values.num(per_study_axis_id)));
    return std::nullopt;
}

// The study size may stand among the values or among the sizes, so it is looked up in a merge of
// both. Without one above 3 there are no rows at all, since they start from the study variance.
std::vector<DerivedExtra> MetaCorrelation::derived_extras(const Values& values,
                                                          const IdMap<double>& sizes) const {
    const IdMap<double> merged = with_sizes(values.nums, sizes);
    const auto n = merged.find(per_study_axis_id);
    if (n == merged.end()) return {};
    const auto v = variance_at(n->second);
    if (!v) return {};
    // A missing τ² is read as 0, the fixed-effect case.
    return shared_rows(sizes, *v, reads::num_or(merged, "tau_squared", 0.0), n->second);
}

std::vector<Reference> MetaCorrelation::references() const {
    return {
        {"pass636",
         "NCSS, LLC. PASS 2026 Documentation, chapters 636 and 637: Meta-Analysis of Correlation "
         "Tests using a Fixed-Effects Model; …using a Random-Effects Model. Kaysville, Utah; "
         "2026."},
        {"hedges2001",
         "Hedges LV, Pigott TD. The power of statistical tests in meta-analysis. Psychological "
         "Methods. 2001;6(3):203-217."},
    };
}

}  // namespace sorvelt::meta
