/*
 * Builds one fixed list of inference targets in which only the reasons for refusing precision and
 * duration come from the caller.
 */
#include "methods/means/multi_arm_targets.hpp"

#include <string>

namespace sorvelt::means::multi_arm {

// Both reasons are copied into the returned entries, so the caller's text need not outlive the
// call.
std::vector<TargetAvailability> targets(std::string_view precision_reason,
                                        std::string_view duration_reason) {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false, std::string(precision_reason)},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false, std::string(duration_reason)},
    };
}

}  // namespace sorvelt::means::multi_arm
