// The parameter schema of "survival-logrank-exponential": the design's
// durations, entry shape and losses, the control arm and the effect each in
// one of several variants, the route, the null variance and the sidedness;
// the two size axes and the targets.

#include <cmath>
#include <numbers>

#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival {
namespace {

using schema_parts::any_time_unit;
using schema_parts::not_negative;
using schema_parts::open_unit;
using schema_parts::positive;
using schema_parts::real;

// Adds what both arms share, together with their losses. The ids are the keys read_trial looks up,
// so renaming one here without changing it there makes that input missing.
void add_design_params(std::vector<ParamSpec>& params) {
    // The positive bound agrees with read_trial, which refuses an accrual period of zero as well
    // as a negative one.
    params.push_back(real("accrual_duration", "Accrual period (R)",
                          std::string("How long recruitment lasts.") + std::string(any_time_unit),
                          positive, 1)
                         .in_own_time_unit());
    // The bounds are left open because γ carries meaning on both sides of zero, and zero itself is
    // the uniform case, used as the default.
    params.push_back(real(
        "accrual_shape", "Entry shape (γ)",
        "0 is uniform entry over the accrual period; positive is front-loaded (faster than "
        "uniform at first), negative is lagging. PASS asks for the fraction of the accrual period "
        "by which half the subjects have entered and solves for γ; enter γ itself here.",
        Bounds{}, 0));
    // One help text serves both arms. For 10% lost by time 2 its formula gives η = −ln(0.9)/2,
    // about 0.053.
    constexpr std::string_view loss_help =
        "The constant hazard of being lost to follow-up, per unit time. From a proportion lost "
        "by time t: η = −ln(1 − p)/t. Zero for administrative censoring only.";
    // Both loss hazards default to zero, and so to equal values, which means the two conditional
    // variance forms agree until a user enters different losses. The lower bound also keeps schema
    // input clear of the simulated route's refusal of negative losses.
    params.push_back(real("loss_hazard_control", "Loss-to-follow-up hazard, control (η_C)",
                          loss_help, not_negative, 0));
    params.push_back(real("loss_hazard_treatment", "Loss-to-follow-up hazard, treatment (η_T)",
                          loss_help, not_negative, 0));
    // One τ serves both arms: the survival variants of the baseline and effect groups both list
    // this id. With the default of 1, λ = −ln S / τ reduces to −ln S.
    params.push_back(real("survival_time", "Time at which survival proportions are stated (τ)",
                          std::string("Used only when a survival proportion is entered for the "
                                      "control arm or the effect.") +
                              std::string(any_time_unit),
                          positive, 1)
                         .in_variant("baseline", "survival"));
}

// Adds each way of stating the control arm and the effect. The defaults all describe one design,
// λ_C = 0.5 and λ_T = 0.3, so a change to one of them calls for the same change in its siblings,
// or the variants would start from different trials.
void add_arm_params(std::vector<ParamSpec>& params) {
    using std::numbers::ln2;
    params.push_back(real("hazard_control", "Control hazard rate (λ_C)",
                          "The constant event rate per unit time on the control arm.", positive,
                          0.5)
                         .in_variant("baseline", "hazard"));
    // The default median of 2 ln 2, about 1.386, is the hazard default restated: ln 2 / (2 ln 2) =
    // 0.5.
    params.push_back(real("median_control", "Control median survival (M_C)",
                          "The time by which half the control arm has had the event; λ = ln 2 / M.",
                          positive, 2 * ln2)
                         .in_variant("baseline", "median"));
    // The ends of the range have no usable hazard: S = 1 gives λ = 0, which read_trial refuses,
    // and S = 0 gives no finite λ. The default exp(−0.5), about 0.607, is a hazard of 0.5 at τ =
    // 1.
    params.push_back(real("survival_control", "Control proportion surviving at τ (S_C(τ))",
                          "The proportion of the control arm event-free at the time τ above; "
                          "λ = −ln S / τ.",
                          open_unit, std::exp(-0.5), Dimension::probability)
                         .in_variant("baseline", "survival"));
    // No fixed bounds fit here. A negative value is a valid design with the higher hazard on
    // treatment, and the upper limit depends on the control hazard, so read_trial makes that check
    // once both are known.
    params.push_back(real("hazard_difference", "Hazard reduction to detect (λ_C − λ_T)",
                          "Control hazard minus treatment hazard; positive favours the treatment. "
                          "The scale the test and a margin live on (Ruda §7.2).",
                          Bounds{}, 0.2)
                         .in_variant("effect", "difference"));
    // On the difference scale a ratio becomes λ_C·(1 − HR): 0.5 × (1 − 0.6) = 0.2, the default
    // reduction. A margin of 1.3 would be 0.5 × (1 − 1.3) = −0.15, and frame_power takes the size
    // of the margin without its sign.
    params.push_back(real("hazard_ratio", "Hazard ratio to detect (λ_T / λ_C)",
                          "Treatment hazard over control hazard; below 1 favours the treatment. "
                          "Under a margin frame the margin is entered as a hazard ratio too: 1.3 "
                          "for non-inferiority, 0.8 for superiority.",
                          positive, 0.6)
                         .in_variant("effect", "hazard_ratio"));
    // The default 0.3 is the control default less the default reduction, 0.5 − 0.2.
    params.push_back(real("hazard_treatment", "Treatment hazard rate (λ_T)",
                          "The constant event rate per unit time on the treatment arm.", positive,
                          0.3)
                         .in_variant("effect", "hazard"));
    // ln 2 / 0.3 is about 2.31, the median that goes with the default treatment hazard.
    params.push_back(real("median_treatment", "Treatment median survival (M_T)",
                          "The time by which half the treatment arm has had the event.", positive,
                          ln2 / 0.3)
                         .in_variant("effect", "median"));
    // Read at the same τ as the control proportion. The default exp(−0.3) is about 0.741, which at
    // τ = 1 gives back λ_T = 0.3.
    params.push_back(real("survival_treatment", "Treatment proportion surviving at τ (S_T(τ))",
                          "The proportion of the treatment arm event-free at the time τ above.",
                          open_unit, std::exp(-0.3), Dimension::probability)
                         .in_variant("effect", "survival"));
}

// The option ids are a contract with other code: null_variance parses the variance ids, and the
// justification sentence compares route and variance ids as plain strings. A new or renamed
// variance option needs a matching branch in both.
void add_choices(std::vector<ParamSpec>& params) {
    // The equality-only limit is enforced as well as described: simulated_power refuses a margin
    // frame with an error on this parameter.
    params.push_back(params::choice(
        "route", "Route",
        "How the power is computed. The formula is Lachin and Foulkes's large-sample "
        "approximation to the log-rank test's power; the simulation draws the trial under the "
        "same assumptions as many times as the replication budget allows and runs the log-rank "
        "test on each, so the power is the test's own, with a Monte Carlo standard error beside "
        "it. The simulation tests equality only and cannot solve for the detectable effect or the "
        "follow-up.",
        {ChoiceOption::make("formula", "Formula (Lachin & Foulkes 1986)",
                            "The closed form; every target; margins with the unconditional "
                            "variance."),
         ChoiceOption::make("simulation", "Simulation of the log-rank test",
                            "The trial drawn and tested; the sample size and the power targets; "
                            "the replication budget and the seed are set in the calculation's "
                            "simulation settings.")},
        "formula"));
    // The default must suit an equality frame, since formula_power refuses both conditional forms
    // once a margin is present. The justification sentence falls back on the same id when no
    // variance is reported.
    params.push_back(params::choice(
        "variance", "Variance under the null",
        "How the standard error is computed under the null hypothesis. Lachin & Foulkes pool the "
        "two hazards and keep each arm's losses (PASS 705); Ruda's unconditional form keeps each "
        "arm's own variance (PASS 707), and is the only form that carries a margin.",
        {ChoiceOption::make("conditional_own_losses",
                            "Conditional — pooled hazard, each arm's losses (Lachin & Foulkes 4.2)",
                            "The null variance at the pooled hazard λ̄ with each arm's own loss "
                            "hazard, Lachin & Foulkes' Equation 4.2; the same as the pooled form "
                            "when the losses are equal; equality frames only."),
         ChoiceOption::make("conditional", "Conditional — pooled hazard and pooled losses",
                            "The null variance at the pooled hazard λ̄ = Q_C λ_C + Q_T λ_T and the "
                            "pooled loss hazard; equality frames only. With equal losses it is "
                            "Lachin & Foulkes' Equation 2.1."),
         ChoiceOption::make("unconditional", "Unconditional — each arm's own variance (Ruda)",
                            "Ruda's Equation 7.4; required under a margin.")},
        "conditional_own_losses"));
    params.push_back(z_approx::tails_spec(
        "Ruda's test of equality is two-sided; PASS offers both. Ignored under a margin, which is "
        "one-sided by construction."));
}

// The group id and variant ids must match the strings given to in_variant on the control-arm
// parameters, because those strings are what tie a parameter to its variant.
ParameterisationGroup baseline_group() {
    ParameterisationGroup g;
    g.id = "baseline";
    g.label = "Control arm";
    g.help =
        "The control arm's survival, as a hazard, a median, or a proportion surviving to a stated "
        "time — one number under the exponential model.";
    // The default and canonical variants coincide: the hazard is the value read_trial asks for, so
    // the default entry is already on the scale the calculation uses.
    g.default_variant = "hazard";
    g.canonical_variant = "hazard";
    g.is_outcome_scale = false;
    g.variants = {
        ParameterisationVariant::make("hazard", "Hazard rate", "The rate the formulas use.",
                                      {"hazard_control"}),
        ParameterisationVariant::make("median", "Median survival", "ln 2 over the hazard.",
                                      {"median_control"}),
        ParameterisationVariant::make("survival", "Proportion surviving at τ",
                                      "exp(−λτ); uses the survival time τ.",
                                      {"survival_control", "survival_time"}),
    };
    return g;
}

// Unlike the control arm, the effect starts on one scale and is computed on another. Users meet
// the hazard ratio first, while hazard_difference is the key read_trial reads, so the other
// variants have to be converted to a difference before power is computed.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The treatment effect as a hazard ratio, a hazard reduction, or the treatment arm's own "
        "hazard, median or survival proportion.";
    g.default_variant = "hazard_ratio";
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    // The ratio variant alone carries margin wording, because a margin entered with it is a ratio
    // too. Its symmetric equivalence limit fits frame_power, which works from a single absolute
    // margin on the hazard difference.
    g.variants = {
        ParameterisationVariant::make(
            "hazard_ratio", "Hazard ratio",
            "The quantity a protocol prints; a margin is entered on this scale too.",
            {"hazard_ratio"})
            .with_margin("Margin, as a hazard ratio (1.3 for non-inferiority — the treatment "
                         "hazard at most 1.3 times control; 0.8 for superiority; an equivalence "
                         "limit is taken symmetric on the hazard difference)"),
        ParameterisationVariant::make("difference", "Hazard reduction",
                                      "λ_C − λ_T, the canonical scale; Ruda states his margins on "
                                      "it.",
                                      {"hazard_difference"}),
        ParameterisationVariant::make(
            "hazard", "Treatment hazard rate",
            "Enter λ_T; the reduction is derived from it and the control hazard.",
            {"hazard_treatment"}),
        ParameterisationVariant::make("median", "Treatment median survival",
                                      "Enter M_T; λ_T = ln 2 / M_T.", {"median_treatment"}),
        ParameterisationVariant::make("survival", "Treatment proportion surviving at τ",
                                      "Enter S_T(τ); λ_T = −ln S_T / τ.",
                                      {"survival_treatment", "survival_time"}),
    };
    return g;
}

}  // namespace

// Assembles the schema in display order. Design parameters go in before the arms because the
// survival proportions' help refers to the time τ "above"; adding the arms first would make that
// text wrong.
ParameterSchema LogrankExponential::schema() const {
    ParameterSchema s;
    add_design_params(s.params);
    add_arm_params(s.params);
    add_choices(s.params);
    s.groups.push_back(baseline_group());
    s.groups.push_back(effect_group());

    // The two size axes use the ids that read_trial looks up in sizes rather than nums. This is
    // why follow-up is declared here while the accrual period is an ordinary parameter.
    s.size_axes.push_back(SizeAxis::participants(
        "participants_per_arm", "Participants per arm (control arm when allocation is unequal)"));
    // The ceiling in the help text arises because a longer follow-up can add no more events than
    // the arms will ever have; unbounded_standard_errors gives the standard errors at that limit.
    s.size_axes.push_back(schema_parts::follow_up_axis(
        "Follow-up after accrual (T − R)",
        "How long the last recruited subject is followed; the study ends at T = R + this. Any "
        "time unit, the same for every time and hazard in this method; nothing is converted. "
        "Follow-up buys events, and it runs out — see the power ceiling on the assumptions table.",
        2));
    s.targets = schema_parts::targets(
        "Sizing to a confidence-interval width is defined for this method, but no source on disk "
        "works an example of it, so it is not offered rather than offered unchecked.",
        /*admits_assurance=*/true);
    return s;
}

}  // namespace sorvelt::survival
