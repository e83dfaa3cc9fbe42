#pragma once
// What the two comparisons of two diagnostic tests share, on the same
// participants and in separate groups: test 1's value, the effect entered as
// test 2's value or as the difference (test 2 − test 1, the canonical
// variant) with its conversion, and the optional prevalence.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"
#include "methods/diagnostic/stratum.hpp"

namespace sorvelt::diagnostic::two_tests {

// "value_1", "value_2" and "difference" for the measure, test 1's and test
// 2's labels ending in the suffix given (" (group 1)", or nothing), then the
// optional "prevalence".
std::vector<ParamSpec> value_params(Measure measure, std::string_view group_1,
                                    std::string_view group_2);

// The group "effect": "value_2" (the default) or "difference" (canonical).
ParameterisationGroup effect_group();

// Entered as "value_2", the difference value_2 − value_1 (absent when either
// is); as "difference", itself. Another group or variant refused.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values);
// "value_2" = value_1 + difference, or the difference itself; absent when
// an entry is missing or the variant unknown.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values);

}  // namespace sorvelt::diagnostic::two_tests
