#pragma once
// What the crossover designs of means share beyond the two-period
// operations: the effect group of a difference between treatment means, the
// variability group with its spelling as the SD of one measurement with the
// within-subject correlation, a standardised effect scaled by the
// variability converted from the spelling the user chose (not by the
// canonical SD's own field, which may hold only its default), their
// conversions back, and the clause of the numbers recruited per sequence.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::means::crossover {

// A required real on the outcome scale entered in a variant of a group,
// above 0 unless other bounds are given.
ParamSpec outcome_param(std::string_view id, std::string_view label, std::string_view help,
                        std::string_view group, std::string_view variant,
                        Bounds bounds = Bounds{0.0, std::nullopt, true, false});

// "mean_difference" on the outcome scale, of either sign, in the variant
// "difference" of "effect".
ParamSpec difference_param(std::string_view label, std::string_view help, double default_value);

// "standardised_difference", dimensionless, of either sign, in the variant
// "standardised" of "effect".
ParamSpec standardised_param(std::string_view label, std::string_view help);

// "sd_measurement" ("SD of a single measurement"), above 0, in the variant
// "correlation" of "spread".
ParamSpec measurement_sd_param(std::string_view help);

// "correlation" ("Within-subject correlation"), between −1 and 1 exclusive,
// typically 0.4 to 0.9, in the variant "correlation" of "spread".
ParamSpec correlation_param(std::string_view help);

// The variant "correlation" of "spread": "sd_measurement" and "correlation".
ParameterisationVariant correlation_variant();

// "effect" ("Effect size") on the outcome scale, canonical and by default
// "difference" ("Difference in means", {"mean_difference"}), then
// "standardised" with the method's help, then the method's `more`.
ParameterisationGroup effect_group(std::string_view help, std::string_view standardised_help,
                                   std::vector<ParameterisationVariant> more = {});

// "spread" ("Variability"): the method's variants, the first canonical and
// the default, then correlation_variant().
ParameterisationGroup spread_group(std::string_view help,
                                   std::vector<ParameterisationVariant> variants);

// sd_measurement × √(multiple·(1 − correlation)); absent when either entry
// is missing or the correlation is 1 or more.
std::optional<double> from_measurement(const Values& values, double multiple);
// The measurement SD sd / √(multiple·(1 − correlation)) that gives sd back;
// absent under the same conditions.
std::optional<double> to_measurement(const Values& values, double sd, double multiple);

// A method's conversion of the variant of "spread" to its canonical SD.
using SpreadConversion = std::expected<std::optional<double>, ComputeError> (*)(
    std::string_view variant, const Values& values);

// "standardised_difference" × the SD that `spread` converts from the chosen
// variant of "spread" (default_variant when none is chosen); absent when
// either is. The conversion's refusal is passed on.
std::expected<std::optional<double>, ComputeError> standardised_difference(
    const Values& values, SpreadConversion spread, std::string_view default_variant);

// The one (parameter, value) pair a conversion back shows.
std::vector<IdValue> one(std::string_view id, double value);

// The entry of "difference" or "standardised" (over the canonical SD
// `sd_id`, above 0) from the canonical "mean_difference"; nothing for another
// variant or when an entry is missing.
std::optional<std::vector<IdValue>> difference_from_canonical(std::string_view variant,
                                                              const Values& values,
                                                              std::string_view sd_id);

// "sd_measurement" that gives the canonical SD sd back (see to_measurement).
std::optional<std::vector<IdValue>> measurement_from_canonical(const Values& values, double sd,
                                                               double multiple);

// " (34 recruited per sequence after dropout inflation)" under the calling
// method's key "<prefix>.clause.recruited", or nothing when dropout inflated
// nothing.
std::string recruited_per_sequence_under(const std::string& prefix,
                                         std::optional<std::int64_t> recruited);

}  // namespace sorvelt::means::crossover
