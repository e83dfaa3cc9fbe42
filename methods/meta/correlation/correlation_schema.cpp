// The parameter schema of "meta-correlation": the pooled correlation or its
// Fisher transform, the heterogeneity, the sidedness; the two size axes and
// the targets.

#include "methods/meta/correlation/correlation.hpp"
#include "methods/meta/review_schema.hpp"

namespace sorvelt::meta {
namespace {

// The correlation excludes both −1 and 1, where Fisher's z is infinite, in line with the check in
// to_canonical. Fisher's z itself has no limits. The default belongs to the correlation, which is
// also the default variant, so a request that names no effect is sized for ρ 0.2.
std::vector<ParamSpec> params() {
    return {
        ParamSpec::real("correlation", "Pooled correlation (ρ)",
                        "The correlation the review should be able to detect, tested on Fisher's "
                        "z scale.",
                        Dimension::dimensionless, Bounds{-1.0, 1.0, true, true})
            .with_default(ParamValue::real(0.2))
            .with_typical("Vuvez's small to large", 0.1, 0.5)
            .in_variant("effect", "correlation"),
        ParamSpec::real("fisher_z", "Fisher's z of the pooled correlation",
                        "½ ln((1 + ρ)/(1 − ρ)), the scale the test and any margin are computed "
                        "on.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "fisher_z"),
    };
}

// The first id after the texts is the variant chosen by default, the second the canonical one.
// They differ here: users start from the correlation, while the computation reads fisher_z, the
// key design requires and effect_param returns.
ParameterisationGroup effect_group() {
    return ParameterisationGroup{
        "effect",
        "Effect size",
        "The pooled correlation, or its Fisher transform.",
        "correlation",
        "fisher_z",
        {ParameterisationVariant::make("correlation", "Correlation",
                                       "The clinical quantity; a margin is entered on this scale "
                                       "too.",
                                       {"correlation"})
             .with_margin("Margin, as a correlation"),
         ParameterisationVariant::make("fisher_z", "Fisher's z", "The canonical scale.",
                                       {"fisher_z"})},
        true,
    };
}

}  // namespace

// Only the effect is specific to this method; the shared builder supplies the rest of the schema.
// The axis id passed here is the key under which design later finds N among the sizes.
ParameterSchema MetaCorrelation::schema() const {
    return one_group_schema(params(), effect_group(), correlation::per_study_axis_id,
                            "Average participants per study (N)",
                            "The average number of subjects contributing to each study's "
                            "correlation. Clear it to solve for it at a stated number of studies.");
}

}  // namespace sorvelt::meta
