#pragma once
// What the schemas of the two vaccine efficacy designs share beside the
// proportion methods' rates (schema_parts.hpp): the bound of their ratios and
// widths, the entries used for the precision target only, and the group that
// states the interval's precision on the log scale or the efficacy scale.

#include <optional>
#include <string_view>
#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::proportions::vaccine_schema {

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
