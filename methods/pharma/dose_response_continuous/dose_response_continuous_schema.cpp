// The parameter schema of "pharma-dose-response-continuous": the groups, the
// contrast and the groups' relative sizes, the standard deviation, the effect
// as one mean per group, the contrast's value or its standardised value, the
// sidedness; the size axis of group 1 and the targets.

#include "methods/pharma/dose_response_continuous/dose_response_continuous.hpp"
#include "methods/pharma/dose_response_schema.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/outcome_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma {

// Declares what a request may contain and which quantities can be solved for. The effect has three
// alternative spellings, each tied to one parameter by the variant ids "means", "value" and
// "standardised"; the same ids are what to_canonical and from_canonical accept, so a rename has to
// be made in all these places. Whatever the spelling, the computation works on the contrast value
// and the standard deviation. The pieces common to dose-response methods come from dose_response
// helpers, and this function adds the texts and defaults special to a continuous response.
ParameterSchema DoseResponseContinuous::schema() const {
    ParamSpec means = dose_response::profile_spec(
        "group_means", "Mean response in each group",
        "The true mean response anticipated in each group, in the order the coefficients are "
        "listed, control first. The contrast's value is their combination, the sum of "
        "coefficient times mean. Ruda's asthma example: 5, 12, 14 and 16 percent improvement for "
        "placebo and three doses.",
        Dimension::outcome_scale, Bounds{});
    // The fill is changed on the local copy and has to be set before means is moved into the
    // parameter list below. The access through if_vector() relies on profile_spec returning a
    // vector parameter.
    means.param_type.if_vector()->fill = VectorFill::linear(0.1, 0.7);

    // The three effect parameters carry their variant through in_variant("effect", ...), which
    // must agree with the group and variant ids declared further down. The contrast value and its
    // standardised form have empty Bounds because both may be negative or zero: the sign gives the
    // direction of a one-sided test.
    ParameterSchema s;
    s.params = {
        dose_response::groups_spec(),
        dose_response::coefficients_spec(),
        dose_response::shares_spec(),
        outcome_params::sd("Standard deviation within a group",
                           "The anticipated standard deviation of the response within any one "
                           "group, assumed common to all groups and taken as known: the test is a "
                           "normal (z) test. Ruda's asthma example uses 22 percentage points of "
                           "change in FEV1.",
                           1.0),
        std::move(means).in_variant("effect", "means"),
        ParamSpec::real("contrast_value", "Value of the contrast",
                        "The linear combination of the true group means under the alternative, "
                        "sum of coefficient times mean, computed with the same coefficients as "
                        "above: Ruda's -6, 1, 2, 3 on means 0.05, 0.12, 0.14, 0.16 gives 0.58. Its "
                        "sign says which way the test looks when it is one-sided.",
                        Dimension::outcome_scale, Bounds{})
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "value"),
        ParamSpec::real("standardised_contrast", "Standardised contrast value",
                        "The value of the contrast divided by the within-group standard "
                        "deviation. Machin's dose-response slope of 0.45 standard deviations per "
                        "dose step over doses 0, 1, 2 is a contrast -1, 0, 1 of standardised "
                        "value 0.9.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "standardised"),
        z_approx::tails_spec(
            "Ruda states the one-sided test of a contrast above zero, and his example and Table "
            "11.2 are one-sided at 0.05; Machin's dose-response examples are two-sided. "
            "One-sided, alpha is spent on the side of the contrast's sign."),
    };

    // The asthma example can be entered in each of the three ways: means 0.05, 0.12, 0.14, 0.16
    // under -6, 1, 2, 3 give 0.58 directly, and 0.58/0.22, about 2.636, is the same effect when
    // standardised.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help =
        "How large the contrast of the true means is: from the means themselves, as a value in "
        "the response's units, or over the standard deviation.";
    // A request that starts from the default describes the whole response profile; the
    // coefficients then turn it into one number.
    effect.default_variant = "means";
    // The canonical form is the contrast value because power reads it. The way back exists for the
    // value and the standardised value but not for the means, since many sets of means share one
    // contrast value.
    effect.canonical_variant = "value";
    effect.is_outcome_scale = true;
    effect.variants = {
        ParameterisationVariant::make("means", "One mean per group",
                                      "The value is computed from the means and the "
                                      "coefficients.",
                                      {"group_means"}),
        ParameterisationVariant::make("value", "Contrast value",
                                      "The clinical quantity, in the units of the response.",
                                      {"contrast_value"}),
        ParameterisationVariant::make("standardised", "Standardised contrast",
                                      "The value over the within-group standard deviation.",
                                      {"standardised_contrast"}),
    };
    s.groups.push_back(std::move(effect));

    // Only group 1 has a size axis. The other groups follow from their relative sizes, so shares
    // 1, 2, 2, 2 make a total of seven times this size.
    s.size_axes.push_back(dose_response::size_axis_spec());
    // The flag says whether a target is offered, and a target that is not offered carries the
    // reason as text. The last two rows take theirs from shared helpers, so their wording is not
    // set here.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "A confidence interval for the contrast is well defined, but no source on disk sizes one "
         "for a dose-response contrast, so it is not offered rather than offered unchecked."},
        targets::assurance_not_admitted(),
        dose_response::no_time_axis(),
    };
    return s;
}

}  // namespace sorvelt::pharma
