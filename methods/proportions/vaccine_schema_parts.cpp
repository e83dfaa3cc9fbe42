/*
 * Builds the parameter groups and the entry with which a design's schema states its effect and its
 * interval precision. Each function fills a fresh value and returns it, so no state is shared; an
 * entry is tied to its group only by matching group and variant ids.
 */
#include "methods/proportions/vaccine_schema_parts.hpp"

#include <string>
#include <utility>

namespace sorvelt::proportions::vaccine_schema {

ParameterisationGroup effect_group(std::string_view help, std::string_view efficacy_help,
                                   ParameterisationVariant ratio,
                                   ParameterisationVariant proportion) {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = std::string(help);
    g.default_variant = "efficacy";
    g.canonical_variant = "efficacy";
    g.is_outcome_scale = true;
    // The design's two variants are taken by value and moved into the list after the efficacy, so
    // the default and canonical id set above names the first element.
    g.variants = {
        ParameterisationVariant::make("efficacy", "Vaccine efficacy", efficacy_help,
                                      {"vaccine_efficacy"}),
        std::move(ratio),
        std::move(proportion),
    };
    return g;
}

ParamSpec precision_entry(std::string_view id, std::string_view label, std::string_view help,
                          std::string_view variant) {
    // The group id here must stay the one precision_group sets, or the entry would point at a
    // group of another name.
    return ParamSpec::real(id, label, help, Dimension::dimensionless, positive)
        .in_variant("precision", variant);
}

ParameterisationGroup precision_group(std::string_view default_variant,
                                      std::vector<ParameterisationVariant> variants) {
    ParameterisationGroup g;
    g.id = "precision";
    g.label = "Interval precision";
    g.help =
        "How precise the confidence interval must be, on the log scale it is computed on or on "
        "the efficacy scale it is read on. Used only when solving for precision.";
    g.default_variant = default_variant;
    g.canonical_variant = "log_half_length";
    g.is_outcome_scale = false;
    g.variants = std::move(variants);
    return g;
}

}  // namespace sorvelt::proportions::vaccine_schema
