/*
 * Declares one rate parameter and reads it back through a single helper, which both the attrition
 * fraction and the report sentence use, so the two cannot disagree on whether there is any
 * dropout.
 */
#include "modifiers/dropout.hpp"

#include "core/i18n/render.hpp"
#include "modifiers/canonical_read.hpp"

namespace sorvelt::modifiers {
namespace {

// Written so that not-a-number is no rate at all.
std::optional<double> positive_rate(const CanonicalSet& values) {
    const std::optional<double> rate = number(values, "dropout_rate");
    if (!rate || !(*rate > 0)) return std::nullopt;
    return rate;
}

}  // namespace

std::string_view DropoutModifier::id() const {
    return "dropout";
}

ModifierFragment DropoutModifier::fragment() const {
    // The upper bound is open because a rate of 1 leaves a retention of 0 to divide by. With the
    // default 0.1, 90 analysed participants become 90 / 0.9 = 100 recruited.
    return ModifierFragment{
        "Dropout",
        {ParamSpec::real("dropout_rate", "Expected dropout",
                         "The fraction of recruited participants expected to be lost before they "
                         "contribute to the analysis.",
                         Dimension::probability, Bounds{0.0, 1.0, false, true})
             .with_default(ParamValue::real(0.1))
             .with_typical("check against your unit's recent trials", 0.05, 0.3)}};
}

std::optional<double> DropoutModifier::attrition_fraction(const CanonicalSet& values) const {
    return positive_rate(values);
}

std::optional<std::string> DropoutModifier::justification_clause(const CanonicalSet& values,
                                                                 const Reported& reported) const {
    const std::optional<double> rate = positive_rate(values);
    // Without this the report would announce an inflation that attrition_fraction never asked for.
    if (!rate) return std::nullopt;
    return i18n::render("modifier.dropout.sentence",
                        "Recruitment is inflated for an anticipated dropout of {rate}.",
                        {{"rate", i18n::Arg::from(reported.quote("dropout_rate", *rate))}});
}

}  // namespace sorvelt::modifiers
