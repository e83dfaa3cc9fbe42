// The parameter schema of "reliability-icc": the reference and the
// anticipated ICC (or their difference), the observations per subject, the
// ANOVA model, the sidedness, the precision rule and its assurance; the
// subjects axis and the targets.

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/icc/icc.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"

namespace sorvelt::correlation {
namespace {

using dimensionless::real_param;

// Zero is allowed and one is not. F(ρ) = 1 + Kρ/(1 − ρ) equals 1 at ρ = 0 but divides by zero at ρ
// = 1. Both coefficients share this range.
constexpr Bounds icc_range{0.0, 1.0, false, true};

// The lower bounds set here keep the F law's degrees of freedom positive. At the smallest design,
// K = 2 and three subjects, N − 1 is 2 and the two-way residual has (2 − 1)(3 − 1) = 2, whereas K
// = 1 would leave the residual none. The difference and the assurance are built ahead of the list
// because each has a field set after its chained calls.
ParameterSchema build_schema() {
    // Two coefficients in [0, 1) differ by strictly less than 1 either way, hence the open bounds.
    // They are necessary but not sufficient: a reference of 0.5 with a difference of 0.6 passes
    // here, yet ρ₁ would be 1.1, which the check on the sum in icc::read has to refuse.
    ParamSpec difference =
        ParamSpec::real("difference", "Difference from the reference (ρ₁ − ρ₀)",
                        "The canonical effect, which the detectable-effect target solves.",
                        Dimension::dimensionless, Bounds{-1.0, 1.0, true, true})
            .in_variant("effect", "difference");
    difference.advanced = true;
    // Both ends are excluded, so neither an impossible nor a certain assurance can be requested.
    // The default 0.8 is repeated as the fallback in the justification sentence
    // (icc_sentence.cpp), so a change here must be made there too.
    ParamSpec assurance = real_param(
        "assurance_probability", "Assurance probability (1 − γ)",
        "Under the assured-width rule, the probability that the realised half-width is no more "
        "than the target; Zou tabulates 0.8 and 0.9. Ignored otherwise.",
        0.8, Bounds{0.0, 1.0, true, true})
                              .used_only_when("precision_rule", {"assured_width"});
    assurance.advanced = true;
    ParameterSchema s;
    // The defaults describe a complete design: 0.7 against 0.5 is a difference of 0.2, and with K
    // = 2 the ratio F(ρ) is 1 + 1.4/0.3 ≈ 5.67 against 1 + 1/0.5 = 3. The option names are plain
    // strings compared literally elsewhere, and their defaults are repeated as fallbacks in the
    // sentence and in the rules for absent choices, so renaming an option or changing a default
    // means updating those places together.
    s.params = {
        real_param("icc_null", "Reference ICC (ρ₀)",
                   "The coefficient the study must show it exceeds: Landis and Koch's bands put "
                   "0.6 at the foot of 'substantial' and 0.8 at 'almost perfect'. It does not "
                   "enter the interval.",
                   0.5, icc_range),
        real_param("icc", "Anticipated ICC (ρ₁)",
                   "The intraclass correlation the study should detect, or, under the precision "
                   "target, the value the interval is planned around.",
                   0.7, icc_range)
            .in_variant("effect", "icc"),
        std::move(difference),
        ParamSpec::integer("observations_per_subject", "Observations per subject (K)",
                           "Raters, instruments or repeats measuring each subject. Beyond about "
                           "five the gain in precision per extra observation is small; the trade "
                           "against subjects is the design question Walter et al. address.",
                           Dimension::count, Bounds{2.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(2)),
        params::choice(
            "anova_model", "ANOVA model",
            "One-way: each subject is rated by its own random set of raters (raters nested in "
            "subjects). Two-way: the same raters judge every subject, random or mixed; the "
            "residual loses one degree of freedom per observation.",
            {ChoiceOption::make("one_way", "One-way random effects",
                                "PASS 810's test and PASS 817's first model."),
             ChoiceOption::make("two_way", "Two-way (random or mixed)",
                                "Shrout and Fleiss's ICC(2) and ICC(3); Virevi's table.")},
            "one_way"),
        params::choice(
            "tails", "Sidedness",
            "A reliability study asks whether the coefficient is at least the reference, so the "
            "test is one-sided (Walter et al.; PASS offers only that form). Two-sided splits "
            "alpha between the tails.",
            {ChoiceOption::make("one_sided", "One-sided",
                                "Alpha in one tail, in the direction of ρ₁ − ρ₀."),
             ChoiceOption::make("two_sided", "Two-sided", "Alpha split between the tails.")},
            "one_sided"),
        params::choice(
            "precision_rule", "Precision rule",
            "Expected width: the exact-F interval's width at the planning coefficient (Shrout "
            "and Fleiss; Virevi). Assured width: the Wald interval's half-width falls below the "
            "target with the assurance probability (Zou 2012).",
            {ChoiceOption::make("expected_width", "Expected width (exact F)", "PASS 817."),
             ChoiceOption::make("assured_width", "Assured width (Zou)", "PASS 829.")},
            "expected_width"),
        std::move(assurance),
    };
    // The variant names "icc" and "difference" must match the ones given to in_variant on the two
    // parameters above, and the published examples select "icc" by the same name. Each variant
    // lists the single parameter it takes.
    s.groups.push_back(schema_parts::effect_group(
        "The coefficient to detect, or its distance from the reference.",
        ParameterisationVariant::make("icc", "Anticipated ICC", "The clinical quantity.", {"icc"}),
        ParameterisationVariant::make("difference", "Difference from the reference",
                                      "ρ₁ − ρ₀, the canonical effect.", {"difference"})));
    // The F test's degrees of freedom: three subjects at least.
    s.size_axes.push_back(SizeAxis::participants(icc::size_axis, "Subjects").at_least(3));
    s.targets = schema_parts::targets(std::nullopt);
    return s;
}

}  // namespace

// The static is initialised on the first call, and the language makes concurrent first calls wait
// for that one initialisation. Since it is const and returned by value, a caller may alter its
// copy without affecting later requests.
ParameterSchema Icc::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::correlation
