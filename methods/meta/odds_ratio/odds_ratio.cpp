/*
 * Works out the power of a planned meta-analysis of odds ratios by reducing the inputs to one
 * average study on the log odds scale. The power takes the strict path: design checks the inputs
 * and names the first one refused, the review is read from the context, and both go to the shared
 * synthesis functions. Conversions and derived rows take a lenient path that gives nothing when a
 * study cannot be formed. Both paths end in study_of, so they share one formula for the risks and
 * the effective sizes. The object keeps no state between calls.
 */
#include "methods/meta/odds_ratio/odds_ratio.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/meta/clustering.hpp"
#include "methods/meta/heterogeneity.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/meta/two_group.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::meta {

namespace {

constexpr std::string_view kernel_id = "meta-odds-ratio";

double logit(double p) {
    return std::log(p / (1 - p));
}

// P₁ and 1 − P₁ by the logistic function of θ + logit P₂, so that a large
// log odds ratio leaves 1 − P₁ small but not 0 until it underflows.
OddsRatioStudy study_of(double theta, double p_control, double n1, double n2) {
    // Adding θ to the control log odds gives the treatment log odds. With θ = ln 2 and P₂ = 0.2
    // the odds go from 0.25 to 0.5, so P₁ = 1/3 and its complement, computed on its own from
    // exp(x), is 2/3.
    const double x = theta + logit(p_control);
    return OddsRatioStudy{theta, 1 / (1 + std::exp(-x)), 1 / (1 + std::exp(x)), n1, n2, p_control};
}

ComputeError refused_under(std::string_view param, std::string reason) {
    return inputs::refused(param, std::move(reason));
}

}  // namespace

double OddsRatioStudy::variance() const {
    return ((1 / (group2_size * p_control) + 1 / (group1_size * p_treatment)) +
            1 / (group1_size * q_treatment)) +
           1 / (group2_size * (1 - p_control));
}

// The order of the checks decides which refusal a user sees when several inputs are wrong. A
// missing size is reported before the range of any size, ratio or design effect is looked at.
std::expected<OddsRatioStudy, ComputeError> MetaOddsRatio::design(const IdMap<double>& nums,
                                                                  const IdMap<double>& sizes) {
    const auto theta = inputs::required(nums, "log_odds_ratio");
    if (!theta) return std::unexpected(theta.error());
    const auto p2 = inputs::required(nums, "p_control");
    if (!p2) return std::unexpected(p2.error());
    if (auto checked = z_approx::check_proportion("p_control", *p2); !checked)
        return std::unexpected(checked.error());
    const auto n1 = inputs::required(sizes, per_group_axis_id);
    if (!n1) return std::unexpected(n1.error());
    const double r = group_ratio_of(nums);
    const double de = design_effect_of(nums);
    // The minimum applies to the average size as entered, before the design effect divides it: one
    // participant under a design effect of 2 is accepted and counts as 0.5.
    if (*n1 < 1) {
        return std::unexpected(
            refused_under(per_group_axis_id,
                          i18n::render("kernel.meta-odds-ratio.refusal.participants_per_group",
                                       "each group needs at least one participant on average")));
    }
    if (r <= 0) {
        return std::unexpected(refused_under(
            "group_size_ratio", i18n::render("kernel.meta-odds-ratio.refusal.group_size_ratio",
                                             "the group-size ratio must be positive")));
    }
    if (de < 1) {
        return std::unexpected(refused_under(
            "design_effect", i18n::render("kernel.meta-odds-ratio.refusal.design_effect",
                                          "a design effect is at least one")));
    }
    // Both groups shrink by the same design effect: N₁ = 30, R = 2 and DE = 1.5 give effective
    // groups of 20 and 40.
    return study_of(*theta, *p2, *n1 / de, r * *n1 / de);
}

std::optional<OddsRatioStudy> MetaOddsRatio::study_at(const IdMap<double>& values) {
    const auto p2 = reads::find_num(values, "p_control");
    const auto theta = reads::find_num(values, "log_odds_ratio");
    const auto n1 = reads::find_num(values, per_group_axis_id);
    if (!p2 || !theta || !n1) return std::nullopt;
    const double r = group_ratio_of(values);
    const double de = design_effect_of(values);
    // The conditions are written as negations so that NaN, for which every such comparison is
    // false, also ends in nothing. The size need only be positive here, whereas design asks for at
    // least 1.
    if (!(*n1 > 0) || !(r > 0) || !(de >= 1) || !(*p2 > 0 && *p2 < 1)) return std::nullopt;
    return study_of(*theta, *p2, *n1 / de, r * *n1 / de);
}

std::string_view MetaOddsRatio::id() const {
    return kernel_id;
}

MethodMeta MetaOddsRatio::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M15",
        "Meta-analysis of an odds ratio",
        "Sizes a planned systematic review of two-group studies with a binary outcome summarised "
        "by an odds ratio: the number of studies, or the average study size, for the power of the "
        "pooled test under a fixed-effect or a random-effects model, with the studies "
        "individually or cluster-randomised.",
        {"meta-analysis", "systematic review", "odds ratio", "binary outcome", "number of studies",
         "pooled odds ratio", "random effects", "fixed effect", "Mantel-Haenszel"},
        {"meta-analysis", "proportions", "binary", "two-group"},
        Maturity::beta,
    };
}

std::span<const std::string_view> MetaOddsRatio::admitted_modifiers() const {
    return admitted::level_and_frame;
}

// The effect is handled on the log scale, where no effect is 0 and not 1. Its name has to be the
// key that design reads.
std::string_view MetaOddsRatio::effect_param() const {
    return "log_odds_ratio";
}

// The study is checked before the review, so a refusal of the risk or the group size comes ahead
// of one about the review.
std::expected<double, ComputeError> MetaOddsRatio::power(const PowerContext& ctx) const {
    const auto study = design(ctx.nums, ctx.sizes);
    if (!study) return std::unexpected(study.error());
    const auto planned = review(ctx);
    if (!planned) return std::unexpected(planned.error());
    return synthesis_power(*planned, ctx.analysis, study->log_odds_ratio, study->variance());
}

// Only larger studies meet a ceiling here, so other axes get no note. The within-study variance is
// not passed on, because it tends to 0 as the studies grow and leaves τ² as the limit. Refusals
// are dropped, since power already reports them.
std::optional<SizeNote> MetaOddsRatio::power_ceiling(const PowerContext& ctx,
                                                     std::string_view axis) const {
    if (axis != per_group_axis_id) return std::nullopt;
    const auto study = design(ctx.nums, ctx.sizes);
    if (!study) return std::nullopt;
    const auto planned = review(ctx);
    if (!planned) return std::nullopt;
    return per_study_ceiling(*planned, ctx.analysis, study->log_odds_ratio);
}

namespace {

// An empty optional means that the inputs are missing or out of range; an error is kept for a
// variant that does not exist.
std::expected<std::optional<double>, ComputeError> effect_to_canonical(std::string_view variant,
                                                                       const Values& values) {
    if (variant == "odds_ratio") {
        const auto odds_ratio = values.num("odds_ratio");
        if (!odds_ratio || !(*odds_ratio > 0)) return std::nullopt;
        // An odds ratio of 1 becomes 0 and one of 2 about 0.693. Zero and negative ratios were
        // turned away above, as they have no finite logarithm.
        return std::log(*odds_ratio);
    }
    if (variant == "proportion") {
        const auto p1 = values.num("p_treatment");
        const auto p2 = values.num("p_control");
        if (!p1 || !p2 || !(*p1 > 0 && *p1 < 1) || !(*p2 > 0 && *p2 < 1)) return std::nullopt;
        // The difference of the two log odds is the log odds ratio: P₁ = 0.5 and P₂ = 0.2 give 0 +
        // 1.386, the logarithm of an odds ratio of 4.
        return logit(*p1) - logit(*p2);
    }
    if (variant == "log_odds_ratio") return values.num("log_odds_ratio");
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// The within-study variance of the referent study, one study of the
// per-study size and effect the form holds, when it can be formed.
std::optional<double> referent_variance(const Values& values) {
    // The effect is converted from the spelling chosen on the form, not read from log_odds_ratio,
    // so the variance follows what was entered.
    const auto theta = effect_to_canonical(values.variant("effect", "odds_ratio"), values);
    const auto p2 = values.num("p_control");
    const auto n1 = values.num(per_group_axis_id);
    const double r = group_ratio_of(values.nums);
    const double de = referent_design_effect(values);
    // theta has two layers, an error for an unknown variant and an empty optional for unusable
    // inputs; both have to be ruled out before the double dereference below.
    if (!theta || !*theta || !p2 || !n1) return std::nullopt;
    if (!(*n1 > 0) || !(r > 0) || !(de >= 1) || !(*p2 > 0 && *p2 < 1)) return std::nullopt;
    return study_of(**theta, *p2, *n1 / de, r * *n1 / de).variance();
}

}  // namespace

std::expected<std::optional<double>, ComputeError> MetaOddsRatio::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") return effect_to_canonical(variant, values);
    if (group == "clustering") return clustering_to_canonical(variant, values);
    if (group == "heterogeneity") {
        // The heterogeneity spellings relative to the within-study variance need that variance to
        // become τ². When it cannot be formed, 0.0 is passed only to fill the argument, and the
        // has_value flag says so.
        const auto v = referent_variance(values);
        return heterogeneity_to_canonical(variant, values, v.has_value(),
                                          referent_solved(values, per_group_axis_id, true),
                                          v.value_or(0.0));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// The reverse of to_canonical, except that an unknown group or variant gives nothing here instead
// of an error.
std::optional<std::vector<IdValue>> MetaOddsRatio::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    if (group == "effect") {
        const auto theta = values.num("log_odds_ratio");
        if (!theta) return std::nullopt;
        if (variant == "odds_ratio") return std::vector<IdValue>{{"odds_ratio", std::exp(*theta)}};
        if (variant == "log_odds_ratio") return std::vector<IdValue>{{"log_odds_ratio", *theta}};
        if (variant == "proportion") {
            const auto p2 = values.num("p_control");
            if (!p2 || !(*p2 > 0 && *p2 < 1)) return std::nullopt;
            // The group sizes of 1 are only fillers: P₁ depends on θ and P₂ alone.
            return std::vector<IdValue>{{"p_treatment", study_of(*theta, *p2, 1, 1).p_treatment}};
        }
        return std::nullopt;
    }
    if (group == "clustering") return clustering_from_canonical(variant, values.nums);
    if (group == "heterogeneity") {
        // The values are canonical by now, so study_at can read θ directly, without the conversion
        // that referent_variance needs.
        const auto study = study_at(values.nums);
        return heterogeneity_back(variant, values.nums,
                                  study ? std::optional(study->variance()) : std::nullopt);
    }
    return std::nullopt;
}

std::vector<DerivedExtra> MetaOddsRatio::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    // The sizes are merged in first so that study_at finds the per-group size in the single map it
    // reads; without that size there are no rows.
    const IdMap<double> merged = with_sizes(values.nums, sizes);
    const auto study = study_at(merged);
    if (!study) return {};
    return two_group_rows_under("kernel.meta-odds-ratio", merged, values, sizes, study->variance(),
                                true);
}

std::vector<Reference> MetaOddsRatio::references() const {
    return {
        {"pass632",
         "NCSS, LLC. PASS 2026 Documentation, chapters 632 and 633: Meta-Analysis of Tests for "
         "the Odds Ratio of Two Proportions using a Fixed-Effects Model; …using a Random-Effects "
         "Model. Kaysville, Utah; 2026."},
        {"pass645",
         "NCSS, LLC. PASS 2026 Documentation, chapters 645 and 646: Meta-Analysis of Tests for "
         "the Odds Ratio of Two Proportions using a Fixed-Effects Model in a Cluster-Randomized "
         "Design; …Random-Effects Model in a Cluster-Randomized Design. Kaysville, Utah; 2026."},
        {"hedges2001",
         "Hedges LV, Pigott TD. The power of statistical tests in meta-analysis. Psychological "
         "Methods. 2001;6(3):203-217."},
        {"harrer2022",
         "Harrer M, Cuijpers P, Furukawa TA, Ebert DD. Doing Meta-Analysis with R: A Hands-On "
         "Guide. Boca Raton: Chapman & Hall/CRC; 2022."},
    };
}

}  // namespace sorvelt::meta
