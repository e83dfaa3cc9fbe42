#pragma once
// A modifier that a method admits, with the modifiers it cannot be combined with.

#include <string>
#include <vector>

#include "core/json/codec.hpp"

namespace sorvelt {

struct ModifierConflict {
    // The modifier that cannot be combined with the one listing it.
    std::string id;
    std::string reason;

    bool operator==(const ModifierConflict&) const = default;
};

struct ModifierInfo {
    std::string id;
    std::string title;
    std::vector<ModifierConflict> conflicts;

    bool operator==(const ModifierInfo&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"id","reason"}; written only.
template <>
struct Codec<ModifierConflict> {
    static Value write(const ModifierConflict& conflict);
};

// {"id","title","conflicts"}, an empty array when there are none; written only.
template <>
struct Codec<ModifierInfo> {
    static Value write(const ModifierInfo& info);
};

}  // namespace sorvelt::json
