#pragma once
// One published work that a method rests on.

#include <string>

#include "core/json/codec.hpp"

namespace sorvelt {

struct Reference {
    // The bibliography key.
    std::string key;
    // The citation shown to the user.
    std::string citation;

    bool operator==(const Reference&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"key","citation"}; written only.
template <>
struct Codec<Reference> {
    static Value write(const Reference& reference);
};

}  // namespace sorvelt::json
