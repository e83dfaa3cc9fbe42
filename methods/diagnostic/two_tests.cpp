/*
 * Builds the parameters and the effect group for comparing two diagnostic tests, and converts the
 * effect between its two ways of entry. The parameters are tied to the group only by matching
 * strings: each in_variant call names the group "effect" and one of the variants that effect_group
 * declares. Both conversions hand the same descriptor to the shared difference_effect code, so the
 * two directions work from one definition of the difference. Nothing here keeps state.
 */
#include "methods/diagnostic/two_tests.hpp"

#include <string>

#include "methods/shared/difference_effect.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::diagnostic::two_tests {
namespace {

using probability_params::open_difference;
using probability_params::rate;

// Both conversions must use this one descriptor, or a value converted to a difference and back
// would not return to itself. With value_1 at 0.7, a value_2 of 0.8 becomes 0.1, and 0.1 becomes
// 0.8 again.
constexpr difference_effect::Anticipated second_value{"value_2", "value_2", "value_1"};

}  // namespace

std::vector<ParamSpec> value_params(Measure measure, std::string_view group_1,
                                    std::string_view group_2) {
    // Any measure other than sensitivity is worded as specificity, so a further measure would need
    // its own case here.
    const bool se = measure == Measure::sensitivity;
    const std::string word = se ? "sensitivity" : "specificity";
    const std::string capital = se ? "Sensitivity" : "Specificity";
    ParamSpec prevalence = rate(
        "prevalence",
        "Disease prevalence among those screened (blank: the stratum is sampled directly)",
        "In a prospective study every participant is tested and the diseased are found "
        "afterwards, so the stratum the design needs is reached only by screening its count "
        "divided by the prevalence — the total is a derived row. Leave blank for a case–control "
        "design that recruits the stratum directly.");
    // A blank has to be accepted, because a design that recruits the stratum directly has no
    // screening count to divide by a prevalence.
    prevalence.required = false;
    // value_1 belongs to no variant because both ways of entering the effect start from it. The
    // defaults agree with each other, 0.7 + 0.1 = 0.8, so either variant opens on the same design;
    // change one and the others must follow.
    return {
        rate("value_1", capital + " of test 1" + std::string(group_1),
             "The existing or reference test's " + word + ".")
            .with_default(ParamValue::real(0.7)),
        rate("value_2", capital + " of test 2" + std::string(group_2),
             "The new test's anticipated " + word + ".")
            .with_default(ParamValue::real(0.8))
            .in_variant("effect", "value_2"),
        rate("difference", "Difference in " + word + " to detect (test 2 − test 1)",
             "Negative when test 2 is the worse.", open_difference)
            .with_default(ParamValue::real(0.1))
            .in_variant("effect", "difference"),
        std::move(prevalence),
    };
}

ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "The difference to detect";
    g.help = "Test 2's value, or its difference from test 1's.";
    // The default is the variant offered first, while the canonical one is the form that
    // to_canonical produces. They differ on purpose here, so a value_2 entry goes through the
    // conversion and a difference entry stands as it is.
    g.default_variant = "value_2";
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("value_2", "Test 2's value", "PASS's spelling.", {"value_2"}),
        ParameterisationVariant::make("difference", "Difference", "Obuchowski's δ.",
                                      {"difference"}),
    };
    return g;
}

std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) {
    return difference_effect::to_canonical(group, variant, values, second_value);
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values) {
    return difference_effect::from_canonical(group, variant, values, second_value);
}

}  // namespace sorvelt::diagnostic::two_tests
