/*
 * Builds the fixed six-row target list that a coefficient test reports. The one-argument overload
 * supplies a duration reason for designs without a time axis and hands over to the other, which
 * alone holds the rows, so a change there reaches both.
 */
#include "methods/regression/targets.hpp"

#include <string>
#include <utility>

#include "methods/shared/assurance_target.hpp"

namespace sorvelt::regression {

std::vector<TargetAvailability> coefficient_targets(std::string_view coefficient) {
    // The second argument is what selects the other overload; without it this call would recurse.
    return coefficient_targets(
        coefficient,
        "This design has no time axis: each subject is observed once, so calendar time does not "
        "enter the power function.");
}

std::vector<TargetAvailability> coefficient_targets(std::string_view coefficient,
                                                    std::string duration_reason) {
    // Offered rows carry no reason, and each refused row brings its own text.
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "A confidence-interval width for " + std::string(coefficient) +
             " is not sized here: the G*Power manual offers none and PASS's chapter is not on "
             "disk."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false, std::move(duration_reason)},
    };
}

}  // namespace sorvelt::regression
