#include "methods/regression/one_covariate.hpp"

#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::regression::one_covariate {

ParamSpec covariate_spec(std::string_view help, std::string_view normal_help,
                         std::string_view binary_help, std::string_view default_option) {
    return params::choice(
        "covariate", "Covariate", help,
        {ChoiceOption::make("continuous_normal", "Continuous (standard normal)", normal_help),
         ChoiceOption::make("binary", "Binary", binary_help)},
        default_option);
}

ParamSpec prevalence_spec(std::string_view label) {
    return probability_params::rate(
               "binary_prevalence", label,
               "For a binary covariate, the share of subjects in the exposed group. Ignored for a "
               "continuous covariate.")
        .with_default(ParamValue::real(0.5));
}

ParamSpec r_squared_spec(std::string_view help) {
    return ParamSpec::real("r_squared_covariates", "R² of the covariate on the other covariates",
                           help, Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
        .with_default(ParamValue::real(0));
}

std::optional<bool> binary(std::string_view option) {
    if (option == "binary") return true;
    if (option == "continuous_normal") return false;
    return std::nullopt;
}

bool admissible_r_squared(double r2) {
    return r2 >= 0 && r2 < 1;
}

}  // namespace sorvelt::regression::one_covariate
