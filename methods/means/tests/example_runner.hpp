#pragma once
// Reproduces a published example of a means method through the contract and
// the engine's own pieces (effective schema, canonical values, evaluation
// gate, size searches), standing in for the frame and allocation modifiers by
// setting the analysis frame (its margin converted from the chosen variant's
// spelling) and the allocation ratio they would set. Examples that need
// another modifier are not reproduced here.

#include <expected>
#include <optional>

#include "core/contract/fixture.hpp"
#include "core/contract/method.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::means::testing {

// Whether the example applies only the frame and allocation modifiers.
bool reproducible_here(const Fixture& example);

// The quantity the example reports under its key: the whole size on the
// method's size axis for the size and precision targets, the half-width at the entered size for the
// key "half_width", the power for the key "power".
std::expected<double, ComputeError> reproduce(const Method& method, const Fixture& example);

}  // namespace sorvelt::means::testing
