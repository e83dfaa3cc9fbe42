// The schema the event-driven log-rank methods share: the effect in four
// spellings, the events in four, the sidedness, the one size axis and the
// targets with the reasons of the refused ones. The defaults describe one
// plan: a hazard ratio of 0.7 with half the control arm event-free at the end
// (a control median of 12), so S_T = 0.5^0.7 and the pooled probability is
// the mean of the two arms' event probabilities.

#include <cmath>
#include <numbers>
#include <string>

#include "methods/shared/assurance_target.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/events.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival::events {
namespace {

using schema_parts::not_negative;
using schema_parts::open_unit;
using schema_parts::positive;
using schema_parts::real;

// Above 0 and at most 1: the probability of an event.
constexpr Bounds event_bounds{0.0, 1.0, true, false};

// Opens with a space because it is appended directly to a sentence of help.
constexpr std::string_view shared_periods = " Any time unit, the same for the hazard and both periods.";

// Both parts are copied into strings because operator+ does not join two string_views.
std::string with_periods(std::string_view own) {
    return std::string(own) + std::string(shared_periods);
}

// Each parameter is tied to one spelling of the effect group. The variant ids must match those in
// effect_group, and the parameter ids those that the conversions look up: a mismatch would leave a
// value unread. All the defaults state a hazard ratio of 0.7, so changing the spelling at the
// defaults does not change the effect.
void add_effect_params(std::vector<ParamSpec>& params, double survival_treatment) {
    // Bounded above zero because the conversion to δ takes its logarithm.
    params.push_back(real("hazard_ratio", "Hazard ratio to detect (λ_T / λ_C)",
                          "Treatment hazard over control hazard; below 1 favours the treatment. "
                          "Under proportional hazards it is the same at every time.",
                          positive, 0.7)
                         .in_variant("effect", "hazard_ratio"));
    // This id is also the canonical one: read and events_factor look up δ under it, whichever
    // spelling was entered. The default is −ln 0.7 = 0.357.
    params.push_back(real("log_hazard_reduction", "Log hazard reduction, ln(λ_C / λ_T) = −ln HR",
                          "Positive favours the treatment. The scale Schoenfeld's test and a "
                          "margin live on (Ruda §7.3).",
                          Bounds{}, -std::log(0.7))
                         .in_variant("effect", "log_reduction"));
    params.push_back(real("median_control", "Control median time to event (M_C)",
                          "Any time unit, the same for both medians; only their ratio is used "
                          "(HR = M_C / M_T, Machin Equation 7.3).",
                          positive, 12)
                         .in_variant("effect", "medians"));
    // The default is 12 / 0.7 = 17.14, so that M_C / M_T gives back 0.7.
    params.push_back(real("median_treatment", "Treatment median time to event (M_T)",
                          "In the same unit as the control median; longer favours the treatment.",
                          positive, 12 / 0.7)
                         .in_variant("effect", "medians"));
    // The end points are excluded because ln 0 is infinite and ln 1 is zero, and the hazard ratio
    // is a quotient of such logarithms. At the defaults it is ln 0.6156 / ln 0.5 = 0.7.
    params.push_back(
        real("survival_treatment", "Treatment proportion event-free at the end of the study (S_T)",
             "Beside the control arm's proportion from the events group's 'proportion "
             "event-free' spelling, which this spelling needs: HR = ln S_T / ln S_C (Machin "
             "Equation 7.3; PASS 702's S1 and S2).",
             open_unit, survival_treatment, Dimension::probability)
            .in_variant("effect", "survival_treatment"));
}

// The same S_T that sets the effect default is passed in, so the defaults for Ψ and p_T below
// follow from it and are not typed in a second time.
void add_events_params(std::vector<ParamSpec>& params, double survival_treatment) {
    // The default is (0.3844 + 0.5) × 0.5 = 0.442, the plain mean of the two arms. That is what
    // pooled() gives at 1:1 allocation; for another ratio the conversion weights the treatment arm
    // by r.
    params.push_back(
        real("event_probability", "Probability of an event during the study, pooled over arms (Ψ)",
             "The anticipated proportion of all participants who have the event before the "
             "study ends — Machin's Ψ, Ruda's d. Events = participants × Ψ.",
             event_bounds, ((1 - survival_treatment) + 0.5) * 0.5, Dimension::probability)
            .in_variant("events", "pooled"));
    // This value serves both groups: the events spelling turns it into Ψ, and the effect spelling
    // "survival_treatment" divides by its logarithm. Both uses need it strictly between 0 and 1.
    params.push_back(
        real("survival_control", "Control proportion event-free at the end of the study (S_C)",
             "The treatment arm's proportion follows from the hazard ratio as S_T = S_C^HR "
             "(Machin Equation 7.4). Planning at the control median makes this 0.5.",
             open_unit, 0.5, Dimension::probability)
            .in_variant("events", "survival"));
    // The complement of the default S_C, 1 − 0.5. Unlike the proportions event-free, a probability
    // of exactly 1 is allowed, since no logarithm of it is taken.
    params.push_back(real("event_probability_control", "Probability of an event, control arm (p_C)",
                          "The proportion of the control arm expected to have the event during "
                          "the study (PASS 730's Pev1).",
                          event_bounds, 0.5, Dimension::probability)
                         .in_variant("events", "probabilities"));
    // The default is 1 − 0.6156 = 0.3844, in line with a hazard ratio of 0.7. Once entered, it is
    // not tied to the effect: events_psi pools the two probabilities without reading the hazard
    // ratio.
    params.push_back(real("event_probability_treatment",
                          "Probability of an event, treatment arm (p_T)",
                          "The proportion of the treatment arm expected to have the event during "
                          "the study (PASS 730's Pev2); entered independently of the hazard ratio.",
                          event_bounds, 1 - survival_treatment, Dimension::probability)
                         .in_variant("events", "probabilities"));
    // ln 2 / 12 = 0.0578 per unit of time is the hazard whose median is 12, matching the default
    // control median. The treatment hazard has no entry of its own: it is the hazard ratio times
    // this one.
    params.push_back(real("hazard_control", "Control hazard rate (λ_C)",
                          with_periods("The constant event rate per unit time on the control "
                                       "arm: ln 2 / median, or −ln S(τ) / τ from a proportion "
                                       "event-free at time τ."),
                          positive, std::numbers::ln2 / 12)
                         .in_variant("events", "exponential"));
    // Must be above zero, as events_psi also requires before it spreads the entries uniformly over
    // this period.
    params.push_back(real("accrual_duration", "Accrual period (t_a)",
                          with_periods("How long recruitment lasts, with uniform entry."),
                          positive, 24)
                         .in_own_time_unit()
                         .in_variant("events", "exponential"));
    // Zero is allowed, unlike for the accrual: the study then closes when recruitment ends, and
    // earlier participants have still been followed for up to t_a. At the defaults the study lasts
    // 24 + 12 = 36.
    params.push_back(real("follow_up_duration", "Follow-up after accrual (t_f)",
                          with_periods("How long the last recruited participant is followed."),
                          not_negative, 12)
                         .in_own_time_unit()
                         .in_variant("events", "exponential"));
}

// The id lists in the variants must repeat the ids given in add_effect_params, because they say
// which entries make up a spelling.
ParameterisationGroup effect_group(bool margin_label) {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The treatment effect as a hazard ratio, its log reduction, two medians, or the treatment "
        "arm's proportion event-free beside the control arm's.";
    // The conversions pass this same name as the fallback when they ask for the variant in use.
    // Changing it here alone would make them read another spelling than the one the schema starts
    // with.
    g.default_variant = "hazard_ratio";
    // The spelling whose single entry is δ itself: the others are converted to it before the power
    // is computed.
    g.canonical_variant = "log_reduction";
    g.is_outcome_scale = true;
    ParameterisationVariant ratio = schema_parts::hazard_ratio_variant();
    if (margin_label) {
        // The margin is entered as a ratio but applied on the log scale, where events_factor uses
        // its size: 1.3 acts as 0.262 and 0.8 as 0.223.
        ratio = std::move(ratio).with_margin(
            "Margin, as a hazard ratio (1.3 for non-inferiority — the treatment hazard at most 1.3 "
            "times control; 0.8 for superiority; an equivalence limit is taken symmetric on the "
            "log scale, so 1.25 pairs with 0.8)");
    }
    g.variants = {
        std::move(ratio),
        schema_parts::log_reduction_variant(),
        ParameterisationVariant::make("medians", "Two medians",
                                      "HR = M_C / M_T under proportional hazards.",
                                      {"median_control", "median_treatment"}),
        ParameterisationVariant::make(
            "survival_treatment", "Treatment proportion event-free",
            "HR = ln S_T / ln S_C; needs the control proportion from the events group.",
            {"survival_treatment"}),
    };
    return g;
}

// As with the effect, the id lists must match the parameters of add_events_params, and the variant
// names must match is_events_variant and the branches of events_psi, or a spelling offered here is
// refused at conversion.
ParameterisationGroup events_group() {
    ParameterisationGroup g;
    g.id = "events";
    g.label = "Events";
    g.help =
        "How many participants will have the event: as a pooled probability, the control arm's "
        "proportion event-free, each arm's probability, or an exponential model with accrual and "
        "follow-up.";
    // Also the fallback name in the conversions, and the spelling that "survival_treatment"
    // depends on, so that effect spelling can be chosen without first changing the events.
    g.default_variant = "survival";
    // The canonical entry is Ψ. It cannot be turned back into the two or three numbers of another
    // spelling, which is why events_back repeats entered values instead.
    g.canonical_variant = "pooled";
    g.is_outcome_scale = false;
    g.variants = {
        ParameterisationVariant::make("pooled", "Pooled event probability",
                                      "Ψ directly, as Ruda enters it.", {"event_probability"}),
        ParameterisationVariant::make(
            "survival", "Control proportion event-free",
            "S_C at the end of the study; S_T = S_C^HR follows from the hazard ratio.",
            {"survival_control"}),
        ParameterisationVariant::make("probabilities", "Event probability per arm",
                                      "p_C and p_T entered separately, as PASS 730 does.",
                                      {"event_probability_control", "event_probability_treatment"}),
        ParameterisationVariant::make(
            "exponential", "Exponential model with accrual and follow-up",
            "Constant hazards, uniform entry over t_a, then t_f more (Wu 2018; PASS 876 and 877).",
            {"hazard_control", "accrual_duration", "follow_up_duration"}),
    };
    return g;
}

// An admitted target carries no text; a refused one carries the reason for the refusal. The reason
// for the detectable effect shows in numbers: with S_C = 0.5 at 1:1, a hazard ratio of 0.7 gives Ψ
// = 0.442 but 0.5 gives 0.396, so Ψ cannot be held fixed while the ratio is solved for.
std::vector<TargetAvailability> targets(bool admits_assurance) {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "The proportion of participants with an event is derived from the hazard ratio under "
         "the proportion-event-free and exponential spellings, so a hazard ratio solved at a "
         "fixed event probability would contradict its own table. Enter the hazard ratio and "
         "solve for the sample size or the power; for a detectable hazard ratio under the "
         "exponential model use the Lachin & Foulkes method."},
        {InferenceTarget::precision, false,
         "The interval for the hazard ratio is stated on the log scale, ±z(1 + φ)/√(φD) from the "
         "number of events D (Jennison and Turnbull, equation 17.16), but no source on disk "
         "works an example of sizing to its width, so it is not offered rather than offered "
         "unchecked."},
        admits_assurance
            ? targets::assurance_needs_modifier()
            : TargetAvailability{InferenceTarget::assurance, false,
                                 std::string(schema_parts::assurance_reason)},
        {InferenceTarget::duration, false,
         "Solving for the accrual or follow-up period that yields the required events is the "
         "event-driven projection row of M5, not yet built; here the event probability is "
         "entered."},
    };
}

}  // namespace

ParameterSchema schema(bool margin_label, bool admits_assurance, std::string_view tails_help) {
    // Computed afresh with every schema: S_T at the default plan.
    const double survival_treatment = std::pow(0.5, 0.7);
    ParameterSchema s;
    // Both calls receive the one S_T, which keeps the default proportion event-free (0.6156) and
    // the default p_T (0.3844) complementary.
    add_effect_params(s.params, survival_treatment);
    add_events_params(s.params, survival_treatment);
    // The sidedness belongs to no group. Its help text is passed in because the two methods word
    // it differently.
    s.params.push_back(z_approx::tails_spec(tails_help));
    s.groups.push_back(effect_group(margin_label));
    s.groups.push_back(events_group());
    // The one size axis is the control arm. The treatment arm is derived as r·n, and the id is the
    // key under which read, derived_extras and arms_phrase find the size.
    s.size_axes.push_back(SizeAxis::participants(
        "participants_per_arm", "Participants per arm (control arm when allocation is unequal)"));
    s.targets = targets(admits_assurance);
    return s;
}

}  // namespace sorvelt::survival::events
