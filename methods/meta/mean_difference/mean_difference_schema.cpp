// The parameter schema of "meta-mean-difference": the pooled difference,
// standardised or raw with its standard deviation, the groups' ratio, the
// heterogeneity and the design of the studies, the sidedness; the two size
// axes and the targets.

#include "methods/meta/mean_difference/mean_difference.hpp"
#include "methods/meta/two_group.hpp"

namespace sorvelt::meta {
namespace {

// Only the effect's own parameters are listed, since the rest of the schema comes from
// two_group_schema. δ has a default while the raw pair has none, so choosing the raw spelling
// means entering both values. The two differences are unbounded and may be negative, but σ must be
// strictly positive because the difference is divided by it.
std::vector<ParamSpec> params() {
    return {
        ParamSpec::real("standardised_difference", "Standardised mean difference (δ)",
                        "The pooled difference between the group means in standard deviations — "
                        "Vuvez's d — that the review should be able to detect. Hedges & Pigott's "
                        "variance is written in it, which is why it is the canonical spelling.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.3))
            .with_typical("Vuvez's small to large", 0.1, 0.8)
            .in_variant("effect", "standardised"),
        ParamSpec::real("difference", "Difference in means (μ₁ − μ₂)",
                        "The difference between the two group means in the outcome's own units; "
                        "divided by the standard deviation below.",
                        Dimension::outcome_scale, Bounds{})
            .in_variant("effect", "raw"),
        ParamSpec::real("sd", "Standard deviation of the outcome (σ)",
                        "The within-group standard deviation the difference is standardised by, "
                        "assumed common to the studies.",
                        Dimension::outcome_scale, Bounds{0.0, std::nullopt, true, false})
            .in_variant("effect", "raw"),
    };
}

// The id "effect" is matched as text by to_canonical, from_canonical and referent_solved, and
// "standardised" is the variant name that referent_variance passes when it asks for the chosen
// spelling. Renaming either means changing those places too. The raw variant needs two numbers for
// one canonical value: a difference of 5 with σ = 10 is δ = 0.5.
ParameterisationGroup effect_group() {
    return ParameterisationGroup{
        "effect",
        "Effect size",
        "The pooled difference, standardised or in the outcome's units with its standard "
        "deviation.",
        "standardised",
        "standardised",
        {ParameterisationVariant::make("standardised", "Standardised difference",
                                       "Vuvez's d, the scale the test is computed on.",
                                       {"standardised_difference"}),
         ParameterisationVariant::make(
             "raw", "Difference and standard deviation",
             "The difference in the outcome's units; the standardised difference is derived.",
             {"difference", "sd"})},
        true,
    };
}

}  // namespace

ParameterSchema MetaMeanDifference::schema() const {
    return two_group_schema(params(), effect_group());
}

}  // namespace sorvelt::meta
