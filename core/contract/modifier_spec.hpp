#pragma once
// One modifier named in a request or a scenario.

#include <string>
#include <vector>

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
    // {"id": text}, other keys ignored; also a one-element array holding the id.
    static Result<ModifierSpec> read(const Value& v);
};

Value modifier_list_value(const std::vector<ModifierSpec>& list);
Result<std::vector<ModifierSpec>> read_modifier_list(const Value& v);

}  // namespace sorvelt::json
