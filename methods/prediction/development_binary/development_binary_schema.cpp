// The parameter schema of "prediction-development-binary": the candidate
// parameters, the outcome proportion, the anticipated R² on either scale,
// Riley's shrinkage and optimism targets, the margin of the outcome
// proportion, van Smeden's mean absolute error and the index target; the one
// size axis and the precision-only targets.

#include "methods/prediction/criteria.hpp"
#include "methods/prediction/development_binary/development_binary.hpp"
#include "methods/prediction/development_schema.hpp"

namespace sorvelt::prediction {

// Parameters are listed in the order the tests expect. There is no alpha among them; design_from
// falls back on 0.05 when the values carry none, which agrees with the 95% interval in the
// margin's help text.
ParameterSchema DevelopmentBinary::schema() const {
    using development::probability;
    // The margin and the mean absolute error are built ahead of the list because their `advanced`
    // flag has to be set on the finished spec. Both are moved into the list afterwards and must
    // not be read again.
    ParamSpec margin = probability(
        "margin_target", "Margin of error of the outcome proportion to allow",
        "Half the width of the 95% interval for the overall outcome proportion — the model's "
        "intercept; 0.05 is Riley's recommendation (385 participants at a proportion of 0.5).",
        0.05);
    margin.advanced = true;
    ParamSpec mape = probability("mape_target", "Mean absolute prediction error to allow",
                                 "Van Smeden's average absolute difference between predicted and "
                                 "true probabilities, for up to 30 candidate parameters; 0.05 is "
                                 "the BMJ's recommendation.",
                                 0.05);
    mape.advanced = true;

    ParameterSchema s;
    // The defaults must form a design that design_from accepts: the R² of 0.1 is below the ceiling
    // of 0.632 at the default proportion of 0.2.
    s.params = {
        development::predictor_parameters(),
        probability("outcome_proportion", "Anticipated outcome proportion (φ)",
                    "The proportion with the outcome in the target population; it sets the "
                    "ceiling of the Cox–Snell R² (0.75 at 0.5, 0.33 at 0.05, 0.11 at 0.01) and "
                    "turns participants into events.",
                    0.2),
        development::cox_snell(
            "The model's expected Cox–Snell R² in new data — an existing model's adjusted value, "
            "a fraction of the ceiling (15% of 0.33 is 0.05), or a conservative lower bound; "
            "Riley's figure 4 gives the ways of arriving at it.",
            0.1),
        development::nagelkerke("The Cox–Snell R² over its ceiling: the proportion of the "
                                "explainable variation the model explains. Converted by the "
                                "ceiling at the outcome proportion entered.",
                                0.15),
        development::shrinkage_target(),
        development::optimism_target(),
        std::move(margin),
        std::move(mape),
        criteria::index_target_spec(),
    };
    // The group joins the two R² parameters as alternative entries; its id "fit" and its variants
    // must match the names to_canonical and from_canonical test for.
    s.groups = {development::fit_group("Scaled to the ceiling at this outcome proportion.")};
    s.size_axes.push_back(
        SizeAxis::participants(size_axis, "Participants in the development dataset"));
    // The same English words that what() renders for the refusal of power, so the two reasons
    // agree.
    s.targets = criteria::targets("development sample for a prediction model");
    return s;
}

}  // namespace sorvelt::prediction
