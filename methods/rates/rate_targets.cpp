/*
 * Builds the fixed six-entry target list, in which callers can vary only the precision entry, the
 * assurance entry and the wording of the duration refusal.
 */
#include "methods/rates/rate_targets.hpp"

#include <string>

#include "methods/shared/assurance_target.hpp"

namespace sorvelt::rates {

std::vector<TargetAvailability> targets(std::optional<std::string_view> precision_refusal,
                                        std::span<const std::string_view> admitted,
                                        std::string_view duration_reason) {
    // Copies the viewed reason into an owned string; the explicit optional gives both arms of the
    // precision conditional a common type.
    const auto refusal = [](std::string_view reason) { return std::optional<std::string>(reason); };
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, !precision_refusal,
         precision_refusal ? refusal(*precision_refusal) : std::nullopt},
        sorvelt::targets::assurance_entry(admitted),
        {InferenceTarget::duration, false, std::string(duration_reason)},
    };
}

}  // namespace sorvelt::rates
