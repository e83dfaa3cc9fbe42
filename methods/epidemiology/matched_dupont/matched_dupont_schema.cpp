// The parameter schema of "epi-matched-case-control-dupont": the conditional
// odds ratio, the controls' exposure, the within-set correlation, the
// controls a case and the sidedness; the cases and the targets.

#include "methods/epidemiology/matched_dupont/matched_dupont.hpp"
#include "methods/epidemiology/matched_lachin/matched_lachin.hpp"
#include "methods/epidemiology/matched_targets.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::epidemiology {

// The identifiers given here are the strings by which the power, the derived rows and the examples
// reach the values, so a renamed parameter must be renamed in all of them.
ParameterSchema MatchedCaseControlDupont::schema() const {
    ParameterSchema s;
    // The two flags in each Bounds exclude its lower and upper end, and they mirror the checks
    // made by the power: above 0 for the odds ratio, strictly between 0 and 1 for the exposure,
    // and −1 admitted but 1 excluded for the correlation. Bounds cover one parameter at a time, so
    // an impossible mix of exposure, odds ratio and correlation is found only when the power is
    // computed. The defaults for these three, 2, 0.3 and 0.2, match a published row: 180 cases
    // with one control at 80% power.
    s.params = {
        ParamSpec::real("odds_ratio", "Odds ratio to detect (ψ)",
                        "The odds ratio of the outcome for exposed against unexposed subjects "
                        "with the same values of the matching variables — the *conditional* odds "
                        "ratio, which for a matched pair is the ratio of the two discordant "
                        "probabilities p₁₀/p₀₁ and is what the conditional analysis estimates. It "
                        "is not the marginal (p₁/q₁)/(p₀/q₀) of the sampled cases and controls, "
                        "which is a little closer to one. One is no association.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(2))
            .with_typical("an odds ratio below 1.2 needs thousands of cases", 1.2, 4),
        ParamSpec::real("exposure_control", "Probability that a sampled control was exposed (p₀)",
                        "The exposure probability among the matched controls, not in the general "
                        "population: the controls are matched to the cases, so they are not a "
                        "random sample. When the matching variables have little to do with the "
                        "exposure, the population's baseline exposure serves.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.3)),
        ParamSpec::real("correlation", "Correlation of exposure within a matched set (φ)",
                        "How alike a case's and its matched control's exposures are, as a "
                        "correlation of the two indicators; the matching induces it. Dupont "
                        "suggests 0.2 when nothing is known rather than zero. A previous matched "
                        "2×2 table gives it as √(χ²/N). Bounded by the requirement that every "
                        "combination of exposures stay possible.",
                        Dimension::dimensionless, Bounds{-1.0, 1.0, false, true})
            .with_default(ParamValue::real(0.2))
            .with_typical("a correlation above 0.5 is unusual", 0, 0.5),
        matched_lachin::count_spec("controls_per_case", "Controls matched to each case (M)",
                                   "How many controls each case is matched to. The number of "
                                   "cases required falls steeply to about four or five controls "
                                   "a case and barely after that.")
            .with_typical("beyond five controls a case the cases barely fall", 1, 5),
        z_approx::tails_spec("Two-sided, as Dupont's formula and PASS's chapter are; one-sided "
                             "looks in the direction of the odds ratio entered."),
    };
    // The axis counts cases alone, because the power formula takes the number of matched sets. Its
    // name comes from the shared constant that need_size and the derived rows look up. At 180
    // cases with one control each, the study has 360 subjects.
    s.size_axes.push_back(
        SizeAxis::participants(matched_dupont::size_axis, "Cases")
            .with_help("The number of cases, each with its M matched controls; the subjects in "
                       "all, N(1 + M), are on the table."));
    // The published examples solve for the power as well as for the sample size, so both targets
    // have to remain available to this method.
    s.targets = matched::tested_targets("the odds ratio of a matched case-control study");
    return s;
}

}  // namespace sorvelt::epidemiology
