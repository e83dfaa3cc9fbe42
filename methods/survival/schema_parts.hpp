#pragma once
// What the schemas of the survival methods share: the bounds of hazards,
// times and proportions, the builder of their real parameters, and the
// sentence that ends the help of a time or a hazard.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/parameter_schema.hpp"
#include "core/values/size_axis.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::survival::schema_parts {

inline constexpr Bounds positive{0.0, std::nullopt, true, false};
inline constexpr Bounds not_negative{0.0, std::nullopt, false, false};
// Strictly between 0 and 1: a proportion surviving.
inline constexpr Bounds open_unit{0.0, 1.0, true, true};
// From 0 up to but not including 1: a cured fraction.
inline constexpr Bounds below_one{0.0, 1.0, false, true};

inline constexpr std::string_view any_time_unit =
    " Any time unit, the same for every time and hazard in this method; nothing is converted.";

// Why the survival methods refuse the assurance target.
inline constexpr std::string_view assurance_reason =
    "Assurance requires a prior distribution on the effect; the assurance modifier "
    "is not admitted on this method yet.";

// The effect variants of the methods that take the effect as a hazard ratio:
// the ratio a protocol prints, and its log reduction −ln HR, the scale they
// compute on.
ParameterisationVariant hazard_ratio_variant();
ParameterisationVariant log_reduction_variant();

// The group "effect" of the methods whose effect acts period by period: a
// hazard ratio or its log reduction, the latter canonical.
ParameterisationGroup period_effect_group();

// A parameterisation group off the outcome scale, its variants in order.
ParameterisationGroup group(std::string id, std::string label, std::string help,
                            std::string default_variant, std::string canonical_variant,
                            std::vector<ParameterisationVariant> variants);

// A required real parameter of the method with its default, when it has one.
ParamSpec real(std::string_view id, std::string_view label, std::string_view help, Bounds bounds,
               std::optional<double> default_value,
               Dimension dimension = Dimension::dimensionless);

// A whole count from 1 to `max` with its default: a number of periods, say.
ParamSpec count(std::string_view id, std::string_view label, std::string_view help,
                std::int64_t max, std::int64_t default_value);

// A list with one entry per period (or per whatever the parameter `length`
// counts), each entry filled with `fill`.
ParamSpec per_period(std::string_view id, std::string_view label, std::string_view help,
                     Bounds bounds, double fill, Dimension dimension = Dimension::dimensionless,
                     std::string_view length = "periods");

// The axis "follow_up_duration": the time from the last entry to the
// analysis, solvable, with the method's texts and default.
SizeAxis follow_up_axis(std::string_view label, std::string_view help, double default_value);

// The six targets in their order: the sample size, the power, the
// detectable effect and the duration offered; the precision refused with
// the method's reason; the assurance refused until the assurance modifier
// is switched on for a method that admits it, and as not admitted otherwise.
std::vector<TargetAvailability> targets(std::string_view precision_reason,
                                        bool admits_assurance);

}  // namespace sorvelt::survival::schema_parts
