// The parameter schema of "regression-linear-coefficient": the coefficient,
// the predictor's and the residual spreads, the predictor's R² on the other
// covariates, the number of predictors and the sidedness; the one size axis
// and the targets. No parameterisation groups.

#include "methods/regression/linear_coefficient/linear_coefficient.hpp"
#include "methods/regression/multiple_r2/count_param.hpp"
#include "methods/regression/targets.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression {

ParameterSchema LinearCoefficient::schema() const {
    ParameterSchema s;
    s.params = {
        ParamSpec::real("coefficient", "Coefficient to detect (β₁)",
                        "The change in the outcome per unit of the predictor of interest, the "
                        "other covariates held constant.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.5)),
        dimensionless::real_param("sd_x", "Standard deviation of the predictor (σ_x1)",
                                  "The spread of the predictor of interest.", 1),
        dimensionless::real_param("sd_residual",
                                  "Residual standard deviation of the full model (σ)",
                                  "The spread of the outcome about the fitted model with every "
                                  "predictor in it.",
                                  1),
        dimensionless::real_param("r_squared_covariates",
                                  "R² of the predictor on the other covariates",
                                  "How much of the predictor of interest the other covariates "
                                  "explain; the variance of its coefficient is inflated by 1/(1 − "
                                  "R²). Zero when it is uncorrelated with them.",
                                  0, Bounds{0.0, 1.0, false, true}),
        multiple_r2::count_param("total_predictors", "Predictors in the model in all (m)",
                                 "The predictor of interest and every covariate; the residual has "
                                 "N − m − 1 degrees of freedom.",
                                 2),
        z_approx::tails_spec("Two-sided unless the coefficient's sign is known in advance; "
                             "one-sided looks in the direction of β₁."),
    };
    // The residual variance needs m + 2 observations: three at least, with one predictor.
    s.size_axes.push_back(
        SizeAxis::participants(linear_coefficient::size_axis, "Observations").at_least(3));
    s.targets = coefficient_targets("a regression coefficient");
    return s;
}

}  // namespace sorvelt::regression
