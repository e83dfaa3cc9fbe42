/*
 * Builds one parameter spec per size axis, in input order. The solvable axes are counted over the
 * whole span first, because an axis's help depends on whether another size could be solved for
 * instead. Type and default are both chosen by the axis's whole flag, so an integer parameter gets
 * an integer default.
 */
#include "core/engine/size_axis_params.hpp"

#include <algorithm>
#include <cstdint>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {
namespace {

std::string axis_help(const SizeAxis& axis, bool several_solvable) {
    // The sentences appended below begin with a space, so this part has to end as a finished
    // sentence; a bare label gets its full stop here.
    std::string help = axis.help ? *axis.help
                                 : i18n::render("core.axis.help.label", "{label}.",
                                                {{"label", i18n::Arg::from(axis.label)}});
    if (!axis.solvable) {
        help += i18n::render("core.axis.help.fixed", " Fixed by the design; always entered.");
    } else if (several_solvable) {
        help += i18n::render("core.axis.help.either",
                             " Leave empty to solve for it; fill it in to solve for the other "
                             "size instead.");
    } else {
        help += i18n::render("core.axis.help.solvable",
                             " Required when solving for power or detectable effect; produced "
                             "by the solver when solving for sample size.");
    }
    return help;
}

ParamType axis_type(const SizeAxis& axis) {
    if (axis.whole) {
        const double smallest = static_cast<double>(axis.smallest);
        return ParamType{ParamType::Integer{Bounds{smallest, std::nullopt, false, false}}};
    }
    // Zero is excluded unless the axis is a duration: 0.5 passes on either kind, 0 only on a
    // duration.
    const bool duration = axis.kind == SizeKind::duration;
    return ParamType{ParamType::Real{Bounds{0.0, std::nullopt, !duration, false}}};
}

std::optional<ParamValue> axis_default(const SizeAxis& axis) {
    if (!axis.default_value) return std::nullopt;
    // The default is held as a double, and a plain cast of one beyond the 64-bit range would be
    // undefined behaviour.
    if (axis.whole) return ParamValue::integer(saturate_cast<std::int64_t>(*axis.default_value));
    return ParamValue::real(*axis.default_value);
}

}  // namespace

std::vector<ParamSpec> size_axis_params(std::span<const SizeAxis> axes) {
    const auto solvable = std::ranges::count_if(axes, &SizeAxis::solvable);
    std::vector<ParamSpec> params;
    params.reserve(axes.size());
    for (const SizeAxis& axis : axes) {
        ParamSpec spec;
        spec.id = axis.id;
        spec.label = axis.label;
        // With two solvable axes and one fixed, the count is 2: both solvable ones offer the
        // choice between them, while the fixed one keeps its own sentence.
        spec.help = axis_help(axis, solvable >= 2);
        spec.param_type = axis_type(axis);
        // A length of time is no count (a follow-up, the person-time of a
        // cluster); the axis states its own unit, so no unit choices.
        spec.scale = ScaleRef::fixed(axis.kind == SizeKind::duration ? Dimension::time
                                                                     : Dimension::count);
        spec.default_value = axis_default(axis);
        spec.source = ParamSource::size_axis(axis.id);
        spec.required = !axis.solvable;
        params.push_back(std::move(spec));
    }
    return params;
}

}  // namespace sorvelt::engine
