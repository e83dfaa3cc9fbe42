// The parameter schema of "phase2-selection-ambiguity": the poorer rate, the
// better treatment's advantage or rate, the ambiguous zone and its credit,
// the one size axis and the targets.

#include "methods/phase2/selection_ambiguity/selection_ambiguity.hpp"
#include "methods/shared/assurance_target.hpp"

namespace sorvelt::phase2 {
namespace {

// Both ends are excluded, as inputs() demands of p₁. These bounds look at one parameter at a time:
// p₁ 0.6 with a difference of 0.5 meets both, yet inputs() refuses the pair because p₂ would be
// 1.1.
ParamSpec rate(std::string_view id, std::string_view label, std::string_view help) {
    return ParamSpec::real(id, label, help, Dimension::probability, Bounds{0.0, 1.0, true, true});
}

}  // namespace

ParameterSchema SelectionAmbiguity::schema() const {
    ParameterSchema s;
    // The bounds repeat the ranges in inputs() and should change with them: δ may be 0 but not 1,
    // while ρ may be either. The defaults, p₁ 0.2, ε 0.15, δ 0.05 and ρ 0, are a case of Table
    // 5.17, with 57 per arm for a target of 0.9. "p_better" has no default, since the group starts
    // from the difference.
    s.params = {
        rate("p_poorer", "Response rate of the poorer treatment (p₁)",
             "The true rate of the treatment that should not be selected.")
            .with_default(ParamValue::real(0.2)),
        rate("difference", "Superiority of the better treatment (ε = p₂ − p₁)",
             "How much higher the better treatment's true rate is.")
            .with_default(ParamValue::real(0.15))
            .in_variant("effect", "difference"),
        rate("p_better", "Response rate of the better treatment (p₂)",
             "The true rate of the treatment that should be selected.")
            .in_variant("effect", "p_better"),
        ParamSpec::real("ambiguity", "Ambiguous zone half-width (δ)",
                        "An observed difference of at most this size, either way, is ambiguous "
                        "and the selection is left to other factors; Ruda tabulates 0.05.",
                        Dimension::probability, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.05)),
        ParamSpec::real("ambiguity_credit", "Credit for an ambiguous outcome (ρ)",
                        "The design is sized on P(correct) + ρ × P(ambiguous): 0 counts only "
                        "outright correct selections, 0.5 gives an ambiguous outcome half credit.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, false})
            .with_default(ParamValue::real(0)),
    };
    // Two ways to enter one quantity: with p₁ 0.2, a difference of 0.15 and a better rate of 0.35
    // describe the same design. The variant ids also appear in the in_variant calls above and in
    // the examples' select_variant, so a rename has to reach those too.
    s.groups = {ParameterisationGroup{
        "effect",
        "Better treatment",
        "Entered as its advantage over the poorer treatment or as its rate.",
        "difference",
        "difference",
        {ParameterisationVariant::make("difference", "Difference between the treatments",
                                       "Ruda's ε.", {"difference"}),
         ParameterisationVariant::make("p_better", "Rate of the better treatment", "Ruda's p₂.",
                                       {"p_better"})},
        true,
    }};
    // The size is counted per arm; derived_extras doubles it for the trial's total.
    s.size_axes.push_back(SizeAxis::participants("participants_per_arm", "Participants per arm"));
    // A target that is not admitted carries its reason as text, and an admitted one carries none.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "A selection design estimates nothing to an interval: it picks a treatment or declares "
         "the choice ambiguous."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant's response is assessed once."},
    };
    return s;
}

}  // namespace sorvelt::phase2
