// The parameter schemas of the two matched case-control designs: the odds
// ratio, the exposure's prevalence or standard deviation, its R² on the other
// covariates, the set's composition and the sidedness; the matched sets and
// the targets.

#include "methods/epidemiology/matched_lachin/matched_lachin.hpp"
#include "methods/epidemiology/matched_targets.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::epidemiology::matched_lachin {
namespace {

// Zero itself is excluded and there is no upper limit. The third field opens the lower end and the
// fourth the upper one, as the R² bounds below show with [0, 1).
constexpr Bounds above_zero{0.0, std::nullopt, true, false};

// The id, bounds, default and typical range are common to both kinds; only the label and help
// change, because the ratio compares exposed with unexposed in one and values a unit apart in the
// other.
ParamSpec odds_ratio_spec(Kind kind) {
    const bool binary = kind == Kind::binary;
    return ParamSpec::real(
               "odds_ratio",
               binary ? "Odds ratio of exposure to detect"
                      : "Odds ratio per unit of exposure to detect",
               binary ? "The odds that a case was exposed against the odds that a control was — "
                        "exp(θ) for the exposure's coefficient θ in the conditional logistic "
                        "regression. One is no association; the search for a detectable effect "
                        "walks upward from it."
                      : "The odds ratio of the outcome for two values of the exposure one unit "
                        "apart — exp(θ) for the exposure's coefficient θ in the conditional "
                        "logistic regression. One is no association.",
               Dimension::dimensionless, above_zero)
        .with_default(ParamValue::real(2))
        .with_typical("an odds ratio below 1.2 needs thousands of sets", 1.2, 4);
}

// The second parameter of the schema, under an id that depends on the kind. Both ids are also read
// by name in the justification sentence, so they have to change together.
ParamSpec exposure_spec(Kind kind) {
    if (kind == Kind::binary) {
        // Both ends are open: at 0 or 1 the exposure does not vary, P_E(1 − P_E) is zero and a set
        // carries no information.
        return ParamSpec::real(
                   "exposure_prevalence", "Prevalence of exposure in the population (P_E)",
                   "The probability that any subject has been exposed. When nothing better is "
                   "known, the average of the prevalences among cases and among controls — or "
                   "the controls' prevalence alone when the disease is rare.",
                   Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.3));
    }
    // The unit has to be the one the odds ratio is stated in. With the default of 1 the exposure
    // is standardised and the odds ratio is per SD.
    return ParamSpec::real("sd_exposure", "Standard deviation of the exposure (σ_X)",
                           "The spread of the quantitative exposure across all subjects in the "
                           "study; the odds ratio is per one unit of it.",
                           Dimension::dimensionless, above_zero)
        .with_default(ParamValue::real(1));
}

}  // namespace

// Shared by the two counts of a set's composition. It starts from a real parameter of dimension
// count and then replaces the type.
ParamSpec count_spec(std::string_view id, std::string_view label, std::string_view help) {
    ParamSpec spec = ParamSpec::real(id, label, help, Dimension::count, Bounds{});
    // Replaces the real type, and with it the empty bounds given above, by a whole number from 1
    // to 50, both ends included.
    spec.param_type = ParamType{ParamType::Integer{Bounds{1.0, 50.0, false, false}}};
    return std::move(spec).with_default(ParamValue::integer(1));
}

ParameterSchema schema(Kind kind) {
    ParameterSchema s;
    // The test checks this order and reads the exposure at index 1 and the cases at index 3, so a
    // new parameter in between shifts both. With one case, the factor M_D·M_H/(M_D + M_H) is 0.5,
    // 0.67 and 0.83 for one, two and five controls and stays below 1, which is the reason for the
    // typical range of one to five.
    s.params = {
        odds_ratio_spec(kind),
        exposure_spec(kind),
        ParamSpec::real(
            "r_squared_covariates", "R² of the exposure on the other covariates",
            "How much of the exposure the other covariates in the conditional model explain "
            "(Lachin's adjustment: the exposure's variance is multiplied by 1 − R²). Zero when "
            "no other covariate is fitted. Lachin stresses that the adjustment is accurate only "
            "when none of those covariates has a strong effect on the outcome, which the "
            "matching should have absorbed.",
            Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0)),
        count_spec("cases_per_set", "Cases in each matched set (M_D)",
                   "How many subjects with the outcome each set holds; one for the usual M:1 "
                   "matching."),
        count_spec("controls_per_set", "Controls in each matched set (M_H)",
                   "How many matched subjects without the outcome each set holds. The "
                   "information a set contributes grows as M_D·M_H/(M_D + M_H), so beyond about "
                   "five controls a case it barely moves.")
            .with_typical("beyond five controls a case the sets barely gain", 1, 5),
        z_approx::tails_spec("Two-sided unless the direction of the association is known in "
                             "advance; one-sided looks in the direction of the odds ratio "
                             "entered."),
    };
    // The size counts sets, not people: 761 sets of one case and one control are 1522 subjects.
    s.size_axes.push_back(
        SizeAxis::participants(size_axis, "Matched sets")
            .with_help("The number of matched sets — cases with their matched controls — the "
                       "analysis conditions on. The subjects in all, N(M_D + M_H), are on the "
                       "table."));
    // The phrase is worked into the shared texts, for instance "No source on disk sizes the odds
    // ratio of a matched case-control study to a confidence-interval width", so it must read as
    // the object of such a sentence.
    s.targets = matched::tested_targets("the odds ratio of a matched case-control study");
    return s;
}

}  // namespace sorvelt::epidemiology::matched_lachin
