// The parameter schema of "ancova".

#include "methods/means/ancova/ancova.hpp"
#include "methods/means/multi_arm_targets.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::means {
namespace {

using ancova::size_axis;

// At least `least`, which is also its default.
ParamSpec count_param(std::string_view id, std::string_view label, std::string_view help,
                      std::int64_t least) {
    // The lower bound is inclusive, so the default sits exactly on it, and there is no upper
    // bound. The floors passed in, 2 arms and 1 covariate, are the same ones layout() enforces;
    // changing one side alone would let the form and the calculation disagree.
    return ParamSpec::integer(id, label, help, Dimension::count,
                              Bounds{static_cast<double>(least), std::nullopt, false, false})
        .with_default(ParamValue::integer(least));
}

// Shared by the three ways of entering the effect, each tied to its own variant of the "effect"
// group. The variant string has to match an id in that group and a branch in to_canonical() and
// from_canonical().
ParamSpec effect_param_spec(std::string_view id, std::string_view label, std::string_view help,
                            Dimension dimension, double default_value, std::string_view variant) {
    // Zero is excluded here, unlike in count_param: with no spread between the means the
    // noncentrality is 0 at every size, the power stays at the significance level, and no sample
    // size could reach a higher target.
    return ParamSpec::real(id, label, help, dimension, Bounds{0.0, std::nullopt, true, false})
        .with_default(ParamValue::real(default_value))
        .in_variant("effect", variant);
}

}  // namespace

// Declares the inputs, the effect group, the size axis and the targets. The parameter ids are the
// keys that layout(), power() and the conversions look up, so renaming one here means renaming it
// there. The size floor of 2 per arm is enough for two arms and one covariate, where 4 − 2 − 1
// leaves one degree of freedom, but three arms with ten covariates need 14 participants, so 5 per
// arm; layout() refuses what lies between.
ParameterSchema Ancova::schema() const {
    ParameterSchema s;
    // The defaults describe one and the same effect: a spread of 0.25 over sd 1.0 is an unadjusted
    // f of 0.25, and dividing by √(1 − 0.36) = 0.8 gives the adjusted 0.3125. Changing one default
    // calls for changing the others. R² may be 0 but not 1, where no residual variance would be
    // left to divide by. Its typical range is the square of the correlations quoted, 0.4² = 0.16
    // to 0.8² = 0.64.
    s.params = {
        count_param("groups", "Number of arms",
                    "How many treatment groups the trial compares. Two is the usual "
                    "baseline-adjusted randomised trial; three or more brings in the omnibus "
                    "question.",
                    2)
            .with_typical("two arms is the common case", 2, 6),
        count_param("covariates", "Number of covariates",
                    "How many continuous variables the analysis adjusts for. One is the usual "
                    "baseline measurement of the outcome. Every extra covariate costs a degree of "
                    "freedom and, less obviously, widens the chance imbalance the adjustment has "
                    "to absorb — which is why the required sample size here grows with this "
                    "number even when R-squared does not.",
                    1)
            .with_typical("one baseline value is typical", 1, 4),
        outcome_params::sd(
            "Standard deviation of the outcome",
            "The anticipated standard deviation of the outcome within an arm "
            "*ignoring* the covariates — the number a published unadjusted analysis "
            "reports. The residual standard deviation the analysis will actually see "
            "is smaller, and is derived from this and R-squared.",
            1.0),
        ParamSpec::real("r_squared", "R-squared with the covariates",
                        "The proportion of the outcome's variance the covariates explain. For a "
                        "single baseline measurement of the same outcome this is the square of "
                        "the baseline-to-follow-up correlation: a correlation of 0.6 gives 0.36. "
                        "Values above about 0.7 are unusual outside tightly controlled laboratory "
                        "measures.",
                        Dimension::probability, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.36))
            .with_typical("baseline correlation 0.4 to 0.8", 0.16, 0.64),
        effect_param_spec("sd_of_means", "Spread of the arm means",
                          "The standard deviation of the true arm means about their own average, "
                          "in the units of the outcome: sqrt(sum (mu_i - mu_bar)^2 / G). For two "
                          "arms this is simply half the difference between them, so a difference "
                          "of 0.6 is a spread of 0.3.",
                          Dimension::outcome_scale, 0.25, "sd_of_means"),
        effect_param_spec("effect_f_unadjusted", "Vuvez's f, before adjustment",
                          "The spread of the arm means divided by the *unadjusted* standard "
                          "deviation — the effect size a published ANOVA reports. Use this when "
                          "taking the effect from a study that did not adjust for covariates; the "
                          "R-squared field converts it.",
                          Dimension::dimensionless, 0.25, "standardised_unadjusted")
            .with_typical("Vuvez's small / medium / large", 0.1, 0.4),
        effect_param_spec("effect_f", "Vuvez's f, adjusted (Shieh's delta)",
                          "The spread of the arm means divided by the *residual* standard "
                          "deviation, after the covariates. This is the quantity the test "
                          "statistic is built from; R-squared has already been absorbed into it, "
                          "so changing R-squared will not change this number.",
                          Dimension::dimensionless, 0.3125, "standardised"),
    };

    ParameterisationGroup effect;
    // The id that to_canonical() and from_canonical() compare against; they turn down any other
    // group.
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help =
        "How far apart the arm means are. The omnibus F sees them only through their spread; "
        "what differs between these three is which standard deviation that spread is measured "
        "against.";
    // The starting choice is the spread in outcome units, which needs sd and R² before it can be
    // converted.
    effect.default_variant = "sd_of_means";
    // The form the others are converted into, and the one whose parameter, effect_f, power()
    // reads.
    effect.canonical_variant = "standardised";
    // Each variant lists just the field that belongs to it alone. The standard deviation and R²
    // stay outside the group, because R² serves two of the variants and both also feed the derived
    // residual standard deviation.
    effect.variants = {
        ParameterisationVariant::make("sd_of_means", "Spread of arm means",
                                      "In outcome units — the clinical quantity.", {"sd_of_means"}),
        ParameterisationVariant::make(
            "standardised_unadjusted", "Vuvez's f from an unadjusted analysis",
            "What a published ANOVA reports; converted using R-squared.", {"effect_f_unadjusted"}),
        ParameterisationVariant::make("standardised", "Vuvez's f on the residual scale",
                                      "The canonical form; use it when the published effect "
                                      "already accounts for the covariates.",
                                      {"effect_f"}),
    };
    // Moved in once it is fully built; the local group must not be read after this.
    s.groups.push_back(std::move(effect));

    // The residual variance needs more participants than arms and covariates: two per group at
    // least, more with many covariates.
    s.size_axes.push_back(
        SizeAxis::participants(size_axis, "Participants per arm (equal allocation across all arms)")
            .at_least(2));
    // The text explains why precision is not a sizing target here: an omnibus F compares all arms
    // at once and yields no single interval whose width could be fixed in advance.
    s.targets = multi_arm::targets(
        "Precision sizing has no single meaning for an omnibus test: there is no one adjusted "
        "contrast to put a confidence interval around. Size a specific contrast instead.");
    return s;
}

}  // namespace sorvelt::means
