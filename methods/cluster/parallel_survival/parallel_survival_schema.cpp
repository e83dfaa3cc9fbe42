// The parameter schema of "cluster-parallel-survival": the proportion
// surviving on control, the effect as a hazard ratio or as the proportion
// surviving on treatment, and the intracluster correlation of the event
// indicator; the two size axes and the targets.

#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/parallel_survival/parallel_survival.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::cluster {
namespace {

using probability_params::rate;

// The ids are the keys that read and the conversions look up, so renaming one here means renaming
// it there. survival_control belongs to no variant because both need it: the survival variant
// divides by ln S₁, and the expected events use S₁ directly. The defaults fit together, as
// 0.5^0.737 is about 0.60. The bounds follow the ranges read checks: a hazard ratio of 0 is shut
// out, while icc admits 0 and stops short of 1. A hazard ratio of 1 lies inside its bounds and is
// refused only by read.
std::vector<ParamSpec> params() {
    return {
        rate("survival_control", "Proportion surviving in the control clusters (S₁)",
             "The proportion of control participants still event-free at the end of the trial. "
             "It fixes how many people it takes to observe an event, so it is required whichever "
             "way the effect is entered.")
            .with_default(ParamValue::real(0.5)),
        ParamSpec::real("hazard_ratio", "Hazard ratio to detect (HR = h₂/h₁)",
                        "Below 1 when the treatment lowers the hazard. Under exponential survival "
                        "it is ln(S₂)/ln(S₁), so it and the treated survival probability are one "
                        "number written two ways.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(0.737))
            .in_variant("effect", "hazard_ratio"),
        rate("survival_treatment", "Proportion surviving in the treated clusters (S₂)",
             "The proportion of treated participants still event-free at the end of the trial; "
             "the hazard ratio follows from it and S₁.")
            .in_variant("effect", "survival"),
        ParamSpec::real("icc", "Intracluster correlation of the censoring indicator (ρ)",
                        "The correlation between whether two participants in the same cluster "
                        "have the event — **not** the correlation of their survival times. Xie "
                        "and Waksman define it on the censoring indicator, and a value taken from "
                        "a continuous-outcome ICC table is answering a different question.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.05))
            .with_typical("intracluster correlations reported for event indicators", 0, 0.3),
    };
}

// The two variants are two ways to enter one number. Whatever is entered is brought to the
// canonical hazard_ratio, the only form power reads: S₁ 0.5 with S₂ 0.6 becomes 0.737.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The treatment effect as a hazard ratio, or as the proportion surviving it implies.";
    g.default_variant = "hazard_ratio";
    g.canonical_variant = "hazard_ratio";
    g.is_outcome_scale = true;
    // The variant names must match the in_variant calls in params and the strings to_canonical and
    // from_canonical accept; a name they do not know is an error there, as for "median".
    g.variants = {
        ParameterisationVariant::make("hazard_ratio", "Hazard ratio", "Enter HR directly.",
                                      {"hazard_ratio"}),
        ParameterisationVariant::make("survival", "Proportion surviving",
                                      "Enter S₂; the hazard ratio is ln(S₂)/ln(S₁).",
                                      {"survival_treatment"}),
    };
    return g;
}

}  // namespace

// The two axes carry the sizes that read requires, clusters_per_arm and cluster_size, and either
// can be solved for with the other held fixed. The texts handed to targets are the reasons given
// for what is not offered, the first for a confidence interval and the last for a calendar time.
ParameterSchema ClusterParallelSurvival::schema() const {
    ParameterSchema s;
    s.params = params();
    s.groups.push_back(effect_group());
    s.size_axes = {clusters_axis(), cluster_size_axis(10)};
    s.targets = targets(
        "No source on disk sizes a confidence interval for a hazard ratio in a "
        "cluster-randomized design, so it is not offered rather than offered unchecked.",
        admitted_modifiers(),
        "The design is stated by the proportions surviving at the end of the trial rather than "
        "by an accrual and follow-up schedule, so there is no calendar time to solve for. That "
        "schedule is the exponential log-rank test's (Lachin & Foulkes), and no source on disk "
        "combines it with clustering.");
    return s;
}

}  // namespace sorvelt::cluster
