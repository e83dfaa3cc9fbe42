/*
 * Builds the parameters and the "effect" group for methods that compare two means, and converts
 * between the ways of spelling that effect. Data runs both ways through the raw difference:
 * to_canonical turns the chosen variant's entries into it, and from_canonical turns it back into
 * the entries of a variant. Both share the two standardised-difference helpers, and both take the
 * same TwoMeans that group() receives, so a method has to pass the same pair of ids to all three.
 * Nothing is stored between calls.
 */
#include "methods/means/mean_difference.hpp"

#include <string>

#include "methods/shared/outcome_params.hpp"

namespace sorvelt::means::mean_difference {

// This default SD of 0.1 and the default difference of 0.05 below go together: they amount to a
// standardised difference of 0.5.
ParamSpec sd_param(std::string_view label, std::string_view help) {
    return outcome_params::sd(label, help, 0.1);
}

ParamSpec difference_param(std::string_view help) {
    return outcome_params::difference("Difference to detect", help, 0.05);
}

ParamSpec standardised_param() {
    ParamSpec spec =
        ParamSpec::real("standardised_difference", "Standardised difference (Vuvez's d)",
                        "The difference expressed in standard-deviation units. For a published "
                        "standardised effect; where the clinical difference is known, enter it "
                        "instead.",
                        Dimension::dimensionless, Bounds{})
            .in_variant(group_id, "standardised");
    spec.advanced = true;
    return spec;
}

// The id should be one of the two names in the method's TwoMeans; the conversions look the means
// up by those names.
ParamSpec mean_param(std::string_view id, std::string_view label, std::string_view help) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, Bounds{})
        .in_variant(group_id, "means");
}

ParameterisationGroup group(std::string_view means_label, std::string_view means_help,
                            TwoMeans means) {
    ParameterisationGroup effect;
    effect.id = group_id;
    effect.label = "Effect size";
    effect.help =
        "The difference the study should be able to detect, expressed whichever way is most "
        "natural.";
    effect.default_variant = "difference";
    effect.canonical_variant = "difference";
    effect.is_outcome_scale = true;
    // The variant ids here are the strings that to_canonical and from_canonical compare against,
    // so a new variant needs a branch in each of them.
    effect.variants = {
        ParameterisationVariant::make("difference", "Raw difference",
                                      "The difference in outcome units — the clinical quantity.",
                                      {"difference"}),
        ParameterisationVariant::make(
            "standardised", "Standardised difference",
            "Vuvez's d; useful when only a standardised effect is published.",
            {"standardised_difference"}),
        ParameterisationVariant::make("means", means_label, means_help,
                                      {std::string(means.base), std::string(means.other)}),
    };
    return effect;
}

// The sign is kept: a standardised difference of −0.5 with an SD of 0.1 gives −0.05.
std::optional<double> difference_from_standardised(const Values& values) {
    const auto d = values.num("standardised_difference");
    const auto sd = values.num("sd");
    if (!d || !sd) return std::nullopt;
    return *d * *sd;
}

std::optional<double> standardised_from_difference(const Values& values, double d) {
    const auto sd = values.num("sd");
    // Written as a negated comparison so that a NaN is turned away together with zero and negative
    // values before the division.
    if (!sd || !(*sd > 0)) return std::nullopt;
    return d / *sd;
}

// Two kinds of failure are kept apart: a missing entry is an empty optional, meaning the form is
// not complete yet, while an unknown name is an error.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values,
                                                                TwoMeans means) {
    if (group != group_id) return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "difference") return values.num("difference");
    if (variant == "standardised") return difference_from_standardised(values);
    if (variant == "means") {
        const auto base = values.num(means.base);
        const auto other = values.num(means.other);
        if (!base || !other) return std::nullopt;
        // The order fixes the sign: a base of 0.30 and an other mean of 0.35 give +0.05, and
        // swapping them gives −0.05.
        return *other - *base;
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// Unlike to_canonical, this reports an unknown group or variant as an empty result, the same as a
// missing value.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values, TwoMeans means) {
    if (group != group_id) return std::nullopt;
    const auto d = values.num("difference");
    if (!d) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *d}};
    if (variant == "standardised") {
        const auto standardised = standardised_from_difference(values, *d);
        if (!standardised) return std::nullopt;
        return std::vector<IdValue>{{"standardised_difference", *standardised}};
    }
    // A difference alone does not determine two means, so the entered base is kept and the other
    // is placed around it: a base of 1.2 and a difference of 0.05 give 1.2 and 1.25.
    if (variant == "means") {
        const auto base = values.num(means.base);
        if (!base) return std::nullopt;
        return std::vector<IdValue>{{std::string(means.base), *base},
                                    {std::string(means.other), *base + *d}};
    }
    return std::nullopt;
}

}  // namespace sorvelt::means::mean_difference
