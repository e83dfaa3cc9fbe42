/*
 * Converts an effect between the ways it can be entered and its canonical difference, and builds
 * the schema group that offers those ways. The overloads taking a reference id wrap it in an
 * Anticipated for the proportion case and forward, so the arithmetic sits in one place, the
 * Anticipated overloads. Nothing is kept between calls: each conversion reads what it needs from
 * the values passed in.
 */
#include "methods/shared/difference_effect.hpp"

#include <string>

namespace sorvelt::difference_effect {

ParameterisationGroup effect_group(const EffectTexts& texts) {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = std::string(texts.help);
    g.default_variant = "difference";
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    // The ids here must match the strings the conversions below use: "proportion" and
    // "p_treatment" are repeated in both forwarding overloads.
    g.variants = {
        ParameterisationVariant::make("difference", texts.difference_label, texts.difference_help,
                                      {"difference"}),
        ParameterisationVariant::make("proportion", texts.proportion_label, texts.proportion_help,
                                      {"p_treatment"}),
    };
    return g;
}

std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                std::string_view reference) {
    return to_canonical(group, variant, values,
                        Anticipated{"proportion", "p_treatment", reference});
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values,
                                                   std::string_view reference) {
    return from_canonical(group, variant, values,
                          Anticipated{"proportion", "p_treatment", reference});
}

std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                const Anticipated& anticipated) {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    // The variant is checked before its values are read, so an unknown one is an error even when
    // entries are missing too.
    if (variant != anticipated.variant)
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    const auto value = values.num(anticipated.param);
    const auto reference = values.num(anticipated.reference);
    // An incomplete entry is an empty success, not an error. With 0.45 entered against a reference
    // of 0.30 the result is 0.15.
    if (!value || !reference) return std::nullopt;
    return *value - *reference;
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values,
                                                   const Anticipated& anticipated) {
    const auto delta = values.num("difference");
    // Unlike to_canonical, an unknown group or variant gives an empty result here, not an error.
    if (group != "effect" || !delta) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *delta}};
    const auto reference = values.num(anticipated.reference);
    // Inverts the subtraction in to_canonical: a reference of 0.30 and a difference of 0.15 give
    // back 0.45.
    if (variant == anticipated.variant && reference)
        return std::vector<IdValue>{{std::string(anticipated.param), *reference + *delta}};
    return std::nullopt;
}

}  // namespace sorvelt::difference_effect
