/*
 * Describes a rate-ratio effect for the entry form and converts what was entered to and from the
 * natural log of the ratio. The group, the parameters and both conversions are tied together by
 * the three variant names, which are fixed here and must match in all four functions, while the
 * parameter ids come from the caller. Entries pass through ratio_to_canonical, which refuses what
 * has no logarithm; ratio_from_canonical starts from the stored log ratio and gives back the entry
 * of one variant. No state is kept between calls.
 */
#include "methods/rates/ratio_effect.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/rates/rate_checks.hpp"
#include "methods/shared/dimensionless_param.hpp"

namespace sorvelt::rates {
namespace {

// The outer pieces carry their own spaces and punctuation, so the word goes in bare: "event rate"
// gives "The treatment's event rate relative to the control's, ...".
std::string filled(std::string_view before, std::string_view word, std::string_view after) {
    return std::string(before) + std::string(word) + std::string(after);
}

}  // namespace

// Only the params of each variant follow the caller's ids. The variant names stay the same even
// when the ids differ, because the conversions compare against them.
ParameterisationGroup ratio_effect_group(const RatioIds& ids, std::string_view quantity) {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = filled("The treatment's ", quantity,
                    " relative to the control's, as a ratio, as its logarithm, or as the "
                    "treatment rate itself.");
    g.default_variant = "rate_ratio";
    g.canonical_variant = "log_rate_ratio";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make(
            "rate_ratio", "Rate ratio",
            "The clinical quantity, treatment over control; a margin is entered on this scale too.",
            {std::string(ids.ratio)})
            .with_margin("Margin, as a rate ratio (1.25 for a quarter more events; the other "
                         "limit is its reciprocal, 0.8, and either spelling names the pair)"),
        ParameterisationVariant::make("log_rate_ratio", "Log rate ratio",
                                      "The canonical scale, on which the test is a z-test and "
                                      "the two equivalence limits are one number either side of "
                                      "zero.",
                                      {std::string(ids.log_ratio)}),
        ParameterisationVariant::make("rate_treatment", "Treatment rate",
                                      "Enter the treatment group's rate; the ratio is derived.",
                                      {std::string(ids.treatment_rate)}),
    };
    return g;
}

// default_ratio must be above 0, since its logarithm is the second default: 0.85 gives about
// -0.1625, so both entries open on the same effect. The treatment-rate default is not derived from
// it; the caller has to pass one that agrees with its own control rate.
std::vector<ParamSpec> ratio_effect_params(const RatioIds& ids, double default_ratio,
                                           double default_treatment_rate,
                                           std::string_view unit_phrase) {
    return {
        ParamSpec::real(ids.ratio, "Rate ratio (treatment / control)",
                        "The ratio of the treatment group's event rate to the control group's. "
                        "Below 1 the treatment has fewer events.",
                        Dimension::dimensionless, dimensionless::above_zero)
            .with_default(ParamValue::real(default_ratio))
            .with_typical("a halving to a doubling", 0.5, 2)
            .in_variant("effect", "rate_ratio"),
        ParamSpec::real(ids.log_ratio, "Log rate ratio", "The natural logarithm of the rate ratio.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(std::log(default_ratio)))
            .in_variant("effect", "log_rate_ratio"),
        ParamSpec::real(
            ids.treatment_rate, "Treatment-group rate",
            filled("The anticipated event rate in the treatment group, ", unit_phrase, "."),
            Dimension::dimensionless, dimensionless::above_zero)
            .with_default(ParamValue::real(default_treatment_rate))
            .in_variant("effect", "rate_treatment"),
    };
}

std::expected<std::optional<double>, ComputeError> ratio_to_canonical(std::string_view variant,
                                                                      const RatioIds& ids,
                                                                      const Values& values) {
    if (variant == "rate_ratio") {
        const auto ratio = values.num(ids.ratio);
        if (!ratio) return std::nullopt;
        // Written as a test for above 0 so that NaN, which fails every ordered comparison, falls
        // through to the refusal together with 0 and negatives.
        if (*ratio > 0) return std::log(*ratio);
        return std::unexpected(
            refused(ids.ratio, i18n::render("methods.rates.ratio_to_canonical.refusal.rate_ratio",
                                            "a rate ratio must be positive")));
    }
    // Any sign is a valid log ratio, so the entry goes through unchecked, and an absent one stays
    // absent.
    if (variant == "log_rate_ratio") return values.num(ids.log_ratio);
    if (variant == "rate_treatment") {
        const auto treatment = values.num(ids.treatment_rate);
        const auto control = values.num(ids.control_rate);
        // Absence is settled before positivity: a treatment rate of 0 without a control rate gives
        // no value rather than a refusal.
        if (!treatment || !control) return std::nullopt;
        if (*treatment > 0 && *control > 0) return std::log(*treatment / *control);
        return std::unexpected(refused(
            ids.treatment_rate, i18n::render("methods.rates.ratio_to_canonical.refusal.rates",
                                             "both rates must be positive")));
    }
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// Expects the log ratio, and for the treatment rate also the control rate, to be in the values
// already. With x = ln 0.75 and a control rate of 0.5 it gives 0.5 * 0.75 = 0.375.
std::optional<std::vector<IdValue>> ratio_from_canonical(std::string_view variant,
                                                         const RatioIds& ids,
                                                         const Values& values) {
    const auto x = values.num(ids.log_ratio);
    if (!x) return std::nullopt;
    if (variant == "rate_ratio")
        return std::vector<IdValue>{{std::string(ids.ratio), std::exp(*x)}};
    if (variant == "log_rate_ratio") return std::vector<IdValue>{{std::string(ids.log_ratio), *x}};
    if (variant == "rate_treatment") {
        const auto control = values.num(ids.control_rate);
        if (!control) return std::nullopt;
        return std::vector<IdValue>{{std::string(ids.treatment_rate), *control * std::exp(*x)}};
    }
    // There is no error channel in this direction, so an unknown variant looks the same to the
    // caller as a missing input.
    return std::nullopt;
}

}  // namespace sorvelt::rates
