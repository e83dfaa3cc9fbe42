#pragma once
// What the schemas of the proportion methods share: the
// bounds of a rate and of a difference of rates, the builder of their real
// parameters, and the targets.

#include <optional>
#include <string_view>
#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::proportions::schema_parts {

// Strictly between 0 and 1: a rate.
inline constexpr Bounds open_unit{0.0, 1.0, true, true};
// Strictly between −1 and 1: a difference of two rates.
inline constexpr Bounds open_difference{-1.0, 1.0, true, true};

// A required real of the probability dimension (proportion or percent).
ParamSpec rate(std::string_view id, std::string_view label, std::string_view help,
               Bounds bounds = open_unit);

// The group "effect", labelled "Effect size", on the outcome scale: the
// variant "difference" entering `difference` (the default and canonical one),
// then "proportion" entering `p_treatment`, with the method's texts.
struct EffectTexts {
    std::string_view help;
    std::string_view difference_label;
    std::string_view difference_help;
    std::string_view proportion_label;
    std::string_view proportion_help;
};
ParameterisationGroup effect_group(const EffectTexts& texts);

// The six targets in their order: sample size, power and detectable effect
// offered; precision offered, or refused with the method's reason; assurance
// and duration refused with their reasons. A method that admits the
// assurance modifier asks for it to be switched on; one that does not says
// it is not admitted.
std::vector<TargetAvailability> targets(
    bool admits_assurance, std::optional<std::string_view> precision_refused = std::nullopt);

}  // namespace sorvelt::proportions::schema_parts
