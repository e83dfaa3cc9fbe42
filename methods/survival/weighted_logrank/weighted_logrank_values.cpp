// The values of "survival-weighted-logrank" besides its power: the control
// survival entered as a hazard, a median or a proportion surviving, the
// effect as a hazard ratio, its log or the treatment median after the
// delay, and the derived rows of events and arm sizes.

#include <cmath>
#include <numbers>

#include "core/i18n/render.hpp"
#include "methods/survival/exponential_baseline.hpp"
#include "methods/survival/hazard_reduction.hpp"
#include "methods/survival/weighted_logrank/weighted_logrank.hpp"

namespace sorvelt::survival {
namespace {

using std::numbers::ln2;

// −ln((m_C − T_ε)/(m_T − T_ε)), Hasegawa's hazard ratio after the delay
// from the two medians.
std::optional<double> from_medians(const Values& values) {
    const auto m_t = values.num("median_treatment");
    // The control hazard is taken from the baseline variant in use, not from hazard_control
    // directly, so the treatment median also converts when the control was entered as a median or
    // a proportion.
    const auto lambda = exponential_baseline::control_hazard(values.variant("baseline", "hazard"),
                                                             values);
    // Without a delay the formula reduces to the plain ratio of the medians.
    const double delay = values.num("delay").value_or(0);
    // Written as a negation so that NaN is turned away along with zero and negative hazards.
    if (!m_t || !lambda || !(*lambda > 0)) return std::nullopt;
    const double m_c = ln2 / *lambda;
    // Until the delay both arms share one hazard, so a median reached by then would say nothing
    // about the later effect. It would also make a difference below zero or a division by zero.
    if (!(*m_t > delay && m_c > delay)) return std::nullopt;
    // With hazard 0.3, delay 1 and treatment median 3: m_C = 2.3105, the ratio is 1.3105 / 2 ≈
    // 0.655 and the result about 0.423.
    return -std::log((m_c - delay) / (*m_t - delay));
}

}  // namespace

// Three outcomes are kept apart: an error for a group or variant name that is not known, an empty
// optional when the entries are missing or unusable, and otherwise the canonical number.
std::expected<std::optional<double>, ComputeError> WeightedLogrank::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "baseline") {
        // Checked before converting, so that a wrong name is reported as such and not taken for a
        // field left blank.
        if (!exponential_baseline::is_variant(variant))
            return std::unexpected(ComputeError::unknown_variant("baseline", std::string(variant)));
        return exponential_baseline::control_hazard(variant, values);
    }
    if (group == "effect") {
        // Handled ahead of the plain variants because it needs the delay and the control hazard
        // besides its own field.
        if (variant == "median_treatment") return from_medians(values);
        if (!hazard_reduction::is_plain(variant))
            return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
        return hazard_reduction::to_canonical(variant, values);
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// The way back, from canonical values to the fields of one variant. Unlike to_canonical it has no
// error channel: an unknown name and a missing value both give an empty optional.
std::optional<std::vector<IdValue>> WeightedLogrank::from_canonical(std::string_view group,
                                                                    std::string_view variant,
                                                                    const Values& values) const {
    // Read for both groups, but its absence stops only the conversions that use it; a hazard ratio
    // can still be written without a control hazard.
    const auto lambda = values.num("hazard_control");
    if (group == "baseline") {
        if (!lambda) return std::nullopt;
        if (variant == "hazard") return std::vector<IdValue>{{"hazard_control", *lambda}};
        if (variant == "median") return std::vector<IdValue>{{"median_control", ln2 / *lambda}};
        // The hazard alone does not determine τ, so it must already be among the values. It is
        // returned beside the proportion because the two are meaningful only as a pair: 0.3 at τ =
        // 1 gives 0.741.
        const auto tau = values.num("survival_time");
        if (variant != "survival" || !tau) return std::nullopt;
        return std::vector<IdValue>{{"survival_control", std::exp(-*lambda * *tau)},
                                    {"survival_time", *tau}};
    }
    const auto reduction = values.num("log_hazard_reduction");
    if (group != "effect" || !reduction) return std::nullopt;
    if (variant == "median_treatment") {
        if (!lambda) return std::nullopt;
        const double delay = values.num("delay").value_or(0);
        // Solves the formula in from_medians for m_T. Its example runs backwards: (2.3105 − 1) ·
        // e^0.423 + 1 ≈ 3.
        return std::vector<IdValue>{
            {"median_treatment", (ln2 / *lambda - delay) * std::exp(*reduction) + delay}};
    }
    return hazard_reduction::from_canonical(variant, *reduction);
}

// Gives the event rate per participant as soon as the design is valid, and adds the arm sizes and
// the total of events once a size is known.
std::vector<DerivedExtra> WeightedLogrank::derived_extras(const Values& values,
                                                          const IdMap<double>& sizes) const {
    const auto d = weighted_logrank::design_from(values.nums, values.selection.choices);
    // An incomplete design, or one whose steps are refused, yields no rows; the recursion is not
    // run on it.
    if (!d || d->step_refusal()) return {};
    // The recursion takes the hazard ratio, not its log, and the control arm's share of the
    // participants: 1/2 at a ratio of 1, 1/3 at 2. The route is not consulted here.
    const double events =
        weighted_logrank::recursion(d->intervals, d->hazard_control,
                                    std::exp(-d->log_hazard_reduction), d->delay, d->accrual,
                                    d->follow_up, 1 / (1 + d->allocation_ratio), d->rho, d->gamma)
            .events;
    std::vector<DerivedExtra> rows;
    rows.push_back({"events_per_participant",
                    i18n::render("kernel.survival-weighted-logrank.derived.events_per_participant",
                                 "Expected events per participant by the analysis (Σ D_i)"),
                    events});
    const auto n = sizes.find("participants_total");
    // Mirrors the size axis, which starts at 2; the negated form also stops NaN.
    if (n == sizes.end() || !(n->second >= 2)) return rows;
    // Left unrounded: 90 at a ratio of 2 gives 30, but 101 at a ratio of 1 gives 50.5.
    const double control = n->second / (1 + d->allocation_ratio);
    rows.push_back({"participants_control",
                    i18n::render("kernel.survival-weighted-logrank.derived.participants_control",
                                 "Participants in the control arm"),
                    control});
    // Taken as the remainder so that the two arms add up to the total.
    rows.push_back({"participants_treatment",
                    i18n::render("kernel.survival-weighted-logrank.derived.participants_treatment",
                                 "Participants in the treatment arm"),
                    n->second - control});
    // The justification looks this row up by its id to state the number of events.
    rows.push_back({"expected_events",
                    i18n::render("kernel.survival-weighted-logrank.derived.expected_events",
                                 "Events expected in all by the analysis"),
                    n->second * events});
    return rows;
}

}  // namespace sorvelt::survival
