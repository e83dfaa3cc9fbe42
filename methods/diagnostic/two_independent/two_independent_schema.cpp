// The parameter schema of "diagnostic-two-sensitivities" and
// "diagnostic-two-specificities": test 1's value, the effect as test 2's
// value or the difference, the prevalence, the power calculation, the
// variance of the z statistic and the sidedness; group 1's stratum as the
// size axis, and the targets.

#include "core/i18n/upper_first.hpp"
#include "methods/diagnostic/two_independent/two_independent.hpp"
#include "methods/diagnostic/two_tests.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::diagnostic {
namespace {

// The option keys "enumeration" and "normal" are shared strings: the published examples select
// them and the justification sentence compares against them, so renaming one means changing it in
// all three places.
ParamSpec method_spec() {
    return params::choice(
        "method", "Power calculation",
        "Enumeration evaluates the z statistic at every pair of counts and sums the binomial mass "
        "of those that reject — the exact power of the asymptotic test, and its realised size; "
        "the normal approximation is PASS chapter 200's formula.",
        {ChoiceOption::make("enumeration", "Binomial enumeration",
                            "PASS 275's default; up to 2000 per group."),
         ChoiceOption::make("normal", "Normal approximation",
                            "PASS 274's; Obuchowski 1998 and Machin 2018 print the size formula.")},
        "enumeration");
}

ParamSpec variance_spec() {
    // The two variances part as the proportions do. For 0.27 and 0.66 in equal groups, pooling
    // gives 2 · 0.465 · 0.535 = 0.498 and the separate variances 0.197 + 0.224 = 0.422, so the
    // pooled statistic is smaller and rejects less readily.
    ParamSpec spec = params::choice(
        "variance", "Variance of the z statistic",
        "Pooled estimates one proportion under the null for the standard error, the chi-square "
        "test's arithmetic; unpooled keeps the two.",
        {ChoiceOption::make("pooled", "Pooled", "PASS's default."),
         ChoiceOption::make("unpooled", "Unpooled", "Each group's own variance.")},
        "pooled");
    spec.advanced = true;
    return spec;
}

}  // namespace

ParameterSchema TwoIndependent::schema() const {
    ParameterSchema s;
    // This assigns the whole list, so it has to come before the push_back calls, which append to
    // it.
    s.params = two_tests::value_params(measure_, " (group 1)", " (group 2)");
    s.params.push_back(method_spec());
    s.params.push_back(variance_spec());
    // One-sided, the statistic is multiplied by the sign of the anticipated difference, so a
    // result in the opposite direction doesn't reject however large it is.
    s.params.push_back(params::tails_spec(
        "Two-sided counts both tails; one-sided the tail of the anticipated direction."));
    s.groups.push_back(two_tests::effect_group());
    // The only size axis is group 1's stratum. Group 2 follows from the allocation ratio and is
    // rounded up: 25 at a ratio of 1.5 gives 37.5, hence 38.
    s.size_axes.push_back(SizeAxis::participants(
        two_independent::axis_of(measure_),
        i18n::upper_first(measure_ == Measure::sensitivity ? "diseased participants"
                                                           : "non-diseased participants") +
            " per group (group 1 when the allocation is unequal)"));
    // An admitted target carries no text; a refused one carries the reason it is refused, so
    // switching the flag means changing both fields.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "No source on disk sizes the interval for a difference of two sensitivities; PASS sizes "
         "the test only."},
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
