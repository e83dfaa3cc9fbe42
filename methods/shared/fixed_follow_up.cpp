/*
 * Assembles the target list of a fixed follow-up design; only the precision and assurance entries
 * depend on the arguments, the other four are constant.
 */
#include "methods/shared/fixed_follow_up.hpp"

#include <string>

#include "methods/shared/assurance_target.hpp"

namespace sorvelt::targets {

std::vector<TargetAvailability> fixed_follow_up(std::optional<std::string_view> precision_refusal,
                                                std::span<const std::string_view> admitted) {
    std::optional<std::string> precision_reason;
    if (precision_refusal) precision_reason = std::string(*precision_refusal);
    // Availability and reason come from the same optional, so precision is refused exactly when a
    // reason is passed, even an empty one.
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, !precision_refusal, std::move(precision_reason)},
        assurance_entry(admitted),
        {InferenceTarget::duration, false,
         "This design has no time axis: participants are assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
}

}  // namespace sorvelt::targets
