// The parameter schema of "means-planned-contrast".

#include "methods/means/multi_arm_targets.hpp"
#include "methods/means/planned_contrast/planned_contrast.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::means {
namespace {

using planned_contrast::size_axis;

// Declares the inputs of the method and the alternative ways to enter them. The coefficients and
// the effect each form a group of variants, with one canonical variant apiece whose parameter is
// the number the power calculation reads. The helper builds the two per-group lists, tied to the
// "groups" parameter and attached to one variant each. The ids written here are the same strings
// that the conversions, the fixtures and the sentence look up, so a renamed id has to change in
// all of them.
ParamSpec group_vector(std::string_view id, std::string_view label, std::string_view help,
                       Dimension dimension, std::string_view group, std::string_view variant) {
    return ParamSpec::vector(id, label, help, dimension, Bounds{}, "groups", "Group {i}",
                             std::nullopt)
        .in_variant(group, variant);
}

}  // namespace

ParameterSchema PlannedContrast::schema() const {
    ParameterSchema s;
    // The position of an entry matters as well as its id, since a test reads the coefficient list
    // as the fourth parameter. With the defaults, three groups, SD 1, sum of squares 2 and value
    // 0.5, the form describes two of three groups compared directly at half a standard deviation
    // apart.
    s.params = {
        ParamSpec::integer("groups", "Number of groups",
                           "How many parallel groups the one-way design has. Groups with a zero "
                           "coefficient still count: their participants contribute to the pooled "
                           "variance and its degrees of freedom.",
                           Dimension::count, Bounds{2.0, 64.0, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("beyond about six arms, consider a dose-response model", 2, 6),
        outcome_params::sd(
            "Standard deviation within a group",
            "The anticipated standard deviation of the outcome within any one group, "
            "assumed common to all groups and estimated by pooling across all of "
            "them.",
            1.0),
        ParamSpec::real(
            "coefficient_ss", "Sum of the squared contrast coefficients",
            "The sum of the squares of the coefficients the contrast value was computed with. Two "
            "groups compared directly, coefficients (1, −1): 2. One group against the average of "
            "m others, (1, −1/m, …, −1/m): 1 + 1/m. A linear trend across k equally spaced doses "
            "with coefficients −(k−1)/2, …, (k−1)/2: k(k² − 1)/12, which is 5 for four doses. "
            "Scaling every coefficient scales this and the contrast value together and leaves "
            "the answer unchanged; what matters is that both use the same coefficients. Enter the "
            "coefficients themselves instead and this is computed for you, along with the "
            "contrast's value if you also give the means.",
            Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(2.0))
            .in_variant("coefficients", "sum_of_squares"),
        group_vector("contrast_coefficients", "Coefficient for each group",
                     "One coefficient per group, in the order the groups are listed; they must "
                     "sum to zero, which is what makes the combination a contrast. Two groups "
                     "compared directly: 1, -1. One group against the average of three others: "
                     "1, -1/3, -1/3, -1/3. A linear trend across four equally spaced doses: -3, "
                     "-1, 1, 3. A group not in the comparison takes 0 and still contributes to "
                     "the pooled variance. Scaling every coefficient leaves the answer unchanged.",
                     Dimension::dimensionless, "coefficients", "listed"),
        ParamSpec::real("contrast_value", "Value of the contrast",
                        "The linear combination of the true group means under the alternative, "
                        "sum of coefficient × mean, computed with the same coefficients as the "
                        "sum of squares. For the pooled active arms against control with "
                        "coefficients (1, −1/2, −1/2) and means 10, 40, 40 it is −30; for a "
                        "difference of 8 between two groups with coefficients (1, −1) it is 8. "
                        "Under a margin frame this is the assumed true value, often zero.",
                        Dimension::outcome_scale, Bounds{})
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "value"),
        ParamSpec::real("standardised_contrast", "Standardised contrast value",
                        "The value of the contrast divided by the within-group standard "
                        "deviation. For a direct comparison of two groups this is Vuvez's d.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "standardised"),
        group_vector("group_means", "Mean in each group",
                     "The true mean outcome anticipated in each group, in the order the "
                     "coefficients are listed. The contrast's value is their combination, sum of "
                     "coefficient x mean. Needs the coefficients themselves, so select 'One "
                     "coefficient per group' above.",
                     Dimension::outcome_scale, "effect", "means"),
    };

    // The group id and the variant ids must equal the strings given to in_variant above and those
    // accepted by to_canonical, which answers any other id with an unknown-group or
    // unknown-variant error.
    ParameterisationGroup coefficients;
    coefficients.id = "coefficients";
    coefficients.label = "Contrast coefficients";
    coefficients.help =
        "What the contrast compares. Give the coefficients themselves, or the one number the "
        "power depends on — the sum of their squares.";
    coefficients.default_variant = "sum_of_squares";
    // The sum of squares is canonical because the list reduces to it but cannot be recovered from
    // it: both (1, −1) and (1, 0, −1) give 2. Converting back to the listed variant therefore
    // yields nothing.
    coefficients.canonical_variant = "sum_of_squares";
    // The label "One coefficient per group" is quoted in the help of the group means and in the
    // error raised when means are chosen without listed coefficients, so those texts must change
    // along with it.
    coefficients.variants = {
        ParameterisationVariant::make("sum_of_squares", "Sum of squared coefficients",
                                      "The one number the power depends on.", {"coefficient_ss"}),
        ParameterisationVariant::make(
            "listed", "One coefficient per group",
            "The contrast as the protocol states it; the sum of squares is computed from it.",
            {"contrast_coefficients"}),
    };
    // The coefficients go in ahead of the effect because the help of the group means sends the
    // reader to the choice "above".
    s.groups.push_back(std::move(coefficients));

    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help = "How large the contrast of the true means is.";
    effect.default_variant = "value";
    // The value in outcome units is canonical, and the other two variants convert to it. With SD
    // 2, a standardised 0.4 becomes 0.8, and a value of 8.5 converts back to 4.25.
    effect.canonical_variant = "value";
    effect.is_outcome_scale = true;
    // Only the means variant depends on the other group. It needs the coefficients listed and one
    // mean for each: coefficients (−3, −1, 1, 3) with means 1.5, 2, 3, 4 give 8.5, while only
    // three means give no value.
    effect.variants = {
        ParameterisationVariant::make("value", "Contrast value",
                                      "The clinical quantity, in the units of the outcome.",
                                      {"contrast_value"}),
        ParameterisationVariant::make("standardised", "Standardised contrast",
                                      "The value over the within-group SD.",
                                      {"standardised_contrast"}),
        ParameterisationVariant::make("means", "One mean per group",
                                      "The value is computed from the means and the "
                                      "coefficients; needs the coefficients to be listed.",
                                      {"group_means"}),
    };
    s.groups.push_back(std::move(effect));

    // This minimum is stricter than the one in layout(), which asks for one degree of freedom and
    // so accepts a fractional n such as 1.5 in three groups, where ν = 3·0.5 = 1.5. At n = 1 no
    // group count leaves any.
    s.size_axes.push_back(
        // The pooled variance needs a degree of freedom: two per group at least.
        SizeAxis::participants(size_axis, "Participants per group (all groups of equal size)")
            .at_least(2));
    // The argument is the explanation for leaving out the half-width target, worded for this
    // contrast. The list of targets itself comes from the helper for multi-arm methods.
    s.targets = multi_arm::targets(
        "Sizing to a confidence-interval half-width for the contrast is well defined, but no "
        "source on disk works an example of it, so it is not offered rather than offered "
        "unchecked.");
    return s;
}

}  // namespace sorvelt::means
