// The parameter schema of "regression-multiple-r2-increase": the reduced and
// full models' R², the R² with further covariates (Vuvez's case 2), Vuvez's
// f² (the canonical effect), the tested and the total predictors; the one
// size axis and the targets.

#include "methods/regression/multiple_r2/count_param.hpp"
#include "methods/regression/multiple_r2_increase/multiple_r2_increase.hpp"
#include "methods/regression/targets.hpp"
#include "methods/shared/dimensionless_param.hpp"

namespace sorvelt::regression {
namespace {

// At least 0 and below 1.
constexpr Bounds r_squared_range{0.0, 1.0, false, true};

}  // namespace

ParameterSchema MultipleR2Increase::schema() const {
    // The upper bound is open because f² divides by one minus this value. That it is also at least
    // the full model's R² involves two fields, so a range cannot express it and to_canonical
    // checks it.
    ParamSpec all = ParamSpec::real(
        "r_squared_all", "R² with the further covariates (A, B and C)",
        "Vuvez's case 2: further predictors are in the model and reduce the error but are not "
        "tested. Leave empty when there are none.",
        Dimension::dimensionless, r_squared_range);
    // Absence carries meaning: to_canonical and from_canonical read a missing value as case 1. A
    // default of 0 would not be equivalent, as it would lie below a positive full R² and be
    // refused.
    all.required = false;
    all.advanced = true;
    // Tied to the variant that to_canonical passes through unchanged, so the name must stay the
    // same as the key read there and in power.
    ParamSpec f_squared =
        ParamSpec::real("f_squared", "Vuvez's f²",
                        "(R²_AB − R²_A)/(1 − R²_error): the increase over the unexplained "
                        "variance, the canonical effect.",
                        Dimension::dimensionless, dimensionless::above_zero)
            .in_variant("effect", "f_squared");
    f_squared.advanced = true;

    // The defaults form a consistent case 1: 0.25 rising to 0.30 gives f² 0.0714286, with 4 tested
    // of 9 predictors. all and f_squared are moved into the list, so later changes to them must
    // come before this point.
    ParameterSchema s;
    s.params = {
        dimensionless::real_param("r_squared_reduced", "R² of the reduced model (set A)",
                                  "The variance the predictors already in the model explain "
                                  "before set B is added.",
                                  0.25, r_squared_range),
        dimensionless::real_param("r_squared_full", "R² of the full model (A and B)",
                                  "The variance explained once the tested predictors are added; "
                                  "must not be below the reduced model's.",
                                  0.3, r_squared_range)
            .in_variant("effect", "r_squared_full"),
        std::move(all),
        std::move(f_squared),
        multiple_r2::count_param("tested_predictors", "Predictors tested (q, set B)",
                                 "The numerator degrees of freedom.", 4),
        multiple_r2::count_param("total_predictors", "Predictors in the model in all (m)",
                                 "Sets A and B — and C in case 2 — together; the residual has "
                                 "N − m − 1 degrees of freedom.",
                                 9),
    };

    // The group and variant ids are the strings that to_canonical and from_canonical compare
    // against. Renaming one here alone would make conversions end as unknown.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help = "The full model's R², or Vuvez's f² for the increase.";
    effect.variants = {
        ParameterisationVariant::make("r_squared_full", "R² of the full model",
                                      "The clinical quantity.", {"r_squared_full"}),
        ParameterisationVariant::make("f_squared", "Vuvez's f²", "The canonical effect.",
                                      {"f_squared"}),
    };
    effect.default_variant = "r_squared_full";
    // Names the form in which power reads the effect; the default variant is the other one, so
    // input left on it goes through to_canonical first.
    effect.canonical_variant = "f_squared";
    effect.is_outcome_scale = false;
    s.groups.push_back(std::move(effect));

    // The residual variance needs m + 2 observations: three at least, with one predictor.
    s.size_axes.push_back(
        SizeAxis::participants(multiple_r2_increase::size_axis, "Observations").at_least(3));
    // The floor of three set on the axis is the least for one predictor and does not follow m.
    // With 9 predictors 11 are needed, and power tests that against the entered count.
    s.targets = coefficient_targets("an increase in R²");
    return s;
}

}  // namespace sorvelt::regression
