/*
 * Names a parameter's type, gives access to its bounds and element labels, and writes it into the
 * parameter's JSON object. Everything branches on the alternative held in `kind`: name() uses its
 * index, bounds() and element_label_at() test its type, and put_type_members() builds on these to
 * choose which members follow "type".
 */
#include "core/values/param_type.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt {
namespace {

// Indexed by the position of the alternative in ParamType::Kind, so both lists must keep the same
// order: a Vector has index 4 and yields "vector".
constexpr std::array<std::string_view, 5> type_names = {"real", "integer", "choice", "bool",
                                                        "vector"};

}  // namespace

ChoiceOption ChoiceOption::make(std::string_view id, std::string_view label,
                                std::string_view help) {
    return ChoiceOption{std::string(id), std::string(label), std::string(help)};
}

std::string_view ParamType::name() const {
    return type_names[kind.index()];
}

// The pointer leads into this object's own variant, so it is valid only while the object lives and
// `kind` is not reassigned.
const Bounds* ParamType::bounds() const {
    if (const auto* r = std::get_if<Real>(&kind)) return &r->bounds;
    if (const auto* i = std::get_if<Integer>(&kind)) return &i->bounds;
    if (const auto* v = std::get_if<Vector>(&kind)) return &v->bounds;
    return nullptr;
}

std::optional<std::string> ParamType::element_label_at(std::size_t i) const {
    const Vector* vector = if_vector();
    if (vector == nullptr) return std::nullopt;
    constexpr std::string_view placeholder = "{i}";
    const std::string position = std::to_string(i + 1);
    const std::string& label = vector->element_label;
    std::string out;
    out.reserve(label.size() + position.size());
    // `from` marks the end of the text already copied. With i = 0, "Arm {i} mean" copies "Arm ",
    // adds "1", moves `from` past the placeholder, and leaves " mean" for the final append.
    std::size_t from = 0;
    for (std::size_t at = label.find(placeholder); at != std::string::npos;
         at = label.find(placeholder, from)) {
        out.append(label, from, at - from);
        out += position;
        from = at + placeholder.size();
    }
    // Copies what follows the last placeholder, or the whole label when it has none.
    out.append(label, from);
    return out;
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<ChoiceOption>::write(const ChoiceOption& option) {
    Object o;
    put(o, "id", Value(option.id));
    put(o, "label", Value(option.label));
    put(o, "help", Value(option.help));
    return Value(std::move(o));
}

void put_type_members(Object& object, const ParamType& type) {
    put(object, "type", Value(type.name()));
    // The vector test must precede the one on bounds(), which is also non-null for a vector;
    // otherwise a vector would lose its length, label and fill members.
    if (const auto* choice = type.if_choice()) {
        put(object, "options", records_value(choice->options));
    } else if (const auto* vector = type.if_vector()) {
        put(object, "bounds", Codec<Bounds>::write(vector->bounds));
        put(object, "length_param", Value(vector->length_param));
        put(object, "element_label", Value(vector->element_label));
        put(object, "fill", to_value_or_null(vector->fill));
    } else if (const Bounds* bounds = type.bounds()) {
        put(object, "bounds", Codec<Bounds>::write(*bounds));
    }
}

}  // namespace sorvelt::json
