/*
 * Computes the power of a planned review of two-group studies and converts its effect, clustering
 * and heterogeneity inputs to and from their canonical values. For power, design() checks the
 * canonical numbers and builds one average study, review() supplies the plan, and synthesis_power
 * combines the plan with the study's δ and variance. Conversions and derived rows use quieter
 * routes that return nothing where design() would refuse. All the routes build the study through
 * study_of, so the design effect is applied in one place. The class holds no data of its own, and
 * results depend on the arguments passed in.
 */
#include "methods/meta/mean_difference/mean_difference.hpp"

#include "core/i18n/render.hpp"
#include "methods/meta/clustering.hpp"
#include "methods/meta/heterogeneity.hpp"
#include "methods/meta/standardised_effect.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/meta/two_group.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::meta {

namespace {

// The refusal keys and the prefix for the derived rows spell this id out again as literals, so
// they do not follow a change made here.
constexpr std::string_view kernel_id = "meta-mean-difference";

// Divides both groups by the design effect: 150 per group with R = 1 and DE = 1.8135 becomes
// 82.713 in each. Nothing is checked here; the callers test R and DE first.
MeanDifferenceStudy study_of(double delta, double n1, double r, double de) {
    return MeanDifferenceStudy{delta, n1 / de, r * n1 / de};
}

// The within-study variance of the referent study, one study of the
// per-study size and effect the form holds, when it can be formed.
std::optional<double> referent_variance(const Values& values) {
    // The effect is converted here because the form may hold the raw difference and its standard
    // deviation instead of δ.
    const auto delta = standardised_to_canonical(values.variant("effect", "standardised"), values);
    const auto n1 = values.num(per_group_axis_id);
    const double r = group_ratio_of(values.nums);
    const double de = referent_design_effect(values);
    // The first test catches a conversion that failed and the second one that found a blank. Both
    // end as no referent; the conversion's error is dropped here, but to_canonical returns it when
    // asked for the effect group.
    if (!delta || !*delta || !n1) return std::nullopt;
    // The negated comparisons also reject values that are not numbers. N₁ only has to be positive
    // here, since the variance formula has a value for any positive size.
    if (!(*n1 > 0) || !(r > 0) || !(de >= 1)) return std::nullopt;
    return study_of(**delta, *n1, r, de).variance();
}

}  // namespace

// Both sizes must be positive, or the divisions break down. For δ = 0.3 and groups of 25 the terms
// are 50/625 = 0.08 and 0.09/100 = 0.0009, together 0.0809. δ enters squared, so its sign makes no
// difference.
double MeanDifferenceStudy::variance() const {
    const double total = group1_size + group2_size;
    return total / (group1_size * group2_size) +
           standardised_difference * standardised_difference / (2 * total);
}

// δ, the ratio and the design effect are read from nums and N₁ from sizes, so a size placed only
// in nums is not found. The first check that fails decides which refusal is returned.
std::expected<MeanDifferenceStudy, ComputeError> MetaMeanDifference::design(
    const IdMap<double>& nums, const IdMap<double>& sizes) {
    const auto delta = inputs::required(nums, "standardised_difference");
    if (!delta) return std::unexpected(delta.error());
    const auto n1 = inputs::required(sizes, per_group_axis_id);
    if (!n1) return std::unexpected(n1.error());
    const double r = group_ratio_of(nums);
    const double de = design_effect_of(nums);
    // The minimum applies to the size as entered, before the design effect: N₁ = 2 with DE = 1.8
    // passes and leaves an effective group of about 1.11.
    if (*n1 < 2) {
        return std::unexpected(inputs::refused(
            per_group_axis_id,
            i18n::render("kernel.meta-mean-difference.refusal.participants_per_group",
                         "each group needs at least two participants on average for a standard "
                         "deviation to exist")));
    }
    // A ratio of zero would empty the second group and make the variance divide by zero.
    if (r <= 0) {
        return std::unexpected(inputs::refused(
            "group_size_ratio", i18n::render("kernel.meta-mean-difference.refusal.group_size_ratio",
                                             "the group-size ratio must be positive")));
    }
    // A value below one would make the effective groups larger than the entered ones.
    if (de < 1) {
        return std::unexpected(inputs::refused(
            "design_effect", i18n::render("kernel.meta-mean-difference.refusal.design_effect",
                                          "a design effect is at least one")));
    }
    return study_of(*delta, *n1, r, de);
}

// Looks for N₁ in the same map as δ, so a caller that keeps sizes apart has to merge them first,
// as derived_extras does. An N₁ between 0 and 2 yields a study here although design() refuses it.
std::optional<MeanDifferenceStudy> MetaMeanDifference::study_at(const IdMap<double>& values) {
    const auto delta = values.find("standardised_difference");
    const auto n1 = values.find(per_group_axis_id);
    if (delta == values.end() || n1 == values.end()) return std::nullopt;
    const double r = group_ratio_of(values);
    const double de = design_effect_of(values);
    if (!(n1->second > 0) || !(r > 0) || !(de >= 1)) return std::nullopt;
    return study_of(delta->second, n1->second, r, de);
}

std::string_view MetaMeanDifference::id() const {
    return kernel_id;
}

MethodMeta MetaMeanDifference::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M15",
        "Meta-analysis of a mean difference",
        "Sizes a planned systematic review of two-group studies summarised by a standardised "
        "mean difference: the number of studies, or the average study size, for the power of the "
        "pooled test under a fixed-effect or a random-effects model, with the studies "
        "individually or cluster-randomised.",
        {"meta-analysis", "systematic review", "number of studies", "pooled effect",
         "standardised mean difference", "Vuvez's d", "Hedges", "random effects", "fixed effect",
         "heterogeneity", "tau squared", "I squared"},
        {"meta-analysis", "means", "continuous", "two-group"},
        Maturity::validated,
    };
}

std::span<const std::string_view> MetaMeanDifference::admitted_modifiers() const {
    return admitted::level_and_frame;
}

// This is the key under which design() and study_at() look δ up.
std::string_view MetaMeanDifference::effect_param() const {
    return "standardised_difference";
}

// The study is built before the plan, so when both would fail it is the study's error that is
// returned.
std::expected<double, ComputeError> MetaMeanDifference::power(const PowerContext& ctx) const {
    const auto study = design(ctx.nums, ctx.sizes);
    if (!study) return std::unexpected(study.error());
    const auto planned = review(ctx);
    if (!planned) return std::unexpected(planned.error());
    return synthesis_power(*planned, ctx.analysis, study->standardised_difference,
                           study->variance());
}

std::optional<SizeNote> MetaMeanDifference::power_ceiling(const PowerContext& ctx,
                                                          std::string_view axis) const {
    // More studies keep shrinking the pooled variance, but larger studies shrink only its
    // within-study part and leave τ² in place. Hence the ceiling is offered on the per-study axis
    // alone.
    if (axis != per_group_axis_id) return std::nullopt;
    const auto study = design(ctx.nums, ctx.sizes);
    // Failures become no note here; power() returns the same errors in full.
    if (!study) return std::nullopt;
    const auto planned = review(ctx);
    if (!planned) return std::nullopt;
    // The study's variance is not passed on, because it tends to zero as the groups grow without
    // limit.
    return per_study_ceiling(*planned, ctx.analysis, study->standardised_difference);
}

std::expected<std::optional<double>, ComputeError> MetaMeanDifference::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") return standardised_to_canonical(variant, values);
    if (group == "clustering") return clustering_to_canonical(variant, values);
    if (group == "heterogeneity") {
        const auto v = referent_variance(values);
        // The flag is true because δ²/(2(n₁ + n₂)) makes the variance depend on the effect, so a
        // search for the detectable effect also rules out R and I². The 0.0 standing in for a
        // missing v is not read, since those spellings are refused first.
        return heterogeneity_to_canonical(variant, values, v.has_value(),
                                          referent_solved(values, per_group_axis_id, true),
                                          v.value_or(0.0));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

std::optional<std::vector<IdValue>> MetaMeanDifference::from_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values) const {
    if (group == "effect") return standardised_from_canonical(variant, values);
    if (group == "clustering") return clustering_from_canonical(variant, values.nums);
    if (group == "heterogeneity") {
        // δ is already canonical at this point, so the study comes straight from the numbers,
        // without the effect conversion that referent_variance needs.
        const auto study = study_at(values.nums);
        return heterogeneity_back(variant, values.nums,
                                  study ? std::optional(study->variance()) : std::nullopt);
    }
    return std::nullopt;
}

std::vector<DerivedExtra> MetaMeanDifference::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    // The merge puts N₁ beside δ, where study_at expects it. If no study can be formed, no rows
    // are returned at all.
    const IdMap<double> merged = with_sizes(values.nums, sizes);
    const auto study = study_at(merged);
    if (!study) return {};
    return two_group_rows_under("kernel.meta-mean-difference", merged, values, sizes,
                                study->variance(), false);
}

std::vector<Reference> MetaMeanDifference::references() const {
    return {
        {"pass630",
         "NCSS, LLC. PASS 2026 Documentation, chapters 630 and 631: Meta-Analysis of Tests for "
         "Two Means using a Fixed-Effects Model; …using a Random-Effects Model. Kaysville, Utah; "
         "2026."},
        {"pass643",
         "NCSS, LLC. PASS 2026 Documentation, chapters 643 and 644: Meta-Analysis of Tests for "
         "Two Means using a Fixed-Effects Model in a Cluster-Randomized Design; …Random-Effects "
         "Model in a Cluster-Randomized Design. Kaysville, Utah; 2026."},
        {"hedges2001",
         "Hedges LV, Pigott TD. The power of statistical tests in meta-analysis. Psychological "
         "Methods. 2001;6(3):203-217."},
        {"griffin2021",
         "Griffin JW. Calculating statistical power for meta-analysis using metapower. The "
         "Quantitative Methods for Psychology. 2021;17(1):24-39."},
        {"harrer2021",
         "Harrer M, Cuijpers P, Furukawa TA, Ebert DD. Doing Meta-Analysis with R: A Hands-On "
         "Guide. Boca Raton, FL: Chapman & Hall/CRC; 2021. Chapter 14."},
    };
}

}  // namespace sorvelt::meta
