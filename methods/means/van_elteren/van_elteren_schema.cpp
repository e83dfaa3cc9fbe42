// The parameter schema of "means-van-elteren".

#include "methods/means/rank_routes.hpp"
#include "methods/means/van_elteren/van_elteren.hpp"
#include "methods/shared/fixed_follow_up.hpp"

namespace sorvelt::means {
namespace {

using van_elteren::group_id;
using van_elteren::size_axis;

}  // namespace

// Builds the schema in dependency order: parameters first, then the group that names them, then
// the size axis and the targets. Variant names are plain strings repeated in several places, so
// renaming "common_shift" or "weighted_probability" means changing the in_variant() tags, the
// family restriction, the variant list and the default and canonical ids together.
ParameterSchema VanElteren::schema() const {
    ParameterSchema s;
    // The lower bound is one itself, not excluded as the bounds of the probability and the SD are,
    // because a single stratum is a legitimate design that justification() words separately.
    s.params.push_back(
        ParamSpec::integer("strata", "Number of strata",
                           "How many strata randomisation and analysis are stratified by. "
                           "Recorded for the protocol: under a common treatment fraction the "
                           "sample size depends on the strata only through the weighted "
                           "probability below, not on their number. One stratum is the ordinary "
                           "Mann–Whitney design.",
                           Dimension::count, Bounds{1.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(2)));
    // The shape translates a common shift into the weighted probability; the
    // probability entered itself needs no shape.
    s.params.push_back(rank::family_spec().used_only_in_variants(group_id, {"common_shift"}));
    // Zhao's figure traced: 0.35 × 0.583 + 0.65 × 0.660 = 0.204 + 0.429 = 0.633. Both ends of the
    // range are excluded, so a probability of exactly 0 or 1 is not accepted.
    s.params.push_back(
        ParamSpec::real("p_exceed_weighted",
                        "Stratum-weighted probability that a treated observation exceeds a "
                        "control one",
                        "Σ_k t_k π_k: within each stratum k, the probability π_k that a random "
                        "treated observation exceeds a random control one, weighted by the "
                        "stratum's share t_k of the total sample. One half means no effect. "
                        "Zhao's duloxetine example has π = 0.583 in a mild stratum of 35% and "
                        "0.660 in a severe stratum of 65%, so 0.633.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .with_default(ParamValue::real(0.64))
            .in_variant(group_id, "weighted_probability"));
    // The empty bounds allow a negative shift, which means treatment sits below control and the
    // translated probability falls under one half. No default is set here, unlike the probability,
    // whose variant is the one selected at the start.
    s.params.push_back(
        ParamSpec::real("difference", "Common shift between the arms",
                        "A location shift (treatment minus control) assumed the same in every "
                        "stratum, in the units of the outcome. Translated to the exceedance "
                        "probability under the assumed population shape.",
                        Dimension::outcome_scale, Bounds{})
            .in_variant(group_id, "common_shift"));
    // Zero is excluded because a population shape cannot be scaled to no spread at all.
    s.params.push_back(
        ParamSpec::real("sd", "Standard deviation within a stratum and arm",
                        "The anticipated standard deviation of the outcome within one stratum "
                        "and arm, assumed common. The assumed population shape is scaled to it.",
                        Dimension::outcome_scale, Bounds{0.0, std::nullopt, true, false})
            .in_variant(group_id, "common_shift"));

    // The two variants are alternative spellings of one effect, tied to the parameters above
    // through group_id.
    ParameterisationGroup effect;
    effect.id = group_id;
    effect.label = "Effect";
    effect.help =
        "How far treatment sits above control, as the stratum-weighted probability of "
        "superiority or as a common shift.";
    // The probability is canonical as well as the default, which is why justification() can read
    // p_exceed_weighted from the canonical values whichever variant was filled in.
    effect.default_variant = "weighted_probability";
    effect.canonical_variant = "weighted_probability";
    // False because the canonical member is a probability without units, even though the other
    // variant is entered in outcome units.
    effect.is_outcome_scale = false;
    // Each parameter list has to agree with the in_variant() tags set above: the shift variant
    // needs both difference and sd, the probability variant only p_exceed_weighted.
    effect.variants = {
        ParameterisationVariant::make("weighted_probability", "Weighted probability of superiority",
                                      "The canonical form: Σ_k t_k π_k.", {"p_exceed_weighted"}),
        ParameterisationVariant::make(
            "common_shift", "Common shift and SD",
            "A location shift assumed the same in every stratum, translated under the assumed "
            "population shape.",
            {"difference", "sd"}),
    };
    s.groups.push_back(std::move(effect));

    // The axis counts the control arm alone, so a size of 50 at a ratio of 2 stands for 150
    // participants in the trial.
    s.size_axes.push_back(SizeAxis::participants(
        size_axis,
        "Control participants across all strata (the treatment arm follows the allocation "
        "ratio)"));
    // The text is the reason given for not offering a target on interval width. The modifiers come
    // from this method's own list, so the targets and admitted_modifiers() cannot drift apart.
    s.targets = targets::fixed_follow_up(
        "A stratified confidence interval for the probability of superiority is well defined, "
        "but no source on disk sizes to its width, so it is not offered rather than offered "
        "unchecked.",
        admitted_modifiers());
    return s;
}

}  // namespace sorvelt::means
