// The parameter schema of "survival-one-sample-exponential": the historical
// control and the effect each in one of several variants, the accrual
// period, the sidedness; the two size axes and the targets.

#include <cmath>
#include <numbers>

#include "methods/shared/z_approximation.hpp"
#include "methods/survival/one_sample_exponential/one_sample_exponential.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival {
namespace {

using schema_parts::open_unit;
using schema_parts::positive;

// The two texts are joined with nothing between them, so any space has to be part of one of them.
std::string with_unit_note(std::string_view text) {
    return std::string(text) + std::string(schema_parts::any_time_unit);
}

// Above 0 unless said otherwise, dimensionless unless said otherwise.
ParamSpec real(std::string_view id, std::string_view label, std::string_view help,
               std::optional<double> default_value, Dimension dimension = Dimension::dimensionless,
               Bounds bounds = positive) {
    // Bounds come last in this wrapper, so that most calls can leave them out, but fourth in the
    // function it calls. Take care with the order when changing either.
    return schema_parts::real(id, label, help, bounds, default_value, dimension);
}

// The ids given here are the keys the kernel looks up by name, and the in_variant names have to
// match the groups built below. A rename has to be made in all of these places.
void add_params(std::vector<ParamSpec>& params) {
    using std::numbers::ln2;
    params.push_back(real("hazard_control", "Historical control hazard rate (λ₀)",
                          "The event rate per unit time reported for the comparator population. "
                          "It contributes no subjects and no variance to this design — it is an "
                          "assumption about the literature, not something the study measures.",
                          0.45)
                         .in_variant("baseline", "hazard"));
    // The same control as the default hazard: ln 2/0.45 ≈ 1.54. The defaults of the three baseline
    // variants agree, so switching between them does not change the design.
    params.push_back(real("median_control", "Historical control median survival (M₀)",
                          with_unit_note("The time by which half the comparator population has "
                                         "had the event; λ = ln 2 / M."),
                          ln2 / 0.45)
                         .in_variant("baseline", "median"));
    // e^(−0.45) ≈ 0.638 matches the other two defaults only because the time below defaults to 1;
    // change one and the other has to follow. The bounds are overridden because control_hazard
    // takes only a proportion strictly between 0 and 1.
    params.push_back(real("survival_control",
                          "Historical control proportion surviving at τ (S₀(τ))",
                          "The proportion of the comparator population event-free at the time τ "
                          "below; λ = −ln S / τ.",
                          std::exp(-0.45), Dimension::probability, open_unit)
                         .in_variant("baseline", "survival"));
    ParamSpec survival_time =
        real("survival_time", "Time τ the surviving proportions are stated at",
             with_unit_note("Only used when a proportion surviving is entered."), 1)
            .in_variant("baseline", "survival");
    // Marked optional, since the other two baseline variants work without it. When a proportion is
    // entered and the time is missing, the conversion gives an empty value. The flag has to be set
    // before the spec is moved into the list.
    survival_time.required = false;
    params.push_back(std::move(survival_time));
    // The bounds let 1 through although it is the null; power() is what refuses it, with a message
    // of its own.
    params.push_back(real("hazard_ratio", "Hazard ratio to detect (λ₁ / λ₀)",
                          "The new treatment's hazard as a multiple of the historical control's. "
                          "Below 1 is an improvement; 0.7 is a 30% reduction in the event rate.",
                          0.7)
                         .in_variant("effect", "hazard_ratio"));
    // No default here or for the median below, unlike the ratio. While the value is missing,
    // to_canonical returns an empty ratio.
    params.push_back(real("hazard_treatment", "New treatment hazard rate (λ₁)",
                          "The event rate per unit time expected on the new treatment; the ratio "
                          "follows from it and the control rate.",
                          std::nullopt)
                         .in_variant("effect", "hazard"));
    params.push_back(real("median_treatment", "New treatment median survival (M₁)",
                          with_unit_note("The median the new treatment is expected to reach."),
                          std::nullopt)
                         .in_variant("effect", "median"));
    // The default bounds exclude 0, in line with the refusal in power().
    params.push_back(real("accrual_duration", "Accrual period (t_a)",
                          with_unit_note("How long recruitment lasts. Entry is assumed uniform "
                                         "over it."),
                          1)
                         .in_own_time_unit());
    params.push_back(z_approx::tails_spec(
        "Vare's test is one-sided — a phase-II study asks whether the new treatment beats the "
        "published rate — and PASS's Example 1 is two-sided. Two-sided spends α/2 on each side."));
}

ParameterisationGroup baseline_group() {
    ParameterisationGroup g;
    g.id = "baseline";
    g.label = "Historical control";
    g.help =
        "The published comparator rate, as a hazard, a median, or a proportion surviving to a "
        "stated time — one number under the exponential model.";
    // Entered as a median by default but computed as a hazard. The conversions fall back on
    // "median" when no baseline variant is selected, so this default and those fallbacks have to
    // change together.
    g.default_variant = "median";
    g.canonical_variant = "hazard";
    g.is_outcome_scale = false;
    // The parameter lists repeat what in_variant says on each spec. The surviving proportion is
    // the one variant with two parameters, as it fixes a hazard only together with its time.
    g.variants = {
        ParameterisationVariant::make("hazard", "Hazard rate", "The rate the formula uses.",
                                      {"hazard_control"}),
        ParameterisationVariant::make("median", "Median survival",
                                      "ln 2 over the hazard; the way most papers report it.",
                                      {"median_control"}),
        ParameterisationVariant::make("survival", "Proportion surviving at τ",
                                      "exp(−λτ); uses the time τ.",
                                      {"survival_control", "survival_time"}),
    };
    return g;
}

ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The new treatment's survival, as a hazard ratio against the historical control, as its "
        "own hazard, or as its own median.";
    // Default and canonical are the same here, so a ratio entered in the usual way reaches power()
    // without conversion.
    g.default_variant = "hazard_ratio";
    g.canonical_variant = "hazard_ratio";
    g.is_outcome_scale = true;
    // "hazard" and "median" are also variant names of the baseline group, so a variant name means
    // something only together with its group id.
    g.variants = {
        ParameterisationVariant::make("hazard_ratio", "Hazard ratio",
                                      "What the formula uses, and what a protocol usually states.",
                                      {"hazard_ratio"}),
        ParameterisationVariant::make("hazard", "New treatment hazard rate",
                                      "λ₁; the ratio is derived from it and λ₀.",
                                      {"hazard_treatment"}),
        ParameterisationVariant::make("median", "New treatment median survival",
                                      "M₁; ln 2 over it is λ₁.", {"median_treatment"}),
    };
    return g;
}

}  // namespace

ParameterSchema OneSampleExponential::schema() const {
    ParameterSchema s;
    add_params(s.params);
    s.groups.push_back(baseline_group());
    s.groups.push_back(effect_group());
    // Both axis ids are the keys that power() reads from ctx.sizes.
    s.size_axes.push_back(SizeAxis::participants("participants", "Subjects in the single arm"));
    // Solving for follow-up can have no answer: once the power ceiling for the chosen number of
    // subjects lies below the target, only more subjects or a larger effect help.
    s.size_axes.push_back(schema_parts::follow_up_axis(
        "Follow-up after accrual (t_f)",
        "How long the last recruited subject is followed; the study closes at t_a + this. Any "
        "time unit, the same for every time and hazard in this method; nothing is converted. "
        "Lengthening it is the cheapest way to shrink this design — but only up to the ceiling "
        "below, which no amount of follow-up passes.",
        1));
    s.targets = schema_parts::targets(
        "Sizing to the width of a confidence interval for the hazard rate is a different "
        "calculation from sizing to this test, and PASS's interval chapter for the exponential "
        "hazard rate is a separate procedure that is not built.",
        /*admits_assurance=*/false);
    return s;
}

}  // namespace sorvelt::survival
