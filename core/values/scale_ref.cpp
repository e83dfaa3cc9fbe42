/*
 * Names the alternative a scale holds, finds its dimension, and joins both into a parameter's JSON
 * object.
 */
#include "core/values/scale_ref.hpp"

#include <array>

namespace sorvelt {
namespace {

// In the order of the alternatives of Kind, because name() indexes this array with the variant's
// index: a Group has index 2 and gives "group".
constexpr std::array<std::string_view, 3> scale_names = {"fixed", "kernel_scale", "group"};

}  // namespace

std::string_view ScaleRef::name() const {
    return scale_names[kind.index()];
}

std::optional<Dimension> ScaleRef::dimension() const {
    if (const auto* f = std::get_if<Fixed>(&kind)) return f->dimension;
    if (const auto* g = std::get_if<Group>(&kind)) return g->dimension;
    return std::nullopt;
}

}  // namespace sorvelt

namespace sorvelt::json {

void put_scale_members(Object& object, const ScaleRef& scale) {
    put(object, "scale", Value(scale.name()));
    if (const auto* g = std::get_if<ScaleRef::Group>(&scale.kind))
        put(object, "scale_group", Value(g->scale_group));
    // The kernel's scale yields no dimension, so its key is left out rather than written as null.
    if (const auto d = scale.dimension()) put(object, "dimension", Value(dimension_name(*d)));
}

}  // namespace sorvelt::json
