/*
 * Builds the parameter entries and the "fit" group that a method's schema() puts into its
 * parameter list. The two R² entries and the two targets all go through probability(), so they
 * share one open (0, 1) range and differ only in id, wording and default. The R² entries attach
 * themselves to the group by the strings "fit", "cox_snell" and "nagelkerke", which fit_group()
 * must spell the same way.
 */
#include "methods/prediction/development_schema.hpp"

namespace sorvelt::prediction::development {
namespace {

// Both ends are excluded: 0 and 1 themselves are refused, 0.001 and 0.999 are allowed.
const Bounds open_unit{0.0, 1.0, true, true};

}  // namespace

// Counts model terms, not variables: a four-level factor plus one linear predictor is 3 + 1 = 4.
// There is no upper bound here.
ParamSpec predictor_parameters() {
    return ParamSpec::integer("predictor_parameters", "Candidate predictor parameters (p)",
                              "Every β term the model might estimate — a categorical predictor "
                              "with k levels is k − 1, a spline or interaction as many as its "
                              "terms — for every predictor considered, not only those kept.",
                              Dimension::count, Bounds{1.0, std::nullopt, false, false})
        .with_default(ParamValue::integer(20));
}

ParamSpec probability(std::string_view id, std::string_view label, std::string_view help,
                      double fallback) {
    return ParamSpec::real(id, label, help, Dimension::probability, open_unit)
        .with_default(ParamValue::real(fallback));
}

ParamSpec cox_snell(std::string_view help, double fallback) {
    return probability("r_squared", "Anticipated Cox–Snell R² (adjusted)", help, fallback)
        .in_variant("fit", "cox_snell");
}

// Has its own id because both R² entries sit in one schema; a method's conversion reads this one
// and writes "r_squared".
ParamSpec nagelkerke(std::string_view help, double fallback) {
    return probability("r_squared_nagelkerke", "Anticipated Nagelkerke R² (adjusted)", help,
                       fallback)
        .in_variant("fit", "nagelkerke");
}

ParamSpec shrinkage_target() {
    return probability("shrinkage_target", "Shrinkage factor to hold, S",
                       "The expected shrinkage of the predictor effects on new data; 0.9 is 10% "
                       "shrinkage, Riley's recommendation.",
                       0.9);
}

ParamSpec optimism_target() {
    ParamSpec spec = probability("optimism_target", "Optimism in Nagelkerke's R² to allow, δ",
                                 "The largest difference between the apparent and the adjusted "
                                 "Nagelkerke R²; 0.05 is Riley's recommendation.",
                                 0.05);
    spec.advanced = true;
    return spec;
}

// Cox–Snell is canonical, so a Nagelkerke entry is converted before the formulas see it. The ids
// listed per variant must match those of cox_snell() and nagelkerke().
ParameterisationGroup fit_group(std::string_view nagelkerke_help) {
    ParameterisationGroup fit;
    fit.id = "fit";
    fit.label = "Anticipated model fit";
    fit.help = "The model's expected proportion of variation explained, on either R² scale.";
    fit.default_variant = "cox_snell";
    fit.canonical_variant = "cox_snell";
    fit.is_outcome_scale = false;
    fit.variants = {
        ParameterisationVariant::make("cox_snell", "Cox–Snell R²", "The scale the formulas use.",
                                      {"r_squared"}),
        ParameterisationVariant::make("nagelkerke", "Nagelkerke R²", nagelkerke_help,
                                      {"r_squared_nagelkerke"}),
    };
    return fit;
}

}  // namespace sorvelt::prediction::development
