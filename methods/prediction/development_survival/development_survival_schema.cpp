// The parameter schema of "prediction-development-survival": the candidate
// parameters, the event rate, the mean follow-up and the key time point, the
// anticipated R² on either scale, Riley's shrinkage and optimism targets,
// the margin of the risk at the time point and the index target; the one
// size axis and the precision-only targets.

#include "methods/prediction/criteria.hpp"
#include "methods/prediction/development_schema.hpp"
#include "methods/prediction/development_survival/development_survival.hpp"

namespace sorvelt::prediction {
namespace {

// Zero is excluded and there is no upper bound, in line with the positive check in design_from(),
// which also refuses infinity and a product that overflows.
ParamSpec positive(std::string_view id, std::string_view label, std::string_view help,
                   double fallback) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless,
                           Bounds{0.0, std::nullopt, true, false})
        .with_default(ParamValue::real(fallback));
}

}  // namespace

// The ids declared here are the strings that design_from(), to_canonical() and from_canonical()
// look up, so renaming one means changing it there and in the examples too.
ParameterSchema DevelopmentSurvival::schema() const {
    // Built ahead of the list because its advanced flag is set afterwards as a field; it is then
    // moved in and must not be read again.
    ParamSpec margin = development::probability(
        "margin_target", "Margin of error of the outcome risk to allow",
        "How far either limit of the 95% interval for the risk at the key time point may sit "
        "from it; 0.05 is Riley's recommendation.",
        0.05);
    margin.advanced = true;

    ParameterSchema s;
    // With the default rate 0.1 and follow-up 2, a participant has 0.2 expected events and the
    // ceiling is 0.648. The Cox–Snell default of 0.05 is then 0.077 on the Nagelkerke scale, while
    // the Nagelkerke default of 0.1 converts to 0.065, so changing the variant with untouched
    // defaults changes the R² used. The default risk at time 2 is 1 − e^(−0.2) ≈ 0.181.
    s.params = {
        development::predictor_parameters(),
        positive("event_rate", "Anticipated event rate (per unit time of follow-up)",
                 "Outcome events per person-year (or month) in the target population — the "
                 "events divided by the total follow-up of an existing cohort.",
                 0.1),
        positive("mean_follow_up", "Anticipated mean follow-up per participant",
                 "In the same time unit as the rate; the rate times it is the expected events "
                 "per participant, which sets the ceiling of the Cox–Snell R².",
                 2)
            .in_own_time_unit(),
        positive("time_point", "Key time point for the outcome risk",
                 "The time by which the model's predicted risks matter most; the risk there, "
                 "1 − e^(−λt) under an exponential model, is what the margin criterion holds.",
                 2),
        development::cox_snell(
            "The model's expected Cox–Snell R² in new data — an existing model's adjusted value "
            "(from its likelihood ratio, its Royston D, or its C-index through Jinks' formula, "
            "as Riley's §3 describes), or a conservative lower bound.",
            0.05),
        development::nagelkerke("The Cox–Snell R² over its ceiling; converted by the ceiling at "
                                "the rate and follow-up entered.",
                                0.1),
        development::shrinkage_target(),
        development::optimism_target(),
        std::move(margin),
        criteria::index_target_spec(),
    };
    // Both R² entries above name this group through in_variant, so the schema needs the group
    // along with them.
    s.groups = {development::fit_group("Scaled to the ceiling at these rates.")};
    s.size_axes.push_back(
        SizeAxis::participants(size_axis, "Participants in the development dataset"));
    // No power target belongs here, since power() refuses every request.
    s.targets = criteria::targets("development sample for a prediction model");
    return s;
}

}  // namespace sorvelt::prediction
