/*
 * Puts the exact two-arm selection probabilities behind the Method interface. power, scan_start
 * and derived_extras first pass the numbers through selection_ambiguity::inputs, so they share one
 * set of range checks and one way of forming p₂ from p₁ and the difference. power and
 * derived_extras then read the whole size per arm and call probabilities, so the reported rows and
 * the power come from the same sums. The better treatment may be entered as a rate or as a
 * difference, and a SelectionEffect converts between the two.
 */
#include "methods/phase2/selection_ambiguity/selection_ambiguity.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/phase2/design_inputs.hpp"
#include "methods/phase2/selection_ambiguity.hpp"
#include "methods/phase2/selection_effect.hpp"

namespace sorvelt::phase2 {
namespace {

constexpr std::array<std::string_view, 1> admitted = {"dropout"};
// Both conversions below go through this one object. Its two names have to stay the schema's
// parameter ids.
constexpr SelectionEffect effect{"p_poorer", "p_better"};
// Has to equal the id of the schema's size axis: power looks up its size under this name, and
// scan_start gives no start for another axis.
constexpr std::string_view axis_id = "participants_per_arm";

}  // namespace

std::string_view SelectionAmbiguity::id() const {
    return "phase2-selection-ambiguity";
}

MethodMeta SelectionAmbiguity::metadata() const {
    return MethodMeta{
        "phase2-selection-ambiguity",
        "M12",
        "Flexible two-arm selection design with an ambiguous zone (Sargent & Goldberg)",
        "Sizes a randomised phase II trial of two treatments on a response rate so that the "
        "better treatment is selected outright — its observed rate ahead by more than a stated "
        "margin — or the outcome falls into an ambiguous zone left to other considerations, with "
        "a target for the probability of a correct selection plus a credit for ambiguity; exact "
        "binomial sums, no significance test.",
        {"Sargent Goldberg", "selection design", "randomised phase II", "ambiguous",
         "pick the winner", "flexible design"},
        {"phase II", "selection", "binary", "exact", "multi-arm"},
        Maturity::validated,
    };
}

std::span<const std::string_view> SelectionAmbiguity::admitted_modifiers() const {
    return admitted;
}

// P_Corr can fall as n grows, so one size reaching the target does not show that the next does.
// With δ 0.05 a lead of 1 is outright at n = 19 (1/19 ≈ 0.053) but only ambiguous at n = 20 (1/20
// = 0.05), where a lead of 2 is needed.
SizeSearch SelectionAmbiguity::size_search(const IdMap<std::string>&) const {
    return SizeSearch::exhaustive;
}

// inputs() reads "difference" and not "p_better", so this is the form of the effect that the power
// is computed from.
std::string_view SelectionAmbiguity::effect_param() const {
    return "difference";
}

TargetStatement SelectionAmbiguity::target_statement() const {
    return TargetStatement::probability;
}

// The inputs are checked before the size, so when both are bad the error returned is the one about
// the inputs.
std::expected<double, ComputeError> SelectionAmbiguity::power(const PowerContext& ctx) const {
    const auto in = selection_ambiguity::inputs(ctx.nums);
    if (!in) return std::unexpected(in.error());
    const auto n = whole_size_selection(ctx.sizes, axis_id, 1);
    if (!n) return std::unexpected(n.error());
    const auto p = selection_ambiguity::probabilities(*n, in->p1, in->p2, in->delta);
    // Each probability is capped at 1 on its own, so their weighted sum may still pass 1 by
    // rounding when ρ is near 1. With P_Corr 0.71, P_Amb 0.24 and ρ 0.5 the result is 0.71 + 0.12
    // = 0.83.
    return std::min(1.0, p.correct + in->credit * p.ambiguous);
}

std::optional<std::int64_t> SelectionAmbiguity::scan_start(const PowerContext& ctx,
                                                           std::string_view axis,
                                                           double target_power) const {
    // Refused inputs give no start here, and their error is dropped; power runs the same checks
    // and returns it.
    const auto in = selection_ambiguity::inputs(ctx.nums);
    if (axis != axis_id || !in) return std::nullopt;
    // The start can come back as selection_cap + 1, when the bound excludes every size up to the
    // cap.
    return selection_ambiguity::scan_start(*in, target_power,
                                           static_cast<std::int64_t>(selection_cap));
}

std::optional<SizeNote> SelectionAmbiguity::size_limit(const PowerContext&,
                                                       std::string_view axis) const {
    return selection_size_limit(axis, axis_id);
}

std::expected<std::optional<double>, ComputeError> SelectionAmbiguity::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return effect.to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> SelectionAmbiguity::from_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values) const {
    return effect.from_canonical(group, variant, values);
}

std::vector<DerivedExtra> SelectionAmbiguity::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const auto in = selection_ambiguity::inputs(values.nums);
    const auto n = whole_size_selection(sizes, axis_id, 1);
    if (!in || !n) return {};
    const auto p = selection_ambiguity::probabilities(*n, in->p1, in->p2, in->delta);
    // P_Amb is reported in full, without the credit ρ. The poorer arm's share is what the other
    // two leave, 1 − 0.71 − 0.24 = 0.05 for instance, held at 0 because two rounded sums can
    // exceed 1 slightly.
    return {
        {"p_correct",
         i18n::render("kernel.phase2-selection-ambiguity.derived.p_correct",
                      "Probability the better treatment is selected outright, P_Corr"),
         p.correct},
        {"p_ambiguous",
         i18n::render("kernel.phase2-selection-ambiguity.derived.p_ambiguous",
                      "Probability the observed difference falls in the ambiguous zone, P_Amb"),
         p.ambiguous},
        {"p_wrong",
         i18n::render("kernel.phase2-selection-ambiguity.derived.p_wrong",
                      "Probability the poorer treatment is selected outright"),
         std::max(0.0, 1 - p.correct - p.ambiguous)},
        {"participants_total",
         i18n::render("kernel.phase2-selection-ambiguity.derived.participants_total",
                      "Participants in both arms"),
         2.0 * static_cast<double>(*n)},
    };
}

std::vector<Reference> SelectionAmbiguity::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Chapman & Hall/CRC; 2017. §5.5, Tables 5.16–5.17."},
        {"dehbi2020",
         "Dehbi H-M, Hackshaw A. Sample size calculation in randomised phase II selection trials "
         "using a margin of practical equivalence. Trials 2020;21:301."},
        {"sargent2001",
         "Sargent DJ, Goldberg RM. A flexible design for multiple armed screening trials. "
         "Statistics in Medicine 2001;20:1051–1060 — as Ruda §5.5 presents it."},
    };
}

}  // namespace sorvelt::phase2
