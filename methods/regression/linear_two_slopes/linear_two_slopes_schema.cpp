// The parameter schema of "regression-linear-two-slopes": group 1's slope,
// group 2's slope or the difference, the two predictor spreads, the common
// residual spread and the sidedness; group 1's size axis and the targets.
// The allocation ratio comes with the allocation modifier.

#include "methods/regression/linear_two_slopes/linear_two_slopes.hpp"
#include "methods/regression/targets.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {
namespace {

// Slopes and their difference may be negative, zero or positive, as in the published examples, so
// they get default bounds, unlike the spreads, which power() requires to be positive.
ParamSpec unbounded(std::string_view id, std::string_view label, std::string_view help) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless, Bounds{});
}

}  // namespace

// The parameter, group and variant ids written here are the same strings that power(),
// to_canonical() and from_canonical() look up. Renaming one means changing it in those methods and
// in the fixtures too.
ParameterSchema LinearTwoSlopes::schema() const {
    ParamSpec difference =
        unbounded("slope_difference", "Difference between the slopes (b₂ − b₁)",
                  "The canonical effect, which the detectable-effect target solves.")
            .in_variant("effect", "slope_difference");
    // Set on a named object because it is a plain field, not part of the chained calls; it has to
    // happen before the spec is moved into the list below.
    difference.advanced = true;

    ParameterSchema s;
    // slope_1 belongs to no variant because both need it: to derive the difference from slope_2,
    // or to recover group 2's slope from a difference. The defaults of 0 and 0.5 give a canonical
    // difference of 0.5.
    s.params = {
        unbounded("slope_1", "Slope in group 1 (b₁)",
                  "The change in the outcome per unit of the predictor in the first group, whose "
                  "size is the axis.")
            .with_default(ParamValue::real(0)),
        unbounded("slope_2", "Slope in group 2 (b₂)", "The slope in the second group.")
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "slope_2"),
        std::move(difference),
        dimensionless::real_param("sd_x_1", "Predictor SD in group 1 (σ_x1)",
                                  "The spread of the predictor in group 1.", 1),
        dimensionless::real_param("sd_x_2", "Predictor SD in group 2 (σ_x2)",
                                  "The spread of the predictor in group 2.", 1),
        dimensionless::real_param("sd_residual", "Common residual SD (σ)",
                                  "The spread of the outcome about its line, pooled over the two "
                                  "groups: √((n₁σ²_r1 + n₂σ²_r2)/(n₁ + n₂)).",
                                  1),
        z_approx::tails_spec("Two-sided unless the direction of the difference is known in "
                             "advance; one-sided looks in the direction of b₂ − b₁."),
    };

    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help = "Group 2's slope, or its difference from group 1's.";
    // Each variant names just the parameter it swaps in, and these match the in_variant() calls
    // above.
    effect.variants = {
        ParameterisationVariant::make("slope_2", "Slope in group 2", "The clinical quantity.",
                                      {"slope_2"}),
        ParameterisationVariant::make("slope_difference", "Difference",
                                      "b₂ − b₁, the canonical effect.", {"slope_difference"}),
    };
    // The default and canonical variants differ on purpose: a user starts from group 2's slope,
    // while power() reads the difference, so the default route runs through to_canonical().
    effect.default_variant = "slope_2";
    effect.canonical_variant = "slope_difference";
    effect.is_outcome_scale = true;
    s.groups.push_back(std::move(effect));

    // This floor covers group 1 alone, and power() still checks the total. At 3 a group there are
    // 2 degrees of freedom, but 3 in group 1 with a ratio of 0.5 makes 4.5 in all and is refused
    // there.
    s.size_axes.push_back(
        // The test has n₁ + n₂ − 4 degrees of freedom: three per group at least.
        SizeAxis::participants(linear_two_slopes::size_axis,
                               "Observations in group 1 (group 2 is the allocation ratio times "
                               "this)")
            .at_least(3));
    s.targets = coefficient_targets("a difference of slopes");
    return s;
}

}  // namespace sorvelt::regression
