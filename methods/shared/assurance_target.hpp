#pragma once
// The assurance entry of the schema of a method that admits the assurance
// modifier: unavailable until the modifier is switched on, with the one
// reason every such method gives. The engine decides the entry of the
// effective schema from the modifier itself.

#include "core/values/target_availability.hpp"

namespace sorvelt::targets {

inline TargetAvailability assurance_needs_modifier() {
    return {InferenceTarget::assurance, false,
            "Switch on the assurance modifier: a prior on the effect turns the power into an "
            "expected power over the prior, and the size can then be solved for a target "
            "assurance (O'Hagan, Stevens & Campbell 2005)."};
}

}  // namespace sorvelt::targets
