/*
 * Turns modifier entries into JSON and back, singly or as a list. Writing gives the object form
 * while reading also takes a one-element array, so an entry read from an array is written back as
 * an object.
 */
#include "core/contract/modifier_spec.hpp"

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
            return std::unexpected(Error{"invalid length " + std::to_string(v.as_array().size()) +
                                         ", expected a ModifierSpec with 1 element"});
        }
        // front() needs an element, which the length check above guarantees: an empty array has
        // already been refused with "invalid length 0".
        auto id = read_string(v.as_array().front(), "id");
        if (!id) return std::unexpected(id.error());
        return ModifierSpec{std::move(*id)};
    }
    auto fields = Fields::open(v, "ModifierSpec");
    if (!fields) return std::unexpected(fields.error());
    auto id = fields->required("id");
    if (!id) return std::unexpected(id.error());
    auto text = read_string(**id, "id");
    if (!text) return std::unexpected(text.error());
    return ModifierSpec{std::move(*text)};
}

Value modifier_list_value(const std::vector<ModifierSpec>& list) {
    Array a;
    a.reserve(list.size());
    for (const auto& m : list) a.push_back(Codec<ModifierSpec>::write(m));
    return Value(std::move(a));
}

Result<std::vector<ModifierSpec>> read_modifier_list(const Value& v) {
    if (!v.is_array()) return std::unexpected(invalid_type("modifiers", "an array", v));
    std::vector<ModifierSpec> out;
    out.reserve(v.as_array().size());
    for (const auto& item : v.as_array()) {
        auto m = Codec<ModifierSpec>::read(item);
        // The first bad entry ends the read, and its error replaces the whole list. Accepted
        // entries keep their order, and repeated ids are not merged.
        if (!m) return std::unexpected(m.error());
        out.push_back(std::move(*m));
    }
    return out;
}

}  // namespace sorvelt::json
