/*
 * Describes the inputs of the goodness-of-fit test and the two ways of entering its effect, as w
 * or as two distributions. The names tie it together: the group and variant names used here are
 * the ones to_canonical compares against, and the parameter ids are the keys it and power look up.
 * A name changed on one side alone would break the link without a compile error.
 */
#include "methods/categorical/chi_square_goodness_of_fit/chi_square_goodness_of_fit.hpp"

#include "methods/categorical/effect_size_w.hpp"
#include "methods/categorical/schema_parts.hpp"
#include "methods/categorical/targets.hpp"

namespace sorvelt::categorical {

namespace {

using chi_square_goodness_of_fit::axis;

// Both lists are tied to the number of categories and to the distributions variant, so the two
// cannot drift apart in length or visibility.
ParamSpec distribution(std::string_view id, std::string_view label, std::string_view help,
                       std::string_view element_label, VectorFill fill) {
    return distribution_param(id, label, help, "categories", element_label, fill)
        .in_variant("effect", "distributions");
}
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Departure from the reference";
    g.help =
        "Vuvez's w directly, or the reference and anticipated distributions it is computed "
        "from.";
    g.default_variant = "w";
    // Names the form that power reads; the other variant is converted to it by to_canonical.
    g.canonical_variant = "w";
    // Each variant lists the parameters that belong to it, and these ids have to match the ones
    // declared in the schema.
    g.variants = {
        ParameterisationVariant::make("w", "Effect size w",
                                      "One number; Vuvez's conventions apply.", {"effect_size_w"}),
        ParameterisationVariant::make("distributions", "Two distributions",
                                      "The reference and the anticipated distribution, one "
                                      "probability per category; w is derived and shown.",
                                      {"null_probability", "alternative_probability"}),
    };
    return g;
}

}  // namespace

ParameterSchema ChiSquareGoodnessOfFit::schema() const {
    ParameterSchema s;
    // Bounded from 0 to 60 with a default of 0. The bounds alone do not ensure a degree of
    // freedom: 3 categories with 2 parameters estimated lie within both ranges yet leave 0, which
    // power refuses.
    ParamSpec estimated = count_param(
        "parameters_estimated", "Parameters estimated from the sample",
        "How many parameters of the reference distribution are estimated from the same data — "
        "two for a test of normality (mean and variance), none when the reference is fully "
        "specified. Each one costs a degree of freedom (Vuvez §7.2.1; PASS 250 Example 4).",
        0, 60, 0);
    // Set on a named object before it is moved into the list below, after which the object is not
    // read again.
    estimated.advanced = true;
    // The starting fills differ on purpose of the effect: the reference starts equal, a third each
    // for three categories, and the anticipated list starts uneven. Two equal lists would give w =
    // 0, which power refuses.
    s.params = {
        count_param("categories", "Number of categories",
                    "How many categories the outcome has. The test has K − 1 degrees of freedom, "
                    "less one for each distribution parameter estimated from the sample.",
                    2, 64, 3)
            .with_typical("two categories are a one-proportion test", 3, 10),
        effect_size_w_param(
            "Vuvez's w = √Σ(p₁ − p₀)²/p₀ over the categories: the root of the chi-square "
            "statistic per subject. Vuvez calls 0.1 small, 0.3 medium and 0.5 large. Enter the "
            "two distributions instead to have it computed."),
        distribution("null_probability", "Reference distribution",
                     "The probability of each category under the null hypothesis — a "
                     "historical control, a theoretical distribution. Counts or "
                     "percentages are accepted: the list is scaled to sum to one.",
                     "Category {i}, reference", VectorFill::constant(1)),
        distribution("alternative_probability", "Anticipated distribution",
                     "The probability of each category the trial expects to observe. "
                     "Counts or percentages are accepted: the list is scaled to sum to "
                     "one.",
                     "Category {i}, anticipated", VectorFill::linear(1, 2)),
        std::move(estimated),
    };
    s.groups.push_back(effect_group());
    // Counts the whole study, since there is a single group.
    s.size_axes.push_back(SizeAxis::participants(axis, "Subjects classified"));
    s.targets = targets(
        "An omnibus chi-square has no single estimand to put a confidence "
        "interval around.",
        admitted_modifiers());
    return s;
}

}  // namespace sorvelt::categorical
