/*
 * Turns a difference in response rates, the SD of a subject's difference and a size per sequence
 * into a power, and describes those inputs to the rest of the program. The schema declares the ids
 * and defaults, and `power` reads the same ids back from its context, so an id has to change in
 * both places together. The effect has one variant, which is also the canonical one, so the
 * conversions pass the number through unchanged. Sample size and detectable effect are offered as
 * targets, but the one calculation supplied for them here is `power`. No method keeps state, so
 * they can be called in any order.
 */
#include "methods/proportions/crossover_2x2/crossover_2x2.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::proportions {
namespace {

using crossover_2x2::per_sequence;

}  // namespace

// The same string opens the metadata and forms part of the translation keys below, so changing it
// here alone would separate them.
std::string_view ProportionsCrossover2x2::id() const {
    return "proportions-crossover-2x2";
}

MethodMeta ProportionsCrossover2x2::metadata() const {
    return MethodMeta{
        "proportions-crossover-2x2",
        "M2",
        "Two proportions in a 2×2 crossover",
        "Compares the response rates of two treatments given to every subject in a two-sequence "
        "crossover, on the within-subject difference in rates, by the normal approximation. The "
        "trial pays for the standard deviation of that difference, not for the rates "
        "themselves.",
        {"crossover", "cross-over", "binary crossover", "replicated crossover", "within-subject",
         "adverse event rate", "two-period"},
        {"proportions", "binary", "crossover"},
        Maturity::validated,
    };
}

ParameterSchema ProportionsCrossover2x2::schema() const {
    ParameterSchema s;
    // The two flags mark an end as excluded: 0 is out and 1 is in, the same (0, 1] that `power`
    // enforces.
    s.params.push_back(
        ParamSpec::real("sd_difference",
                        "SD of a subject's within-subject difference in rate (σ_d)",
                        "How much the difference between a subject's response rate under test "
                        "and under reference varies from subject to subject. Bounded by 1; "
                        "usually taken from a pilot or an earlier crossover. Ruda's example "
                        "takes 50%.",
                        Dimension::probability, Bounds{0.0, 1.0, true, false})
            .with_default(ParamValue::real(0.5)));
    s.params.push_back(
        ParamSpec::real("difference", "Difference in response rates to detect (p_T − p_R)",
                        "The anticipated true difference between the two treatments' response "
                        "rates, test minus reference; positive favours test. Under a margin "
                        "frame this is the assumed true difference, which is often zero.",
                        Dimension::probability, Bounds{-1.0, 1.0, true, true})
            .with_default(ParamValue::real(0.2))
            .in_variant("effect", "difference"));
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The difference in response rates the crossover should be able to detect.";
    g.default_variant = "difference";
    g.canonical_variant = "difference";
    // Margins are stated in the units of this effect, so a margin of 0.2 means 20 percentage
    // points.
    g.is_outcome_scale = true;
    g.variants = {ParameterisationVariant::make(
        "difference", "Difference in rates",
        "p_T − p_R, in proportion units — the quantity a margin is stated on.", {"difference"})};
    s.groups.push_back(std::move(g));
    s.size_axes.push_back(SizeAxis::participants(per_sequence, "Subjects per sequence"));
    // An offered target carries no text, while a declined one carries the reason to show.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Sizing to a confidence-interval width is defined for this method, but no source on "
         "disk works an example of it, so it is not offered rather than offered unchecked."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: the periods are fixed by the protocol, so calendar time "
         "does not enter the power function."},
    };
    return s;
}

std::span<const std::string_view> ProportionsCrossover2x2::admitted_modifiers() const {
    return admitted::frame_and_dropout;
}

std::string_view ProportionsCrossover2x2::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> ProportionsCrossover2x2::power(const PowerContext& ctx) const {
    using inputs::required;
    const auto delta = required(ctx.nums, "difference");
    if (!delta) return std::unexpected(delta.error());
    const auto sd = required(ctx.nums, "sd_difference");
    if (!sd) return std::unexpected(sd.error());
    const auto n = required(ctx.sizes, per_sequence);
    if (!n) return std::unexpected(n.error());
    // Written as a negated range so that a NaN is refused too: its comparisons are false, and the
    // negation makes the test true.
    if (!(*sd > 0 && *sd <= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "sd_difference",
            i18n::render("kernel.proportions-crossover-2x2.refusal.sd_difference",
                         "the SD of a within-subject difference in rate lies in (0, 1]")));
    }
    // The size is not rounded, so 24.5 is accepted here. NaN is refused in the same way as above.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(per_sequence),
            i18n::render("kernel.proportions-crossover-2x2.refusal.subjects_per_sequence",
                         "at least one subject per sequence is required")));
    }
    // Both sequences contribute, giving 2n differences. With an SD of 0.5 and n = 25 the standard
    // error is 0.5 / √50 = 0.0707, so a difference of 0.2 lies 2.83 standard errors from zero.
    return engine::normal_frame_power(ctx.analysis, *delta, *sd / std::sqrt(*n + *n));
}

std::expected<std::optional<double>, ComputeError> ProportionsCrossover2x2::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant != "difference")
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    // A missing difference comes back as an empty optional, not as an error; errors are kept for
    // unknown names.
    return values.num("difference");
}

std::optional<std::vector<IdValue>> ProportionsCrossover2x2::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto delta = values.num("difference");
    // Unlike the conversion above, unknown names and a missing value give the same empty answer
    // here.
    if (group != "effect" || variant != "difference" || !delta) return std::nullopt;
    return std::vector<IdValue>{{"difference", *delta}};
}

std::vector<DerivedExtra> ProportionsCrossover2x2::derived_extras(
    const Values&, const IdMap<double>& sizes) const {
    const auto n = sizes.find(per_sequence);
    if (n == sizes.end()) return {};
    // Rounds up before doubling, so 24.5 gives 25 in each sequence and 50 in all, not 49.
    // Subtracting 1e-9 keeps a value such as 25.0000000001 from being pushed up to 26 by rounding
    // noise.
    return {{"participants_total",
             i18n::render("kernel.proportions-crossover-2x2.derived.participants_total",
                          "Total subjects, both sequences"),
             2 * std::ceil(n->second - 1e-9)}};
}

std::vector<Reference> ProportionsCrossover2x2::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §4.3, Equations 4.11-4.13."},
        {"ruda2000",
         "Ruda S-C, Zov J-P. Design and Analysis of Bioavailability and Bioequivalence Studies. "
         "2nd ed. New York: Marcel Dekker; 2000. The crossover model the section builds on."},
    };
}

}  // namespace sorvelt::proportions
