/*
 * Converts a hazard ratio to its negated logarithm and back. The two effect functions wrap the
 * plain conversions: one adds an error for an unknown variant, the other first reads the canonical
 * entry.
 */
#include "methods/survival/hazard_reduction.hpp"

#include <cmath>

namespace sorvelt::survival::hazard_reduction {

bool is_plain(std::string_view variant) {
    return variant == "hazard_ratio" || variant == "log_reduction";
}

std::optional<double> to_canonical(std::string_view variant, const Values& values) {
    if (variant == "log_reduction") return values.num("log_hazard_reduction");
    const auto hr = values.num("hazard_ratio");
    if (variant != "hazard_ratio" || !hr || !(*hr > 0)) return std::nullopt;
    // A ratio of 0.7 gives about 0.357; a ratio above 1 gives a negative δ.
    return -std::log(*hr);
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view variant, double delta) {
    if (variant == "hazard_ratio") return std::vector<IdValue>{{"hazard_ratio", std::exp(-delta)}};
    if (variant == "log_reduction") return std::vector<IdValue>{{"log_hazard_reduction", delta}};
    return std::nullopt;
}

std::expected<std::optional<double>, ComputeError> effect_to_canonical(std::string_view variant,
                                                                       const Values& values) {
    // to_canonical returns nothing both for an unknown variant and for an absent entry, so the
    // variant is checked first to keep the error apart from a value not yet entered.
    if (!is_plain(variant))
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    return to_canonical(variant, values);
}

std::optional<std::vector<IdValue>> effect_from_canonical(std::string_view variant,
                                                          const Values& values) {
    const auto delta = values.num("log_hazard_reduction");
    if (!delta) return std::nullopt;
    return from_canonical(variant, *delta);
}

}  // namespace sorvelt::survival::hazard_reduction
