#pragma once
// The two plain spellings of a log hazard reduction δ = −ln HR that the
// survival methods on that scale share: "hazard_ratio" (the entry
// "hazard_ratio", above 0) and "log_reduction" (the entry
// "log_hazard_reduction" itself).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::survival::hazard_reduction {

// Whether the variant is one of the two.
bool is_plain(std::string_view variant);

// δ from the entries of a plain spelling; nothing when the entry is absent
// or the hazard ratio is not above 0.
std::optional<double> to_canonical(std::string_view variant, const Values& values);

// The entry of a plain spelling that expresses δ; nothing for another
// variant.
std::optional<std::vector<IdValue>> from_canonical(std::string_view variant, double delta);

// The group "effect" of a method that offers these two spellings only: δ
// as to_canonical gives it, unknown_parameterisation for another variant;
// and back from the canonical "log_hazard_reduction", nothing when it is
// absent.
std::expected<std::optional<double>, ComputeError> effect_to_canonical(std::string_view variant,
                                                                       const Values& values);
std::optional<std::vector<IdValue>> effect_from_canonical(std::string_view variant,
                                                          const Values& values);

}  // namespace sorvelt::survival::hazard_reduction
