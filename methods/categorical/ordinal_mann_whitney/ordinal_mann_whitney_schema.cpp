/*
 * Describes the inputs of the ordered-outcome design: a number of categories, one distribution per
 * group with that many entries, and the sidedness. The size is counted on the control group, and
 * the treatment group follows from the allocation ratio. That ratio is read by power() but not
 * declared among these parameters; the published examples set it together with the allocation
 * modifier.
 */
#include "methods/categorical/ordinal_mann_whitney/ordinal_mann_whitney.hpp"

#include "methods/categorical/schema_parts.hpp"
#include "methods/categorical/targets.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::categorical {

ParameterSchema OrdinalMannWhitney::schema() const {
    ParameterSchema s;
    // Both distributions name "categories" as the parameter that gives their length, so that name
    // must stay the same in all three. Their starting fills differ: a flat treatment list beside
    // the flat control list would give π = ½, which power() refuses.
    s.params = {
        count_param("categories", "Number of categories",
                    "How many ordered categories the outcome has, from the best (category 1) to "
                    "the worst.",
                    2, 64, 5)
            .with_typical("two categories are a two-proportion test", 3, 9),
        distribution_param("control_probability", "Control-group distribution",
                           "The anticipated probability of each category in the control group, "
                           "best category first. Counts or percentages are accepted: the list is "
                           "scaled to sum to one.",
                           "categories", "Category {i}, control", VectorFill::constant(1)),
        distribution_param("treatment_probability", "Treatment-group distribution",
                           "The anticipated probability of each category in the treatment group, "
                           "in the same order. The competing probability — the chance a treated "
                           "subject does better than a control, ties counted half — is derived "
                           "from the two lists.",
                           "categories", "Category {i}, treatment", VectorFill::linear(2, 1)),
        z_approx::tails_spec("Two-sided is Zhao's and PASS's default; a one-sided test "
                             "spends alpha on the anticipated direction."),
    };
    s.size_axes.push_back(two_groups::control_group_axis());
    // Must come before the assignment below, which replaces one entry of the list built here. That
    // assignment goes by position, so it depends on the detectable effect being at index 2; if the
    // order changed, it would overwrite another target.
    s.targets = targets(
        "A confidence-interval width for the competing probability is not sized here: neither "
        "Zhao nor PASS chapter 251 offers one.",
        admitted_modifiers());
    // The effect is two whole distributions: there is no single number to search.
    s.targets[2] = {InferenceTarget::detectable_effect, false,
                    "The effect is two whole distributions, not one number to walk: change the "
                    "treatment distribution and read the power."};
    return s;
}

}  // namespace sorvelt::categorical
