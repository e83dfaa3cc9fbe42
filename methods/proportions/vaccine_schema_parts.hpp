#pragma once
// What the schemas of the two vaccine efficacy designs share: the bounds of
// their entries, the entries used for one target only, and the group that
// states the interval's precision on the log scale or the efficacy scale.

#include <optional>
#include <string_view>
#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::proportions::vaccine_schema {

// Strictly between 0 and 1: an incidence or a prevalence.
inline constexpr Bounds open_unit{0.0, 1.0, true, true};
// Above 0: a ratio, a width, a half-length.
inline constexpr Bounds positive{0.0, std::nullopt, true, false};

// A real above 0, not required, entered in the variant of "precision" given.
ParamSpec precision_entry(std::string_view id, std::string_view label, std::string_view help,
                          std::string_view variant);

// The group "precision" ("Interval precision"), canonical in its variant
// "log_half_length", with the default and the variants given.
ParameterisationGroup precision_group(std::string_view default_variant,
                                      std::vector<ParameterisationVariant> variants);

}  // namespace sorvelt::proportions::vaccine_schema
