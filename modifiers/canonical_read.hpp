#pragma once
// Reading a modifier's own inputs from the canonical values: each operation
// looks its numbers and choices up afresh, since a modifier keeps nothing.

#include <optional>
#include <string_view>

#include "core/values/param_value.hpp"

namespace sorvelt::modifiers {

// The number stored under id, whatever it is (not-a-number included).
inline std::optional<double> number(const CanonicalSet& values, std::string_view id) {
    const auto it = values.nums.find(id);
    if (it == values.nums.end()) return std::nullopt;
    return it->second;
}

// The option chosen for id, or fallback when none is stored.
inline std::string_view choice(const CanonicalSet& values, std::string_view id,
                               std::string_view fallback) {
    const auto it = values.choices.find(id);
    return it == values.choices.end() ? fallback : std::string_view(it->second);
}

}  // namespace sorvelt::modifiers
