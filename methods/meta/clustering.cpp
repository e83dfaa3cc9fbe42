/*
 * Lets a review state its studies' design in one of two ways and reduces either to a single
 * number, the design effect. The group and the parameter list declare the choice and its inputs,
 * clustering_to_canonical computes the number from the entered values, and
 * clustering_from_canonical hands the entries back. The functions keep no state and are tied
 * together by plain string ids alone, so an id changed in one of them has to change in the others.
 */
#include "methods/meta/clustering.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::meta {

namespace {

// The two flags mark an end as excluded. Here 1 itself has to be accepted, since it is the default
// design effect.
constexpr Bounds at_least_one{1.0, std::nullopt, false, false};
constexpr Bounds not_negative{0.0, std::nullopt, false, false};
// Zero is accepted, which makes the design effect 1 whatever the cluster size; 1 is left out.
constexpr Bounds correlation{0.0, 1.0, false, true};

}  // namespace

// The repeated "design_effect" is first the default variant and then the canonical one. The ids
// listed with each variant are the keys the two conversions below look up.
ParameterisationGroup clustering_group() {
    return ParameterisationGroup{
        "clustering",
        "Design of the studies",
        "Individually randomised studies have a design effect of 1. For cluster-randomised "
        "studies the effective size of each group is its size divided by the design effect (PASS "
        "chapters 643–648).",
        "design_effect",
        "design_effect",
        {ParameterisationVariant::make(
             "design_effect", "Design effect",
             "1 for individually randomised studies, or a design effect you have.",
             {"design_effect"}),
         ParameterisationVariant::make("cluster", "Cluster-randomised studies",
                                       "The intracluster correlation, the average cluster size "
                                       "and how uneven the clusters are; the design effect "
                                       "follows.",
                                       {"icc", "cluster_size", "cluster_size_cv"})},
        false,
    };
}

// Each in_variant call ties a parameter to a group and variant id from clustering_group. A default
// is set for the design effect alone, so a request that says nothing about clustering counts as
// individually randomised, while the cluster variant needs its three values entered.
std::vector<ParamSpec> clustering_params() {
    return {
        ParamSpec::real("design_effect", "Design effect of the studies' design (DE)",
                        "The factor each study's group size is divided by to give its effective "
                        "size. 1 is an individually randomised study. Enter the intracluster "
                        "correlation and cluster size instead for cluster-randomised studies, and "
                        "PASS's 1 + ((CV² + 1)M − 1)ρ is computed for you.",
                        Dimension::dimensionless, at_least_one)
            .with_default(ParamValue::real(1))
            .in_variant("clustering", "design_effect"),
        ParamSpec::real("icc", "Intracluster correlation of the studies (ρ)",
                        "The correlation between two observations in one cluster, assumed common "
                        "to every study in the review.",
                        Dimension::dimensionless, correlation)
            .with_typical("intracluster correlations in health research", 0, 0.2)
            .in_variant("clustering", "cluster"),
        ParamSpec::real("cluster_size", "Average cluster size in the studies (M)",
                        "The average number of subjects per cluster across the studies. The "
                        "per-study group size divided by it is the average number of clusters "
                        "per group.",
                        Dimension::dimensionless, at_least_one)
            .in_variant("clustering", "cluster"),
        ParamSpec::real("cluster_size_cv", "Coefficient of variation of cluster sizes (CV)",
                        "How uneven the clusters are: the standard deviation of their sizes over "
                        "their mean. 0 for equal clusters; 0.65 is a commonly quoted value for "
                        "health-service clusters.",
                        Dimension::dimensionless, not_negative)
            .in_variant("clustering", "cluster"),
    };
}

// There are three outcomes: a number, a success holding nothing when an input is absent, and an
// error when the variant id is not known.
std::expected<std::optional<double>, ComputeError> clustering_to_canonical(std::string_view variant,
                                                                           const Values& values) {
    if (variant == "design_effect") return values.num("design_effect");
    if (variant == "cluster") {
        const auto rho = values.num("icc");
        const auto m = values.num("cluster_size");
        const auto cv = values.num("cluster_size_cv");
        if (!rho || !m || !cv) return std::nullopt;
        // With ρ 0.05, M 20 and CV 0.65 this is 1 + 0.05 × (20 × 1.4225 − 1) = 2.3725; equal
        // clusters (CV 0) give 1.95. At M 1 and CV 0 the bracket is 0 and the result is 1, the
        // individually randomised case.
        return 1 + *rho * (*m * (*cv * *cv + 1) - 1);
    }
    return std::unexpected(ComputeError::unknown_variant("clustering", std::string(variant)));
}

// The design effect cannot be split back into three inputs: 1.95 fits ρ 0.05 with M 20 as well as
// ρ 0.095 with M 11, both at CV 0. The entries are therefore copied from nums.
std::optional<std::vector<IdValue>> clustering_from_canonical(std::string_view variant,
                                                              const IdMap<double>& nums) {
    if (variant == "design_effect") {
        const auto de = reads::find_num(nums, "design_effect");
        if (!de) return std::nullopt;
        return std::vector<IdValue>{{"design_effect", *de}};
    }
    if (variant == "cluster") {
        const auto rho = reads::find_num(nums, "icc");
        const auto m = reads::find_num(nums, "cluster_size");
        const auto cv = reads::find_num(nums, "cluster_size_cv");
        // A partial set is not returned: one missing value gives nothing for the whole variant.
        if (!rho || !m || !cv) return std::nullopt;
        return std::vector<IdValue>{{"icc", *rho}, {"cluster_size", *m}, {"cluster_size_cv", *cv}};
    }
    // An unknown variant gives an empty result here, where clustering_to_canonical reports an
    // error.
    return std::nullopt;
}

}  // namespace sorvelt::meta
