// The parameter schema of "diagnostic-sensitivity-and-specificity": the two
// null and anticipated values, the prevalence that splits the screened into
// the two strata, the test, the sidedness, the interval formula and the
// half-width both intervals must hold; the screened total as the size axis,
// and the targets.

#include "methods/diagnostic/simultaneous/simultaneous.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::diagnostic {
namespace {

using probability_params::open_unit;
using probability_params::rate;

// Assembles the schema a request is checked against: the parameters with their defaults, the
// single size axis and the verdict on each inference target. The two local helpers build the specs
// that need more than one plain call, and schema() places them among the shared ones for tails and
// interval. The ids given here are the keys by which the computation, the sentences and the
// examples look values up, so renaming one means changing those places too.
ParamSpec test_spec() {
    return params::choice(
        "test", "Test",
        "The exact binomial test on each stratum (PASS 270 after Li & Fine 2004), or the normal "
        "approximation.",
        {ChoiceOption::make("exact", "Exact binomial test", "PASS chapter 270."),
         ChoiceOption::make("normal", "Normal approximation",
                            "Obuchowski 1998; Machin 2018 eq. 21.15.")},
        "exact");
}

// Below 1: an empty stratum's interval spans the whole unit interval, a
// half-width of 1, which must never count as a target reached.
ParamSpec half_width_spec() {
    // open_unit takes the place of the range the other rates use and shuts out both ends. A target
    // of 1 would otherwise be met at once by a total that leaves a stratum without participants.
    ParamSpec spec = rate("half_width_target", "Half-width to hold for both intervals",
                          "Half the width each confidence interval may reach at its anticipated "
                          "value — PASS 273's width is twice this. Used when solving for "
                          "precision; ignored for every other target.",
                          open_unit);
    // Requests for a power or a sample size do not use this value, so they must be accepted
    // without it.
    spec.required = false;
    return spec;
}

}  // namespace

ParameterSchema Simultaneous::schema() const {
    ParameterSchema s;
    // The null values and the prevalence must in addition lie strictly between 0 and 1, which
    // design_from enforces. With the default prevalence of 0.2, 100 screened give 20 diseased and
    // 80 non-diseased; as both accuracies share the defaults 0.7 and 0.85, the smaller diseased
    // stratum tends to bind.
    s.params = {
        rate("sensitivity_null", "Null sensitivity (Se₀)",
             "The sensitivity the test must be shown to differ from.")
            .with_default(ParamValue::real(0.7)),
        rate("sensitivity", "Anticipated sensitivity (Se₁)",
             "The sensitivity the test is expected to have.")
            .with_default(ParamValue::real(0.85)),
        rate("specificity_null", "Null specificity (Sp₀)",
             "The specificity the test must be shown to differ from.")
            .with_default(ParamValue::real(0.7)),
        rate("specificity", "Anticipated specificity (Sp₁)",
             "The specificity the test is expected to have.")
            .with_default(ParamValue::real(0.85)),
        rate("prevalence", "Disease prevalence among those screened",
             "In a prospective study every participant is tested and the diseased are found "
             "afterwards, so the stratum the design needs is reached only by screening its count "
             "divided by the prevalence — the total is a derived row. Leave blank for a "
             "case–control design that recruits the stratum directly.")
            .with_default(ParamValue::real(0.2)),
        test_spec(),
        params::tails_spec("Two-sided splits alpha over both tails of each binomial; one-sided "
                           "puts it in the tail of the anticipated direction."),
        stratum::interval_spec(),
        half_width_spec(),
    };
    // One axis is enough because both strata are derived from the total. The shared constant keeps
    // this id equal to the one the fixtures and sentences look up.
    s.size_axes.push_back(
        SizeAxis::participants(simultaneous::axis, "Participants screened (both strata together)"));
    // Each entry pairs a target with whether it is supported; an unsupported one carries the
    // reason shown to the user, a supported one carries none. The detectable effect is ruled out
    // because one total and one power cannot determine two unknown effects.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "Two effects are sized here, the sensitivity's and the specificity's; size each on its "
         "own method to find the smallest it can detect."},
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant is tested once, so calendar time does "
         "not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::diagnostic
