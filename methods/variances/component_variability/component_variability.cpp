/*
 * Computes power for tests that compare the variance of a test product with that of a reference,
 * either between subjects or in total, with total() choosing between the two throughout. The
 * effect is carried on one scale, the log of the reference variance over the test variance;
 * to_canonical brings the other spellings to it and from_canonical takes them back. For power, the
 * inputs are read into a model, the subjects per arm or sequence become one effective size, and
 * the model turns that size and a one-sided level into power. The derived rows rebuild the test
 * product's between-subject deviation from the same effect, so they agree with the spelling in
 * deviations.
 */
#include "methods/variances/component_variability/component_variability.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/variances/component_variability/components.hpp"
#include "methods/variances/f_ratio_power.hpp"
#include "methods/variances/ratio_effect.hpp"

namespace sorvelt::variances {
namespace {

using component_variability::size_axis;

// The entry when it is above 0 (NaN is not).
std::optional<double> positive(const Values& values, std::string_view id) {
    const std::optional<double> x = values.num(id);
    if (!x || !(*x > 0)) return std::nullopt;
    return x;
}

// Ruda's effective size: subjects per arm in the parallel design, where
// unequal arms are refused; n₁ + n₂ − 2 with n and r·n per sequence in a
// crossover.
std::expected<double, ComputeError> effective_size(std::string_view design, double n, double r) {
    // Covers both crossovers, the 2×2 and the replicated one. With n = 10 and r = 1.5 it gives 15
    // + 10 − 2 = 23; with n = 1 and r = 1 it gives 0, which power refuses.
    if (design != components::parallel) return r * n + n - 2;
    // The small tolerance lets a ratio of 1 that carries rounding error still count as equal arms.
    if (std::fabs(r - 1) > 1e-12) {
        return std::unexpected(inputs::refused(
            "allocation_ratio",
            i18n::render("methods.variances.component_variability.refusal.allocation_ratio",
                         "Ruda's parallel-design test (§9.3.1, §9.4.2) is written for equal "
                         "arms; an allocation ratio enters only a crossover's n₁ + n₂ − 2")));
    }
    return n;
}

}  // namespace

std::string_view ComponentVariability::id() const {
    return total() ? "variance-total-replicated" : "variance-between-subject";
}

// The category, the tags and the maturity are common to both ids, while the title, the summary and
// the leading synonyms follow total().
MethodMeta ComponentVariability::metadata() const {
    std::vector<std::string> synonyms =
        total() ? std::vector<std::string>{"total variance", "total variability",
                                           "2x2 crossover variability", "prescribability"}
                : std::vector<std::string>{"between-subject variance", "inter-subject variability",
                                           "modified large-sample"};
    // Appended after the specific synonyms, so those stay first in the list for either id.
    for (const char* shared :
         {"variance components", "replicated crossover", "comparing variabilities"})
        synonyms.emplace_back(shared);
    return MethodMeta{
        std::string(id()),
        "M16",
        total() ? "Two total variances (replicated and crossover designs)"
                : "Two between-subject variances (replicated designs)",
        total() ? "Sizes a study comparing the total variability of a test product with a "
                  "reference — between plus within — in a parallel design with replicates, a "
                  "standard 2×2 crossover or a 2×2m replicated crossover: Ruda's modified "
                  "large-sample test, for equality, non-inferiority and superiority."
                : "Sizes a study comparing the inter-subject variability of a test product with "
                  "a reference from a parallel design with replicates or a 2×2m replicated "
                  "crossover: Ruda's modified large-sample test on the between-subject "
                  "variances, for equality, non-inferiority and superiority.",
        std::move(synonyms),
        {"variances", "replicated", "crossover", "parallel"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ComponentVariability::admitted_modifiers() const {
    return admitted::parallel_rank;
}

// The parameter is the canonical effect: 0 means equal variances, and a positive value means that
// the test product varies less than the reference.
std::string_view ComponentVariability::effect_param() const {
    return log_variance_reduction;
}

// The checks run in a fixed order and the first failure is the one reported: direction, variance
// components, replicates, size, allocation, effective size, then the tail. The model is called
// only once all of them have passed.
std::expected<double, ComputeError> ComponentVariability::power(const PowerContext& ctx) const {
    const auto checked = direction_check(ctx);
    if (!checked) return std::unexpected(checked.error());
    const auto model = components::read(ctx.nums, total(), log_variance_reduction);
    if (!model) return std::unexpected(model.error());
    // An unset design counts as parallel. derived_extras uses the same default, and the two must
    // agree or the effective-size row would describe another design.
    const std::string_view design = ctx.choice("design", components::parallel);
    // The standard 2×2 crossover is exempt from the replicate rule. Writing the test as a negated
    // comparison also refuses a replicate count that is NaN.
    if (design != components::crossover_2x2 && !(model->m >= 2)) {
        return std::unexpected(inputs::refused(
            "replicates",
            i18n::render("methods.variances.component_variability.refusal.replicates",
                         "a replicated design needs at least two replicates per subject")));
    }
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    const auto n_s = effective_size(design, *n, reads::allocation_ratio(ctx.nums));
    if (!n_s) return std::unexpected(n_s.error());
    // In a crossover with r = 1, one subject per sequence gives 1 + 1 − 2 = 0 and stops here,
    // while two give 2 and pass. The negated form also stops NaN.
    if (!(*n_s >= 1)) {
        return std::unexpected(inputs::refused(
            size_axis,
            i18n::render("methods.variances.component_variability.refusal.subjects_per_group",
                         "a crossover needs more than one subject per sequence")));
    }
    const auto one_sided = one_tail(ctx);
    if (!one_sided) return std::unexpected(one_sided.error());
    // The model receives the effective size, not the subjects per arm, so the crossover formulas
    // must not subtract the 2 again.
    return model->power(total(), design, *one_sided, *n_s, ctx.analysis);
}

// There are three outcomes: an error for an unknown group or variant, an empty optional while an
// input is missing, and otherwise the log variance reduction.
std::expected<std::optional<double>, ComputeError> ComponentVariability::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // The spellings shared with other variance-ratio methods are tried first. Only a variant that
    // this reading does not claim goes on to the deviations below.
    const RatioReading read = ratio_to_canonical(variant, values);
    if (read.mine) return read.delta;
    if (variant == "sd_between_treatment") {
        const auto bt = positive(values, "sd_between_treatment");
        const auto br = positive(values, "sd_between_control");
        const auto wt = positive(values, "sd_within_treatment");
        const auto wr = positive(values, "sd_within_control");
        // All four deviations must be present and above 0, even for the between-subject effect,
        // which uses only two of them. This keeps zeros and negative values out of the logarithms.
        if (!bt || !br || !wt || !wr) return std::optional<double>{};
        // The factor 2 turns a ratio of deviations into a ratio of variances. With 0.4 for the
        // reference and 0.3 for the test product, the effect is 2·ln(0.4/0.3), about 0.575.
        if (!total()) return std::optional(2 * std::log(*br / *bt));
        // Here the between and within variances are added before the ratio is taken. Reference
        // deviations 0.4 and 0.3 give 0.25, test deviations 0.3 and 0.2 give 0.13, and
        // ln(0.25/0.13) is about 0.654.
        return std::optional(std::log((*br * *br + *wr * *wr) / (*bt * *bt + *wt * *wt)));
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// The way back from the log effect. It has no error channel, so a wrong group, a missing effect or
// a missing deviation all give an empty result.
std::optional<std::vector<IdValue>> ComponentVariability::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto x0 = values.num(log_variance_reduction);
    if (group != "effect" || !x0) return std::nullopt;
    if (variant == "sd_between_treatment") {
        const auto br = values.num("sd_between_control");
        const auto wt = values.num("sd_within_treatment");
        const auto wr = values.num("sd_within_control");
        if (!br || !wt || !wr) return std::nullopt;
        // The effect fixes only one unknown, so the other three deviations must be given. A
        // solution need not exist: if the effect implies a total test variance of 0.13, a within
        // deviation of 0.4 already contributes 0.16 and leaves no room for a between part.
        const auto bt = components::treatment_between_sd(total(), *x0, *br, *wt, *wr);
        if (!bt) return std::nullopt;
        return std::vector<IdValue>{{"sd_between_treatment", *bt}};
    }
    return ratio_from_canonical(variant, *x0);
}

// The two total deviations need no size and appear whenever the components are known. Without the
// effect or one of the deviations there are no rows at all.
std::vector<DerivedExtra> ComponentVariability::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto x0 = values.num(log_variance_reduction);
    const auto br = values.num("sd_between_control");
    const auto wt = values.num("sd_within_treatment");
    const auto wr = values.num("sd_within_control");
    if (!x0 || !br || !wt || !wr) return {};
    const auto bt = components::treatment_between_sd(total(), *x0, *br, *wt, *wr);
    if (!bt) return {};
    std::vector<DerivedExtra> rows{
        {"total_sd_treatment",
         i18n::render("methods.variances.component_variability.derived.total_sd_treatment",
                      "Total standard deviation of the test product, √(σ²_BT + σ²_WT)"),
         std::sqrt(*bt * *bt + *wt * *wt)},
        {"total_sd_control",
         i18n::render("methods.variances.component_variability.derived.total_sd_control",
                      "Total standard deviation of the reference product, √(σ²_BR + σ²_WR)"),
         std::sqrt(*br * *br + *wr * *wr)},
    };
    const auto n = sizes.find(size_axis);
    // For a parallel design the row is left out, since there the effective size is simply the
    // number of subjects per arm.
    if (n != sizes.end() && values.choice("design", components::parallel) != components::parallel) {
        const double r = reads::allocation_ratio(values.nums);
        // Each sequence is made a whole number on its own before the 2 is taken off, so the row
        // describes sequences that can be enrolled, whereas power works on the size as given.
        rows.push_back(
            {"effective_size",
             i18n::render("methods.variances.component_variability.derived.effective_size",
                          "Ruda's n_s = n₁ + n₂ − 2, the size his crossover formulas run on"),
             arm_counts::whole_count(n->second) + arm_counts::whole_count(r * n->second) - 2});
    }
    return rows;
}

// The first entry points to the sections for the chosen variance under the same key; the second is
// common to both ids.
std::vector<Reference> ComponentVariability::references() const {
    return {
        {"ruda2017",
         total() ? "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical "
                   "Research. 3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §9.4.2–9.4.4, "
                   "comparing total variabilities in replicated and crossover designs."
                 : "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical "
                   "Research. 3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §9.3, comparing "
                   "inter-subject variabilities."},
        {"viz2002",
         "Viz Y, Vodi J, Ruda S-C, Vazu H. Tests for inter-subject and total variabilities under "
         "crossover designs. Journal of Biopharmaceutical Statistics. 2002;12(4):503-534."},
    };
}

}  // namespace sorvelt::variances
