// The parameter schema of "means-wilcoxon-signed-rank".

#include "methods/means/rank_routes.hpp"
#include "methods/means/wilcoxon_signed_rank/wilcoxon_signed_rank.hpp"
#include "methods/shared/fixed_follow_up.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::means {
namespace {

using wilcoxon_signed_rank::size_axis;

}  // namespace

// Collects the route and shape choices, the SD and the three spellings of the effect, then groups
// the spellings. The string ids are the contract with the rest of the class: power() looks up
// "difference" and "sd" by name, and the exceedance descriptor names "p_sum_positive".
ParameterSchema WilcoxonSignedRank::schema() const {
    ParameterSchema s;
    // The first text describes the efficiency route and the second Noether's. In the second, p' =
    // 0.64 at 80% power and a two-sided 0.05 gives 7.85 / (3 × 0.0196) ≈ 133.5, so 134.
    s.params.push_back(rank::method_spec(
        "The one-sample t-test's power at the adjusted size n/W, following Al-Sunduqchi & "
        "Guenther (1990); takes every frame the t-test takes.",
        "Noether (1987): N = (z_alpha + z_beta)^2 / (3 (p' − 1/2)^2) on the probability p' that "
        "the sum of two observations exceeds twice the reference; equality frame only."));
    // Not restricted to a variant, because the shape matters even when the difference is entered
    // directly: it sets W on one route and p′ on the other.
    s.params.push_back(rank::family_spec());
    // Kept outside the effect group because it is needed with every variant: power() requires it,
    // and a standardised difference has no outcome units without it.
    s.params.push_back(outcome_params::sd(
        "Standard deviation",
        "The anticipated standard deviation of the outcome — for a paired "
        "design, of the within-pair differences. The assumed population shape is "
        "scaled to it.",
        1.0));
    // The canonical effect. Zero is a meaningful entry under a margin frame, so it should not be
    // barred as though it were a missing effect.
    s.params.push_back(outcome_params::difference(
        "Difference from the reference",
        "The anticipated true difference between the population centre and the "
        "reference value — for a paired design, the mean within-pair change — in "
        "the units of the outcome. Under a margin frame this is the assumed true "
        "difference, which is often zero.",
        0.5));
    s.params.push_back(outcome_params::standardised_difference(
        "Standardised difference",
        "The difference from the reference divided by the standard deviation."));
    // The range leaves out 0 and 1, which no finite difference reaches under an unbounded shape
    // such as the normal. The 0.64 in the help text traces as Φ⁻¹(0.64) ≈ 0.358, divided by √2 ≈
    // 0.25.
    s.params.push_back(
        ParamSpec::real("p_sum_positive",
                        "Probability that two observations sum above twice the reference",
                        "Noether's p': for two independent observations X and X', the "
                        "probability that X + X' exceeds twice the reference value. One half "
                        "means no effect. Translated to a difference under the assumed "
                        "population shape — under the normal, p' = 0.64 is a standardised "
                        "difference of about 0.25.",
                        Dimension::probability, Bounds{0.0, 1.0, true, true})
            .in_variant("effect", "exceedance"));

    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help =
        "How far the population centre sits from the reference. Three spellings of one quantity "
        "under the assumed population shape.";
    // The difference has to be canonical because power() reads it and never looks at the other two
    // spellings.
    effect.default_variant = "difference";
    effect.canonical_variant = "difference";
    effect.is_outcome_scale = true;
    // Each variant lists a single parameter, since the SD and the shape are shared by all three.
    effect.variants = {
        ParameterisationVariant::make("difference", "Difference from the reference",
                                      "The clinical quantity, in the units of the outcome.",
                                      {"difference"}),
        ParameterisationVariant::make("standardised", "Standardised difference",
                                      "The difference over the standard deviation.",
                                      {"standardised_difference"}),
        ParameterisationVariant::make(
            "exceedance", "Noether's probability p'",
            "P(X + X' > twice the reference), translated under the assumed population shape.",
            {"p_sum_positive"}),
    };
    s.groups.push_back(std::move(effect));

    // Two is a floor for every shape and both routes. It is enough for the uniform, where n/W = 2
    // leaves one degree of freedom, but power() still refuses 2 under the normal.
    s.size_axes.push_back(
        // The route's t test needs a degree of freedom: two at least, more where
        // the efficiency exceeds 1.
        SizeAxis::participants(size_axis, "Participants (pairs, for a paired design)").at_least(2));
    // The text is the reason given for leaving out a target on interval width.
    s.targets = targets::fixed_follow_up(
        "A confidence interval for the Hodges–Lehmann estimate of the centre is well defined, "
        "but no source on disk sizes to its width, so it is not offered rather than offered "
        "unchecked.",
        admitted_modifiers());
    return s;
}

}  // namespace sorvelt::means
