#pragma once
// What the two event-driven log-rank methods share ("survival-logrank-
// schoenfeld" and "survival-logrank-freedman"): their schema, the reading of
// the inputs of a power computation, the conversions between the ways of
// entering the effect and the events and the canonical values, the factor of
// their event formulas, the derived rows and the arms phrase of their
// sentences. The two methods differ only in the event formula, the sentence,
// the references and the published examples.
//
// Two quantities are canonical: the log hazard reduction δ = −ln HR
// ("log_hazard_reduction", positive favours the treatment, a margin lives on
// it) and Ψ, the probability that a participant of either arm has the event
// during the study, pooled over the arms with the control arm weighted 1 and
// the treatment arm r ("event_probability"). The size is the control arm's
// participants n; the treatment arm has r·n, r being the allocation ratio.
// The events never become participants by a division: each method writes
// its power as a function of n through the expected events D = Ψ·n·(1 + r).
//
// The effect and events groups lean on each other: the events spellings
// "survival" and "exponential" take the hazard ratio from whichever spelling
// the effect uses, and the effect spelling "survival_treatment" takes the
// control arm's proportion event-free from the events group, which must then
// be entered as "survival".

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::survival::events {

// The canonical inputs of one power evaluation, validated.
struct EventInputs {
    // Participants on the control arm, at least 1, not necessarily whole.
    double n = 0.0;
    // The allocation ratio, treatment over control.
    double r = 1.0;
    // The log hazard reduction, finite.
    double delta = 0.0;
    // The pooled event probability, in (0, 1].
    double psi = 0.0;
    bool one_sided = false;
};

// The schema of both methods. With margin_label, the hazard-ratio spelling of
// the effect carries the label of a margin entered as a hazard ratio; with
// admits_assurance, the assurance target asks for the assurance modifier
// rather than saying it is not admitted; tails_help is the method's own help
// for the sidedness choice.
ParameterSchema schema(bool margin_label, bool admits_assurance, std::string_view tails_help);

// Looks up δ, Ψ, the allocation ratio and the size, then checks δ, Ψ, the
// size and the sidedness, so that a missing value is reported before an
// invalid one.
std::expected<EventInputs, ComputeError> read(const PowerContext& ctx);

// δ for the group "effect", Ψ for "events"; nothing when the variant's
// entries are absent or out of range; unknown_parameterisation for any other
// group or variant.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values);

// The entries of the variant that express the canonical value; the events
// spellings other than "pooled" repeat the entered values of the spelling in
// use, never derived from Ψ.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                   std::string_view variant,
                                                   const Values& values);

// The hazard ratio the chosen effect spelling states, or nothing.
std::optional<double> hazard_ratio_of(const Values& values);

// S_C when the events group is entered as the control arm's proportion
// event-free, or nothing.
std::optional<double> control_survival(const Values& values);

// F = (z_power + z_α)² and the effective log hazard reduction δ′ under the
// analysis frame, from which each method's event formula counts the events.
struct EventsFactor {
    double f = 0.0;
    double delta = 0.0;
    // Superiority by a margin or non-inferiority: δ′ = δ ∓ m must be
    // positive for the count to mean anything.
    bool one_sided_margin = false;
};

// Nothing without "alpha", "power_target" and δ, under equivalence, and
// under a one-sided margin frame without a margin.
std::optional<EventsFactor> events_factor(const Values& values);

// A method's event formula: the events its test needs from F, r and δ′.
using EventsRequired = double (*)(double f, double r, double delta);

// The rows "events_required" (the formula's count rounded up, labelled with
// the formula's rendered name), "expected_events", "participants_treatment"
// (unequal allocation only) and "participants_total"; a row whose inputs are
// missing is left out, and so is a count that no trial reaches (infinite, or
// a margin frame leaving no effective reduction).
std::vector<DerivedExtra> derived_extras(const Values& values, const IdMap<double>& sizes,
                                         std::string_view formula, EventsRequired events_required);

// The analysed control-arm count and the rendered phrase naming the arms:
// "41 participants per arm (82 in all)", or with unequal allocation
// "41 participants on control and 62 on treatment (103 in all)", with the
// numbers to recruit after dropout inflation when there are any.
struct ArmsPhrase {
    std::int64_t control = 0;
    std::string phrase;
};
ArmsPhrase arms_phrase(const DesignSize& size, double r);

// What both sentences state besides their own words: the arms phrase, the
// events (Ψ times the whole participants of both arms, rounded half away from
// zero), the hazard ratio and Ψ as the assumption table shows them, and the
// level. A value the result does not hold is not a number.
struct SentenceParts {
    std::string arms;
    double events = 0.0;
    std::string hazard_ratio;
    std::string event_probability;
    double alpha = 0.0;
};
SentenceParts sentence_parts(const CanonicalSet& values, const DesignSize& size,
                             const Reported& reported);

}  // namespace sorvelt::survival::events
