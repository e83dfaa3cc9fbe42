#include "methods/proportions/schema_parts.hpp"

namespace sorvelt::proportions::schema_parts {

ParamSpec rate(std::string_view id, std::string_view label, std::string_view help,
               Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::probability, bounds);
}

std::vector<TargetAvailability> targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "(ADR-0001 §41) is not admitted on this kernel yet."},
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant's response is assessed once, so "
         "calendar time does not enter the power function."},
    };
}

}  // namespace sorvelt::proportions::schema_parts
