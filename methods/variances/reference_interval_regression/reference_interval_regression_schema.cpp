// The parameter schema of "reference-interval-regression": the limit's
// percentile, the reference interval's coverage, the relative margin and the
// covariate's spread; the reference individuals and the precision target.

#include "methods/shared/choice_param.hpp"
#include "methods/shared/interval_only.hpp"
#include "methods/variances/reference_interval_regression/reference_interval_regression.hpp"

namespace sorvelt::variances {
namespace {

// Zero and one are left out because the normal quantile is infinite there; half_width() refuses
// them as well.
const Bounds open_unit{0.0, 1.0, true, true};

}  // namespace

// The ids set here are the strings that half_width(), derived_extras() and justification() look
// up, so renaming one means changing it in each of them. The significance level is not declared
// here, though those methods use it.
ParameterSchema ReferenceIntervalRegression::schema() const {
    ParameterSchema s;
    // The defaults together, with alpha at 0.05, reproduce the published 536. The lower limit
    // needs the same size because z_p enters squared: 0.05 and 0.95 give −1.645 and 1.645. The
    // option ids must match the strings compared in leverage_constant() and spread_clause(), where
    // an unmatched one silently counts as uniform. The D values in the option texts are copies of
    // those constants, so a change to one calls for a change to the other.
    s.params = {
        ParamSpec::real("reference_limit_percentile", "Reference limit percentile (p)",
                        "The percentile the reference limit estimates at each covariate value: "
                        "0.95 for the 95th (PASS's Reference Limit Percentage, as a fraction). "
                        "The lower limit at 1 − p has the same size.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.95)),
        ParamSpec::real("reference_coverage", "Reference interval coverage (1 − β)",
                        "The fraction of the population the reference interval, whose width the "
                        "margin is relative to, is to contain — PASS's R.I. Percentage "
                        "Difference, as a fraction. Usually the same as the limit's percentile.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.95)),
        ParamSpec::real("half_width_target", "Relative margin of error (Δ)",
                        "The width of the reference limit's confidence interval as a fraction "
                        "of the reference interval's width — PASS's Percentage Margin of Error, "
                        "as a fraction. The confidence level of that interval is one minus the "
                        "significance level entered above.",
                        Dimension::dimensionless, open_unit)
            .with_default(ParamValue::real(0.1)),
        params::choice(
            "covariate_distribution", "Covariate distribution in the sample",
            "How the covariate (age, say) is spread over the individuals sampled, which sets "
            "Bellera and Hanley's constant D.",
            {ChoiceOption::make("uniform", "Uniform over its range",
                                "About equal numbers at each value: D = 4."),
             ChoiceOption::make("normal", "Normal", "Concentrated about its mean: D = 5."),
             ChoiceOption::make("three_groups", "Three groups (low, medium, high)", "D = 5/2."),
             ChoiceOption::make("at_mean", "At the covariate's mean only",
                                "The limit is wanted at one value, the mean: D = 1.")},
            "uniform"),
    };
    // The floor matches the refusal below two in half_width() and the empty result in
    // derived_extras(); keep the three in step.
    s.size_axes.push_back(
        // Two observations at least.
        SizeAxis::participants(reference_interval_regression::size_axis, "Reference individuals")
            .at_least(2));
    // Comes from the same helper namespace as the refusal in power(), and names the estimated
    // quantity in the same words.
    s.targets = interval_only::targets("a covariate-specific reference limit");
    return s;
}

}  // namespace sorvelt::variances
