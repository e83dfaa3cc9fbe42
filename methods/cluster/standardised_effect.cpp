#include "methods/cluster/standardised_effect.hpp"

#include <string>

namespace sorvelt::cluster::standardised_effect {

std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                std::string_view sd) {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant == "standardised") {
        const auto d = values.num("standardised_effect");
        const auto s = values.num(sd);
        if (!d || !s) return std::nullopt;
        return *d * *s;
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values, std::string_view sd) {
    const auto d = values.num("difference");
    if (group != "effect" || !d) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *d}};
    const auto s = values.num(sd);
    if (variant == "standardised" && s && *s > 0)
        return std::vector<IdValue>{{"standardised_effect", *d / *s}};
    return std::nullopt;
}

}  // namespace sorvelt::cluster::standardised_effect
