#pragma once
// The entries of the effect's chosen variant at an effect other than the one
// entered, for the conversions of the groups that read them while the
// effect is solved for (effect_dependents.hpp): the numbers as entered, the
// effect's entries worked back from the effect by the method's
// from_canonical, or left out where it gives none.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/values/effective_schema.hpp"

namespace sorvelt::engine {

// The effect's group under the request's variant, as the detectable-effect
// target solves it, and the entries of that variant that are the group's own
// (a standardised difference lists the SD, which another group enters).
struct SolvedEffect {
    const ParameterisationGroup* group;
    const ParameterisationVariant* variant;
    std::vector<std::string> entries;
};

// Nothing when the schema has no group whose canonical parameter is its
// effect parameter, or its variant is not chosen.
std::optional<SolvedEffect> solved_effect(const EffectiveSchema& schema,
                                          const Canonicalised& canonical);

// Whether the numbers as entered hold one of the effect's own entries.
bool effect_entered(const SolvedEffect& effect, const Canonicalised& canonical);

// The numbers as entered, the effect's own entries left out.
IdMap<double> entries_without_effect(const SolvedEffect& effect, const Canonicalised& canonical);

// The numbers as entered, the effect's own entries as the canonical numbers
// nums give them.
IdMap<double> entries_at_effect(const SolvedEffect& effect, const Method& method,
                                const Canonicalised& canonical, const IdMap<double>& nums);

// A group's canonical value from entries, as canonicalisation converts it
// while the effect's group is solved for.
std::expected<std::optional<double>, ComputeError> converted_over(
    const Method& method, const ParameterisationGroup& group,
    const ParameterisationVariant& variant, const IdMap<double>& entries,
    const Canonicalised& canonical, std::string_view effect_group);

}  // namespace sorvelt::engine
