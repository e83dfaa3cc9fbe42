#pragma once
// What the schemas of the two vaccine efficacy designs share beside the
// proportion methods' rates (schema_parts.hpp): the bound of their ratios and
// widths, the group of the effect stated as an efficacy or what it is derived
// from, the entries used for the precision target only, and the group that
// states the interval's precision on the log scale or the efficacy scale.

#include <optional>
#include <string_view>
#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::proportions::vaccine_schema {

// Above 0: a ratio, a width, a half-length.
inline constexpr Bounds positive{0.0, std::nullopt, true, false};

// The group "effect" ("Effect size"), canonical and by default in its variant
// "efficacy" ("Vaccine efficacy", entering "vaccine_efficacy"), then the
// design's ratio and proportion variants that the efficacy is derived from,
// with the design's help for the group and for the efficacy variant.
ParameterisationGroup effect_group(std::string_view help, std::string_view efficacy_help,
                                   ParameterisationVariant ratio,
                                   ParameterisationVariant proportion);

// A real above 0, entered in the variant of "precision" given: required while
// that variant is chosen and the target is the precision.
ParamSpec precision_entry(std::string_view id, std::string_view label, std::string_view help,
                          std::string_view variant);

// The group "precision" ("Interval precision"), canonical in its variant
// "log_half_length", with the default and the variants given.
ParameterisationGroup precision_group(std::string_view default_variant,
                                      std::vector<ParameterisationVariant> variants);

}  // namespace sorvelt::proportions::vaccine_schema
