// The parameter schema of "variance-ratio": the reference variance, the test
// product's variability in four spellings, the sidedness, the interval's
// criterion and precision target; the reference arm's size axis and the
// targets.

#include "methods/shared/choice_param.hpp"
#include "methods/variances/interval_precision.hpp"
#include "methods/variances/ratio/ratio.hpp"
#include "methods/variances/ratio_effect.hpp"
#include "methods/variances/variance_schema.hpp"

namespace sorvelt::variances {

// The order of the parameters is part of the contract: the IdentityAndSchema test compares the
// whole list of ids, so a new parameter has to go in at a chosen place. The minimum of 2 on the
// size axis covers the reference arm alone. With unequal allocation the test arm can still fall
// below 2, as with 3 × 0.5 = 1.5, and the method itself refuses that.
ParameterSchema VarianceRatio::schema() const {
    // Zero is excluded because both variances enter ln(σ²_R/σ²_T), which has no finite value when
    // either is 0. There is no upper limit.
    const Bounds above_zero{0.0, std::nullopt, true, false};
    ParameterSchema s;
    // The defaults 1.0 and 0.8 give a ratio of 0.8, a reduction of ln(1/0.8) ≈ 0.223.
    s.params = {
        ParamSpec::real("variance_control", "Reference (control) variance (σ²_R)",
                        "The variance of the reference product, in the outcome's squared units. "
                        "The interval is built from it and the ratio.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(1.0))
            .used_only_in_variants("effect", {"variance_treatment"}),
        ParamSpec::real("variance_treatment", "Test (treatment) variance (σ²_T)",
                        "The variance of the test product; the reduction ln(σ²_R/σ²_T) is "
                        "derived.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.8))
            .in_variant("effect", "variance_treatment"),
    };
    // Adds the ratio, the SD ratio and the canonical log reduction, in that order, after the two
    // variances.
    for (ParamSpec& p : ratio_effect_params("total"))
        s.params.push_back(std::move(p));
    s.params.push_back(
        params::tails_spec("Whether the test rejects in one direction or both. Ignored under a "
                           "margin frame, which is one-sided by construction."));
    s.params.push_back(criterion_spec("the variance ratio"));
    // One stored field serves both criteria, so its text has to explain both readings.
    for (ParamSpec& p : precision_params(
             "Under the Precision target: half the width of the confidence interval for the "
             "variance ratio — or, under the relative-error criterion, the relative error r of "
             "the estimated ratio. Ignored for every other target.",
             "W, the distance from the lower to the upper confidence limit of the ratio. The "
             "interval is not symmetric about the estimate."))
        s.params.push_back(std::move(p));

    // The test variance is the first variant listed, yet the group opens on variance_ratio, its
    // default.
    s.groups = {
        ratio_effect_group("Total", "variance_ratio",
                           {ParameterisationVariant::make("variance_treatment", "Test variance",
                                                          "σ²_T beside the reference variance.",
                                                          {"variance_treatment"})}),
        precision_group("How precise the confidence interval for the ratio must be, as half its "
                        "width or its whole width; under the relative-error criterion the "
                        "half-width field carries r. Used only when solving for precision."),
    };
    // Each arm's variance is estimated from the arm: two per arm at least.
    s.size_axes.push_back(
        SizeAxis::participants(ratio::size_axis,
                               "Participants per arm (reference arm when allocation is unequal)")
            .at_least(2));
    // The six targets come from a shared helper; the schema test fixes their number and the
    // availability of two of them.
    s.targets = tested_interval_targets();
    return s;
}

}  // namespace sorvelt::variances
