#pragma once
// The design of the studies a two-group review combines: individually
// randomised (design effect 1), a design effect entered directly, or
// cluster-randomised studies whose design effect follows from the
// intracluster correlation ρ, the average cluster size M and the coefficient
// of variation CV of the cluster sizes as 1 + ρ((CV² + 1)M − 1).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::meta {

// The group "clustering": variants design_effect (canonical and default) and cluster.
ParameterisationGroup clustering_group();

// "design_effect" (default 1), "icc", "cluster_size" and "cluster_size_cv", in order.
std::vector<ParamSpec> clustering_params();

// The design effect of the chosen variant; nothing when one of its values is absent.
std::expected<std::optional<double>, ComputeError> clustering_to_canonical(std::string_view variant,
                                                                           const Values& values);

// The variant's own entries read back (not the design effect inverted).
std::optional<std::vector<IdValue>> clustering_from_canonical(std::string_view variant,
                                                              const IdMap<double>& nums);

}  // namespace sorvelt::meta
