/*
 * Assembles the list of targets with fixed answers for all but assurance, whose entry is worked
 * out from the admitted modifiers.
 */
#include "methods/categorical/targets.hpp"

#include <string>

#include "methods/shared/assurance_target.hpp"

namespace sorvelt::categorical {

std::vector<TargetAvailability> targets(std::string_view precision_reason,
                                        std::span<const std::string_view> admitted,
                                        std::string_view duration_reason) {
    // A refused target carries its reason and an offered one none. The reasons are copied into
    // strings, so the caller's text need not outlive the call.
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false, std::string(precision_reason)},
        sorvelt::targets::assurance_entry(admitted),
        {InferenceTarget::duration, false, std::string(duration_reason)},
    };
}

}  // namespace sorvelt::categorical
