#pragma once
// The modifiers built so far, and the filter that keeps a method's published
// examples to those the catalogue can run. Every method lists all its
// examples in their published order; one that applies a modifier not yet
// built is held back until that modifier exists, when adding its id below
// brings every such example in, in its place.

#include <array>
#include <string_view>
#include <vector>

#include "core/contract/fixture.hpp"

namespace sorvelt::examples {

// Ids of the modifiers that are built; the change that builds one adds it here.
inline constexpr std::array<std::string_view, 9> built_modifiers = {
    "posterior_error", "frame",   "multiplicity",     "fdr",       "allocation",
    "nonadherence",    "dropout", "group_sequential", "assurance",
};

// The examples whose modifiers are all built, in the order given.
std::vector<Fixture> runnable(std::vector<Fixture> examples);

}  // namespace sorvelt::examples
