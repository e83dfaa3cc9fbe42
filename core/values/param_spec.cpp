/*
 * Builds parameter descriptions and writes them as JSON. A factory makes a complete spec, and the
 * chained methods then adjust it, each changing its own fields and passing the spec on by move.
 * The other factories start from real and replace what differs, so a change to real reaches them
 * too. The writer only reads the finished spec.
 */
#include "core/values/param_spec.hpp"

#include "core/json/read.hpp"

namespace sorvelt {

ParamSpec ParamSpec::real(std::string_view id, std::string_view label, std::string_view help,
                          Dimension dimension, Bounds bounds) {
    ParamSpec spec;
    spec.id = id;
    spec.label = label;
    spec.help = help;
    spec.param_type = ParamType{ParamType::Real{bounds}};
    spec.scale = ScaleRef::fixed(dimension);
    // The qualifier is needed: inside a member function the plain name would find the field
    // unit_choices and not the free function.
    spec.unit_choices = sorvelt::unit_choices(dimension);
    // The first choice becomes the default, so the order in which the units are listed matters. A
    // dimension without units leaves the default unset.
    if (!spec.unit_choices.empty()) spec.default_unit = spec.unit_choices.front().id;
    return spec;
}

ParamSpec ParamSpec::integer(std::string_view id, std::string_view label, std::string_view help,
                             Dimension dimension, Bounds bounds) {
    // The empty bounds are only a placeholder, since the type set by real is replaced on the next
    // line and the caller's bounds go into the integer type.
    ParamSpec spec = real(id, label, help, dimension, Bounds{});
    spec.param_type = ParamType{ParamType::Integer{bounds}};
    return spec;
}

ParamSpec ParamSpec::vector(std::string_view id, std::string_view label, std::string_view help,
                            Dimension dimension, Bounds element_bounds,
                            std::string_view length_param, std::string_view element_label,
                            std::optional<double> constant_fill) {
    // The bounds passed to real are dropped with its type; the caller's bounds belong to the
    // vector type set below.
    ParamSpec spec = real(id, label, help, dimension, Bounds{});
    std::optional<VectorFill> fill;
    // Without a constant the fill stays empty, which differs from a constant fill of 0.
    if (constant_fill) fill = VectorFill::constant(*constant_fill);
    spec.param_type = ParamType{ParamType::Vector{element_bounds, std::string(length_param),
                                                  std::string(element_label), fill}};
    return spec;
}

// Takes the real type and its bounds from real, then replaces the scale and removes the units that
// real derived from the dimension, so neither a unit list nor a default unit is left.
ParamSpec ParamSpec::on_kernel_scale(std::string_view id, std::string_view label,
                                     std::string_view help, Bounds bounds) {
    ParamSpec spec = real(id, label, help, Dimension::outcome_scale, bounds);
    spec.scale = ScaleRef::kernel_scale();
    spec.unit_choices.clear();
    spec.default_unit.reset();
    return spec;
}

// Like the other chained methods it can be called only on a temporary or a moved spec, as in
// real(...).with_default(...), and it returns a new spec moved out of that one.
ParamSpec ParamSpec::with_default(ParamValue value) && {
    default_value = std::move(value);
    return std::move(*this);
}

// The note comes first in the parameters but last in TypicalRange.
ParamSpec ParamSpec::with_typical(std::string_view note, double low, double high) && {
    typical = TypicalRange{low, high, std::string(note)};
    return std::move(*this);
}

ParamSpec ParamSpec::in_variant(std::string_view group_id, std::string_view variant_id) && {
    group = std::string(group_id);
    variant = std::string(variant_id);
    return std::move(*this);
}

// Keeps the type and its bounds but drops the unit choices and default that the factory set, so
// the parameter offers no units although its dimension is time.
ParamSpec ParamSpec::in_own_time_unit() && {
    scale = ScaleRef::fixed(Dimension::time);
    unit_choices.clear();
    default_unit.reset();
    return std::move(*this);
}

ParamSpec ParamSpec::with_expert_label(std::string_view label) && {
    expert_label = std::string(label);
    return std::move(*this);
}

// Adds a condition and keeps the earlier ones, so this and the three methods below can be chained
// and their conditions pile up in call order.
ParamSpec ParamSpec::used_only_when(std::string_view choice,
                                    std::initializer_list<std::string_view> options) && {
    used_when.push_back(UsedWhen::of(choice, options));
    return std::move(*this);
}

ParamSpec ParamSpec::used_only_in_variants(std::string_view group,
                                           std::initializer_list<std::string_view> variants) && {
    used_when.push_back(UsedWhen::in_variants(group, variants));
    return std::move(*this);
}

ParamSpec ParamSpec::used_only_under(std::initializer_list<InferenceTarget> targets) && {
    used_when.push_back(UsedWhen::under(targets));
    return std::move(*this);
}

ParamSpec ParamSpec::used_only_with(std::string_view id) && {
    used_when.push_back(UsedWhen::with_value(id));
    return std::move(*this);
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<TypicalRange>::write(const TypicalRange& range) {
    Object o;
    put(o, "low", Value(range.low));
    put(o, "high", Value(range.high));
    put(o, "note", Value(range.note));
    return Value(std::move(o));
}

Value Codec<ParamSpec>::write(const ParamSpec& spec) {
    Object o;
    // Up to fifteen members are put directly here, which leaves nine for the type and scale
    // helpers.
    o.reserve(24);  // the most members a parameter has: a vector on a group scale
    put(o, "id", Value(spec.id));
    put(o, "label", Value(spec.label));
    put(o, "help", Value(spec.help));
    put_type_members(o, spec.param_type);
    put_scale_members(o, spec.scale);
    put(o, "unit_choices", records_value(spec.unit_choices));
    put(o, "default_unit", nullable(spec.default_unit));
    put(o, "default", to_value_or_null(spec.default_value));
    put(o, "typical", to_value_or_null(spec.typical));
    put(o, "source", Codec<ParamSource>::write(spec.source));
    put(o, "group", nullable(spec.group));
    put(o, "variant", nullable(spec.variant));
    put(o, "initial_role", Codec<ParamRole>::write(spec.initial_role));
    put(o, "required", Value(spec.required));
    put(o, "advanced", Value(spec.advanced));
    // The expert label and the conditions are left out altogether when absent, while an absent
    // default unit, group or variant keeps its key.
    if (spec.expert_label) put(o, "expert_label", Value(*spec.expert_label));
    if (!spec.used_when.empty()) put(o, "used_when", used_when_value(spec.used_when));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
