/*
 * Describes and converts the effect of designs that compare two variances. ratio_effect_group
 * offers the spellings of the effect and ratio_effect_params the entry that belongs to each; the
 * two are tied by the variant ids, which the converters compare as strings, so an id has to change
 * in all four functions together. ratio_to_canonical turns an entry into the log variance
 * reduction, and ratio_from_canonical turns that number back into the entry. No state is kept
 * between calls.
 */
#include "methods/variances/ratio_effect.hpp"

#include <cmath>
#include <string>

namespace sorvelt::variances {
namespace {

// The entry when it is above 0 (NaN is not).
std::optional<double> positive(const Values& values, std::string_view id) {
    const std::optional<double> x = values.num(id);
    // The test is written as !(x > 0) because NaN fails each comparison, so x <= 0 would let it
    // through. Without this guard a ratio of 0 would give an infinite δ and a negative one a NaN.
    if (!x || !(*x > 0)) return std::nullopt;
    return x;
}

}  // namespace

ParameterisationGroup ratio_effect_group(std::string_view word, std::string_view default_variant,
                                         std::vector<ParameterisationVariant> leading) {
    ParameterisationGroup group;
    group.id = "effect";
    group.label = std::string(word) + " variability of the test product against the reference";
    group.help =
        "As a ratio of variances, of standard deviations, the test product's own variability "
        "beside the reference's, or the log reduction the test is computed on. A smaller "
        "variability is the better one. A margin is entered as a ratio on the ratio spellings "
        "and on the log scale on the others.";
    group.default_variant = default_variant;
    group.canonical_variant = log_variance_reduction;
    group.is_outcome_scale = true;
    // The caller's variants have to be in place before the push_backs below, since assigning
    // afterwards would discard the three ratio spellings.
    group.variants = std::move(leading);
    group.variants.push_back(
        ParameterisationVariant::make("variance_ratio", "Variance ratio",
                                      "σ²_T/σ²_R; a margin is entered as a variance ratio.",
                                      {"variance_ratio"})
            .with_margin("Margin, as a variance ratio (1.5 for PASS's RU; the lower limit is its "
                         "reciprocal)"));
    group.variants.push_back(
        ParameterisationVariant::make("sd_ratio", "Standard-deviation ratio",
                                      "σ_T/σ_R; a margin is entered as Ruda's δ.", {"sd_ratio"})
            .with_margin("Margin, as a standard-deviation ratio (Ruda's δ, 1.1 for 10%)"));
    group.variants.push_back(
        ParameterisationVariant::make("log_variance_reduction", "Log variance reduction",
                                      "The canonical scale.", {"log_variance_reduction"}));
    return group;
}

std::array<ParamSpec, 3> ratio_effect_params(std::string_view word) {
    const std::string w(word);
    // A ratio has to lie above 0 because its logarithm is taken. The log entry further down gets
    // plain Bounds{} instead, as a negative δ is meaningful there.
    const Bounds above_zero{0.0, std::nullopt, true, false};
    ParamSpec variance_ratio =
        ParamSpec::real("variance_ratio", "Ratio of " + w + " variances (σ²_T/σ²_R)",
                        "The test product's variance over the reference product's. Below one "
                        "the test product is less variable, which is the better direction; a "
                        "margin is entered on this scale too (PASS's RL and RU).",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(0.8))
            .with_typical("variance ratios in comparability studies", 0.5, 2)
            .in_variant("effect", "variance_ratio");
    ParamSpec sd_ratio =
        ParamSpec::real("sd_ratio", "Ratio of " + w + " standard deviations (σ_T/σ_R)",
                        "The same comparison on the standard-deviation scale — Ruda's δ is a "
                        "margin on this scale, 1.1 for 10% of the reference's standard "
                        "deviation.",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(0.9))
            .with_typical("standard-deviation ratios in comparability studies", 0.7, 1.4)
            .in_variant("effect", "sd_ratio");
    ParamSpec log_reduction =
        ParamSpec::real("log_variance_reduction", "Log variance reduction, ln(σ²_R/σ²_T)",
                        "The scale the test and any margin are computed on: positive when the "
                        "test product is less variable. Enter a ratio unless your source "
                        "publishes on this scale.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "log_variance_reduction");
    log_reduction.advanced = true;
    return {std::move(variance_ratio), std::move(sd_ratio), std::move(log_reduction)};
}

RatioReading ratio_to_canonical(std::string_view variant, const Values& values) {
    if (variant == "variance_ratio") {
        const std::optional<double> rho = positive(values, "variance_ratio");
        // The first field is true even when the ratio is unusable, so the caller can tell a bad
        // entry from a variant it must convert itself. A ratio of 0.8 gives δ = -ln 0.8 ≈ 0.223.
        return {true, rho ? std::optional(-std::log(*rho)) : std::nullopt};
    }
    if (variant == "sd_ratio") {
        const std::optional<double> s = positive(values, "sd_ratio");
        // The factor 2 comes from the variance being the square of the standard deviation: s = 0.9
        // is a variance ratio of 0.81, so δ = -2 ln 0.9 ≈ 0.211.
        return {true, s ? std::optional(-2 * std::log(*s)) : std::nullopt};
    }
    // Already on the canonical scale, so zero and negative values pass: they mean equal variances
    // and a more variable test product.
    if (variant == log_variance_reduction) return {true, values.num(log_variance_reduction)};
    return {};
}

std::optional<std::vector<IdValue>> ratio_from_canonical(std::string_view variant, double delta) {
    if (variant == "variance_ratio")
        return std::vector<IdValue>{{"variance_ratio", std::exp(-delta)}};
    // Inverts δ = -2 ln s: δ ≈ 0.223 gives s ≈ 0.894, the square root of the variance ratio 0.8
    // that the branch above returns for the same δ.
    if (variant == "sd_ratio") return std::vector<IdValue>{{"sd_ratio", std::exp(-delta / 2)}};
    if (variant == log_variance_reduction) {
        return std::vector<IdValue>{{std::string(log_variance_reduction), delta}};
    }
    return std::nullopt;
}

}  // namespace sorvelt::variances
