#pragma once
// Whether the settings of a request put a parameter to use, or offer a
// target. A parameter read only under some options of a choice (a
// simulation's hazards under its simulated route, a covariate's prevalence
// when it is binary), only beside some spellings of another quantity (an SD
// beside a difference of means, not beside a standardised effect), only
// under some targets (a design search's criterion) or only beside another
// parameter's value (a net benefit's precision beside its threshold) is out
// of play under the others: it has no assumption row, no row in the other
// variants of its group and is not required (a quantity a method derives
// under its id is reported all the same). A
// target offered only under some options (a detectable effect only where the
// power depends on the effect alone) is refused under the others.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/values/effective_schema.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_spec.hpp"

namespace sorvelt::engine {

// What a request sets: the option each choice holds, the variant each group
// is read in, the target and the parameters that have a value. A setting on
// what is not known (the variants while only the choices are, the target of
// a form being filled in) holds.
struct Settings {
    // From the choices alone.
    Settings(const IdMap<std::string>& choices, const IdMap<std::string>* variants = nullptr,
             std::optional<InferenceTarget> target = std::nullopt,
             const IdSet* valued = nullptr)
        : choices(choices), variants(variants), target(target), valued(valued) {}

    const IdMap<std::string>& choices;
    const IdMap<std::string>* variants;
    std::optional<InferenceTarget> target;
    // The parameters with a value, entered or by default.
    const IdSet* valued;
};

// The first of the settings the request breaks; null when all hold. A
// setting whose choice or group has no value holds.
const UsedWhen* unmet(std::span<const UsedWhen> settings, const Settings& held);

// Each of the parameter's settings holds.
bool in_play(const ParamSpec& p, const Settings& held);

// The parameter of the schema with this id in play; an id the schema does
// not declare (a quantity a method derives) always is.
bool in_play(const EffectiveSchema& schema, std::string_view id, const Settings& held);

}  // namespace sorvelt::engine
