#pragma once
// The two plain spellings of a log hazard reduction δ = −ln HR that the
// survival methods on that scale share: "hazard_ratio" (the entry
// "hazard_ratio", above 0) and "log_reduction" (the entry
// "log_hazard_reduction" itself).

#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"

namespace sorvelt::survival::hazard_reduction {

// Whether the variant is one of the two.
bool is_plain(std::string_view variant);

// δ from the entries of a plain spelling; nothing when the entry is absent
// or the hazard ratio is not above 0.
std::optional<double> to_canonical(std::string_view variant, const Values& values);

// The entry of a plain spelling that expresses δ; nothing for another
// variant.
std::optional<std::vector<IdValue>> from_canonical(std::string_view variant, double delta);

}  // namespace sorvelt::survival::hazard_reduction
