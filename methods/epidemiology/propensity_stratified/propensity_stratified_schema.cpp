// The parameter schema of "epi-propensity-stratified": the number of
// propensity strata, each stratum's share of the patients, its allocation to
// control and its control response rate, the common odds ratio, the weights
// and the sidedness; the patients in all and the targets.

#include "methods/epidemiology/matched_targets.hpp"
#include "methods/epidemiology/propensity_stratified/propensity_stratified.hpp"
#include "methods/epidemiology/survey_strata.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::epidemiology {

// Declares the inputs under the names that power() and derived_extras() look up as strings, so a
// parameter renamed here has to be renamed there as well.
ParameterSchema PropensityStratified::schema() const {
    // The unit interval with both ends left out, the range strata() enforces again on control
    // shares and control rates.
    const Bounds open_unit{0.0, 1.0, true, true};
    ParamSpec strata = ParamSpec::real("strata", "Number of propensity strata (J)",
                                       "How many propensity-score classes the analysis compares "
                                       "within; five quintiles is the usual choice.",
                                       Dimension::count, Bounds{1.0, 64.0, false, false});
    // The parameter is built as a real number and then retyped as an integer. The bounds 1 to 64
    // are written in both places and have to be changed together.
    strata.param_type = ParamType{ParamType::Integer{Bounds{1.0, 64.0, false, false}}};
    ParameterSchema s;
    // The shares default to 1 in every stratum, which strata() turns into equal parts: five ones
    // become 0.2 each. The two weight keys are the exact strings strata() compares, so a further
    // option needs a branch there or it will be refused. The odds ratio has no upper bound but
    // must lie above zero, as in strata(). The local count parameter is moved into the list and
    // must not be read afterwards.
    s.params = {
        std::move(strata)
            .with_default(ParamValue::integer(5))
            .with_typical("five quintiles is the usual choice", 3, 10),
        survey::stratum_list("stratum_fraction", "Share of the patients in each stratum",
                             "How the patients are expected to divide between the propensity "
                             "classes, as relative weights; they are normalised, so five equal "
                             "entries are five equal strata. Yue suggests equal classes when "
                             "nothing is known.",
                             Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false},
                             VectorFill::constant(1)),
        survey::stratum_list("control_fraction", "Share of each stratum on control",
                             "The fraction of each stratum's patients who receive the control "
                             "treatment — the allocation the propensity score describes, which "
                             "differs from stratum to stratum in a nonrandomised study. A study "
                             "balanced on its covariates has the same share everywhere.",
                             Dimension::probability, open_unit, VectorFill::linear(0.4, 0.6)),
        survey::stratum_list("p_control", "Response probability on control in each stratum",
                             "The probability of the outcome for a control patient in each "
                             "propensity class; the treatment's probability follows from the "
                             "common odds ratio.",
                             Dimension::probability, open_unit, VectorFill::linear(0.5, 0.9)),
        ParamSpec::real("odds_ratio", "Odds ratio to detect (φ), common to the strata",
                        "The odds of the outcome on the new treatment against the odds on "
                        "control, taken the same in every stratum — no interaction of treatment "
                        "with the propensity score. One is no effect; the search for a "
                        "detectable effect walks upward from it.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(2))
            .with_typical("an odds ratio below 1.2 needs thousands of patients", 1.2, 4),
        params::choice(
            "weights", "Weights across the strata",
            "How the strata's contributions are weighted in the test statistic. The "
            "Mantel–Haenszel weights are Ruda's default and his worked example; Gart's weights "
            "give Nam's (1998) test.",
            {ChoiceOption::make("mantel_haenszel", "Mantel–Haenszel (equal weights)",
                                "Every stratum weighted alike: the ordinary MH test."),
             ChoiceOption::make("gart", "Gart's weights",
                                "Each stratum weighted by 1 − b₁p₁ − b₂p₂, its expected "
                                "non-response.")},
            "mantel_haenszel"),
        z_approx::tails_spec("Two-sided, as Ruda's formula is; one-sided looks in the direction "
                             "of the odds ratio entered."),
    };
    // The axis uses the constant that power() reads the size by and that the published size
    // fixtures compare, which keeps the three in step. Its minimum of 2 matches the refusal in
    // power(); if one moves, the other should too.
    s.size_axes.push_back(
        // A two-arm comparison: two patients at least.
        SizeAxis::participants(propensity_stratified::size_axis, "Patients in all")
            .at_least(2)
            .with_help("The total across both treatments and every stratum; each stratum's "
                       "share and its split between the treatments are the fractions entered."));
    // The phrase completes the reason given for the withheld precision target: "No source on disk
    // sizes a propensity-stratified odds ratio to a confidence-interval width".
    s.targets = matched::tested_targets("a propensity-stratified odds ratio");
    return s;
}

}  // namespace sorvelt::epidemiology
