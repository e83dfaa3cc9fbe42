/*
 * Builds the parameter group through which an interval's precision is entered, and converts
 * entries to and from the half-width it is held as. The group declares two variants, the params
 * supply one entry for each, and the two conversions are inverses that touch only that pair of
 * ids. Nothing is stored here: the id strings alone tie the pieces together, so renaming one means
 * changing it everywhere.
 */
#include "methods/variances/interval_precision.hpp"

#include <string>

namespace sorvelt::variances {
namespace {

// Required while its variant is chosen; a target other than the precision
// sets the group aside.
ParamSpec precision_target(std::string_view id, std::string_view label, std::string_view help,
                           std::string_view variant) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless,
                           Bounds{0.0, std::nullopt, true, false})
        .in_variant("precision", variant);
}

}  // namespace

ParameterisationGroup precision_group(std::string_view help) {
    ParameterisationGroup group;
    group.id = "precision";
    group.label = "Interval precision";
    group.help = help;
    // The default differs from the canonical variant, so an entry left on the default is halved
    // before it is used as a half-width.
    group.default_variant = "width";
    group.canonical_variant = "half_width";
    group.is_outcome_scale = false;
    group.variants = {
        ParameterisationVariant::make("half_width", "Half-width (or relative error)",
                                      "Half the interval's width, or r.", {"half_width_target"}),
        ParameterisationVariant::make("width", "Full width W",
                                      "W, from the lower confidence limit to the upper.",
                                      {"interval_width"}),
    };
    return group;
}

std::array<ParamSpec, 2> precision_params(std::string_view half_width_help,
                                          std::string_view width_help) {
    return {precision_target("half_width_target", "Interval half-width, or relative error (r)",
                             half_width_help, "half_width"),
            precision_target("interval_width", "Full interval width (W)", width_help, "width")};
}

std::expected<std::optional<double>, ComputeError> precision_to_canonical(std::string_view variant,
                                                                          const Values& values) {
    if (variant == "width") {
        const std::optional<double> w = values.num("interval_width");
        // A full width of 10 becomes 5. A width not yet entered stays absent and is not an error.
        return w ? std::optional(*w / 2) : std::nullopt;
    }
    if (variant == "half_width") return values.num("half_width_target");
    return std::unexpected(ComputeError::unknown_variant("precision", std::string(variant)));
}

std::optional<std::vector<IdValue>> precision_from_canonical(std::string_view variant,
                                                             const Values& values) {
    // Reads the canonical id whichever variant is asked for, so a half-width of 5 gives back a
    // width of 10.
    const std::optional<double> h = values.num("half_width_target");
    if (!h) return std::nullopt;
    if (variant == "width") return std::vector<IdValue>{{"interval_width", 2 * *h}};
    if (variant == "half_width") return std::vector<IdValue>{{"half_width_target", *h}};
    // Here an unknown variant yields nothing, whereas precision_to_canonical reports it as an
    // error.
    return std::nullopt;
}

}  // namespace sorvelt::variances
