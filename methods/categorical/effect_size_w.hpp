#pragma once
// What the two chi-square designs whose effect is Vuvez's w share: the
// parameter "effect_size_w", entered in the variant "w" of the group
// "effect", and the conversion back to that variant for the assumption rows.

#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::categorical {

// "Effect size w (Vuvez)": above 0, 0.3 by default, typically 0.1 to 0.5.
ParamSpec effect_size_w_param(std::string_view help);

// The pair (effect_size_w, w) for the group "effect" in the variant "w" when
// w is present; nothing otherwise (two distributions cannot be rebuilt from
// their w).
std::optional<std::vector<IdValue>> w_from_canonical(std::string_view group,
                                                     std::string_view variant,
                                                     const Values& values);

}  // namespace sorvelt::categorical
