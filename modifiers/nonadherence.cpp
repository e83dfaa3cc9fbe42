/*
 * Both rates are added into one dilution s, and the transform, the effect scale and the report
 * sentence all work from that sum. The transform is the gate: it refuses a total that leaves no
 * effect and warns of a heavy one, but changes no value itself. The dilution takes hold through
 * the effect scale, which is left out when there is nothing to dilute.
 */
#include "modifiers/nonadherence.hpp"

#include "core/i18n/render.hpp"
#include "modifiers/canonical_read.hpp"

namespace sorvelt::modifiers {
namespace {

using i18n::Arg;

// Each rate is 0 when absent.
double combined_rate(const CanonicalSet& values) {
    // The rates add rather than compound: 0.05 drop-in and 0.1 non-adherence give 0.15, hence a
    // scale of 0.85.
    return number(values, "drop_in_rate").value_or(0) + number(values, "drop_out_rate").value_or(0);
}

}  // namespace

std::string_view NonAdherenceModifier::id() const {
    return "nonadherence";
}

ModifierFragment NonAdherenceModifier::fragment() const {
    const auto rate = [](std::string_view id, std::string_view label, std::string_view help) {
        // The lower end is allowed and the upper excluded, for each rate alone. Rates of 0.6 and
        // 0.5 both pass here yet total 1.1, which is why the transform checks the sum.
        return ParamSpec::real(id, label, help, Dimension::probability,
                               Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0))
            .with_typical("above 20% the design deserves rethinking", 0, 0.2);
    };
    return ModifierFragment{
        "Non-adherence",
        {rate("drop_in_rate", "Drop-in rate",
              "The fraction of control participants expected to adopt the intervention anyway."),
         rate("drop_out_rate", "Non-adherence rate",
              "The fraction of treatment participants expected to stop the intervention but "
              "remain in follow-up.")}};
}

std::expected<std::vector<Warning>, ComputeError> NonAdherenceModifier::transform(
    CanonicalSet& values, std::string_view, std::span<const SizeAxis>) const {
    const double s = combined_rate(values);
    if (s >= 1) {
        return std::unexpected(ComputeError::invalid_parameter(
            "drop_in_rate",
            i18n::render("modifier.nonadherence.refusal.drop_in_rate",
                         "drop-in plus non-adherence is {total}; at 1 or more no effect survives "
                         "dilution",
                         {{"total", Arg::real(s)}})));
    }
    std::vector<Warning> warnings;
    // Strictly above: a total of exactly 0.5 halves the effect without a warning, while 0.6 leaves
    // a scale of 0.4 and warns.
    if (s > 0.5) {
        warnings.push_back(Warning::general(
            "heavy_dilution",
            i18n::render("modifier.nonadherence.warning.heavy_dilution",
                         "combined drop-in and non-adherence of {total} dilutes the effect by "
                         "more than half; the resulting size may be impractically large",
                         {{"total", Arg::real(s)}})));
    }
    return warnings;
}

std::optional<double> NonAdherenceModifier::effect_scale(const CanonicalSet& values) const {
    const double s = combined_rate(values);
    // Negating the whole range test sends not-a-number to the empty answer too, as comparisons
    // with it are false.
    if (!(s > 0 && s < 1)) return std::nullopt;
    return 1 - s;
}

std::optional<std::string> NonAdherenceModifier::justification_clause(
    const CanonicalSet& values, const Reported& reported) const {
    if (!(combined_rate(values) > 0)) return std::nullopt;
    const double drop_in = number(values, "drop_in_rate").value_or(0);
    const double drop_out = number(values, "drop_out_rate").value_or(0);
    return i18n::render("modifier.nonadherence.sentence",
                        "The effect is diluted for {drop_in} drop-in and {drop_out} non-adherence "
                        "under a treatment-policy analysis.",
                        {{"drop_in", Arg::from(reported.quote("drop_in_rate", drop_in))},
                         {"drop_out", Arg::from(reported.quote("drop_out_rate", drop_out))}});
}

}  // namespace sorvelt::modifiers
