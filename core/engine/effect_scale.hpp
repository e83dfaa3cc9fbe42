#pragma once
// The effect scale: the factor by which modifiers dilute the effect (a share
// of participants who do not adhere makes the observed effect smaller). The
// product of the scales the modifiers report, in (0, 1]; 1 when none does.
//
// The engine applies it to the method's effect parameter only, in a copy of
// the values handed to an evaluation; the stored values are never scaled. A
// diluted effect moves toward the effect's null value, null + s·(effect −
// null): for a difference (null 0) that is s·effect, and a ratio (null 1) is
// pulled toward 1 rather than toward 0, which would be an effect of another
// sign on the log scale.

#include <expected>
#include <optional>
#include <span>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/contract/method.hpp"
#include "core/contract/modifier.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::engine {

// The product of the reported scales, asked of each modifier in order. A scale
// that is not a number with 0 < s <= 1 is refused as an invalid value of the
// modifier's id, with a fixed English reason (a modifier's defect, never
// translated); the first such modifier ends the product.
std::expected<double, ComputeError> effect_scale_of(std::span<const Modifier* const> modifiers,
                                                    const CanonicalSet& values);

// The effect diluted by scale toward null; exactly scale·effect when the null
// is 0 or absent.
double scaled_effect(double effect, std::optional<EffectNull> null, double scale);

// Writes the diluted effect over the method's effect parameter in nums (the
// caller's copy) when scale is below 1 and nums holds that parameter; asks the
// method for its effect parameter and null only then.
void scale_effect(IdMap<double>& nums, const Method& method, double scale);

}  // namespace sorvelt::engine
