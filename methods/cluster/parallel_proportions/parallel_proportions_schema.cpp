// The parameter schema of "cluster-parallel-proportions": the control
// proportion, the effect as a difference or as the treated proportion, the
// intracluster correlation and the null variance; the two size axes and the
// targets.

#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/parallel_proportions/parallel_proportions.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::cluster {
namespace {

using probability_params::open_difference;
using probability_params::rate;

// The ids are a contract with the rest of the method: power() looks up "p_control", "difference"
// and "icc", and pooled() compares the option ids "pooled" and "unpooled" as text. Renaming one
// here without the other breaks the lookup or has the choice refused.
std::vector<ParamSpec> params() {
    // "difference" and "p_treatment" are two variants of one effect, so they are alternatives, and
    // the default sits on the difference: 0.44 and 0.07 imply a treated proportion of 0.51. The
    // correlation may be 0 but not 1. The sevenfold inflation its help text quotes is 1 + 299 ·
    // 0.02 = 6.98.
    return {
        rate("p_control", "Control-group proportion (p₂)",
             "The proportion expected in the control clusters.")
            .with_default(ParamValue::real(0.44)),
        rate("difference", "Difference to detect (p₁ − p₂)",
             "The absolute difference in proportions the trial should be able to detect. "
             "Negative when the treatment lowers the rate.",
             open_difference)
            .with_default(ParamValue::real(0.07))
            .in_variant("effect", "difference"),
        rate("p_treatment", "Treatment-group proportion (p₁)",
             "The proportion expected in the treated clusters; the difference follows from it "
             "and the control rate.")
            .in_variant("effect", "proportion"),
        ParamSpec::real("icc", "Intracluster correlation (ρ)",
                        "The correlation between the outcomes of any two participants in the same "
                        "cluster. Small values matter: at 300 per cluster an ICC of 0.02 inflates "
                        "the variance sevenfold. Take it from a published table for the outcome "
                        "and setting, and size the trial at the top of its plausible range.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.02))
            .with_typical("intracluster correlations in health research", 0, 0.2),
        params::choice(
            "variance", "Variance under the null hypothesis",
            "Which proportions the null standard error is evaluated at, exactly as in the "
            "individually randomised method. Both are inflated by the same design effect, so the "
            "cluster structure does not change which to prefer.",
            {ChoiceOption::make("unpooled", "Unpooled",
                                "Both standard errors from the anticipated rates — PASS chapter "
                                "230's default, and the only form defined under a margin."),
             ChoiceOption::make("pooled", "Pooled",
                                "Critical value against the common rate the arms share under the "
                                "null; the form PASS uses to reproduce Donner and Klar.")},
            "unpooled"),
    };
}

}  // namespace

ParameterSchema ClusterParallelProportions::schema() const {
    ParameterSchema s;
    s.params = params();
    // Supplies the texts for the two ways of entering the effect. The variants that the parameters
    // name through in_variant() belong to this group, and to_canonical() and from_canonical()
    // convert between them.
    s.groups.push_back(difference_effect::effect_group(
        {"The treatment effect as a difference in proportions, or as the treated proportion it "
         "implies.",
         "Difference in proportions",
         "Enter p₁ − p₂ directly, as PASS's \"Differences\" input does.", "Treated proportion",
         "Enter p₁; the difference follows from it and p₂."}));
    // The cluster size starts at 100, which with the default correlation of 0.02 means a design
    // effect of 1 + 99 · 0.02 = 2.98.
    s.size_axes = {clusters_axis(), cluster_size_axis(100)};
    // The first text is the reason precision is refused and the last the reason duration is. Both
    // are plain strings, so swapping them would compile and show each reason under the wrong
    // target. The list between them has to be the one admitted_modifiers() returns, since the
    // reason given for assurance depends on it.
    s.targets = targets(
        "PASS ships a separate chapter for a confidence interval for the difference of two "
        "proportions in a cluster-randomized design; it is not on disk, so sizing one is not "
        "offered rather than offered unchecked.",
        parallel_admitted,
        "The outcome is recorded at a fixed follow-up, so calendar time does not enter the power "
        "function separately.");
    return s;
}

}  // namespace sorvelt::cluster
