/*
 * Converts between a difference of rates and a treatment rate measured against a reference rate
 * whose id the caller names, so that methods with different reference ids share the same
 * arithmetic.
 */
#include "methods/proportions/difference_effect.hpp"

#include <string>

namespace sorvelt::proportions::difference_effect {

// Tells a refusal from a gap: an unknown group or variant is an error, whereas a missing rate is a
// success holding no value.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                std::string_view reference) {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant != "proportion")
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    const auto p = values.num("p_treatment");
    const auto p_ref = values.num(reference);
    if (!p || !p_ref) return std::nullopt;
    // A treatment rate of 0.75 against a reference of 0.5 gives 0.25; the sign is kept, so a lower
    // treatment rate gives a negative difference.
    return *p - *p_ref;
}

// Unlike the other direction it reports no errors: an unknown name and a missing value both give
// an empty result.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values,
                                                   std::string_view reference) {
    const auto delta = values.num("difference");
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *delta}};
    const auto p_ref = values.num(reference);
    if (variant == "proportion" && p_ref)
        return std::vector<IdValue>{{"p_treatment", *p_ref + *delta}};
    return std::nullopt;
}

}  // namespace sorvelt::proportions::difference_effect
