/*
 * Builds the parameter specs and variant groups for an effect and a spread, and converts between
 * the spellings a user may enter and the canonical values. Going forward, a standardised effect
 * first has its spread converted by the method's own function and is then multiplied by that SD.
 * Going back, a canonical value is divided by the same factor. The string ids tie specs, variants
 * and conversions together, so an id changed in one place must change in the others.
 */
#include "methods/means/crossover_parts.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "core/i18n/render.hpp"

namespace sorvelt::means::crossover {

ParamSpec outcome_param(std::string_view id, std::string_view label, std::string_view help,
                        std::string_view group, std::string_view variant, Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::outcome_scale, bounds)
        .in_variant(group, variant);
}

ParamSpec difference_param(std::string_view label, std::string_view help, double default_value) {
    // The explicit empty Bounds{} replaces the above-0 default of outcome_param, which is what
    // lets a negative difference in.
    return outcome_param("mean_difference", label, help, "effect", "difference", Bounds{})
        .with_default(ParamValue::real(default_value));
}

ParamSpec standardised_param(std::string_view label, std::string_view help) {
    return ParamSpec::real("standardised_difference", label, help, Dimension::dimensionless,
                           Bounds{})
        .in_variant("effect", "standardised");
}

ParamSpec measurement_sd_param(std::string_view help) {
    return outcome_param("sd_measurement", "SD of a single measurement", help, "spread",
                         "correlation");
}

ParamSpec correlation_param(std::string_view help) {
    // Both ends are exclusive. At a correlation of 1 the factor below would be 0, and converting
    // back would divide by it.
    return ParamSpec::real("correlation", "Within-subject correlation", help,
                           Dimension::dimensionless, Bounds{-1.0, 1.0, true, true})
        .with_typical("repeated measures on one subject correlate highly", 0.4, 0.9)
        .in_variant("spread", "correlation");
}

ParameterisationVariant correlation_variant() {
    return ParameterisationVariant::make(
        "correlation", "Measurement SD and correlation",
        "What a parallel-group publication plus a repeatability study gives.",
        {"sd_measurement", "correlation"});
}

ParameterisationGroup effect_group(std::string_view help, std::string_view standardised_help,
                                   std::vector<ParameterisationVariant> more) {
    ParameterisationGroup effect{
        "effect",
        "Effect size",
        std::string(help),
        "difference",
        "difference",
        {ParameterisationVariant::make("difference", "Difference in means",
                                       "The clinical quantity, in the units of the outcome.",
                                       {"mean_difference"}),
         ParameterisationVariant::make("standardised", "Standardised difference", standardised_help,
                                       {"standardised_difference"})},
        true,
    };
    // `more` was taken by value, so its elements can be moved out without touching the caller's
    // list.
    for (ParameterisationVariant& variant : more)
        effect.variants.push_back(std::move(variant));
    return effect;
}

ParameterisationGroup spread_group(std::string_view help,
                                   std::vector<ParameterisationVariant> variants) {
    // The list must not be empty, since front() on an empty vector is undefined. The id is copied
    // before push_back may reallocate the elements and before the list is moved into the result.
    const std::string canonical = variants.front().id;
    variants.push_back(correlation_variant());
    return {"spread", "Variability", std::string(help), canonical, canonical, std::move(variants),
            false};
}

namespace {

// √(multiple·(1 − correlation)), absent without a correlation below 1.
std::optional<double> factor(const Values& values, double multiple) {
    const auto rho = values.num("correlation");
    // Written as a negated comparison so that a correlation that is not a number is refused as
    // well.
    if (!rho || !(*rho < 1)) return std::nullopt;
    // With multiple 2 and correlation 0.8 this is √0.4, about 0.632; with correlation −0.5 it is
    // √3, about 1.732.
    return std::sqrt(multiple * (1 - *rho));
}

}  // namespace

std::optional<double> from_measurement(const Values& values, double multiple) {
    const auto sd = values.num("sd_measurement");
    const auto f = factor(values, multiple);
    if (!sd || !f) return std::nullopt;
    return *sd * *f;
}

std::optional<double> to_measurement(const Values& values, double sd, double multiple) {
    const auto f = factor(values, multiple);
    if (!f) return std::nullopt;
    // The correlation is below 1 here, so a positive multiple gives a divisor above 0. An sd of
    // 6.32 at the factor 0.632 gives back 10.
    return sd / *f;
}

std::expected<std::optional<double>, ComputeError> standardised_difference(
    const Values& values, SpreadConversion spread, std::string_view default_variant) {
    const auto standardised = values.num("standardised_difference");
    // Converted before the standardised entry is checked, so an unknown spread variant is reported
    // even when that entry is missing.
    const auto sd = spread(values.variant("spread", default_variant), values);
    if (!sd) return std::unexpected(sd.error());
    if (!standardised || !*sd) return std::nullopt;
    // The first star opens the expected, the second the optional. A standardised 0.5 on an SD of
    // 3.5 gives 1.75.
    return *standardised * **sd;
}

std::vector<IdValue> one(std::string_view id, double value) {
    return {{std::string(id), value}};
}

std::optional<std::vector<IdValue>> difference_from_canonical(std::string_view variant,
                                                              const Values& values,
                                                              std::string_view sd_id) {
    const auto d = values.num("mean_difference");
    if (!d) return std::nullopt;
    if (variant == "difference") return one("mean_difference", *d);
    if (variant == "standardised") {
        const auto sd = values.num(sd_id);
        // A zero, negative or not-a-number SD gives no standardised value instead of an infinite
        // or meaningless one. A difference of 0.05 over 0.1 shows 0.5.
        if (!sd || !(*sd > 0)) return std::nullopt;
        return one("standardised_difference", *d / *sd);
    }
    return std::nullopt;
}

std::optional<std::vector<IdValue>> measurement_from_canonical(const Values& values, double sd,
                                                               double multiple) {
    const auto measurement = to_measurement(values, sd, multiple);
    if (!measurement) return std::nullopt;
    return one("sd_measurement", *measurement);
}

std::string recruited_per_sequence_under(const std::string& prefix,
                                         std::optional<std::int64_t> recruited) {
    // The rendered default text begins with a space, so the result can be appended directly to a
    // sentence, and an empty string leaves that sentence unchanged.
    if (!recruited) return {};
    return i18n::render(prefix + ".clause.recruited",
                        " ({r} recruited per sequence after dropout inflation)",
                        {{"r", i18n::Arg::integer(*recruited)}});
}

}  // namespace sorvelt::means::crossover
