// The parameter schema of "cluster-matched-means": the effect as a
// difference or in within-cluster standard deviations, the two standard
// deviations, and the balancing and pair-correction choices; the pairs and
// the cluster size as size axes, and the targets.

#include "methods/cluster/matched_means/matched_means.hpp"
#include "methods/cluster/matched_parts.hpp"
#include "methods/cluster/standardised_effect.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::cluster {
namespace {

// The defaults describe Ruda's paired schools: a difference of 0.2, with 0.6928 and 0.2236 as the
// rounded roots of the variances 0.48 and 0.05. The lower bounds of the two standard deviations
// differ in one flag, because power refuses a sd_within of 0 but answers a sd_between_pair of 0,
// where paired clusters no longer differ.
std::vector<ParamSpec> params() {
    return {
        outcome_params::difference(
            "Difference to detect (μ₁ − μ₂)",
            "The difference between the two group means the trial should be able to "
            "detect, in the outcome's own units.",
            0.2),
        standardised_effect::param("Standardised difference (δ/σ_w)",
                                   "The difference in within-cluster standard deviations."),
        ParamSpec::real("sd_within", "Within-cluster standard deviation (σ_w)",
                        "How much participants inside one cluster differ from each other. Ruda "
                        "states this as a variance, so his 0.48 is entered here as √0.48 = "
                        "0.6928.",
                        Dimension::outcome_scale, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(0.6928)),
        ParamSpec::real("sd_between_pair",
                        "Between-cluster standard deviation within a pair (σ_bm)",
                        "How much two matched clusters still differ after matching — the "
                        "quantity matching exists to reduce, and the one the design's cost turns "
                        "on. Ruda states it as a variance, so his 0.05 is entered here as √0.05 = "
                        "0.2236. Compare it with the between-cluster standard deviation an "
                        "unmatched version of the same trial would carry.",
                        Dimension::outcome_scale, Bounds{0.0, std::nullopt, false, false})
            .with_default(ParamValue::real(0.2236)),
        matched_means::design_spec(),
        matched_means::correction_spec(),
    };
}

}  // namespace

ParameterSchema ClusterMatchedMeans::schema() const {
    ParameterSchema s;
    s.params = params();
    // Ties the difference and the standardised effect together as two ways of entering one
    // quantity. The standardised form needs sd_within to be converted: 0.5 at a sd_within of
    // 0.6928 becomes a difference of 0.3464.
    s.groups.push_back(standardised_effect::group(
        "The difference between the group means, in the outcome's units or in within-cluster "
        "standard deviations.",
        "Multiplied by the within-cluster standard deviation."));
    // The 20 is the default cluster size, the children per school in Ruda's example, so the
    // schema's defaults reproduce that example apart from the pairs, which have no default.
    s.size_axes = matched_means::matched_axes(20);
    s.targets = matched_means::matched_targets();
    return s;
}

}  // namespace sorvelt::cluster
