// The parameter schema of "survival-cure-logrank": the control latency
// survival as a hazard or a median, its Weibull shape, the two cured
// fractions, the latency effect as a hazard ratio or its log reduction, the
// accrual and its entry pattern, the route and the sidedness; the two size
// axes and the targets.

#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/cure_logrank/cure_logrank.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival {
namespace {

using schema_parts::below_one;
using schema_parts::group;
using schema_parts::not_negative;
using schema_parts::positive;
using schema_parts::real;

// Every id pushed here is a key other code looks up: design_from reads the hazard, the shape, the
// two cured fractions and the log reduction, and schema() lists the rest inside its variants. An
// id renamed in one place only leaves a value that is entered but not found. The two in_variant
// calls on "baseline" mark alternatives, as do the two on "effect"; parameters without one are
// asked for whichever variant is chosen.
void add_survival(std::vector<ParamSpec>& p) {
    p.push_back(real("hazard_control", "Control latency hazard (λ₀)",
                     "The hazard of those not cured in the control arm — the scale in "
                     "e^(−λ t^κ), the rate itself when κ = 1. Their example: a mean survival of "
                     "two years for the uncured, λ₀ = 0.5.",
                     positive, 0.5)
                    .in_variant("baseline", "hazard"));
    // The default is 2·ln 2, the exponential median at the hazard default: ln 2 / 1.3863 = 0.5.
    // Both baseline variants therefore open on the same control arm, but only while the shape
    // default stays 1; with κ = 2 the same median would give 0.36. Change the three defaults
    // together.
    p.push_back(real("median_control", "Control median survival time of the uncured",
                     "λ₀ = ln 2 / M₀^κ.", positive, 1.3862943611198906)
                    .in_variant("baseline", "median"));
    // Kept outside the baseline variants because both need it: the median is turned into a hazard
    // through κ, and a hazard is a rate per unit of t^κ. The simulated route refuses a shape other
    // than 1.
    p.push_back(real("weibull_shape", "Weibull shape (κ) of the latency survival",
                     "The shape of the survival of those not cured, e^(−λ t^κ): 1 is the "
                     "exponential of Vazu, Vodir & Lu's examples.",
                     positive, 1.0));
    // The bound leaves out 1 because the logit divides by 1 − π. The two fractions also depend on
    // each other in a way these bounds cannot express: design_from refuses a zero in one arm with
    // a positive fraction in the other.
    p.push_back(real("cure_rate_control", "Control cured fraction (π₀)",
                     "The long-term survivors' share of the control arm; zero in both arms is the "
                     "standard proportional hazards model.",
                     below_one, 0.1, Dimension::probability));
    p.push_back(real("cure_rate_treatment", "Treatment cured fraction (π₁)",
                     "The cured share the treatment is expected to reach; the model's log odds "
                     "ratio γ₀ = logit π₁ − logit π₀ follows. Equal to the control's when only "
                     "the latency survival improves.",
                     below_one, 0.2, Dimension::probability));
    p.push_back(real("hazard_ratio", "Latency hazard ratio to detect (λ₁ / λ₀)",
                     "The treatment's hazard over the control's among those not cured; below 1 "
                     "favours the treatment; 1 when only the cured fraction differs.",
                     positive, 0.6666666666666666)
                    .in_variant("effect", "hazard_ratio"));
    // Left unbounded, since a negative value is a valid harm: −0.2 means a hazard ratio of e^0.2 ≈
    // 1.22. The default is ln 1.5, the same effect as the default ratio of 2/3.
    p.push_back(real("log_hazard_reduction", "Log hazard reduction of the latency, −ln HR = −β₀",
                     "Positive favours the treatment.", Bounds{}, 0.40546510810816444)
                    .in_variant("effect", "log_reduction"));
}

void add_design(std::vector<ParamSpec>& p) {
    // Zero is allowed here, but the study then needs a positive follow-up, which the power checks
    // once the sizes are known.
    p.push_back(real("accrual_duration", "Accrual period (τ_a)",
                     "Participants enter over it, at the shape below; the same time unit as the "
                     "hazards. Zero puts everyone in at once.",
                     not_negative, 3.0)
                    .in_own_time_unit());
    // The option ids must match those shape_from_id accepts, and the default must match the
    // "uniform" fallback in design_from and entry_clause, so that an absent choice and the default
    // describe the same trial.
    p.push_back(params::choice(
        "accrual_shape", "Entry over the accrual period",
        "Vazu, Vodir & Lu's three patterns (their Table I): uniform, increasing (entry density "
        "rising linearly, 2t/τ_a²) as a trial gains momentum, or decreasing (2(τ_a − t)/τ_a²) as "
        "a rare population is used up.",
        {ChoiceOption::make("uniform", "Uniform", "A constant entry rate."),
         ChoiceOption::make("increasing", "Increasing", "Entry picking up over the period."),
         ChoiceOption::make("decreasing", "Decreasing", "Entry tailing off over the period.")},
        "uniform"));
    // design_from refuses a route other than these two ids, and falls back to "formula" when none
    // is given.
    p.push_back(params::choice(
        "route", "Route",
        "Vazu, Vodir & Lu's formula, or the same mixture-cure trial drawn and analysed by the "
        "log-rank test as many times as the replication budget allows, with the power's Monte "
        "Carlo standard error beside it. The simulation solves for the sample size and the power "
        "only, and draws exponential latency times.",
        {ChoiceOption::make("formula", "Formula (Vazu, Vodir & Lu 2012)",
                            "The integrals; every target."),
         ChoiceOption::make("simulation", "Simulation of the log-rank test",
                            "The trial drawn and tested; the replication budget and the seed are "
                            "set in the calculation's simulation settings.")},
        "formula"));
    p.push_back(z_approx::tails_spec(
        "Vazu, Vodir & Lu test two-sided; the one-sided form spends alpha on the anticipated "
        "tail."));
}

}  // namespace

ParameterSchema CureLogrank::schema() const {
    ParameterSchema s;
    add_survival(s.params);
    add_design(s.params);
    // Whichever variant is entered, the calculation reads hazard_control: to_canonical passes a
    // hazard through and turns a median into ln 2 / M₀^κ. The variant ids here are the strings it
    // compares against.
    s.groups.push_back(group(
        "baseline", "Control latency survival",
        "The survival of those who are not cured, in the control arm.", "hazard", "hazard",
        {ParameterisationVariant::make("hazard", "Hazard (Weibull scale)", "λ₀ directly.",
                                       {"hazard_control"}),
         ParameterisationVariant::make("median", "Median survival", "ln 2 / M₀^κ.",
                                       {"median_control"})}));
    // The calculation reads log_hazard_reduction, so a ratio of 0.8 reaches the design as 0.223.
    // The cured fractions stay outside this group and do not change with the variant.
    s.groups.push_back(group(
        "effect", "Effect on the latency survival",
        "The treatment's effect on those not cured, as a hazard ratio or its log reduction; the "
        "effect on the cured fraction is the two fractions above.",
        "hazard_ratio", "log_reduction",
        {schema_parts::hazard_ratio_variant(), schema_parts::log_reduction_variant()}));
    // A two-arm trial: two participants at least.
    s.size_axes.push_back(
        SizeAxis::participants("participants_total", "Participants (both arms)").at_least(2));
    // Power need not keep rising along this axis. At the defaults with 221 participants it peaks
    // near a follow-up of 4.1 and then falls towards the ceiling, so a search on it cannot assume
    // a monotone curve.
    s.size_axes.push_back(schema_parts::follow_up_axis(
        "Follow-up after accrual (τ_f)",
        "How long the last participant in is followed; the study closes at τ_a + τ_f. Any time "
        "unit, the same as the hazards; nothing is converted. Follow-up buys events among the "
        "uncured only — see the power ceiling on the assumptions table.",
        4.0));
    // These targets are not narrowed by route. Asking the simulated route for a duration or a
    // detectable effect is refused when the request is computed, as an unsupported target.
    s.targets = schema_parts::targets(
        "The log-rank test under the cure model is sized to a power; the source gives it no "
        "interval to size to.",
        false);
    return s;
}

}  // namespace sorvelt::survival
