// The parameter schema of "diagnostic-paired-sensitivities" and
// "diagnostic-paired-specificities": test 1's value, the effect as test 2's
// value or the difference, the proportion discordant, the prevalence, the
// method and the sidedness; the stratum as the size axis, and the targets.

#include "core/i18n/upper_first.hpp"
#include "methods/diagnostic/paired/paired.hpp"
#include "methods/diagnostic/two_tests.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::diagnostic {
namespace {

// Assembles what a user can enter for the method: the shared parameters of the two tests' values,
// the discordance placed among them, then the choice of method and the sidedness. The effect
// group, one size axis and the list of targets complete it. The option ids given here are the
// strings that the sentence and the size search compare against, so renaming one means changing
// those places too.
ParamSpec test_spec() {
    return params::choice(
        "test", "Method",
        "The exact power enumerates the discordant count and the conditional binomial test on it "
        "(PASS's multinomial enumeration). Connor's approximation is the normal one Obuchowski "
        "(1998) recommends; Machin 1997's, the one PASS offers as its normal approximation, is "
        "the same formula written in the odds of the discordant cells — about 10% below the "
        "exact size, PASS notes. Miettinen's is the one Machin, Campbell, Tan & Tan (2009, eq. "
        "13.18) print, at the discordance of independent tests.",
        {ChoiceOption::make("exact", "Exact (enumerated)",
                            "PASS 276 after Schork & Ruzaduda 1980."),
         ChoiceOption::make("connor", "Normal approximation (Connor)", "Obuchowski 1998, eq. 4.4."),
         ChoiceOption::make("machin", "Normal approximation (Machin 1997, PASS's)",
                            "Conditional, in the odds of the discordant cells."),
         ChoiceOption::make("miettinen", "Normal approximation (Miettinen)",
                            "Machin, Campbell, Tan & Tan 2009, eq. 13.18.")},
        "exact");
}

}  // namespace

ParameterSchema Paired::schema() const {
    ParameterSchema s;
    s.params = two_tests::value_params(measure_, "", "");
    // The discordance goes in fourth, straight after the first three shared parameters. This needs
    // value_params to return at least three, since an iterator beyond the end would be undefined,
    // and a change in that list's order moves the discordance relative to its neighbours.
    s.params.insert(
        s.params.begin() + 3,
        probability_params::rate(
            "proportion_discordant", "Proportion of the stratum on which the two tests disagree",
            "P(b) + P(c): the share of the stratum positive on one test and negative on the other. "
            "It can be no smaller than the difference and no larger than p₁(1 − p₂) + p₂(1 − p₁), "
            "its value with the tests independent; a larger value asks for more participants and "
            "is the safer guess (Obuchowski 1998).")
            .with_default(ParamValue::real(0.3)));
    // Pushed at the end, so the method and the sidedness come after the numeric entries.
    s.params.push_back(test_spec());
    s.params.push_back(params::tails_spec(
        "Two-sided splits alpha over both tails (PASS's default); one-sided puts it in the tail of "
        "the anticipated direction."));
    s.groups.push_back(two_tests::effect_group());
    // The axis id comes from axis_of, which justification() also uses to look up the solved size;
    // a literal here could drift from it. The label is built in lower case and then capitalised,
    // giving "Diseased participants (each given both tests)".
    s.size_axes.push_back(SizeAxis::participants(
        paired::axis_of(measure_),
        i18n::upper_first(measure_ == Measure::sensitivity ? "diseased participants"
                                                           : "non-diseased participants") +
            " (each given both tests)"));
    // A supported target has no text beside it; an unsupported one carries the reason it is
    // refused. When a target becomes available, its flag and its reason have to change together.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "No source on disk sizes the interval for a paired difference of sensitivities; PASS "
         "sizes the test only."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the effect; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant is tested once with both tests, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::diagnostic
