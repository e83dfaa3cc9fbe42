#pragma once
// What the tolerance-interval methods share under Guenther's criterion: the
// proportion covered P and the coverage margin δ, which is their effect
// (searched upward from 0 for the detectable effect), the reading and
// checking of both with the confidence level, their targets, and their
// refusal of any parameterisation group.

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::variances::tolerance {

// The margin δ above the covered proportion P that the achieved coverage
// exceeds with probability at most α′.
inline constexpr std::string_view coverage_margin = "coverage_margin";

// "population_coverage" (default 0.9) with the caller's help, then
// "coverage_margin" (default 0.05), both probabilities strictly between 0
// and 1.
std::vector<ParamSpec> coverage_params(std::string_view coverage_help);

// Sample size, power and detectable effect offered; precision refused with
// the caller's reason, assurance (no effect to hold a prior over) and
// duration with the caller's reason.
std::vector<TargetAvailability> targets(std::string precision_reason, std::string duration_reason);

struct Coverage {
    double p;
    double delta;
};

// population_coverage then coverage_margin (missing_parameter when absent),
// then P in (0, 1), δ > 0 with P + δ < 1, P far enough from 0 that 1 − P is
// below 1 and P + δ far enough from 1 that (1 + P + δ)/2 is (the shared
// keys "methods.variances.tolerance.refusal.…"), and α in (0, 1), each refused
// under the method's keys "<prefix>.refusal.population_coverage",
// ".coverage_margin" and ".alpha"; margin_reason is the English reason of
// the margin's refusal, which names what the method builds.
std::expected<Coverage, ComputeError> read_coverage(const std::string& prefix,
                                                    std::string_view margin_reason,
                                                    const IdMap<double>& nums, double alpha);

// Every group is unknown to a method without parameterisation groups.
std::expected<std::optional<double>, ComputeError> no_groups(std::string_view group);

}  // namespace sorvelt::variances::tolerance
