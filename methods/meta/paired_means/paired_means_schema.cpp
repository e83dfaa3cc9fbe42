// The parameter schema of "meta-paired-means": the pooled paired difference,
// standardised or raw with the within-subject standard deviation, the
// within-pair correlation, the heterogeneity, the sidedness; the two size
// axes and the targets.

#include "methods/meta/paired_means/paired_means.hpp"
#include "methods/meta/review_schema.hpp"

namespace sorvelt::meta {
namespace {

// The parameters without the number of pairs, which schema() hands over separately as a size axis.
// The in_variant() names have to match the variants listed in effect_group(). The correlation
// belongs to no variant because the variance needs it however the effect is entered. Its bounds,
// −1 included and 1 excluded, agree with the check in MetaPairedMeans::design().
std::vector<ParamSpec> params() {
    return {
        ParamSpec::real("standardised_difference",
                        "Standardised mean of the paired differences (δ)",
                        "The pooled mean paired difference over the within-subject standard "
                        "deviation σ_w — the standard deviation of a measurement, not of the "
                        "differences — that the review should be able to detect.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.3))
            .with_typical("Vuvez's small to large", 0.1, 0.8)
            .in_variant("effect", "standardised"),
        ParamSpec::real("difference", "Mean paired difference (μ₁ − μ₂)",
                        "The mean of the paired differences in the outcome's own units; divided "
                        "by the within-subject standard deviation below.",
                        Dimension::outcome_scale, Bounds{})
            .in_variant("effect", "raw"),
        ParamSpec::real("sd", "Within-subject standard deviation (σ_w)",
                        "The standard deviation of a single measurement, σ_diff/√(2(1 − r)), "
                        "assumed common to the studies.",
                        Dimension::outcome_scale, Bounds{0.0, std::nullopt, true, false})
            .in_variant("effect", "raw"),
        ParamSpec::real("correlation", "Correlation between the paired measurements (r)",
                        "The correlation between the two measurements on a subject, assumed "
                        "common to the studies. It sets the variance of a paired difference, "
                        "2(1 − r)σ_w²: the stronger the correlation the smaller the variance.",
                        Dimension::dimensionless, Bounds{-1.0, 1.0, false, true})
            .with_default(ParamValue::real(0.5))
            .with_typical("test–retest correlations of clinical measurements", 0.2, 0.8),
    };
}

// Both variants lead to the standardised difference, the one effect that design() reads; the raw
// pair is divided out on the way. The divisor is the spread of a single measurement. At r 0.8, σ_w
// = σ_diff/√0.4 ≈ 1.58 σ_diff, so entering σ_diff in its place would make δ about 1.58 times too
// large. At r 0.5 the two are equal.
ParameterisationGroup effect_group() {
    return ParameterisationGroup{
        "effect",
        "Effect size",
        "The pooled paired difference, standardised or in the outcome's units with the "
        "within-subject standard deviation.",
        "standardised",
        "standardised",
        {ParameterisationVariant::make("standardised", "Standardised difference",
                                       "The scale the test is computed on.",
                                       {"standardised_difference"}),
         ParameterisationVariant::make(
             "raw", "Difference and standard deviation",
             "The difference in the outcome's units; the standardised difference is derived.",
             {"difference", "sd"})},
        true,
    };
}

}  // namespace

// The axis id is the shared constant, so the schema, the power code and the sentence look up the
// size under the same key.
ParameterSchema MetaPairedMeans::schema() const {
    return one_group_schema(params(), effect_group(), paired_means::per_study_axis_id,
                            "Average pairs per study (N)",
                            "The average number of subjects measured twice in each study. Clear "
                            "it to solve for it at a stated number of studies.");
}

}  // namespace sorvelt::meta
