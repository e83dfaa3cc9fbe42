/*
 * Puts together the availability of each inference target that a proportion method's schema lists.
 * The arguments settle only the precision and assurance entries; the other four are the same for
 * each method that calls it.
 */
#include "methods/proportions/schema_parts.hpp"

#include <string>
#include <utility>

#include "methods/shared/assurance_target.hpp"

namespace sorvelt::proportions::schema_parts {

std::vector<TargetAvailability> targets(bool admits_assurance,
                                        std::optional<std::string_view> precision_refused) {
    TargetAvailability assurance = admits_assurance ? sorvelt::targets::assurance_needs_modifier()
                                                    : sorvelt::targets::assurance_not_admitted();
    // A precision reason is copied into the entry's own string, so the caller's view need not
    // outlive the call.
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        precision_refused
            ? TargetAvailability{InferenceTarget::precision, false, std::string(*precision_refused)}
            : TargetAvailability{InferenceTarget::precision, true, std::nullopt},
        std::move(assurance),
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant's response is assessed once, so "
         "calendar time does not enter the power function."},
    };
}

}  // namespace sorvelt::proportions::schema_parts
