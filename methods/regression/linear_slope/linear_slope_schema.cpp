// The parameter schema of "regression-linear-slope": the slope or its
// departure from the null, the null slope, the predictor's spread, the
// outcome's residual or total spread and the sidedness; the one size axis
// and the targets.

#include "methods/regression/linear_slope/linear_slope.hpp"
#include "methods/regression/targets.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {
namespace {

// A slope parameter takes the default Bounds, because a slope, its null and their difference may
// each be negative or zero; the spreads are the ones that must be positive.
ParamSpec unbounded(std::string_view id, std::string_view label, std::string_view help) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless, Bounds{});
}

}  // namespace

// The ids given here are the keys that the conversions, the power and the sentence look up, so
// renaming one means changing its readers too. Both spellings of the effect and both spreads of
// the outcome are declared side by side, each tied to its variant, and the groups below say which
// spelling is canonical.
ParameterSchema LinearSlope::schema() const {
    ParamSpec difference =
        unbounded("slope_difference", "Slope's departure from the null (b₁ − b₀)",
                  "The canonical effect, which the detectable-effect target solves.")
            .in_variant("effect", "slope_difference");
    // Marked after the chain, since this is a plain member. It is the one advanced parameter, and
    // it has no default.
    difference.advanced = true;
    // No default is given. The bound here covers σ_y alone; that it exceeds |b₁|σ_x depends on
    // other inputs, so the conversion to the residual spread checks it.
    ParamSpec sd_y =
        ParamSpec::real("sd_y", "Total standard deviation of the outcome (σ_y)",
                        "The outcome's overall spread; the residual spread is √(σ_y² − b₁²σ_x²), "
                        "so σ_y must exceed |b₁|σ_x.",
                        Dimension::dimensionless, dimensionless::above_zero)
            .in_variant("variation", "total");

    ParameterSchema s;
    // The order is part of what the tests pin: they compare the ids as a sequence and then read
    // defaults by position.
    s.params = {
        unbounded("slope", "Slope to detect (b₁)",
                  "The change in the outcome per unit of the predictor that the study should "
                  "detect.")
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "slope"),
        unbounded("slope_null", "Slope under the null (b₀)",
                  "Zero for the usual test of any relationship; another value to test against a "
                  "known or required slope.")
            .with_default(ParamValue::real(0)),
        std::move(difference),
        dimensionless::real_param("sd_x", "Standard deviation of the predictor (σ_x)",
                                  "The spread of the predictor's values in the study — wider is "
                                  "more powerful.",
                                  1),
        dimensionless::real_param("sd_residual", "Residual standard deviation (σ)",
                                  "The spread of the outcome about the regression line.", 1)
            .in_variant("variation", "residual"),
        std::move(sd_y),
        z_approx::tails_spec("Two-sided unless the direction of the slope is known in advance; "
                             "one-sided looks in the direction of b₁ − b₀."),
    };

    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help = "The slope, or its departure from the null.";
    effect.variants = {
        ParameterisationVariant::make("slope", "Slope", "The clinical quantity.", {"slope"}),
        ParameterisationVariant::make("slope_difference", "Departure from the null",
                                      "b₁ − b₀, the canonical effect.", {"slope_difference"}),
    };
    // The form starts from the slope while the power is computed from the departure, so the
    // default spelling passes through a conversion: a slope of 0.5 against a null of 0.2 becomes
    // 0.3.
    effect.default_variant = "slope";
    effect.canonical_variant = "slope_difference";
    effect.is_outcome_scale = true;

    ParameterisationGroup variation;
    variation.id = "variation";
    variation.label = "Outcome variation";
    variation.help = "The outcome's spread about the line, or its total spread.";
    variation.variants = {
        ParameterisationVariant::make("residual", "Residual SD", "σ, about the line.",
                                      {"sd_residual"}),
        ParameterisationVariant::make("total", "Total SD of Y", "σ_y; Dupont and Plummer's input.",
                                      {"sd_y"}),
    };
    // The residual spread is both default and canonical, since the noncentrality divides by it. A
    // total spread is converted first: σ_y = 5 with b₁ = 1.5 and σ_x = 2 gives √(25 − 9) = 4.
    variation.default_variant = "residual";
    variation.canonical_variant = "residual";
    variation.is_outcome_scale = false;
    // The effect comes first and the variation second, the positions at which the tests read them.
    // Both locals are moved from here and must not be used below.
    s.groups = {std::move(effect), std::move(variation)};

    // The test has N − 2 degrees of freedom: three observations at least.
    s.size_axes.push_back(
        SizeAxis::participants(linear_slope::size_axis, "Observations").at_least(3));
    // The phrase is worked into the targets' texts, such as the reason why a confidence-interval
    // width is not sized, so it has to read well in mid-sentence.
    s.targets = coefficient_targets("a regression slope");
    return s;
}

}  // namespace sorvelt::regression
