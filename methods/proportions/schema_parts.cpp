#include "methods/proportions/schema_parts.hpp"

#include <string>
#include <utility>

#include "methods/shared/assurance_target.hpp"

namespace sorvelt::proportions::schema_parts {

ParamSpec rate(std::string_view id, std::string_view label, std::string_view help, Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::probability, bounds);
}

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

std::vector<TargetAvailability> targets(bool admits_assurance,
                                        std::optional<std::string_view> precision_refused) {
    TargetAvailability assurance = admits_assurance ? sorvelt::targets::assurance_needs_modifier()
                                                    : sorvelt::targets::assurance_not_admitted();
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        precision_refused
            ? TargetAvailability{InferenceTarget::precision, false, std::string(*precision_refused)}
            : TargetAvailability{InferenceTarget::precision, true, std::nullopt},
        std::move(assurance),
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant's response is assessed once, so "
         "calendar time does not enter the power function."},
    };
}

}  // namespace sorvelt::proportions::schema_parts
