#pragma once
// The control arm's exponential survival as the two-arm survival methods
// let it be entered: the hazard λ itself ("hazard"), a median M with
// λ = ln 2 / M ("median"), or a proportion S surviving at a time τ with
// λ = −ln S / τ ("survival").

#include <optional>
#include <string_view>

#include "core/contract/views.hpp"

namespace sorvelt::survival::exponential_baseline {

// Whether the variant is one of the three.
bool is_variant(std::string_view variant);

// −ln(S)/τ for 0 < S < 1 and τ > 0; nothing otherwise.
std::optional<double> hazard_from_survival(std::optional<double> s, std::optional<double> tau);

// λ by the variant from "median_control", "survival_control" with
// "survival_time", or (any other variant) "hazard_control"; nothing when an
// entry is absent or out of range.
std::optional<double> control_hazard(std::string_view variant, const Values& values);

}  // namespace sorvelt::survival::exponential_baseline
