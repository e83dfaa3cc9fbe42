// The parameter schema of "agreement-deming-regression": the intercept and the
// slope (or its departure from one) under the alternative, the measuring
// range, the measurement imprecision as a CV or an SD, and the test the size
// rests on; the specimens axis and the targets.

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/deming/deming.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"

namespace sorvelt::correlation {
namespace {

using dimensionless::real_param;

// No limit on either side, so the intercept and both ends of the range may be zero or negative as
// far as the schema goes. Whether the ends are in order and their midpoint is positive depends on
// two values together, which one parameter's bounds cannot express; the power refuses such ranges
// itself.
constexpr Bounds anywhere{std::nullopt, std::nullopt, false, false};

// Takes its texts and variants by value and moves them into the group, so temporaries passed by
// the caller are not copied again. The default and the canonical variant are separate arguments
// because they may differ: the effect group defaults to "slope", while the power reads
// "slope_difference".
ParameterisationGroup group(std::string id, std::string label, std::string help,
                            std::string default_variant, std::string canonical_variant,
                            bool outcome_scale, std::vector<ParameterisationVariant> variants) {
    ParameterisationGroup g;
    g.id = std::move(id);
    g.label = std::move(label);
    g.help = std::move(help);
    g.default_variant = std::move(default_variant);
    g.canonical_variant = std::move(canonical_variant);
    g.is_outcome_scale = outcome_scale;
    g.variants = std::move(variants);
    return g;
}

// Fills the schema in one pass: parameters, groups, size axis, targets. The ids written here are
// the keys the power, the conversions and the sentence look values up by, so renaming one means
// changing those as well.
ParameterSchema build_schema() {
    ParameterSchema s;
    // Built ahead of the list because its advanced flag is set afterwards. The lower bound of −1
    // is excluded, which keeps the slope above zero: a slope of 0.5 is a departure of −0.5 and is
    // admitted, a slope of 0 would be −1 and is not. No default is given; the default effect comes
    // from the slope, where 1.03 means 0.03.
    ParamSpec slope_difference =
        ParamSpec::real("slope_difference", "Slope's departure from one (B − 1)",
                        "The canonical effect, which the detectable-effect target solves.",
                        Dimension::dimensionless, Bounds{-1.0, std::nullopt, true, false})
            .in_variant("effect", "slope_difference");
    slope_difference.advanced = true;
    // The order matters to the tests, which index this list by position. The range belongs to no
    // variant because both ways of entering the variation need it: at the defaults the midpoint is
    // 4.5, so a CV of 0.02 is an SD of 0.09.
    s.params = {
        real_param("intercept", "Intercept (A)",
                   "The intercept of the new method on the existing one under the alternative — a "
                   "constant systematic difference; zero under the null.",
                   0.2, anywhere),
        real_param("slope", "Slope (B)",
                   "The slope of the new method on the existing one under the alternative — a "
                   "proportional systematic difference; one under the null.",
                   1.03)
            .in_variant("effect", "slope"),
        std::move(slope_difference),
        real_param("x_min", "Smallest measurement (X min)",
                   "The lower end of the range of specimens measured by the existing method; "
                   "Linnet spreads the specimens uniformly across the range.",
                   3, anywhere),
        real_param("x_max", "Largest measurement (X max)", "The upper end of the range.", 6,
                   anywhere),
        real_param("measurement_cv", "Measurement coefficient of variation (CV)",
                   "σ_X divided by the range's midpoint: the analytical imprecision of a single "
                   "measurement, assumed equal for both methods.",
                   0.02)
            .in_variant("variation", "cv"),
        ParamSpec::real("measurement_sd", "Measurement standard deviation (σ)",
                        "The standard deviation of a single measurement; CV times the range's "
                        "midpoint.",
                        Dimension::dimensionless, dimensionless::above_zero)
            .in_variant("variation", "sd"),
        params::choice("based_on", "Size based on",
                       "Both: the size at which the weaker of the two tests reaches the target "
                       "power (PASS's default). Slope or intercept alone otherwise.",
                       {ChoiceOption::make("both", "Both tests", "The smaller power counts."),
                        ChoiceOption::make("slope", "Slope only", "B = 1."),
                        ChoiceOption::make("intercept", "Intercept only", "A = 0.")},
                       "both"),
    };
    // Variant ids must match those given to in_variant above and those the conversions accept,
    // since an unknown one is an error there. The flag after the canonical variant marks the
    // outcome scale, set for the effect and not for the variation.
    s.groups = {
        group(
            "effect", "Effect size", "The slope, or its departure from one.", "slope",
            "slope_difference", true,
            {ParameterisationVariant::make("slope", "Slope", "The clinical quantity.", {"slope"}),
             ParameterisationVariant::make("slope_difference", "Departure from one",
                                           "B − 1, the canonical effect.", {"slope_difference"})}),
        group("variation", "Measurement variation",
              "The imprecision of a single measurement, as a coefficient of variation or a "
              "standard deviation.",
              "cv", "cv", false,
              {ParameterisationVariant::make("cv", "Coefficient of variation", "σ_X/x_m.",
                                             {"measurement_cv"}),
               ParameterisationVariant::make("sd", "Standard deviation", "σ_X.",
                                             {"measurement_sd"})}),
    };
    // The tests have N − 2 degrees of freedom: four specimens at least.
    s.size_axes.push_back(
        SizeAxis::participants(deming::size_axis, "Specimens (each measured twice by each method)")
            .at_least(4));
    // The text becomes the reason shown on the unavailable interval-width target.
    s.targets = schema_parts::targets(
        "Linnet sizes the two tests, not an interval; PASS offers no width target for Deming "
        "regression, and none is built.");
    return s;
}

}  // namespace

ParameterSchema Deming::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    // Returned by value from a const static, so a caller may change its schema without touching
    // the shared one. The language initialises such a static once even when several threads make
    // the first call together.
    return built;
}

}  // namespace sorvelt::correlation
