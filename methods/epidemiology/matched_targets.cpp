/*
 * Builds the list of six inference targets, three offered without a reason and three withheld with
 * one; PropensityStratified::schema() uses it as its target list.
 */
#include "methods/epidemiology/matched_targets.hpp"

#include <string>

namespace sorvelt::epidemiology::matched {

// The estimated text lands in the middle of a sentence, so it must read as a noun phrase. It
// becomes a std::string first because a literal and a string_view cannot be joined with +.
std::vector<TargetAvailability> tested_targets(std::string_view estimated) {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "No source on disk sizes " + std::string(estimated) +
             " to a confidence-interval width; the method offers the test's power and size."},
        {InferenceTarget::assurance, false,
         "The assurance modifier is not admitted on this method: no source on "
         "disk puts a prior on the odds ratio of a matched or a stratified design."},
        {InferenceTarget::duration, false,
         "This design has no time axis: each subject's exposure is recorded once, so calendar "
         "time does not enter the power function."},
    };
}

}  // namespace sorvelt::epidemiology::matched
