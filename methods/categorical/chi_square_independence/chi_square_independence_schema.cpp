/*
 * Builds the input form of the independence design: the shape of the table, the effect entered
 * either as w or as two groups' distributions, the size axis and the targets. The pieces are
 * joined by string ids. The group "effect" and its variants "w" and "two_groups" tag the
 * parameters here, and the same strings are what to_canonical is called with, so a renamed id must
 * change in each place.
 */
#include "methods/categorical/chi_square_independence/chi_square_independence.hpp"

#include "methods/categorical/effect_size_w.hpp"
#include "methods/categorical/schema_parts.hpp"
#include "methods/categorical/targets.hpp"

namespace sorvelt::categorical {

namespace {

using chi_square_independence::axis;

// Both groups' lists go through this one helper, so they share the link to "columns" and the
// variant tag and differ only in wording and initial fill.
ParamSpec distribution(std::string_view id, std::string_view label, std::string_view help,
                       std::string_view element_label, VectorFill fill) {
    return distribution_param(id, label, help, "columns", element_label, fill)
        .in_variant("effect", "two_groups");
}
// The ids listed under each variant must match the parameters tagged with that variant through
// in_variant. The variant "w" is the canonical one because w can be computed from two
// distributions, while two distributions cannot be recovered from a w.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Association";
    g.help =
        "Vuvez's w for the whole table, or the two groups' outcome distributions it is "
        "computed from (a two-row table).";
    g.default_variant = "w";
    g.canonical_variant = "w";
    g.variants = {
        ParameterisationVariant::make("w", "Effect size w",
                                      "One number for any r × c table; Vuvez's conventions apply.",
                                      {"effect_size_w"}),
        ParameterisationVariant::make("two_groups", "Two groups' distributions",
                                      "One probability per outcome category in each of two "
                                      "groups; w is derived and shown. Rows must be 2.",
                                      {"probability_group_1", "probability_group_2"}),
    };
    return g;
}

}  // namespace

ParameterSchema ChiSquareIndependence::schema() const {
    ParameterSchema s;
    // The two distributions get different fills on purpose of the arithmetic: lists proportional
    // to each other scale to the same distribution, which gives w = 0, and power refuses a w of 0.
    s.params = {
        count_param("rows", "Rows (groups)",
                    "How many groups are compared — the rows of the table. Two when the two "
                    "groups' distributions are entered.",
                    2, 64, 2),
        count_param("columns", "Columns (outcome categories)",
                    "How many categories the outcome has — the columns of the table. The test "
                    "has (rows − 1)(columns − 1) degrees of freedom.",
                    2, 64, 3)
            .with_typical("two columns are a two-proportion test", 3, 8),
        effect_size_w_param("Vuvez's w = √Σ(p_ij − p_i·p_·j)²/(p_i·p_·j) over the cells: the "
                            "root of the chi-square statistic per subject. Vuvez calls 0.1 "
                            "small, 0.3 medium and 0.5 large; Cramér's V is w/√(min(r, c) − 1). "
                            "Enter the two groups' distributions instead to have it computed."),
        distribution("probability_group_1", "Group 1 (control) distribution",
                     "The probability of each outcome category in group 1. Counts or "
                     "percentages are accepted: the list is scaled to sum to one.",
                     "Category {i}, group 1", VectorFill::constant(1)),
        distribution("probability_group_2", "Group 2 (treatment) distribution",
                     "The probability of each outcome category in group 2, scaled likewise. The "
                     "groups' shares of the sample follow the allocation modifier (equal when it "
                     "is off).",
                     "Category {i}, group 2", VectorFill::linear(1, 2)),
    };
    s.groups.push_back(effect_group());
    // The size counts the whole table, not one group; with two rows the split between the groups
    // is reported as derived rows.
    s.size_axes.push_back(SizeAxis::participants(axis, "Subjects in the whole table"));
    s.targets = targets(
        "An omnibus chi-square has no single estimand to put a confidence "
        "interval around.",
        admitted_modifiers());
    return s;
}

}  // namespace sorvelt::categorical
