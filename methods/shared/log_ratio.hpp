#pragma once
// A ratio of geometric means analysed on the log scale: the effect group
// "effect", whose canonical parameter "log_ratio" is entered as the ratio
// itself ("mean_ratio", variant "ratio"), as a percent change
// ("percent_change", variant "percent") or on the log scale (variant
// "log_ratio"); the exact log-normal relation between the coefficient of
// variation of an outcome and the standard deviation of its logarithm; and
// the variability group "spread" entered either way.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::log_ratio {

inline constexpr std::string_view group_id = "effect";

// ln(mean_ratio) for a ratio above 0, ln(1 + percent_change/100) for a change
// above −100, the log ratio as entered; absent when the variant's entry is
// missing or outside those ranges. Another variant is unknown_parameterisation
// naming "effect" and the variant.
std::expected<std::optional<double>, ComputeError> effect_to_canonical(std::string_view variant,
                                                                       const Values& values);

// The variant's own entry from the canonical log ratio θ: exp θ, 100·expm1 θ
// or θ; absent without θ or for another variant.
std::optional<std::vector<IdValue>> effect_from_canonical(std::string_view variant,
                                                          const Values& values);

// σ = √(ln(1 + CV²)), and back CV = √(expm1(σ²)).
double sd_log_of_cv(double cv);
double cv_of_sd_log(double sd_log);

// The within-subject variability of the group "spread", entered as a CV
// ("cv", variant "cv") or as the log-scale SD ("sd_log", the canonical
// variant "sd_log"): the canonical SD, absent when the entry is missing or a
// CV not above 0; another variant is unknown_parameterisation naming
// "spread" and the variant.
std::expected<std::optional<double>, ComputeError> spread_to_canonical(std::string_view variant,
                                                                       const Values& values);

// The variant's own entry from the canonical SD; absent without it or for
// another variant.
std::optional<std::vector<IdValue>> spread_from_canonical(std::string_view variant,
                                                          const Values& values);

}  // namespace sorvelt::log_ratio
