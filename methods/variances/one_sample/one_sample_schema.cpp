// The parameter schema of "variance-one-sample": the constant tested
// against, the anticipated variability in four spellings, the sidedness, the
// interval's scale and criterion, its precision target and the optional
// tolerance inputs; the one size axis and the targets.

#include "methods/shared/choice_param.hpp"
#include "methods/variances/interval_precision.hpp"
#include "methods/variances/one_sample/one_sample.hpp"
#include "methods/variances/variance_schema.hpp"

namespace sorvelt::variances {
namespace {

// Declares the inputs a caller may enter for the method, the alternative ways of entering them,
// the size axis and the targets. Parameters are tied to a group by the pair given to in_variant,
// and the group then lists the same parameter under a variant of that name, so the two must be
// kept in step. Shared helpers supply the sidedness, the criterion, the precision fields and the
// tolerance fields. These bounds apply to the variances, the SD and the ratio, where zero must
// stay outside because the method takes logarithms of them.
const Bounds above_zero{0.0, std::nullopt, true, false};

}  // namespace

ParameterSchema VarianceOneSample::schema() const {
    ParameterSchema s;
    // Built ahead of the list because its advanced flag has to be set on a named object. Its
    // bounds are empty since a log ratio may be negative: a variance at half the constant gives ln
    // 0.5 ≈ -0.69.
    ParamSpec log_ratio = ParamSpec::real(
        "log_variance_ratio", "Log variance ratio, ln(σ²/σ₀²)",
        "The scale the test is computed on; positive when the variance exceeds the constant.",
        Dimension::dimensionless, Bounds{});
    log_ratio.advanced = true;
    // The order here is the order of the finished schema, which the method's test compares id by
    // id. With the defaults 1.0 and 1.5 the anticipated ratio is 1.5; the other three spellings
    // have no default. log_ratio is moved from in this list and must not be read after it.
    s.params = {
        ParamSpec::real("variance_null", "Variance tested against (σ₀²)",
                        "The constant the population variance is compared with — the value the "
                        "null hypothesis states, in the outcome's squared units. Inert under the "
                        "Precision target, which sizes the interval at the anticipated variance.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(1.0)),
        ParamSpec::real("variance", "Anticipated variance (σ²)",
                        "The population variance the study expects to find, in the outcome's "
                        "squared units; the test's effect is its ratio to σ₀², and the interval "
                        "is built from it.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(1.5))
            .in_variant("effect", "variance"),
        ParamSpec::real("sd", "Anticipated standard deviation (σ)",
                        "The same, as a standard "
                        "deviation.",
                        Dimension::outcome_scale, above_zero)
            .in_variant("effect", "sd"),
        ParamSpec::real("variance_ratio", "Variance ratio (σ²/σ₀²)",
                        "The anticipated variance as a multiple of the constant.",
                        Dimension::dimensionless, above_zero)
            .in_variant("effect", "variance_ratio"),
        std::move(log_ratio).in_variant("effect", "log_variance_ratio"),
        params::tails_spec("Whether the test rejects in one direction or both. Ignored under a "
                           "margin frame, which is one-sided by construction."),
        params::choice(
            "scale", "Scale of the interval",
            "Whether the confidence interval — and its width or relative error — is on the "
            "variance or on the standard deviation.",
            {ChoiceOption::make("variance", "Variance", "PASS chapters 651–653."),
             ChoiceOption::make("standard_deviation", "Standard deviation",
                                "PASS chapters 640–642: the square roots of the variance "
                                "limits.")},
            "variance"),
        criterion_spec("the variance or standard deviation"),
    };
    // Appends half_width_target and then interval_width, after the criterion that decides how the
    // first of them is read. The specs are moved out of the helper's result, which is not used
    // again.
    for (ParamSpec& p : precision_params(
             "Under the Precision target: half the width of the confidence interval on the "
             "chosen scale — or, under the relative-error criterion, the relative error r the "
             "estimate must lie within. Ignored for every other target.",
             "W, the distance from the lower to the upper confidence limit on the chosen scale. "
             "The interval is not symmetric about the estimate, which is why its whole width "
             "rather than a distance to one limit is what is sized."))
        s.params.push_back(std::move(p));
    // Appends tolerance_probability and pilot_size, which end the parameter list.
    for (ParamSpec& p : tolerance_params())
        s.params.push_back(std::move(p));

    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Anticipated variability";
    effect.help =
        "The variance the study expects, as itself, as a standard deviation, as a multiple of the "
        "constant or as the log ratio the test is computed on.";
    // What is entered when nothing is chosen, as opposed to the canonical variant below, which is
    // what the calculation receives.
    effect.default_variant = "variance";
    // The other spellings are converted to this log ratio using the constant. With a constant of
    // 2, a variance of 3 becomes ln 1.5 ≈ 0.405 and an SD of 3 becomes ln(9 / 2) ≈ 1.504.
    effect.canonical_variant = one_sample::effect;
    effect.is_outcome_scale = true;
    effect.variants = {
        ParameterisationVariant::make("variance", "Variance", "In the outcome's squared units.",
                                      {"variance"}),
        ParameterisationVariant::make("sd", "Standard deviation", "In the outcome's units.",
                                      {"sd"}),
        ParameterisationVariant::make("variance_ratio", "Ratio to the constant", "σ²/σ₀².",
                                      {"variance_ratio"}),
        ParameterisationVariant::make("log_variance_ratio", "Log variance ratio",
                                      "The canonical scale.", {"log_variance_ratio"}),
    };
    // The effect group comes first and the precision group second; the method's test reads them by
    // position.
    s.groups = {std::move(effect),
                precision_group(
                    "How precise the confidence interval must be, as half its width or its whole "
                    "width on the chosen scale; under the relative-error criterion the half-width "
                    "field carries r. Used only when solving for precision.")};

    // Two participants leave one degree of freedom, the least a sample variance can be computed
    // with. The method itself refuses smaller sizes as well.
    s.size_axes.push_back(
        SizeAxis::participants(one_sample::size_axis, "Participants").at_least(2));

    // Shared list of six targets, of which the method's test expects the first four to be
    // available and the last two not.
    s.targets = tested_interval_targets();
    return s;
}

}  // namespace sorvelt::variances
