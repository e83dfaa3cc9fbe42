#pragma once
// The assurance entry of a method's own schema. A method that admits the
// assurance modifier gives the one reason every such method shares: the
// target is unavailable until the modifier is switched on. A method that
// does not admit it says so. The engine decides the entry of the effective
// schema from the modifier itself.

#include <algorithm>
#include <span>
#include <string_view>

#include "core/values/target_availability.hpp"

namespace sorvelt::targets {

inline TargetAvailability assurance_needs_modifier() {
    return {InferenceTarget::assurance, false,
            "Switch on the assurance modifier: a prior on the effect turns the power into an "
            "expected power over the prior, and the size can then be solved for a target "
            "assurance (O'Hagan, Stevens & Campbell 2005)."};
}

inline TargetAvailability assurance_not_admitted() {
    return {InferenceTarget::assurance, false,
            "Assurance requires a prior distribution on the effect; the assurance modifier "
            "is not admitted on this method yet."};
}

// The entry that the modifiers a method admits call for.
inline TargetAvailability assurance_entry(std::span<const std::string_view> admitted) {
    return std::ranges::find(admitted, "assurance") != admitted.end() ? assurance_needs_modifier()
                                                                      : assurance_not_admitted();
}

}  // namespace sorvelt::targets
