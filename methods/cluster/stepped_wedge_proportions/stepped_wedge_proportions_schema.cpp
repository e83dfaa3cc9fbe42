// The parameter schema of "cluster-stepped-wedge-proportions": the control
// proportion, the effect as a difference, a treatment proportion, a ratio or
// an odds ratio, the formula of the variance of one response, then the
// stepped-wedge design's shared parameters (the variance read as the
// within-cluster one by default), axes and targets.

#include "methods/cluster/stepped_wedge_proportions/stepped_wedge_proportions.hpp"
#include "methods/cluster/stepped_wedge_reporting.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::cluster {
namespace {

// Both ends are excluded, so the control odds P₂/(1 − P₂) and the ratio P₁/P₂ are defined for a
// proportion that meets these bounds.
constexpr Bounds open_unit{0.0, 1.0, true, true};
// These bounds do not by themselves keep P₁ a proportion: −0.5 is admitted, yet at P₂ = 0.3 it
// gives P₁ = −0.2, which inputs refuses when power is computed.
constexpr Bounds open_difference{-1.0, 1.0, true, true};
// There is no upper end, so a ratio of 4 at P₂ = 0.3 passes here and is refused later as P₁ = 1.2.
// A positive odds ratio cannot lead there, since odds/(1 + odds) stays below 1.
constexpr Bounds above_zero{0.0, std::nullopt, true, false};

// The ids are the strings the method looks up, so renaming one here means renaming it there. The
// control proportion and the variance formula carry no variant, because they apply however the
// effect is entered. The defaults 0.3 and −0.1 describe a fall to P₁ = 0.2. The option names of
// the variance matter as much: sigma2 and the sentence treat a name they do not know as the
// control's formula, so a mismatch would pass without an error.
std::vector<ParamSpec> own_params() {
    return {
        ParamSpec::real("p_control", "Control proportion (P₂)",
                        "The proportion with the outcome under control — the baseline the "
                        "clusters start at.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.3)),
        ParamSpec::real("difference", "Difference to detect (P₁ − P₂)",
                        "The treatment proportion minus the control proportion.",
                        Dimension::probability, open_difference)
            .with_default(ParamValue::real(-0.1))
            .in_variant("effect", "difference"),
        ParamSpec::real("p_treatment", "Treatment proportion (P₁)",
                        "The proportion with the outcome under treatment.", Dimension::probability,
                        open_unit)
            .in_variant("effect", "proportion"),
        ParamSpec::real("ratio", "Ratio of proportions (P₁/P₂)",
                        "The treatment proportion as a multiple of the control's — Zededa & "
                        "Dirazu's spelling.",
                        Dimension::dimensionless, above_zero)
            .in_variant("effect", "ratio"),
        ParamSpec::real("odds_ratio", "Odds ratio (O₁/O₂)",
                        "The odds under treatment over the odds under control — Ruza et al.'s "
                        "spelling; P₁ = OR·O₂/(1 + OR·O₂).",
                        Dimension::dimensionless, above_zero)
            .in_variant("effect", "odds_ratio"),
        params::choice(
            "variance", "Variance of one response",
            "Which proportion the binomial variance is computed from. Zededa & Dirazu and "
            "Revodiz & Varuriz use the control's; Ruza et al. the pooled; Revodiz, Vidiraz & "
            "Varuriz the average of the two groups'.",
            {ChoiceOption::make("null", "Control proportion, P₂(1 − P₂)", "PASS's Method 1."),
             ChoiceOption::make("pooled", "Pooled, P̄(1 − P̄) at P̄ = (P₁ + P₂)/2",
                                "PASS's Method 2."),
             ChoiceOption::make("group_average", "Average of the two groups' variances",
                                "PASS's Method 3.")},
            "null"),
    };
}

// The variant ids must match those known_effect_variant accepts and both conversions handle; a new
// variant needs a branch in each.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help =
        "The treatment proportion against the control's, as a difference, a proportion or a "
        "ratio.";
    g.default_variant = "difference";
    // The difference is the form that power, the ceiling and the derived rows read; the other
    // variants reach them through to_canonical.
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    // Each variant lists its own entry alone. The control proportion is not listed, though
    // converting a proportion, a ratio or an odds ratio also needs it.
    g.variants = {
        ParameterisationVariant::make("difference", "Difference in proportions", "P₁ − P₂.",
                                      {"difference"}),
        ParameterisationVariant::make("proportion", "Treatment proportion",
                                      "P₁ itself; the difference is derived.", {"p_treatment"}),
        ParameterisationVariant::make("ratio", "Ratio of proportions",
                                      "P₁/P₂; the difference is derived.", {"ratio"}),
        ParameterisationVariant::make("odds_ratio", "Odds ratio",
                                      "O₁/O₂; the difference is derived.", {"odds_ratio"}),
    };
    return g;
}

}  // namespace

ParameterSchema ClusterSteppedWedgeProportions::schema() const {
    // The final "within" is the default reading of the variance and must agree with the fallback
    // the method passes when it reads "variance_is"; otherwise an unset choice would be converted
    // under a different reading from the one shown.
    return stepped_wedge::schema_with(own_params(), {effect_group()},
                                      {"the variance computed from the proportions", "within"});
}

}  // namespace sorvelt::cluster
