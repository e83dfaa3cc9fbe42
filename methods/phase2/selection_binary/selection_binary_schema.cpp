// The parameter schema of "phase2-selection-binary": the number of
// treatments, the others' rate, the best treatment's advantage or rate, the
// one size axis and the targets.

#include "methods/phase2/selection_binary/selection_binary.hpp"
#include "methods/shared/assurance_target.hpp"

namespace sorvelt::phase2::selection {
namespace {

// Both flags are true so that the ends 0 and 1 are excluded, in line with the power calculation,
// which refuses a p_worst of 0. The number of treatments passes false for both, as 2 and 20 are
// themselves allowed.
ParamSpec rate(std::string_view id, std::string_view label, std::string_view help) {
    return ParamSpec::real(id, label, help, Dimension::probability, Bounds{0.0, 1.0, true, true});
}

}  // namespace

ParameterSchema Selection::schema() const {
    ParameterSchema s;
    // The defaults form a complete worked case: three treatments, p₀ 0.2 and a difference of 0.15
    // need 44 per treatment for a P_CS of 0.9. p_best has no default, since it belongs to the
    // variant that is not selected at the start.
    s.params = {
        ParamSpec::integer("groups", "Number of treatments (G)",
                           "How many treatments are randomised; the best is to be selected.",
                           Dimension::count, Bounds{2.0, 20.0, false, false})
            .with_default(ParamValue::integer(3)),
        // The size barely moves with p₀ away from 0 and 1; PASS's maximum over
        // the baseline rates stands only in the published examples.
        rate("p_worst", "Response rate of the other treatments (p₀)",
             "The least favourable configuration: every treatment but the best responds at this "
             "rate. The size is nearly insensitive to it except near 0 or 1.")
            .with_default(ParamValue::real(0.2)),
        rate("difference", "Superiority of the best treatment (D = p₁ − p₀)",
             "How much higher the best treatment's response rate is than the others'.")
            .with_default(ParamValue::real(0.15))
            .in_variant("effect", "difference"),
        rate("p_best", "Response rate of the best treatment (p₁)",
             "The rate of the treatment that should be selected.")
            .in_variant("effect", "p_best"),
    };
    // The calculation works on "difference"; the other variant is converted to it first, so p_best
    // 0.35 over p_worst 0.2 becomes 0.15. The group and variant ids must match those in in_variant
    // above and those the conversions compare against, or an entered rate is refused as unknown.
    s.groups = {ParameterisationGroup{
        "effect",
        "Best treatment",
        "Entered as its advantage over the others or as its rate.",
        "difference",
        "difference",
        {ParameterisationVariant::make("difference", "Difference from the others",
                                       "PASS's and Machin's D.", {"difference"}),
         ParameterisationVariant::make("p_best", "Rate of the best treatment", "PASS's P1.",
                                       {"p_best"})},
        true,
    }};
    // This id is the key under which the power, the size limit, the sentence and the examples find
    // the size, so it has to change in all of them together.
    s.size_axes.push_back(
        SizeAxis::participants("participants_per_group", "Participants per treatment"));
    // An admitted target carries no text, while a target that is not admitted states its reason
    // for the user.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "A selection design estimates nothing to an interval: it picks the treatment with the "
         "most responses."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant's response is assessed once."},
    };
    return s;
}

}  // namespace sorvelt::phase2::selection
