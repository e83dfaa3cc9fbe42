#pragma once
// Whether the settings of a request put a parameter to use, or offer a
// target. A parameter read only under some options of a choice (a
// simulation's hazards under its simulated route, a covariate's prevalence
// when it is binary) is out of play under the others: it has no assumption
// row, no derived row and is not required. A target offered only under some
// options (a detectable effect only where the power depends on the effect
// alone) is refused under the others.

#include <span>
#include <string>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::engine {

// The first of the settings the choices (choice id to option id) break;
// null when all hold. A setting whose choice has no value holds.
const UsedWhen* unmet(std::span<const UsedWhen> settings, const IdMap<std::string>& choices);

// Each of the parameter's settings holds in the choices.
bool in_play(const ParamSpec& p, const IdMap<std::string>& choices);

// The parameter of the schema with this id in play; an id the schema does
// not declare (a quantity a method derives) always is.
bool in_play(const EffectiveSchema& schema, std::string_view id, const IdMap<std::string>& choices);

}  // namespace sorvelt::engine
