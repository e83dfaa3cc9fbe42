// The parameter schema of "regression-multiple-r2": the R² under the
// alternative or Vuvez's f² (the canonical effect), and the number of
// predictors; the one size axis and the targets.

#include "methods/regression/multiple_r2/count_param.hpp"
#include "methods/regression/multiple_r2/multiple_r2.hpp"
#include "methods/regression/targets.hpp"
#include "methods/shared/dimensionless_param.hpp"

namespace sorvelt::regression {

// The ids declared here are the same strings that power, the conversions and the derived rows look
// up, so renaming one means changing them all.
ParameterSchema MultipleR2::schema() const {
    // Built outside the list because its advanced flag is set as a separate step before it is
    // moved in. It has no default, so only the R² form starts filled in.
    ParamSpec f_squared =
        ParamSpec::real("f_squared", "Vuvez's f²",
                        "R²/(1 − R²): explained over unexplained variance, the canonical effect. "
                        "Vuvez's small, medium and large are 0.02, 0.15 and 0.35.",
                        Dimension::dimensionless, dimensionless::above_zero)
            .in_variant("effect", "f_squared");
    f_squared.advanced = true;

    ParameterSchema s;
    // The two effect parameters belong to variants of one group and stand for each other; the
    // predictor count belongs to none and applies with either.
    s.params = {
        dimensionless::real_param("r_squared", "R² of the outcome on the predictors",
                                  "The proportion of the outcome's variance the predictors "
                                  "explain, under the alternative. Vuvez's small, medium and "
                                  "large are 0.02, 0.13 and 0.26.",
                                  0.13, Bounds{0.0, 1.0, true, true})
            .in_variant("effect", "r_squared"),
        std::move(f_squared),
        multiple_r2::count_param("predictors", "Number of predictors (m)",
                                 "The predictors in the model: the numerator degrees of freedom. "
                                 "A factor with k levels counts k − 1.",
                                 5),
    };

    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help = "The variance explained, as R² or as Vuvez's f².";
    effect.variants = {
        ParameterisationVariant::make("r_squared", "R²", "The clinical quantity.", {"r_squared"}),
        ParameterisationVariant::make("f_squared", "Vuvez's f²", "R²/(1 − R²).", {"f_squared"}),
    };
    // Users start from R², while the calculations run on f². The default R² of 0.13 corresponds to
    // f² = 0.13 / 0.87, about 0.149.
    effect.default_variant = "r_squared";
    effect.canonical_variant = "f_squared";
    // Both forms are ratios of variances and carry no unit of the outcome.
    effect.is_outcome_scale = false;
    s.groups.push_back(std::move(effect));

    // The residual variance needs m + 2 observations: three at least, with one predictor.
    s.size_axes.push_back(
        SizeAxis::participants(multiple_r2::size_axis, "Observations").at_least(3));
    // The phrase is put into the text of the targets' reasons, so it has to read as a noun with
    // its article.
    s.targets = coefficient_targets("a squared multiple correlation");
    return s;
}

}  // namespace sorvelt::regression
