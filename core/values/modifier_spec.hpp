#pragma once
// One modifier named in a request or a scenario.

#include <string>

#include "core/json/codec.hpp"

namespace sorvelt {

struct ModifierSpec {
    std::string id;

    static ModifierSpec make(std::string id) { return ModifierSpec{std::move(id)}; }
    bool operator==(const ModifierSpec&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

template <>
struct Codec<ModifierSpec> {
    static Value write(const ModifierSpec& m);
    // {"id": text}, other keys ignored (even repeated ones) and a repeated
    // "id" refused; also a one-element array holding the id. Lists of specs
    // are JSON arrays in request order (json::list_value, json::read_list).
    static Result<ModifierSpec> read(const Value& v);
};

}  // namespace sorvelt::json
