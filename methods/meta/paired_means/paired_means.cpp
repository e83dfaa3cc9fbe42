/*
 * Reduces a planned review to one average study, whose variance follows from the effect δ, the
 * within-pair correlation r and the pairs n, and passes it to the shared synthesis code. Two
 * routes lead to that variance. The strict one, design(), serves power and power_ceiling and can
 * name the input it refuses. The quiet one, variance_if(), serves the canonical conversions and
 * the derived rows, where an absent input just means no variance. Both end in variance_of(), so
 * the formula stands in one place, and the methods keep no state between calls.
 */
#include "methods/meta/paired_means/paired_means.hpp"

#include "core/i18n/render.hpp"
#include "methods/meta/heterogeneity.hpp"
#include "methods/meta/review_texts.hpp"
#include "methods/meta/standardised_effect.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::meta {

using paired_means::per_study_axis_id;

namespace paired_means {

// Checks nothing itself: n = 0 makes 1/n infinite and r = 1 gives a variance of zero, so callers
// test the ranges first. With δ 0.2, r 0.3 and n 25 it gives 0.7 · 2 · (0.04 + 0.0008) = 0.05712.
double variance_of(double delta, double r, double n) {
    return (1 - r) * 2 * (1 / n + delta * delta / (2 * n));
}

}  // namespace paired_means

namespace {

constexpr std::string_view kernel_id = "meta-paired-means";

std::optional<double> variance_if(std::optional<double> delta, std::optional<double> r,
                                  std::optional<double> n) {
    // The negated comparisons also turn away an n or r that is not a number, which `*n <= 0` or
    // `*r >= 1` would let through. The size rule is looser than in design(): a single pair still
    // has a variance here.
    if (!delta || !r || !n || !(*n > 0) || !(*r < 1)) return std::nullopt;
    return paired_means::variance_of(*delta, *r, *n);
}

}  // namespace

std::expected<paired_means::Study, ComputeError> MetaPairedMeans::design(
    const IdMap<double>& nums, const IdMap<double>& sizes) {
    const auto delta = inputs::required(nums, "standardised_difference");
    if (!delta) return std::unexpected(delta.error());
    const auto r = inputs::required(nums, "correlation");
    if (!r) return std::unexpected(r.error());
    const auto n = inputs::required(sizes, per_study_axis_id);
    if (!n) return std::unexpected(n.error());
    // The size is an average and may be fractional: 2 passes, 1.99 is refused.
    if (*n < 2) {
        return std::unexpected(inputs::refused(
            per_study_axis_id, i18n::render("kernel.meta-paired-means.refusal.pairs_per_study",
                                            "each study needs at least two pairs on average")));
    }
    // Written so that a correlation that is not a number is refused too.
    if (!(*r >= -1 && *r < 1)) {
        return std::unexpected(inputs::refused(
            "correlation", i18n::render("kernel.meta-paired-means.refusal.correlation",
                                        "the correlation between the paired measurements must be "
                                        "at least −1 and below 1")));
    }
    return paired_means::Study{*delta, paired_means::variance_of(*delta, *r, *n)};
}

// Expects pairs_per_study in the same map as δ and r; derived_extras() merges the sizes into the
// values for that reason.
std::optional<double> MetaPairedMeans::variance_at(const IdMap<double>& values) {
    return variance_if(reads::find_num(values, "standardised_difference"),
                       reads::find_num(values, "correlation"),
                       reads::find_num(values, per_study_axis_id));
}

std::string_view MetaPairedMeans::id() const {
    return kernel_id;
}

MethodMeta MetaPairedMeans::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M15",
        "Meta-analysis of paired means",
        "Sizes a planned systematic review of paired studies — pre–post measurements or "
        "crossovers — summarised by a standardised mean of paired differences: the number of "
        "studies, or the average number of pairs per study, for the power of the pooled test "
        "under a fixed-effect or a random-effects model.",
        {"meta-analysis", "systematic review", "paired", "pre-post", "within-subject",
         "number of studies", "random effects", "fixed effect"},
        {"meta-analysis", "means", "continuous", "paired"},
        Maturity::beta,
    };
}

std::span<const std::string_view> MetaPairedMeans::admitted_modifiers() const {
    return admitted::level_and_frame;
}

std::string_view MetaPairedMeans::effect_param() const {
    return "standardised_difference";
}

// The study's inputs are checked before the review's, so a missing correlation is reported ahead
// of a missing study count.
std::expected<double, ComputeError> MetaPairedMeans::power(const PowerContext& ctx) const {
    const auto study = design(ctx.nums, ctx.sizes);
    if (!study) return std::unexpected(study.error());
    const auto planned = review(ctx);
    if (!planned) return std::unexpected(planned.error());
    return synthesis_power(*planned, ctx.analysis, study->standardised_difference, study->variance);
}

std::optional<SizeNote> MetaPairedMeans::power_ceiling(const PowerContext& ctx,
                                                       std::string_view axis) const {
    if (axis != per_study_axis_id) return std::nullopt;
    // Just δ is used from the study, because its variance shrinks to zero as the pairs grow.
    // design() still has to succeed, so a ceiling is given only when ctx.sizes holds an acceptable
    // pairs_per_study.
    const auto study = design(ctx.nums, ctx.sizes);
    if (!study) return std::nullopt;
    const auto planned = review(ctx);
    if (!planned) return std::nullopt;
    return per_study_ceiling(*planned, ctx.analysis, study->standardised_difference);
}

std::expected<std::optional<double>, ComputeError> MetaPairedMeans::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") return standardised_to_canonical(variant, values);
    if (group == "heterogeneity") {
        // Relative heterogeneity is measured against the within-study variance, which needs δ on
        // the standardised scale whichever effect variant was entered. A failed conversion is not
        // reported from here: it leaves v empty, and the "effect" branch returns the error when
        // that group is converted.
        const auto delta =
            standardised_to_canonical(values.variant("effect", "standardised"), values);
        const auto v = variance_if(delta ? *delta : std::nullopt, values.num("correlation"),
                                   values.num(per_study_axis_id));
        // The 0.0 is a filler for an absent variance; the has_value() flag passed beside it tells
        // the two cases apart.
        return heterogeneity_to_canonical(variant, values, v.has_value(),
                                          referent_solved(values, per_study_axis_id, true),
                                          v.value_or(0.0));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

std::optional<std::vector<IdValue>> MetaPairedMeans::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    if (group == "effect") return standardised_from_canonical(variant, values);
    if (group == "heterogeneity")
        return heterogeneity_back(variant, values.nums, variance_at(values.nums));
    // An unknown group yields nothing here, whereas to_canonical() answers it with an error.
    return std::nullopt;
}

std::vector<DerivedExtra> MetaPairedMeans::derived_extras(const Values& values,
                                                          const IdMap<double>& sizes) const {
    const IdMap<double> merged = with_sizes(values.nums, sizes);
    // A variance exists only when pairs_per_study is in the merged map, so the find() below needs
    // no test of its own as long as this return stays ahead of it.
    const auto v = variance_at(merged);
    if (!v) return {};
    // An absent tau_squared is read as 0, the fixed-effect case.
    return shared_rows(sizes, *v, reads::num_or(merged, "tau_squared", 0.0),
                       merged.find(per_study_axis_id)->second);
}

std::vector<Reference> MetaPairedMeans::references() const {
    return {
        {"pass638",
         "NCSS, LLC. PASS 2026 Documentation, chapters 638 and 639: Meta-Analysis of Tests for "
         "Paired Means using a Fixed-Effects Model; …using a Random-Effects Model. Kaysville, "
         "Utah; 2026."},
        {"hedges2001",
         "Hedges LV, Pigott TD. The power of statistical tests in meta-analysis. Psychological "
         "Methods. 2001;6(3):203-217."},
    };
}

}  // namespace sorvelt::meta
