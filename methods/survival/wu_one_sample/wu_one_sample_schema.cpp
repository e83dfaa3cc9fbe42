// The parameter schema of the two single-arm entries by Wu: the Weibull
// shape, the two cured fractions (cure entry only), the historical control
// and the effect each in one of several variants, the accrual period, the
// sidedness; the two size axes and the targets.

#include <cmath>
#include <numbers>

#include "methods/shared/z_approximation.hpp"
#include "methods/survival/schema_parts.hpp"
#include "methods/survival/wu_one_sample/wu_one_sample.hpp"

namespace sorvelt::survival {
namespace {

using schema_parts::below_one;
using schema_parts::not_negative;
using schema_parts::open_unit;
using schema_parts::positive;
using schema_parts::real;
using std::numbers::ln2;

// The defaults describe one design in every variant: shape 1, control
// median 2, hazard ratio 0.6.
constexpr double default_scale = ln2 / 2;
// The log reduction default is computed from this ratio, but the treatment median and treatment
// survival defaults carry it as literals (5/3 and 0.2079…), so a new ratio has to be worked into
// those two by hand or the variants stop describing one design.
constexpr double default_ratio = 0.6;

// Called for the cure entry alone. The bounds admit 0 and shut out 1, matching the [0, 1) that
// Design requires: at 1 nobody is left uncured and the event hazard vanishes.
void add_cure_rates(std::vector<ParamSpec>& out) {
    out.push_back(real("cure_rate_control", "Historical control cured fraction (π₀)",
                       "The long-term survivors' share under the historical treatment; zero is "
                       "the Weibull method's model.",
                       below_one, 0.2, Dimension::probability));
    out.push_back(real("cure_rate_treatment", "Treatment cured fraction (π₁)",
                       "The cured share the new treatment is expected to reach; equal to the "
                       "control's when only the short-term survival improves.",
                       below_one, 0.2, Dimension::probability));
}

// Each parameter is tied to the group and variant that reveals it, and those ids must match the
// ones in baseline_group and effect_group and the strings compared in to_canonical. The defaults
// are one design seen from several sides, so at their defaults the variants convert to the same λ₀
// and η.
void add_arms(std::vector<ParamSpec>& out) {
    out.push_back(real("hazard_control", "Control Weibull scale (λ₀)",
                       "The historical control's scale in S(t) = e^(−λ t^κ); the hazard rate "
                       "itself when κ = 1.",
                       positive, default_scale)
                      .in_variant("baseline", "hazard"));
    out.push_back(real("median_control", "Control median survival time (of the uncured)",
                       "λ₀ = ln 2 / M₀^κ; the latency distribution's median, not the whole "
                       "population's when some are cured.",
                       positive, 2)
                      .in_variant("baseline", "median"));
    // With the default scale ln 2 / 2 ≈ 0.3466 and t₀ = 1 at shape 1, this default is e^(−0.3466)
    // ≈ 0.7071; moving the default t₀ or shape would break that agreement.
    out.push_back(
        real("survival_control", "Control proportion surviving at time t₀ (of the uncured)",
             "λ₀ = −ln S₀ / t₀^κ.", open_unit, std::exp(-default_scale), Dimension::probability)
            .in_variant("baseline", "survival"));
    // Tied here to the baseline variant, yet the survival_treatment effect needs the same t₀ and
    // names it again in effect_group.
    out.push_back(real("survival_time", "Time t₀ at which the proportions surviving are stated",
                       "Same unit as the accrual and follow-up.", positive, 1)
                      .in_variant("baseline", "survival"));
    out.push_back(real("hazard_ratio", "Hazard ratio to detect (λ₁ / λ₀)",
                       "The new treatment's latency hazard over the historical control's; below 1 "
                       "favours the treatment. The proportional-hazards Weibull keeps the shape.",
                       positive, default_ratio)
                      .in_variant("effect", "hazard_ratio"));
    // Default-constructed bounds instead of positive, because η is a logarithm: 0 is a ratio of 1
    // and a negative value a ratio above 1. The default is −ln 0.6 ≈ 0.5108.
    out.push_back(real("log_hazard_reduction", "Log hazard reduction, −ln HR",
                       "Positive favours the treatment; the scale the test lives on.", Bounds{},
                       -std::log(default_ratio))
                      .in_variant("effect", "log_reduction"));
    // M₁ = M₀·HR^(−1/κ): from median 2 and ratio 0.6, 2·(5/3) ≈ 3.333. The exponent 1.0 stands for
    // 1/κ at the default shape of 1.
    out.push_back(real("median_treatment", "Treatment median survival time (of the uncured)",
                       "HR = (M₀ / M₁)^κ.", positive, 2 * std::pow(5.0 / 3.0, 1.0))
                      .in_variant("effect", "median_treatment"));
    // The exponent is 0.6·ln 2 / 2 ≈ 0.2079, the control's cumulative hazard at t₀ = 1 times the
    // default ratio, which gives a default of about 0.8123, or 0.7071^0.6.
    out.push_back(real("survival_treatment",
                       "Treatment proportion surviving at t₀ (of the uncured)",
                       "HR = ln S₁ / ln S₀(t₀), the control's proportion surviving at the same t₀.",
                       open_unit,
                       std::exp(-0.2079441541679836), Dimension::probability)
                      .in_variant("effect", "survival_treatment"));
}

// The three ways of stating λ₀. The variant ids are the ones to_canonical accepts, and the ids in
// braces are those registered in add_arms.
ParameterisationGroup baseline_group() {
    ParameterisationGroup g;
    g.id = "baseline";
    g.label = "Historical control survival";
    g.help =
        "The latency survival of the historical control — a Weibull scale, a median or a "
        "proportion surviving at a time — of those who are not cured.";
    // The form opens on the median while the calculation runs on the scale, so a default entry
    // passes through to_canonical before design_from can read hazard_control.
    g.default_variant = "median";
    g.canonical_variant = "hazard";
    g.is_outcome_scale = false;
    g.variants = {
        ParameterisationVariant::make("hazard", "Weibull scale", "λ₀ directly.",
                                      {"hazard_control"}),
        ParameterisationVariant::make("median", "Median survival", "ln 2 / M₀^κ.",
                                      {"median_control"}),
        ParameterisationVariant::make("survival", "Proportion surviving at t₀", "−ln S₀ / t₀^κ.",
                                      {"survival_control", "survival_time"}),
    };
    return g;
}

// The four ways of stating η. The hazard ratio and log reduction variants come from the shared
// schema parts, and their ids have to stay "hazard_ratio" and "log_reduction", the strings that
// treatment_reduction tests.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect on the latency survival";
    g.help =
        "The new treatment's improvement in the short-term survival of those not cured: a hazard "
        "ratio, its log reduction, the treatment median, or its proportion surviving at t₀.";
    g.default_variant = "hazard_ratio";
    g.canonical_variant = "log_reduction";
    g.is_outcome_scale = false;
    // The last variant lists survival_time although the baseline may list it too: both proportions
    // refer to one t₀, which is what lets ln S₁ / ln S₀ be the hazard ratio.
    g.variants = {
        schema_parts::hazard_ratio_variant(),
        schema_parts::log_reduction_variant(),
        ParameterisationVariant::make("median_treatment", "Treatment median", "(M₀ / M₁)^κ.",
                                      {"median_treatment"}),
        ParameterisationVariant::make(
            "survival_treatment", "Treatment proportion surviving at t₀",
            "ln S₁ / ln S₀ at t₀, with S₀ at t₀ from the historical control however it is given.",
            {"survival_treatment", "survival_time"}),
    };
    return g;
}

}  // namespace

ParameterSchema OneSampleWu::schema() const {
    ParameterSchema s;
    s.params.push_back(real("weibull_shape", "Weibull shape (κ)",
                            "The shape of the latency survival e^(−λ t^κ), taken known from the "
                            "historical data: 1 is the exponential, above 1 a rising hazard, "
                            "below 1 a falling one.",
                            positive, 1));
    // The Weibull entry omits the cured fractions altogether, in step with design_from, which does
    // not read them there.
    if (cure_model()) add_cure_rates(s.params);
    add_arms(s.params);
    s.params.push_back(real("accrual_duration", "Accrual period (t_a)",
                            "Participants enter uniformly over it; the same time unit as the "
                            "survival times. Zero puts everyone in at once.",
                            not_negative, 3)
                           .in_own_time_unit());
    s.params.push_back(z_approx::tails_spec(
        "Wu states the one-sided test; PASS offers both, the two-sided spending alpha on both "
        "sides."));
    // The group ids "baseline" and "effect" are the keys on which to_canonical and from_canonical
    // branch.
    s.groups.push_back(baseline_group());
    s.groups.push_back(effect_group());

    // The axis id is a contract: derived_extras looks up "participants" in the sizes and
    // justification asks for the analysed and recruited counts under it.
    s.size_axes.push_back(SizeAxis::participants("participants", "Participants (the single arm)"));
    s.size_axes.push_back(schema_parts::follow_up_axis(
        "Follow-up after accrual (t_f)",
        "How long the last participant in is followed; the analysis is at t_a + t_f. Any time "
        "unit, the same as the survival times; nothing is converted. Follow-up buys events, and "
        "with a cured fraction it runs out — see the power ceiling on the assumptions table.",
        1));
    // The assurance flag must agree with the modifiers the method admits: the assurance reason
    // test compares the refusal text found in the targets with the list from admitted_modifiers,
    // in both languages.
    s.targets = schema_parts::targets(
        "A single-arm survival trial against a historical control is a test of observed against "
        "expected events; the sources give it no interval to size to.",
        /*admits_assurance=*/false);
    return s;
}

}  // namespace sorvelt::survival
