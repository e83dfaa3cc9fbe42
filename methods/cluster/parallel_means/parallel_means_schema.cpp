// The parameter schema of "cluster-parallel-means": the difference to
// detect, raw or standardised, the standard deviation, the intracluster
// correlation, the spread of the cluster sizes and the analysis; the two
// size axes and the targets.

#include "methods/cluster/parallel_means/parallel_means.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/standardised_effect.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::cluster {
namespace {

// Zero is allowed and 1 is not, the same range that the power calculation enforces with its own
// refusal.
constexpr Bounds correlation{0.0, 1.0, false, true};
// There is no upper bound because the largest usable CV depends on the ICC and the cluster size:
// at an ICC of 0.05 a CV of 2 is refused for clusters of 19 and accepted for clusters of 1000.
// That limit is left to the power calculation.
constexpr Bounds not_negative{0.0, std::nullopt, false, false};

// The ids are the keys under which the other code reads the values, so renaming one here breaks
// the power function, the sentence and the examples. The same goes for the three analysis ids,
// which are compared as plain strings, with anything unrecognised treated as t_subjects. The claim
// in the ICC help follows from the design effect: 1 + 49 × 0.02 = 1.98 at 50 per cluster.
std::vector<ParamSpec> params() {
    return {
        outcome_params::difference("Difference to detect (μ₁ − μ₂)",
                                   "The difference between the two group means the trial should "
                                   "be able to detect, in the outcome's own units.",
                                   1),
        standardised_effect::param(
            "Standardised difference (δ/σ)",
            "The difference in standard deviations — Vuvez's d. The standard deviation below is "
            "still required, because the design effect is computed from the cluster size and the "
            "ICC, not from the effect."),
        outcome_params::sd("Standard deviation of the outcome (σ)",
                           "The total subject-to-subject standard deviation, between and within "
                           "clusters together, assumed the same in both groups.",
                           2),
        ParamSpec::real("icc", "Intracluster correlation (ρ)",
                        "The correlation between any two participants in the same cluster — the "
                        "share of the outcome's variance that sits between clusters. Small values "
                        "matter: at 50 per cluster an ICC of 0.02 already doubles the variance. "
                        "Take it from a published table for the outcome and setting, and size the "
                        "trial at the top of its plausible range.",
                        Dimension::dimensionless, correlation)
            .with_default(ParamValue::real(0.05))
            .with_typical("intracluster correlations in health research", 0, 0.2),
        ParamSpec::real("cluster_size_cv", "Coefficient of variation of cluster sizes (CV)",
                        "How uneven the clusters are: the standard deviation of their sizes over "
                        "their mean. Leave at 0 for equal clusters. Unequal sizes cost efficiency "
                        "on top of the design effect, and 0.65 is a commonly quoted value for "
                        "health-service clusters.",
                        Dimension::dimensionless, not_negative)
            .with_default(ParamValue::real(0)),
        params::choice(
            "analysis", "Analysis and degrees of freedom",
            "What the test statistic is compared against. The cluster-level t is the honest "
            "choice when the clusters are few — it is the first of the small-sample corrections "
            "the literature recommends — and the normal approximation is the most optimistic of "
            "the three.",
            {ChoiceOption::make("t_subjects", "t, subject-level degrees of freedom",
                                "K₁M₁ + K₂M₂ − 2. PASS 482's default."),
             ChoiceOption::make("t_clusters", "t, cluster-level degrees of freedom",
                                "K₁ + K₂ − 2, the analysis of cluster summaries."),
             ChoiceOption::make("z", "Normal approximation (z)",
                                "What Ruda §15 uses, and what legacy tools use everywhere.")},
            "t_subjects"),
    };
}

}  // namespace

ParameterSchema ClusterParallelMeans::schema() const {
    ParameterSchema s;
    s.params = params();
    // The group makes the raw and the standardised difference two ways of entering one quantity.
    // The difference is the canonical one: a standardised 0.5 with an SD of 2 is stored as a
    // difference of 1, so the SD is needed in both cases.
    s.groups.push_back(standardised_effect::group(
        "The difference between the group means, in the outcome's units or in standard "
        "deviations.",
        "Vuvez's d; multiplied by the standard deviation."));
    // Clusters start at two per arm and are whole; the cluster size is an average, may be
    // fractional and defaults to 20.
    s.size_axes = {clusters_axis(), cluster_size_axis(20)};
    // The first and last texts are the reasons given for not offering precision and duration. The
    // middle argument lists what the assurance target admits. Both texts are plain string views,
    // so swapping them would compile and attach each reason to the wrong target.
    s.targets = targets(
        "A confidence interval for the difference in a cluster trial is defined — it is the same "
        "standard error — but no source on disk works an example of sizing one, so it is not "
        "offered rather than offered unchecked.",
        parallel_admitted,
        "The outcome is measured at a fixed follow-up, so calendar time does not enter the power "
        "function separately.");
    return s;
}

}  // namespace sorvelt::cluster
