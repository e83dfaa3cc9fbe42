/*
 * Builds the input entries, the size axis and the unavailable-target reason that several
 * dose-response methods can put in their schemas. The group count governs the rest: the vector
 * entries name "groups" as their length, so they hold one value per group in the same order. Group
 * 1 is the base for both the weights and the solved size.
 */
#include "methods/pharma/dose_response_schema.hpp"

#include "methods/pharma/dose_response.hpp"

namespace sorvelt::pharma::dose_response {

ParamSpec groups_spec() {
    return ParamSpec::integer("groups", "Number of groups",
                              "How many parallel groups the trial has, counting the control: a "
                              "placebo and three doses are four groups. Group 1 is the control, "
                              "against whose size the other groups' sizes are stated.",
                              Dimension::count, Bounds{2.0, 64.0, false, false})
        .with_default(ParamValue::integer(4))
        .with_typical("dose-response trials usually have a control and two to five doses", 3, 6);
}

ParamSpec profile_spec(std::string_view id, std::string_view label, std::string_view help,
                       Dimension dimension, Bounds element_bounds) {
    // The string "groups" must stay equal to the id in groups_spec, since it ties the vector's
    // length to that entry.
    return ParamSpec::vector(id, label, help, dimension, element_bounds, "groups", "Group {i}",
                             std::nullopt);
}

ParamSpec coefficients_spec() {
    ParamSpec spec = profile_spec(
        "contrast_coefficients", "Contrast coefficient for each group",
        "The weights of the one linear combination the trial tests, one per group in the order "
        "the groups are listed; they must sum to zero, which is what makes the combination a "
        "contrast. Choose them to follow the dose-response shape you expect: a linear trend "
        "across four equally spaced doses is -3, -1, 1, 3; the doses together against the "
        "control, which also suits a response that rises at the first dose and then levels off, "
        "is -3, 1, 1, 1. A contrast that matches the shape needs the fewest participants, and "
        "one that does not can need many times more (Ruda's Tables 11.2 and 11.3). Scaling every "
        "coefficient leaves the answer unchanged.",
        Dimension::dimensionless, Bounds{});
    // Replaces the missing fill that profile_spec leaves. Evenly spaced values from -1 to 1 sum to
    // zero for any number of groups, so the starting vector is already a contrast: four groups get
    // -1, -1/3, 1/3, 1, which is -3, -1, 1, 3 divided by 3.
    spec.param_type.if_vector()->fill = VectorFill::linear(-1, 1);
    return spec;
}

ParamSpec shares_spec() {
    // Zero is excluded because the weights become ratios to the first one, and a group's variance
    // is divided by its ratio.
    return ParamSpec::vector(
        "group_share", "Relative size of each group",
        "How the participants divide between the groups, as weights taken against group 1, the "
        "control: 1, 1, 1, 1 is four equal groups, and 1, 2, 2, 2 puts twice as many on each "
        "dose as on the control. Doubling every weight changes nothing. Ruda writes these as the "
        "fractions f of the total; 1, 2, 2, 2 is his 1/7, 2/7, 2/7, 2/7.",
        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false}, "groups", "Group {i}",
        1.0);
}

SizeAxis size_axis_spec() {
    // The solved number is not the trial's total: with weights 1, 2, 2, 2, a size of 20 means 20 +
    // 3 · 40 = 140 participants.
    return SizeAxis::participants(
        size_axis,
        "Participants in group 1, the control (the other groups follow from their relative "
        "sizes; with equal sizes this is the number per group)");
}

TargetAvailability no_time_axis() {
    return {InferenceTarget::duration, false,
            "This design has no time axis: the response is assessed at a fixed follow-up, so "
            "calendar time does not enter the power function."};
}

}  // namespace sorvelt::pharma::dose_response
