#pragma once
// Where a search along whole sizes starts: the smallest size at which the
// design can be evaluated at all. Every route of the size searches and the
// diagnosis of an unreached target start from it.

#include <cstdint>
#include <expected>

#include "core/engine/size_objective.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

// The smallest whole size, from start (the axis's smallest size) up, at
// which f answers a value at all: f(start), else 2·start, 4·start, … up to
// the cap, then at most 64 halvings back towards the last failing size. When
// no size up to the cap answers: the first refusal of a larger size that
// names another input than the refusal of f(start), else that refusal (a
// size too small for the method at the start and a level it cannot compute
// at beyond is refused for the level).
std::expected<std::int64_t, ComputeError> size_floor(SizeObjective f, std::int64_t start,
                                                     std::int64_t cap);

}  // namespace sorvelt::engine
