// The parameter schema of "prediction-validation-continuous": the R² on
// validation and the outcome's SD, the three standard errors to hold, the
// calibration slope, the optional R² of the two calibration models, the
// residual variances' margin and the index target; no parameterisation
// group, the one size axis and the precision-only targets.

#include "methods/prediction/criteria.hpp"
#include "methods/prediction/development_schema.hpp"
#include "methods/prediction/validation_continuous/validation_continuous.hpp"

namespace sorvelt::prediction {
namespace {

// A real input with an excluded lower bound, no upper bound and a default. The low value repeats
// the limit design_from enforces, 0 for the positive inputs and 1 for the margin, so the two must
// change together.
ParamSpec above(double low, std::string_view id, std::string_view label, std::string_view help,
                double fallback) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless,
                           Bounds{low, std::nullopt, true, false})
        .with_default(ParamValue::real(fallback));
}

// Takes the spec by value and returns the marked copy, so it can wrap another helper's result in
// the list below.
ParamSpec advanced(ParamSpec spec) {
    spec.advanced = true;
    return spec;
}

// A calibration model's R², blank for the R² on validation.
ParamSpec blank_is_r_squared(std::string_view id, std::string_view label, std::string_view help) {
    // The bounds exclude both 0 and 1, matching the range check in design_from.
    ParamSpec spec =
        ParamSpec::real(id, label, help, Dimension::probability, Bounds{0.0, 1.0, true, true});
    // Optional and without a default on purpose: a default would fill the blank with a fixed
    // number, and the fallback to whatever R² the user entered would never take effect.
    spec.required = false;
    spec.advanced = true;
    return spec;
}

}  // namespace

// The ids are the link to the rest of the method: design_from, the examples and the sentence look
// values up by these strings, so renaming one here means renaming it there too.
ParameterSchema ValidationContinuous::schema() const {
    ParameterSchema s;
    // With these defaults and an alpha of 0.05 the criteria need 769 for R², 32 for the
    // calibration-in-the-large, 386 for the slope and 235 for the variances, so R² binds and the
    // study needs 769.
    s.params = {
        development::probability(
            "r_squared", "Anticipated R² on validation",
            "The proportion of the outcome's variance the model's predictions will explain in "
            "the validation population — the adjusted R² of the development study is the "
            "starting point; Archer et al. also try 0.1 below it.",
            0.5),
        above(0, "sd_outcome", "Anticipated SD of the outcome",
              "The standard deviation of the observed outcome in the validation population; its "
              "square is Archer's var(Y).",
              20),
        above(0, "r_squared_se_target", "Standard error to hold for R²",
              "0.0255 targets a 95% interval about 0.1 wide.", 0.0255),
        above(0, "citl_se_target", "Standard error to hold for the calibration-in-the-large",
              "In the outcome's units; context-specific — 2.5 mmHg for blood pressure, 0.02 on "
              "the log scale of a body mass.",
              2.5),
        above(0, "slope_se_target", "Standard error to hold for the calibration slope",
              "0.051 targets a 95% interval about 0.2 wide (0.9 to 1.1 at a slope of 1).", 0.051),
        advanced(above(0, "calibration_slope", "Anticipated calibration slope",
                       "1 is good calibration and the conservative choice; a slope below 1 "
                       "lowers the sample.",
                       1)),
        blank_is_r_squared("r_squared_citl",
                           "R² of the calibration-in-the-large model (blank: the R² above)",
                           "Equal to the R² on validation when the calibration-in-the-large is "
                           "zero; a lower value is the cautious choice."),
        blank_is_r_squared("r_squared_calibration",
                           "R² of the calibration model (blank: the R² above)",
                           "Equal to the R² on validation under good calibration."),
        advanced(above(1, "variance_mmoe", "Residual variances' multiplicative margin of error",
                       "How far the 95% interval for the calibration model's residual variance "
                       "may reach, as a factor; 1.1 is within 10%, 235 participants.",
                       1.1)),
        criteria::index_target_spec(),
    };
    // The sentence reads the analysed and recruited counts back under this same size_axis.
    s.size_axes.push_back(
        SizeAxis::participants(size_axis, "Participants in the validation dataset"));
    s.targets = criteria::targets("validation sample for a prediction model");
    return s;
}

}  // namespace sorvelt::prediction
