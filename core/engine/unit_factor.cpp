#include "core/engine/unit_factor.hpp"

#include <algorithm>
#include <string_view>

#include "core/i18n/render.hpp"

namespace sorvelt::engine {

std::expected<double, ComputeError> unit_factor(const ParamSpec& spec,
                                                const IdMap<std::string>& units) {
    if (spec.unit_choices.empty()) return 1.0;
    std::string_view unit_id;
    if (const auto entered = units.find(spec.id); entered != units.end()) {
        unit_id = entered->second;
    } else if (spec.default_unit) {
        unit_id = *spec.default_unit;
    }
    const auto unit = std::ranges::find(spec.unit_choices, unit_id, &Unit::id);
    if (unit == spec.unit_choices.end()) {
        return std::unexpected(ComputeError::invalid_parameter(
            spec.id, i18n::render("core.value.refusal.unknown-unit", "unknown unit `{unit}`",
                                  {{"unit", i18n::Arg::from(unit_id)}})));
    }
    return unit->to_canonical;
}

}  // namespace sorvelt::engine
