#pragma once
// Published examples from the compiled tables of PASS's variance-ratio
// chapters: each row names its frame by a two-character code and gives either
// a power target with the size it needs or a size with the power it reaches.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/fixture.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::variances {

// "ni" and "sm" set the choice frame (non_inferiority, superiority_margin) and
// the margin and answer the modifier list ["frame"]; "=1" sets one-sided
// tails; any other code ("=2") two-sided tails; both of those answer no
// modifier. Earlier entries under the keys are replaced.
std::vector<std::string> pass_frame(RawValues& values, std::string_view code, double margin);

// One cell. With power_target above 0: a sample size on size_key, expected
// exactly (tolerance 0 whatever is passed), "{label}, power {target} => {size}".
// Otherwise the power at size (power_target 0.8 stored), expected within
// tolerance, "{label}, N {size} => power {power}". Source "PASS chapter {chapter}".
Fixture pass_cell(std::string id, std::uint16_t chapter, std::string_view label, RawValues values,
                  double power_target, double size, double power, double tolerance,
                  std::vector<std::string> modifiers, std::string_view size_key);

}  // namespace sorvelt::variances
