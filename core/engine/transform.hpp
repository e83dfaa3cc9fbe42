#pragma once
// The modifiers' rewriting of the canonical values before anything is
// solved. A transform works on a copy that replaces the values only when it
// succeeds, so a modifier that refuses part-way leaves no half-rewritten
// values behind (the form's derived values go on with them).

#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/modifier.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

// One modifier's transform: its warnings, or its error with values unchanged.
std::expected<std::vector<Warning>, ComputeError> transform_values(
    const Modifier& modifier, CanonicalSet& values, std::string_view effect_param,
    std::span<const SizeAxis> axes);

// Every modifier's transform in order, as a computation applies them: the
// warnings appended to the record's, then the ids the modifier derives added
// to derived_ids. The first error ends it, with the values as the previous
// modifiers left them.
std::expected<void, ComputeError> apply_transforms(std::span<const Modifier* const> modifiers,
                                                   Canonicalised& canonical,
                                                   std::string_view effect_param,
                                                   std::span<const SizeAxis> axes);

}  // namespace sorvelt::engine
