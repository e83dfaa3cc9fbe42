#pragma once
// The one-stage cluster sample the survey designs share: K clusters with on
// average M units measured in each, the sizes varying with a coefficient of
// variation C and the units of a cluster correlated by ρ. The clustering
// enters through Kish's design effect for unequal clusters,
// DEFF = 1 + ρ(M(1 + C²) − 1).

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::epidemiology::survey {

inline constexpr std::string_view clusters_axis = "clusters";

struct Cluster {
    double size;  // M
    double cv;    // C
    double icc;   // ρ
};

// "cluster_size" (at least 1, default 10), "cluster_size_cv" (at least 0,
// default 0) and "icc" (in [0, 1), default 0.05), in that order.
std::array<ParamSpec, 3> cluster_specs();

// Refuses, in this order, M below 1 or not finite, C negative or not finite
// (−0 is zero) and ρ outside [0, 1), each on its own parameter; then a
// design effect that is not a finite number (M(1 + C²) beyond the largest
// double), on C when 1 + C² is already beyond it, else on M.
std::expected<void, ComputeError> check_cluster(double size, double cv, double icc);

// M and ρ (missing_parameter when absent, M first), C (0 when absent), then
// check_cluster.
std::expected<Cluster, ComputeError> read_cluster(const IdMap<double>& nums);

// ((1 + C²)M − 1)ρ + 1.
double design_effect(const Cluster& c);

// K on the axis "clusters": missing_parameter when absent, and below 1 the
// refusal the design renders under its own key.
std::expected<double, ComputeError> clusters_of(const PowerContext& ctx, std::string (*too_few)());

// The most clusters whose units, K × M, are still a number the program can
// hold, for M so large that this is below 2⁵³ (M above some 2e292); none for
// every other M, and for a cluster check_cluster refuses. Beyond it the
// units sampled, K × M, overflow, and with them the half-width's K·M.
std::optional<SizeNote> clusters_limit(const IdMap<double>& nums, std::string_view axis);

// The rows "design_effect" (ρ((C² + 1)M − 1) + 1) and, when the sizes hold
// the clusters K, "units_sampled" (M·⌈K − 1e-9⌉, not rounded), under the
// design's labels; none when M or ρ is absent or the cluster is refused.
std::vector<DerivedExtra> cluster_rows(const IdMap<double>& nums, const IdMap<double>& sizes,
                                       std::string design_effect_label, std::string units_label);

}  // namespace sorvelt::epidemiology::survey
