#pragma once
// The refusals the cluster designs share, each under the calling method's own
// key "<prefix>.refusal.<input>" (prefix "kernel.<method id>"): an
// intracluster correlation outside [0, 1), fewer than two clusters per arm,
// fewer than one participant per cluster. Each is written so that a value
// that is not a number is refused too; a design checks them in its own order
// among its other inputs.

#include <expected>
#include <string>

#include "core/values/compute_error.hpp"

namespace sorvelt::cluster {

// On "icc": "<prefix>.refusal.icc" unless 0 ≤ ρ < 1.
std::expected<void, ComputeError> check_icc_under(const std::string& prefix, double icc);

// On "clusters_per_arm": "<prefix>.refusal.clusters_per_arm" unless k ≥ 2.
std::expected<void, ComputeError> check_clusters_per_arm_under(const std::string& prefix, double k);

// On "cluster_size": "<prefix>.refusal.cluster_size" unless m ≥ 1.
std::expected<void, ComputeError> check_cluster_size_under(const std::string& prefix, double m);

// k clusters of m participants in one arm, refused on "cluster_size" when
// their count k·m overflows.
std::expected<void, ComputeError> check_clustered_arm(double k, double m);

}  // namespace sorvelt::cluster
