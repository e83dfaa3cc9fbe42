// The parameter schema of "proportions-low-incidence": the reference rate,
// the test arm's rate, reduction or relative improvement, the error margin,
// the sensitivity shift, the one size axis and the targets.

#include "methods/phase2/low_incidence/low_incidence.hpp"

namespace sorvelt::phase2::low_incidence {
namespace {

// Fixes the dimension for each parameter on the probability scale; the relative improvement is a
// ratio and so is built directly.
ParamSpec probability(std::string_view id, std::string_view label, std::string_view help,
                      Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::probability, bounds);
}

}  // namespace

// The ids used here are the strings that inputs(), to_canonical, derived_extras and warnings look
// up, so a rename has to be made in all of them.
ParameterSchema LowIncidence::schema() const {
    ParameterSchema s;
    const Bounds rate{0.0, 1.0, true, true};
    // Two rates between 0 and 1 differ by less than 1 either way, and a negative value means more
    // events in the test arm. These bounds look at one parameter at a time; that p_R − δ is itself
    // a rate depends on two, and inputs() checks it.
    const Bounds signed_rate{-1.0, 1.0, true, true};
    ParamSpec margin =
        probability("half_width_target", "Maximum error margin allowed (w)",
                    "Ruda & Doda's step 1: the half-width of the (1 − α) confidence interval for "
                    "the difference in incidence that the sponsor can live with. Used when "
                    "solving for precision; ignored for every other target.",
                    Bounds{0.0, std::nullopt, true, false});
    // Needed by one target only, so the others must be able to run without it.
    margin.required = false;
    // The default of zero is the value that derived_extras and warnings both read as no analysis.
    // The bounds admit shifts too large for the entered rates; those are met by the warning, not
    // refused.
    ParamSpec shift =
        probability("rate_shift", "Shift of both rates for the sensitivity analysis (ε)",
                    "Ruda & Doda's sensitivity analysis moves both incidences by "
                    "this amount and reports how the precision size changes; zero "
                    "means no analysis.",
                    signed_rate)
            .with_default(ParamValue::real(0));
    shift.advanced = true;
    // The defaults 0.019 and 0.0095 describe one case in all three forms: a difference of 0.0095
    // and a relative improvement of 0.5. The limits on the relative improvement follow from p_T =
    // p_R(1 − r): r = 1 would bring the test rate to 0, and r = −10 would make it eleven times the
    // reference rate. The margin and the shift are moved into the list, so any change to them has
    // to come before it.
    s.params = {
        probability("p_reference", "Incidence in the reference group (p_R)",
                    "The rate of the event in the control or reference arm — Ruda's example "
                    "takes a 1.9% immune-response rate.",
                    rate)
            .with_default(ParamValue::real(0.019)),
        probability("difference", "Reduction in incidence (δ = p_R − p_T)",
                    "The absolute difference the trial is sized for; positive means the test arm "
                    "has fewer events.",
                    signed_rate)
            .in_variant("effect", "difference"),
        probability("p_test", "Incidence in the test group (p_T)",
                    "The rate expected under the test treatment or vaccine.", rate)
            .with_default(ParamValue::real(0.0095))
            .in_variant("effect", "p_test"),
        ParamSpec::real("relative_improvement", "Relative improvement ((p_R − p_T)/p_R)",
                        "The reduction as a fraction of the reference rate: 0.5 is a halving. "
                        "Ruda & Doda name the case by it.",
                        Dimension::dimensionless, Bounds{-10.0, 1.0, true, true})
            .in_variant("effect", "relative_improvement"),
        std::move(margin),
        std::move(shift),
    };
    // The variant ids are the strings that to_canonical and from_canonical branch on. A new
    // variant needs a branch in both, or the first returns an unknown-variant error and the second
    // nothing.
    s.groups = {ParameterisationGroup{
        "effect",
        "Effect",
        "The test arm's incidence, entered as the rate itself, the absolute reduction or the "
        "relative improvement.",
        "p_test",
        "difference",
        {ParameterisationVariant::make("p_test", "Incidence in the test group", "Ruda's p_T.",
                                       {"p_test"}),
         ParameterisationVariant::make(
             "difference", "Absolute reduction",
             "Ruda's δ, the scale the error margin and the interval are on.", {"difference"}),
         ParameterisationVariant::make("relative_improvement", "Relative improvement",
                                       "Ruda & Doda's % improvement, as a fraction.",
                                       {"relative_improvement"})},
        true,
    }};
    // One axis serves both groups, so the design is always balanced; totals elsewhere are simply
    // twice this size.
    s.size_axes.push_back(SizeAxis::participants(axis, "Participants per group"));
    // The catalogue's wording with this design's own reason after the colon.
    const TargetAvailability assurance{
        InferenceTarget::assurance, false,
        "Assurance requires a prior distribution on the effect; the assurance modifier "
        "is not admitted on this method: Ruda's §17.2.3 Bayesian iteration with a uniform "
        "prior on the variance is a precision size, not an assurance, and is not built."};
    // Targets that are offered carry no reason, while the two that are not each state why.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, true, std::nullopt},
        assurance,
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant's event status is assessed once."},
    };
    return s;
}

}  // namespace sorvelt::phase2::low_incidence
