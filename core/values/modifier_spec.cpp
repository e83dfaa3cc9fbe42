/*
 * Converts a modifier between its struct and JSON. Writing gives an object, while reading takes an
 * object or a one-element array and reports the first problem found as an error.
 */
#include "core/values/modifier_spec.hpp"

#include "core/json/read.hpp"

namespace sorvelt::json {

Value Codec<ModifierSpec>::write(const ModifierSpec& m) {
    Object o;
    put(o, "id", Value(m.id));
    return Value(std::move(o));
}

Result<ModifierSpec> Codec<ModifierSpec>::read(const Value& v) {
    if (v.is_array()) {
        if (v.as_array().size() != 1) {
            return std::unexpected(wrong_length(v, "ModifierSpec", 1, 1,
                                                "invalid length " + std::to_string(v.as_array().size()) +
                                                    ", expected a ModifierSpec with 1 element"));
        }
        auto id = read_string(v.as_array().front(), "id");
        if (!id) return std::unexpected(id.error());
        return ModifierSpec{std::move(*id)};
    }
    if (!v.is_object()) return std::unexpected(invalid_type("ModifierSpec", Form::object, v));
    // Only "id" is read: any other key is ignored, even when repeated.
    const Value* id = nullptr;
    // The loop doesn't stop at the first match, because a second "id" can only be noticed by going
    // on.
    for (const auto& member : v.as_object()) {
        if (member.key != "id") continue;
        if (id != nullptr) return std::unexpected(repeated_member(v, "id", "ModifierSpec"));
        id = &member.value;
    }
    if (id == nullptr) return std::unexpected(missing_member(v, "id"));
    auto text = read_string(*id, "id");
    if (!text) return std::unexpected(text.error());
    return ModifierSpec{std::move(*text)};
}

}  // namespace sorvelt::json
