// The parameter schema of "anova-kruskal-wallis".

#include "methods/means/kruskal_wallis/kruskal_wallis.hpp"
#include "methods/means/multi_arm_targets.hpp"

namespace sorvelt::means {
namespace {

using kruskal_wallis::size_axis;

}  // namespace

// The noncentrality per participant Λ is the form the computation runs on, so an exceedance
// probability is converted first: Λ = 12(K − 1)(p − ½)²/K². The defaults, three groups and p =
// 0.64, give 12 · 2 · 0.0196 / 9 ≈ 0.0523. The ids used here are the keys that the conversions,
// the power, the derived rows and the sentence look up, so renaming one means changing it in all
// of them.
ParameterSchema KruskalWallis::schema() const {
    ParameterSchema s;
    s.params = {
        ParamSpec::integer("groups", "Number of groups",
                           "How many parallel groups the trial compares, all of equal size. Two "
                           "is legal and makes this Noether's Mann–Whitney formula.",
                           Dimension::count, Bounds{2.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("beyond about six groups, consider a dose-response model", 2, 6),
        ParamSpec::real("p_exceed_apart",
                        "Probability that the odd group's observation exceeds any other group's",
                        "For the one configuration a single number describes: one group sits "
                        "apart from the other K − 1, which are exchangeable. P(Y > X) for a "
                        "random observation Y from the odd group and X from any other; one half "
                        "means no effect. Under a normal shift of d standard deviations this is "
                        "Φ(d/√2): 0.64 is about d = 0.5.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.64))
            .in_variant("effect", "one_group_apart"),
        ParamSpec::real("noncentrality_per_participant", "Noncentrality per participant, Λ",
                        "Fan's noncentrality divided by the total sample size: Λ = 12 Σ_i λ_i "
                        "(Σ_(k≠i) λ_k (p_ik − 1/2))², with λ_i the allocation fraction of group i "
                        "and p_ik the probability that a group-i observation exceeds a group-k "
                        "one. Compute it by hand from the pairwise probabilities when the "
                        "configuration is not one group apart from the rest.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, false, false})
            .in_variant("effect", "noncentrality"),
    };

    // Each in_variant call above names this group's id and one of its variant ids; the strings
    // must agree, since nothing at compile time ties them together. The number of groups sits
    // outside the group because both spellings of the effect need it.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect";
    effect.help =
        "How the K groups differ: one group apart from the rest, or the noncentrality per "
        "participant for any configuration.";
    // The form offered first and the form computed on differ: only Λ covers unequal patterns of
    // groups, while one probability is easier to state.
    effect.default_variant = "one_group_apart";
    effect.canonical_variant = "noncentrality";
    effect.variants = {
        ParameterisationVariant::make("one_group_apart", "One group apart from the rest",
                                      "Every pair involving the odd group shares one exceedance "
                                      "probability; every other pair has one half.",
                                      {"p_exceed_apart"}),
        ParameterisationVariant::make("noncentrality", "Noncentrality per participant",
                                      "The canonical form, for any configuration of the groups.",
                                      {"noncentrality_per_participant"}),
    };
    // The group is moved into the schema, so effect must be complete before this line and not read
    // after it.
    s.groups.push_back(std::move(effect));

    // The size counts one group, not the trial; the total is K times it.
    s.size_axes.push_back(
        SizeAxis::participants(size_axis, "Participants per group (all groups of equal size)"));
    // K groups have K(K − 1)/2 pairwise differences, three for K = 3, and the test folds them into
    // one statistic, hence the explanation passed here.
    s.targets = multi_arm::targets(
        "An omnibus rank test has no single contrast to put a confidence interval around; size a "
        "specific pairwise comparison with the Mann–Whitney method instead.");
    return s;
}

}  // namespace sorvelt::means
