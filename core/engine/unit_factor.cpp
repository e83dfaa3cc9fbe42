/*
 * Looks up the multiplier for an entered unit among the parameter's choices, and refuses a unit
 * that is not listed.
 */
#include "core/engine/unit_factor.hpp"

#include <algorithm>
#include <string_view>

#include "core/i18n/render.hpp"

namespace sorvelt::engine {

std::expected<double, ComputeError> unit_factor(const ParamSpec& spec, const std::string* unit) {
    // A unit given for a parameter without choices gets past this return, finds nothing in the
    // empty list and is refused below.
    if (spec.unit_choices.empty() && unit == nullptr) return 1.0;
    std::string_view unit_id;
    if (unit != nullptr) {
        unit_id = *unit;
    } else if (spec.default_unit) {
        unit_id = *spec.default_unit;
    }
    const auto found = std::ranges::find(spec.unit_choices, unit_id, &Unit::id);
    if (found == spec.unit_choices.end()) {
        return std::unexpected(ComputeError::invalid_parameter(
            spec.id, i18n::render("core.value.refusal.unknown-unit", "unknown unit `{unit}`",
                                  {{"unit", i18n::Arg::from(unit_id)}})));
    }
    return found->to_canonical;
}

}  // namespace sorvelt::engine
