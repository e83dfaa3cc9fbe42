/*
 * Builds size axes and writes them as JSON. Each factory starts from the struct's defaults and
 * sets what differs for its kind of axis. The chained setters then change a temporary axis and
 * pass it on, and the writer gives every axis the same keys.
 */
#include "core/values/size_axis.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt {
namespace {

// Indexed by the enum's value, so the order must match SizeKind: duration has value 2 and gives
// "duration".
constexpr std::array<std::string_view, 3> kind_names = {"count", "events", "duration"};

}  // namespace

std::string_view size_kind_name(SizeKind kind) {
    return kind_names[static_cast<std::size_t>(kind)];
}

// The kind, the flags and the smallest size of 1 come from the struct's defaults, so changing
// those changes this factory too.
SizeAxis SizeAxis::participants(std::string_view id, std::string_view label) {
    SizeAxis axis;
    axis.id = id;
    axis.label = label;
    return axis;
}

SizeAxis SizeAxis::duration(std::string_view id, std::string_view label, std::string_view help) {
    SizeAxis axis;
    axis.id = id;
    axis.label = label;
    axis.kind = SizeKind::duration;
    axis.attrition_applies = false;
    axis.whole = false;
    axis.help = std::string(help);
    return axis;
}

// The const overload copies the axis and calls this one on the copy, so a named axis keeps its own
// help. The result is returned by value and outlives the temporary.
SizeAxis SizeAxis::with_help(std::string_view text) && {
    help = std::string(text);
    return std::move(*this);
}

SizeAxis SizeAxis::with_unit(std::string_view text) && {
    unit = std::string(text);
    return std::move(*this);
}

SizeAxis SizeAxis::at_least(std::int64_t n) && {
    smallest = n;
    return std::move(*this);
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<SizeAxis>::write(const SizeAxis& axis) {
    Object o;
    put(o, "id", Value(axis.id));
    put(o, "label", Value(axis.label));
    put(o, "kind", Value(size_kind_name(axis.kind)));
    put(o, "unit", nullable(axis.unit));
    put(o, "solvable", Value(axis.solvable));
    put(o, "attrition_applies", Value(axis.attrition_applies));
    put(o, "whole", Value(axis.whole));
    // A duration axis still holds the default 1, which does not apply to it, so null is written
    // instead.
    put(o, "smallest",
        axis.kind != SizeKind::duration ? Value(static_cast<long long>(axis.smallest)) : Value());
    put(o, "help", nullable(axis.help));
    // A non-finite double is written as null by the number writer.
    put(o, "default", nullable(axis.default_value));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
