// The parameter schema of "prediction-development-continuous": the candidate
// parameters, the anticipated adjusted R², the outcome's mean and SD,
// Riley's shrinkage and optimism targets, the two multiplicative margins
// and the index target; no parameterisation group, the one size axis and
// the precision-only targets.

#include "methods/prediction/criteria.hpp"
#include "methods/prediction/development_continuous/development_continuous.hpp"
#include "methods/prediction/development_schema.hpp"

namespace sorvelt::prediction {
namespace {

// Declares the method's inputs with their labels, help texts, defaults and bounds, then adds the
// size axis and the inference targets. Some specs come from shared helpers and have a help text or
// a flag replaced afterwards; the outcome's mean and SD and the two margins go through one local
// builder that sets a lower bound, no upper bound, a default and the advanced flag. The order of
// the list is part of the contract, as a unit test compares the ids in sequence.
ParamSpec above(double low, std::string_view id, std::string_view label, std::string_view help,
                double fallback, bool advanced) {
    ParamSpec spec = ParamSpec::real(id, label, help, Dimension::dimensionless,
                                     Bounds{low, std::nullopt, true, false})
                         .with_default(ParamValue::real(fallback));
    spec.advanced = advanced;
    return spec;
}

}  // namespace

// α has no entry in the list although the computation reads it: the reader falls back to 0.05 when
// it is absent, which a unit test checks.
ParameterSchema DevelopmentContinuous::schema() const {
    using development::probability;
    ParamSpec p = development::predictor_parameters();
    // Replaces just the help text and keeps the rest of the shared spec. By this rule a
    // categorical predictor with 4 levels counts as 3 parameters.
    p.help =
        "Every β term the model might estimate: a continuous predictor is one, a categorical "
        "predictor with k levels is k − 1, a spline or interaction as many as its terms — for "
        "every predictor considered, not only those kept.";
    ParamSpec shrinkage = development::shrinkage_target();
    shrinkage.help =
        "The expected shrinkage of the predictor effects on new data; 0.9 is 10% "
        "shrinkage, Riley's recommendation; 0.95 roughly doubles the sample.";
    ParamSpec optimism = probability("optimism_target", "Optimism in the apparent R² to allow, δ",
                                     "The largest difference between the apparent and the "
                                     "adjusted R²; 0.05 is Riley's recommendation.",
                                     0.05);
    // Set after construction, since the call above passes no such flag. The shrinkage target stays
    // among the basic inputs.
    optimism.advanced = true;

    ParameterSchema s;
    // A unit test fixes both this sequence and which entries are advanced, so a new, moved or
    // reflagged parameter needs that test changed too. The local specs are moved from here and
    // must not be read afterwards.
    s.params = {
        std::move(p),
        probability("r_squared", "Anticipated adjusted R²",
                    "The proportion of the outcome's variance the model is expected to explain "
                    "in new data — the adjusted R² of an existing model, or a conservative lower "
                    "bound. Lower values need more participants.",
                    0.5),
        above(0, "mean_outcome", "Anticipated mean outcome",
              "The mean of the outcome in the target population, on a scale where it is "
              "positive — the model's intercept when predictors are centred.",
              100, false),
        above(0, "sd_outcome", "Anticipated SD of the outcome",
              "The standard deviation of the outcome in the target population (the null "
              "model's); the residual SD is √(1 − R²) times it.",
              15, false),
        std::move(shrinkage),
        std::move(optimism),
        above(1, "sd_mmoe", "Residual SD's multiplicative margin of error",
              "How far the 95% interval for the residual standard deviation may reach, as a "
              "factor: 1.1 is within 10%, Riley's recommendation (234 + p participants); 1.2 "
              "within 20% (70 + p).",
              1.1, true),
        above(1, "intercept_mmoe", "Mean prediction's multiplicative margin of error",
              "How far the 95% interval for the mean predicted outcome may reach above the mean, "
              "as a factor; 1.1 is within 10%.",
              1.1, true),
        criteria::index_target_spec(),
    };
    // The sentence looks up the analysed and recruited sizes by this same constant, so the axis
    // and the text cannot drift apart.
    s.size_axes.push_back(
        SizeAxis::participants(size_axis, "Participants in the development dataset"));
    s.targets = criteria::targets("development sample for a prediction model");
    return s;
}

}  // namespace sorvelt::prediction
