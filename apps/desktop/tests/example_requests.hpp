#pragma once
// Requests built from a method's published examples, for the tests that ask
// every method of the catalogue again with some inputs changed.

#include <optional>

#include "core/contract/method.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::shell::example_requests {

// The request a target is asked from: the first published example of that
// target; else the first example of another target that the catalogue
// answers, asked for this one with the sizes that example found entered.
// Nothing when no example gives one. A target offered only under some options
// of a choice is asked under one of them.
std::optional<ComputeRequest> base_request(const Method& method, InferenceTarget target);

// The request the method's defaults make under the target, with the sizes
// its defaults need for a target power entered, simulated with the fewest
// replications.
ComputeRequest sized_defaults(const Method& method, InferenceTarget target);

}  // namespace sorvelt::shell::example_requests
