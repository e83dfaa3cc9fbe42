// The parameter schema of "survival-logrank-stratified": the strata with
// each one's share and control survival at τ, the accrual, the effect as a
// hazard ratio, its log reduction or the first stratum's treatment
// survival, the test and the sidedness; the participants and the follow-up
// as size axes, and the targets.

#include <cmath>

#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/logrank_stratified/logrank_stratified.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival {
namespace {

using schema_parts::open_unit;
using schema_parts::positive;
using schema_parts::real;

// Both vectors name "strata" as the parameter that sets their length, so its id must stay the same
// in all three places. A count of 1 is admitted and gives the unstratified test.
void add_strata(std::vector<ParamSpec>& params) {
    params.push_back(
        ParamSpec::integer("strata", "Number of strata",
                           "How many centres, or levels of the stratification factor, the "
                           "analysis will stratify by. One stratum is Schoenfeld's unstratified "
                           "test.",
                           Dimension::count, Bounds{1.0, 64.0, false, false})
            .with_default(ParamValue::integer(2))
            .with_typical("more than about ten strata rarely helps", 2, 10));
    // Only the ratios between the weights matter: 2, 1 and 4, 2 describe the same trial. Each must
    // be positive, since the method refuses a share of 0 instead of dropping the stratum.
    params.push_back(ParamSpec::vector(
        "stratum_share", "Relative share of the participants in each stratum",
        "How the participants are expected to divide between the strata, as relative weights: "
        "1, 1 is two equal strata and 2, 1 puts two thirds in the first. They are normalised, "
        "so they need not sum to anything.",
        Dimension::dimensionless, positive, "strata", "Stratum {i}", 1.0));
    // Both ends are excluded because the hazard is −ln S / τ: S = 0 would make it infinite and S =
    // 1 would make it zero. At τ = 1, S = 0.5 gives a hazard of 0.693.
    ParamSpec survivals = ParamSpec::vector(
        "stratum_survival_control", "Control proportion event-free at time τ, in each stratum",
        "The control arm's survival probability in each stratum at the time stated below, in "
        "stratum order. Survival is taken exponential within each stratum, so this fixes the "
        "stratum's control hazard as −ln S / τ; the treatment arm's hazard is the hazard ratio "
        "times it in every stratum.",
        Dimension::probability, open_unit, "strata", "Stratum {i}", std::nullopt);
    // This fill stands in for the single default that the shares have. Its first value, 0.3, is
    // also the base of the default treatment survival in add_effect, so the two must change
    // together. It has to be set before the spec is moved into params.
    survivals.param_type.if_vector()->fill = VectorFill::linear(0.3, 0.7);
    params.push_back(std::move(survivals));
    params.push_back(real("survival_time",
                          "Time at which the stratum survival probabilities are stated (τ)",
                          "Any time unit, the same for the accrual and the follow-up; nothing is "
                          "converted. Palta and Amini take the accrual period as the unit.",
                          positive, 1.0));
    // Unlike the follow-up, which may be 0, the accrual must be positive; the method refuses 0.
    params.push_back(real("accrual_duration", "Accrual period (R)",
                          "How long recruitment lasts, with uniform entry, in the same time unit "
                          "as τ and the follow-up.",
                          positive, 2.0)
                         .in_own_time_unit());
}

// Three spellings of one effect, each tied by in_variant to a variant id that effect_group must
// also list. Their defaults agree, so changing one means changing all three: a hazard ratio of
// 0.7, a log reduction of −ln 0.7 = 0.357, and a stratum 1 treatment survival of 0.3^0.7 = 0.430.
void add_effect(std::vector<ParamSpec>& params) {
    params.push_back(real("hazard_ratio", "Hazard ratio to detect (λ_T / λ_C)",
                          "Treatment hazard over control hazard, the same in every stratum; below "
                          "1 favours the treatment. Palta and Amini and Bernstein and Lagakos "
                          "write its reciprocal, Δ = λ_C / λ_T.",
                          positive, 0.7)
                         .in_variant("effect", "hazard_ratio"));
    // No bounds, because the sign carries meaning: zero is no effect and a negative value a
    // treatment that raises the hazard. The other two spellings are converted to this one.
    params.push_back(real("log_hazard_reduction", "Log hazard reduction, ln(λ_C / λ_T) = −ln HR",
                          "Positive favours the treatment; the scale the tests live on.", Bounds{},
                          -std::log(0.7))
                         .in_variant("effect", "log_reduction"));
    // The default follows from S_T = S_C^HR with the control default of 0.3 in stratum 1 and a
    // hazard ratio of 0.7. This spelling needs the control list as well, and has no value without
    // it.
    params.push_back(real("survival_treatment_stratum_1",
                          "Treatment proportion event-free at time τ, in stratum 1",
                          "Beside the control arm's survival in stratum 1 from the list above: "
                          "HR = ln S_T / ln S_C. Palta and Amini's own spelling — a treatment "
                          "expected to raise 4-year survival from 0.10 to 0.30 in the first "
                          "stratum.",
                          open_unit, std::pow(0.3, 0.7), Dimension::probability)
                         .in_variant("effect", "survival_treatment_stratum_1"));
}

// The option ids are compared as plain strings elsewhere: the sentence looks for "exponential" to
// pick its wording and source, and the method refuses an id it does not know. Renaming one here
// means renaming it there.
void add_choices(std::vector<ParamSpec>& params) {
    params.push_back(params::choice(
        "test", "Test statistic",
        "The stratified log-rank test is the analysis a stratified trial almost always runs, and "
        "Palta and Amini's formula is Schoenfeld's with the events summed over strata. Bernstein "
        "and Lagakos's test estimates the log hazard ratio in each stratum from exponential "
        "maximum likelihood and combines the strata with inverse-variance weights; it asks for a "
        "few participants fewer at the same hazard ratio, and the two agree as the hazard ratio "
        "approaches one.",
        {ChoiceOption::make("logrank", "Stratified log-rank (Palta & Amini 1985)",
                            "Schoenfeld's formula generalised to strata: Equation 2."),
         ChoiceOption::make("exponential", "Stratified exponential test (Bernstein & Lagakos 1978)",
                            "Inverse-variance-weighted exponential log hazard ratios.")},
        "logrank"));
    params.push_back(z_approx::tails_spec(
        "Both papers state the one-sided test; a protocol usually declares the two-sided one, "
        "which spends alpha on both sides and keeps the far tail."));
}

// Ties the three effect parameters together so that one of them is entered at a time. The variant
// ids must match those given to in_variant in add_effect.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The treatment effect as a hazard ratio, its log reduction, or the treatment arm's "
        "survival in the first stratum beside the control's.";
    // The default and the canonical variant differ on purpose of use: a user starts from the
    // hazard ratio, while the power and the sentence read log_hazard_reduction. An entry of 0.7
    // therefore reaches them as 0.357.
    g.default_variant = "hazard_ratio";
    g.canonical_variant = "log_reduction";
    g.is_outcome_scale = false;
    g.variants = {
        schema_parts::hazard_ratio_variant(),
        schema_parts::log_reduction_variant(),
        ParameterisationVariant::make("survival_treatment_stratum_1",
                                      "Treatment survival in stratum 1",
                                      "HR = ln S_T / ln S_C in the first stratum; the same ratio "
                                      "then holds in every stratum.",
                                      {"survival_treatment_stratum_1"}),
    };
    return g;
}

// A target marked false carries the reason shown for it. The catalogue test expects exactly sample
// size, power and duration to be available, in that order, so a change of flag or order shows up
// there.
std::vector<TargetAvailability> targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "Each stratum's treatment-arm event probability is derived from the hazard ratio, so a "
         "hazard ratio solved at fixed event probabilities would contradict its own table. Enter "
         "the hazard ratio and solve for the size, the follow-up or the power."},
        {InferenceTarget::precision, false,
         "A confidence interval for a stratified hazard ratio is the Cox model's interval, which "
         "is a regression design (module M7) rather than this test."},
        {InferenceTarget::assurance, false, std::string(schema_parts::assurance_reason)},
        {InferenceTarget::duration, true, std::nullopt},
    };
}

}  // namespace

// The group refers to parameters by id, so its ids must be among those that add_effect has put in
// params.
ParameterSchema LogrankStratified::schema() const {
    ParameterSchema s;
    add_strata(s.params);
    add_effect(s.params);
    add_choices(s.params);
    s.groups.push_back(effect_group());
    // A two-arm trial: two participants at least.
    s.size_axes.push_back(
        SizeAxis::participants("participants_total",
                               "Participants in total, across all strata and both arms")
            .at_least(2));
    // The follow-up is a size axis and not a parameter, which is what lets the duration target
    // solve for it. As F grows, every event probability tends to 1 and the power levels off at a
    // ceiling set by the participants, so a power target above that ceiling has no follow-up that
    // reaches it.
    s.size_axes.push_back(schema_parts::follow_up_axis(
        "Follow-up after accrual (F)",
        "How long the last recruited participant is followed; the study ends at R + F. Any time "
        "unit, the same as τ and the accrual; nothing is converted. Follow-up buys events, and "
        "it runs out — see the power ceiling on the assumptions table.",
        1.0));
    s.targets = targets();
    return s;
}

}  // namespace sorvelt::survival
