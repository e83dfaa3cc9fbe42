/*
 * Converts the effect of a review of means between the form entered and the standardised
 * difference, one function for each direction.
 */
#include "methods/meta/standardised_effect.hpp"

#include <string>

namespace sorvelt::meta {

std::expected<std::optional<double>, ComputeError> standardised_to_canonical(
    std::string_view variant, const Values& values) {
    if (variant == "standardised") return values.num("standardised_difference");
    if (variant == "raw") {
        const auto difference = values.num("difference");
        const auto sd = values.num("sd");
        // The negated comparison also turns away an sd that is not a number. An incomplete entry
        // is no value, not an error.
        if (!difference || !sd || !(*sd > 0)) return std::nullopt;
        return *difference / *sd;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

std::optional<std::vector<IdValue>> standardised_from_canonical(std::string_view variant,
                                                                const Values& values) {
    const auto delta = values.num("standardised_difference");
    if (!delta) return std::nullopt;
    if (variant == "standardised") return std::vector<IdValue>{{"standardised_difference", *delta}};
    if (variant == "raw") {
        const auto sd = values.num("sd");
        if (!sd || !(*sd > 0)) return std::nullopt;
        // With δ = 0.5 and sd = 10 the difference is 5. The sd goes back unchanged, so the pair
        // converts to the same δ again.
        return std::vector<IdValue>{{"difference", *delta * *sd}, {"sd", *sd}};
    }
    return std::nullopt;
}

}  // namespace sorvelt::meta
