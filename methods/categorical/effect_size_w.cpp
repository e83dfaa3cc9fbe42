/*
 * Defines the input for w and the way back from canonical values to that input, both tied to the
 * group "effect" and its variant "w".
 */
#include "methods/categorical/effect_size_w.hpp"

namespace sorvelt::categorical {

// The bounds exclude 0 itself and set no upper limit, since w can exceed 1.
ParamSpec effect_size_w_param(std::string_view help) {
    return ParamSpec::real("effect_size_w", "Effect size w (Vuvez)", help, Dimension::dimensionless,
                           Bounds{0.0, std::nullopt, true, false})
        .with_default(ParamValue::real(0.3))
        .with_typical("Vuvez's small to large", 0.1, 0.5)
        .in_variant("effect", "w");
}

std::optional<std::vector<IdValue>> w_from_canonical(std::string_view group,
                                                     std::string_view variant,
                                                     const Values& values) {
    const auto w = values.num("effect_size_w");
    if (group != "effect" || variant != "w" || !w) return std::nullopt;
    return std::vector<IdValue>{{"effect_size_w", *w}};
}

}  // namespace sorvelt::categorical
