#pragma once
// The effect of the methods whose effect is a difference of rates,
// δ = p − p_ref, on a binary outcome (the proportion methods and the cluster
// designs of proportions): the group "effect" enters it as `difference` or as
// the anticipated rate `p_treatment`, against the rate under the id
// `reference` (the control arm's `p_control`, or the one-proportion methods'
// `p_reference`); the difference is canonical. The group's schema and its
// conversions.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::difference_effect {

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

// `difference` as entered, or `p_treatment` minus the reference rate
// (absent when either is); another group or variant refused.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                std::string_view reference);

// `difference`, or `p_treatment` = the reference rate + difference; absent
// otherwise.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values,
                                                   std::string_view reference);

// The same for any effect entered either as `difference` or as an
// anticipated value against a reference value (a correlation against the
// reference or the first group's correlation): the variant that enters the
// anticipated value, its parameter and the reference's parameter.
struct Anticipated {
    std::string_view variant;
    std::string_view param;
    std::string_view reference;
};
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                const Anticipated& anticipated);
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values,
                                                   const Anticipated& anticipated);

}  // namespace sorvelt::difference_effect
