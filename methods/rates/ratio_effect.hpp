#pragma once
// The effect of a method that compares two event rates by their ratio: the
// parameterisation group "effect", entered as the rate ratio (treatment over
// control), as its natural logarithm or as the treatment rate itself, with
// its three parameters and the conversions between each variant and the
// canonical log rate ratio ln(λ_T / λ_C). The calling method names the
// parameters; nothing here assumes their ids.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::rates {

// The parameters a method enters its rate-ratio effect in, and the control
// rate the treatment-rate variant is read against.
struct RatioIds {
    std::string_view ratio;
    std::string_view log_ratio;
    std::string_view treatment_rate;
    std::string_view control_rate;
};

// The ids the rate-ratio methods use.
inline constexpr RatioIds rate_ratio_ids{"rate_ratio", "log_rate_ratio", "rate_treatment",
                                         "rate_control"};

// The group "effect": default variant "rate_ratio", canonical "log_rate_ratio",
// on the outcome scale, the rate-ratio variant alone carrying a margin label.
// `quantity` is the caller's word for what is compared ("event rate").
ParameterisationGroup ratio_effect_group(const RatioIds& ids, std::string_view quantity);

// The rate ratio (above 0, default default_ratio), its logarithm (unbounded,
// default ln default_ratio) and the treatment rate (above 0, default
// default_treatment_rate, its help ending with unit_phrase), in that order,
// each entered in its variant of the group "effect".
std::vector<ParamSpec> ratio_effect_params(const RatioIds& ids, double default_ratio,
                                           double default_treatment_rate,
                                           std::string_view unit_phrase);

// The canonical log rate ratio the variant's entries give: ln of a ratio
// above 0, the log ratio as entered, ln(treatment / control) of two rates
// above 0; none when an entry is absent. A ratio or a rate that is not above
// 0 is refused on the variant's own parameter; another variant is
// unknown_parameterisation naming "effect".
std::expected<std::optional<double>, ComputeError> ratio_to_canonical(std::string_view variant,
                                                                      const RatioIds& ids,
                                                                      const Values& values);

// The variant's own entry from the canonical log ratio x: e^x, x itself, or
// the control rate times e^x; none without x (or the control rate), or for
// another variant.
std::optional<std::vector<IdValue>> ratio_from_canonical(std::string_view variant,
                                                         const RatioIds& ids, const Values& values);

}  // namespace sorvelt::rates
