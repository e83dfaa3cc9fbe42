/*
 * Lets a design that compares means take its effect either as a raw difference or in standard
 * deviations, and converts between the two. The schema entry, the group and both conversions are
 * tied together only by the id strings "effect", "difference", "standardised" and
 * "standardised_effect", so a renamed id must change in all of them. The caller names the standard
 * deviation to use through `sd`.
 */
#include "methods/cluster/standardised_effect.hpp"

#include <string>

namespace sorvelt::cluster::standardised_effect {

ParamSpec param(std::string_view label, std::string_view help) {
    return ParamSpec::real("standardised_effect", label, help, Dimension::dimensionless, Bounds{})
        .in_variant("effect", "standardised");
}

ParameterisationGroup group(std::string_view help, std::string_view standardised_help) {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = std::string(help);
    g.default_variant = "difference";
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("difference", "Difference in means",
                                      "The difference in the outcome's own units.", {"difference"}),
        ParameterisationVariant::make("standardised", "Standardised difference", standardised_help,
                                      {"standardised_effect"}),
    };
    return g;
}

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

// Unlike to_canonical, an unknown group or variant is not an error here but gives the same empty
// result as a missing value.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values, std::string_view sd) {
    const auto d = values.num("difference");
    if (group != "effect" || !d) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *d}};
    const auto s = values.num(sd);
    // The check keeps a zero standard deviation out of the division and also turns away NaN; 6
    // over 12 gives back 0.5.
    if (variant == "standardised" && s && *s > 0)
        return std::vector<IdValue>{{"standardised_effect", *d / *s}};
    return std::nullopt;
}

}  // namespace sorvelt::cluster::standardised_effect
