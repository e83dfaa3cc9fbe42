/*
 * Both lookups search declarations in order and report a missing one to the caller: the first as
 * an error, the second as an empty optional.
 */
#include "core/engine/canonical_param.hpp"

#include <algorithm>
#include <string>

#include "core/i18n/time_units.hpp"

namespace sorvelt::engine {

std::expected<std::string_view, ComputeError> canonical_param_of(
    std::span<const ParameterisationGroup> groups, std::string_view group_id) {
    const auto group = std::ranges::find(groups, group_id, &ParameterisationGroup::id);
    if (group == groups.end())
        return std::unexpected(ComputeError::unknown_group(std::string(group_id)));
    const ParameterisationVariant* canonical = group->variant(group->canonical_variant);
    if (canonical == nullptr)
        return std::unexpected(ComputeError::unknown_variant(group->id, group->canonical_variant));
    // Must come before front(), which is undefined on an empty list.
    if (canonical->params.empty())
        return std::unexpected(
            ComputeError::invalid_parameter(group->id, "canonical variant declares no parameter"));
    return canonical->params.front();
}

std::optional<std::string> canonical_unit_label(const ParamSpec& spec) {
    if (spec.scale.dimension() != Dimension::time) return std::nullopt;
    // Tested before the search below, which would find no days in an empty list and return no
    // label instead of the method's own time unit.
    if (spec.unit_choices.empty()) return i18n::own_time_unit();
    // Time always has units, days first.
    const std::string_view days = *canonical_unit(Dimension::time);
    const auto unit = std::ranges::find(spec.unit_choices, days, &Unit::id);
    // Units are offered, but not the one the canonical value is held in, so no label fits the
    // number.
    if (unit == spec.unit_choices.end()) return std::nullopt;
    return unit->label;
}

}  // namespace sorvelt::engine
