// The parameter schema of "regression-multiple-r2-random": the alternative
// and reference R², their difference (the canonical effect), the number of
// predictors and the sidedness; the one size axis and the targets.

#include "methods/regression/multiple_r2/count_param.hpp"
#include "methods/regression/multiple_r2_random/multiple_r2_random.hpp"
#include "methods/regression/targets.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"

namespace sorvelt::regression {
namespace {

// The two false flags leave both ends closed: 0 and the maximum itself, 0.999, are accepted. The
// entered R² and the reference share this range.
constexpr Bounds r_squared_range{0.0, multiple_r2_random::max_r_squared, false, false};

}  // namespace

// The order of the parameters is part of the contract, since the tests read them by index. The
// bounds here look at one value at a time; rules that join two, such as n ≥ m + 2 or a reference
// plus difference within range, are checked when the power is computed.
ParameterSchema MultipleR2Random::schema() const {
    // Both ends are open, as two R² values in [0, 0.999] can never lie a full 1 apart. There is no
    // default value: the group below starts on the R² variant.
    ParamSpec difference =
        ParamSpec::real("r_squared_difference", "Difference from the reference (ρ₁² − ρ₀²)",
                        "The canonical effect, which the detectable-effect target solves.",
                        Dimension::dimensionless, Bounds{-1.0, 1.0, true, true})
            .in_variant("effect", "difference");
    // Marks the difference as the one advanced parameter of the schema.
    difference.advanced = true;

    ParameterSchema s;
    // The reference stays outside the effect group, because both variants need it: it turns ρ₁²
    // into a difference and back again.
    s.params = {
        dimensionless::real_param("r_squared", "Population R² under the alternative (ρ₁²)",
                                  "The proportion of the outcome's variance the predictors "
                                  "explain in the population. Vuvez's small, medium and large are "
                                  "0.02, 0.13 and 0.26.",
                                  0.13, r_squared_range)
            .in_variant("effect", "r_squared"),
        dimensionless::real_param("r_squared_null", "Reference R² under the null (ρ₀²)",
                                  "Zero for the usual test of any relationship; a value to beat "
                                  "otherwise (Shieh and Kung's H₀: ρ² ≤ 0.3).",
                                  0, r_squared_range),
        std::move(difference),
        multiple_r2::count_param("predictors", "Number of predictors (m)",
                                 "The predictors sampled with the outcome.", 5),
        params::choice(
            "tails", "Sidedness",
            "An R² can only exceed a reference of zero, and a study asking to beat a threshold "
            "looks one way, so the test is one-sided by default; two-sided splits alpha between "
            "the tails of the R² distribution under the reference.",
            {ChoiceOption::make("one_sided", "One-sided", "In the direction of ρ₁² − ρ₀²."),
             ChoiceOption::make("two_sided", "Two-sided", "Alpha split between the tails.")},
            "one_sided"),
    };

    // The default variant is what a user first sees, the canonical one is what the power reads.
    // With the defaults, 0.13 against a reference of 0 becomes a difference of 0.13.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help = "The population R², or its distance from the reference.";
    effect.variants = {
        ParameterisationVariant::make("r_squared", "Population R²", "The clinical quantity.",
                                      {"r_squared"}),
        ParameterisationVariant::make("difference", "Difference",
                                      "ρ₁² − ρ₀², the canonical effect.", {"r_squared_difference"}),
    };
    effect.default_variant = "r_squared";
    effect.canonical_variant = "difference";
    effect.is_outcome_scale = false;
    // The group is moved from here, so it must be complete by this point.
    s.groups.push_back(std::move(effect));

    // The residual variance needs m + 2 observations: three at least, with one predictor.
    s.size_axes.push_back(
        SizeAxis::participants(multiple_r2_random::size_axis, "Observations").at_least(3));
    // The phrase is placed in the middle of the target texts, as in "A confidence-interval width
    // for a population squared multiple correlation is not sized here", so it has to read on from
    // other words.
    s.targets = coefficient_targets("a population squared multiple correlation");
    return s;
}

}  // namespace sorvelt::regression
