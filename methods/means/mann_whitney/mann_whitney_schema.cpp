// The parameter schema of "means-mann-whitney".

#include "methods/means/mann_whitney/mann_whitney.hpp"
#include "methods/means/rank_routes.hpp"
#include "methods/shared/fixed_follow_up.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::means {
namespace {

using mann_whitney::size_axis;

}  // namespace

// Assembles a new schema on each call. The ids are the contract between its parts: a parameter
// that belongs to one spelling of the effect names the group "effect" and a variant, and the group
// built further down lists the same parameter id under that variant. Renaming an id means changing
// both places and the reads in justification().
ParameterSchema MannWhitney::schema() const {
    ParameterSchema s;
    s.params.push_back(rank::method_spec(
        "The pooled two-sample t-test's power at the adjusted sizes n1/W and n2/W, following "
        "Al-Sunduqchi & Guenther (1990); takes every frame the t-test takes.",
        "Noether (1987): N = (z_alpha + z_beta)^2 / (12 c (1 − c) (P − 1/2)^2) on the "
        "probability P that a treated observation exceeds a control one, with c the treatment "
        "fraction; equality frame only."));
    s.params.push_back(rank::family_spec());
    s.params.push_back(
        outcome_params::sd("Standard deviation within a group",
                           "The anticipated standard deviation of the outcome, assumed common to "
                           "both groups. The assumed population shape is scaled to it.",
                           1.0));
    // With the default SD of 1.0, the default difference of 0.5 is also a standardised difference
    // of 0.5; under a normal shape that gives P(Y > X) = Phi(0.5/√2), about 0.638.
    s.params.push_back(outcome_params::difference(
        "Difference between the group centres",
        "The anticipated true difference between the treatment and control "
        "centres (treatment minus control; positive favours treatment), in the "
        "units of the outcome. Under a margin frame this is the assumed true "
        "difference, which is often zero.",
        0.5));
    s.params.push_back(outcome_params::standardised_difference(
        "Standardised difference",
        "The difference between the group centres divided by the within-group "
        "standard deviation."));
    // Under the normal shape Y − X has variance 2·sd², so P(Y > X) = Phi(d/√2) for a standardised
    // difference d. The example in the help text follows: 0.85/1.414 = 0.601, and Phi(0.601) =
    // 0.726.
    s.params.push_back(
        ParamSpec::real("p_exceed", "Probability that a treated observation exceeds a control one",
                        "P(Y > X) for a random treated observation Y and control observation X — "
                        "the probability of superiority, which the Mann–Whitney U statistic "
                        "estimates directly. One half means no effect. Translated to a "
                        "difference under the assumed population shape: under the normal, 0.726 "
                        "is a standardised difference of 0.85 (Machin's Table 5.3).",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .in_variant("effect", "exceedance"));

    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help =
        "How far apart the two group centres are. Three spellings of one quantity under the "
        "assumed population shape.";
    effect.default_variant = "difference";
    // The other two spellings are translated to this one, and justification() reads "difference"
    // and "sd" whichever variant the user filled in.
    effect.canonical_variant = "difference";
    effect.is_outcome_scale = true;
    // Each variant lists the parameters it needs; those ids must match the parameters pushed
    // above.
    effect.variants = {
        ParameterisationVariant::make("difference", "Difference between centres",
                                      "The clinical quantity, in the units of the outcome.",
                                      {"difference"}),
        ParameterisationVariant::make("standardised", "Standardised difference",
                                      "The difference over the within-group SD.",
                                      {"standardised_difference"}),
        ParameterisationVariant::make(
            "exceedance", "Probability of superiority P(Y > X)",
            "Noether's probability, translated under the assumed population shape.", {"p_exceed"}),
    };
    s.groups.push_back(std::move(effect));

    // The axis counts one arm, not the trial: justification() takes this size as the control count
    // and derives the treatment count from the allocation ratio.
    s.size_axes.push_back(SizeAxis::participants(
        size_axis,
        "Participants per arm (control arm; the treatment arm follows the allocation ratio)"));
    // The text passed here explains why no interval-width target is offered; the modifiers are the
    // method's own list, so the two cannot drift apart.
    s.targets = targets::fixed_follow_up(
        "A confidence interval for the Hodges–Lehmann shift or for P(Y > X) is well defined, but "
        "no source on disk sizes to its width, so it is not offered rather than offered "
        "unchecked.",
        admitted_modifiers());
    return s;
}

}  // namespace sorvelt::means
