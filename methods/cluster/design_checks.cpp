/*
 * Checks the inputs the cluster designs have in common and turns a bad one into a refusal tied to
 * that input's id. Each check tests the accepted range first and returns an empty success, so
 * whatever fails the comparison, NaN included, falls through to the refusal. The caller's prefix
 * selects the message key, except for the size of a whole arm, which has one key for all designs.
 */
#include "methods/cluster/design_checks.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {

std::expected<void, ComputeError> check_icc_under(const std::string& prefix, double icc) {
    // Zero is accepted and one is not, so 1 − icc stays positive for whatever passes.
    if (icc >= 0 && icc < 1) return {};
    return std::unexpected(
        inputs::refused("icc", i18n::render(prefix + ".refusal.icc",
                                            "the intracluster correlation must be at least 0 and "
                                            "below 1")));
}

std::expected<void, ComputeError> check_clusters_per_arm_under(const std::string& prefix,
                                                               double k) {
    // There is no upper limit here: an infinite count passes, and only check_clustered_arm looks
    // at finiteness.
    if (k >= 2) return {};
    return std::unexpected(inputs::refused(
        clusters_axis_id, i18n::render(prefix + ".refusal.clusters_per_arm",
                                       "at least two clusters per arm are required for a "
                                       "between-cluster comparison")));
}

std::expected<void, ComputeError> check_cluster_size_under(const std::string& prefix, double m) {
    if (m >= 1) return {};
    return std::unexpected(
        inputs::refused(cluster_size_axis_id, i18n::render(prefix + ".refusal.cluster_size",
                                                           "a cluster must hold at least one "
                                                           "participant")));
}

std::expected<void, ComputeError> check_clustered_arm(double k, double m) {
    // The product is tested because two finite factors can still overflow: 1e200 clusters of 1e200
    // participants give infinity. The refusal goes to the cluster size whichever factor is the
    // large one.
    if (std::isfinite(k * m)) return {};
    return std::unexpected(inputs::refused(
        cluster_size_axis_id,
        i18n::render("methods.cluster.refusal.clustered-arm-overflow",
                     "the clustered arm's k × m̄ participants overflow: the cluster size is far "
                     "too large")));
}

}  // namespace sorvelt::cluster
