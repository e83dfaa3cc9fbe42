// The parameter schema of "prediction-validation-binary": the outcome
// proportion and C-statistic, the linear predictor's description, the three
// precisions as an interval width or a standard error, the calibration
// slope, the optional net benefit at a threshold and the index target;
// three parameterisation groups, the one size axis and the precision-only
// targets.

#include "methods/prediction/criteria.hpp"
#include "methods/prediction/development_schema.hpp"
#include "methods/prediction/validation_binary/validation_binary.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::prediction {
namespace {

using development::probability;

// The lower bound of 0 shared by the interval widths, standard errors, the SD, the beta shapes,
// the O/E ratio and the slope; with no upper end. The mean of the linear predictor takes empty
// bounds instead, because a logit may be negative, as its default of -1.5 is.
constexpr Bounds above_zero{0.0, std::nullopt, true, false};

// Every numeric parameter built through this helper carries a default. A probability that may stay
// blank has to go through optional_probability instead, which sets none.
ParamSpec dimensionless(std::string_view id, std::string_view label, std::string_view help,
                        Bounds bounds, double fallback) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless, bounds)
        .with_default(ParamValue::real(fallback));
}

// Takes the spec by value and returns it, so it can close a chain of builder calls or stand at the
// start of one, as it does for nb_se_target.
ParamSpec advanced(ParamSpec spec) {
    spec.advanced = true;
    return spec;
}

// An advanced probability left blank unless entered.
ParamSpec optional_probability(std::string_view id, std::string_view label, std::string_view help) {
    // No default is set here, so a blank entry stays distinguishable from an entered number. The
    // parameters tied to risk_threshold depend on that, since a default would switch the net
    // benefit on for everyone.
    ParamSpec spec =
        ParamSpec::real(id, label, help, Dimension::probability, Bounds{0.0, 1.0, true, true});
    spec.required = false;
    spec.advanced = true;
    return spec;
}

// The parameter's own id doubles as the id of its variant. precision_group names its variants the
// same way, so the id and the group passed here must match the strings used in schema(), or the
// parameter belongs to a variant that no group offers.
ParamSpec width(std::string_view group, std::string_view id, std::string_view label,
                double fallback) {
    return dimensionless(id, label, "The full width of the 95% confidence interval targeted.",
                         above_zero, fallback)
        .in_variant(group, id);
}

ParamSpec standard_error(std::string_view group, std::string_view id, std::string_view label,
                         double fallback) {
    return dimensionless(id, label, "The standard error targeted; the interval is ± 1.96 of it.",
                         above_zero, fallback)
        .in_variant(group, id);
}

// Builds a group of two alternatives, each holding exactly one parameter. width_id and se_id
// therefore serve both as variant ids and as the single member of their variant.
ParameterisationGroup precision_group(std::string_view id, std::string_view label,
                                      std::string_view help, std::string_view width_id,
                                      std::string_view se_id) {
    // The members are filled by position, and several neighbours are strings, so swapping two of
    // them would still compile. The views are copied into strings because the group outlives the
    // arguments.
    return {
        std::string(id),
        std::string(label),
        std::string(help),
        std::string(width_id),
        std::string(se_id),
        {ParameterisationVariant::make(width_id, "Interval width", "What Riley et al. state first.",
                                       {std::string(width_id)}),
         ParameterisationVariant::make(se_id, "Standard error", "What their formulas take.",
                                       {std::string(se_id)})},
        false,
    };
}

// The conditions attached to the specs refer to other parameters by plain string: lp_distribution,
// risk_threshold, classification and the variant oe_ci_width. Renaming an id or a choice value
// means changing each condition that names it, and nothing at compile time catches a miss.
// Sensitivity and specificity carry two conditions, a threshold being given and the classification
// being "entered", while the net benefit's standard error needs the threshold alone.
std::vector<ParamSpec> params() {
    // Several defaults hang together. Beta shapes 2 and 8 have mean 2 / (2 + 8) = 0.2, the default
    // outcome proportion, so changing one calls for a look at the other. The normal's mean of -1.5
    // is a logit, a risk of about 0.18, not a proportion. In the C-statistic form, 0.75 gives Φ⁻¹
    // of about 0.674 and s² of about 0.91; at 0.5 that variance is 0 and at 1 it is infinite, the
    // two ends of the parameter's range.
    return {
        probability("outcome_proportion", "Anticipated outcome proportion (φ)",
                    "The proportion with the outcome in the validation population; it turns "
                    "participants into events.",
                    0.2),
        ParamSpec::real("cstatistic", "Anticipated C-statistic on validation",
                        "The model's discrimination in the validation population — the "
                        "development value, or 0.05 below it to be safe; Riley et al. suggest "
                        "trying both and keeping the larger sample.",
                        Dimension::probability, Bounds{0.5, 1.0, true, true})
            .with_default(ParamValue::real(0.75)),
        params::choice(
            "lp_distribution", "Distribution of the linear predictor",
            "What is known of the model's linear predictor (its logit risk) in the validation "
            "population — a normal with a mean and SD from the development study, a beta "
            "distribution of the predicted risks read off a histogram, or the two normals with a "
            "common variance a C-statistic implies (Riley's equation 10, a strong assumption they "
            "show can double the sample).",
            {ChoiceOption::make("normal", "Normal, with a mean and SD",
                                "As reported for the development data."),
             ChoiceOption::make("beta_risk", "Beta distribution of the predicted risks",
                                "Its logit is the linear predictor."),
             ChoiceOption::make("from_cstatistic", "From the C-statistic",
                                "Events N(μ + s², s²) and non-events N(μ, s²), s² = 2(Φ⁻¹(C))², "
                                "the mean solved for the outcome proportion.")},
            "normal"),
        dimensionless("lp_mean", "Mean of the linear predictor",
                      "Under the normal description; check that the distribution's implied "
                      "outcome proportion (a derived row) is the one anticipated.",
                      Bounds{}, -1.5)
            .used_only_when("lp_distribution", {"normal"}),
        dimensionless("lp_sd", "SD of the linear predictor",
                      "Under the normal description; a wider spread needs fewer participants.",
                      above_zero, 1.5)
            .used_only_when("lp_distribution", {"normal"}),
        advanced(dimensionless("risk_alpha", "Beta shape α of the predicted risks",
                               "Under the beta description.", above_zero, 2)
                     .used_only_when("lp_distribution", {"beta_risk"})),
        advanced(dimensionless("risk_beta", "Beta shape β of the predicted risks",
                               "Under the beta description.", above_zero, 8)
                     .used_only_when("lp_distribution", {"beta_risk"})),
        width("oe_precision", "oe_ci_width", "Interval width for O/E", 0.2),
        standard_error("oe_precision", "oe_se", "Standard error of ln(O/E)", 0.051),
        width("slope_precision", "slope_ci_width", "Interval width for the calibration slope", 0.2),
        standard_error("slope_precision", "slope_se", "Standard error of the calibration slope",
                       0.051),
        width("cstat_precision", "cstat_ci_width", "Interval width for the C-statistic", 0.1),
        standard_error("cstat_precision", "cstat_se", "Standard error of the C-statistic", 0.0255),
        advanced(dimensionless("oe_ratio", "Anticipated O/E ratio",
                               "Observed over expected outcome events; 1 is "
                               "calibration-in-the-large. It enters only the conversion of an "
                               "interval width to the standard error of ln(O/E).",
                               above_zero, 1)
                     .used_only_in_variants("oe_precision", {"oe_ci_width"})),
        advanced(dimensionless("calibration_slope", "Anticipated calibration slope",
                               "1 is the conservative choice; below 1 (an overfitted model) "
                               "lowers the sample, and the calibration intercept is then solved "
                               "to keep the outcome proportion.",
                               above_zero, 1)),
        optional_probability("risk_threshold", "Risk threshold for net benefit (blank: not sized)",
                             "The predicted risk above which the model would act; the net "
                             "benefit there is sized to its own precision when given."),
        params::choice(
            "classification", "Sensitivity and specificity at the threshold",
            "Derived from the linear predictor's distribution — the model's "
            "classification of the outcomes its own risks generate — or entered.",
            {ChoiceOption::make("from_linear_predictor", "From the linear predictor",
                                "As Riley's §4.4 derives them."),
             ChoiceOption::make("entered", "Entered", "From a published classification table.")},
            "from_linear_predictor")
            .used_only_with("risk_threshold"),
        optional_probability("sensitivity", "Sensitivity at the threshold", "When entered.")
            .used_only_with("risk_threshold")
            .used_only_when("classification", {"entered"}),
        optional_probability("specificity", "Specificity at the threshold", "When entered.")
            .used_only_with("risk_threshold")
            .used_only_when("classification", {"entered"}),
        // The net benefit is sized only at a threshold given.
        advanced(dimensionless("nb_se_target",
                               "Standard error to hold for the standardised net benefit",
                               "0.051 targets a 95% interval about 0.2 wide, Marsh et al.'s "
                               "choice.",
                               above_zero, 0.051))
            .used_only_with("risk_threshold"),
        criteria::index_target_spec(),
    };
}

}  // namespace

// Puts together the flat parameter list and the groups that offer a choice between some of them.
// The two halves are joined only by matching id strings.
ParameterSchema ValidationBinary::schema() const {
    ParameterSchema s;
    s.params = params();
    // Each group id here is the one given to width() and standard_error() in params(), and the
    // last two arguments are the ids of those two parameters, the width first. The oe_ratio
    // parameter also names oe_precision and oe_ci_width, so it follows the first group's choice.
    s.groups = {
        precision_group("oe_precision", "Precision for O/E",
                        "A 95% interval width of 0.2 on the O/E scale (0.9 to 1.1 at 1) is "
                        "Riley's starting point; wider where the outcome is rare.",
                        "oe_ci_width", "oe_se"),
        precision_group("slope_precision", "Precision for the calibration slope",
                        "A 95% interval width of 0.2 (0.9 to 1.1 at a slope of 1) is Riley's "
                        "recommendation.",
                        "slope_ci_width", "slope_se"),
        precision_group("cstat_precision", "Precision for the C-statistic",
                        "A 95% interval width of 0.1 is Riley's recommendation.", "cstat_ci_width",
                        "cstat_se"),
    };
    // The axis is registered under size_axis, the same key justification() uses to read the
    // analysed and recruited sizes back.
    s.size_axes.push_back(
        SizeAxis::participants(size_axis, "Participants in the validation dataset"));
    // Only the noun phrase is specific to this method; the list of targets comes from the shared
    // criteria code.
    s.targets = criteria::targets("validation sample for a prediction model");
    return s;
}

}  // namespace sorvelt::prediction
