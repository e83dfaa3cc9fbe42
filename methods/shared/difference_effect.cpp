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
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant != "proportion")
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    const auto p = values.num("p_treatment");
    const auto p_ref = values.num(reference);
    if (!p || !p_ref) return std::nullopt;
    return *p - *p_ref;
}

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

}  // namespace sorvelt::difference_effect
