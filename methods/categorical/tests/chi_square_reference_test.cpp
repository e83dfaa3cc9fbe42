// The three chi-square designs and the carryover test against independent
// values generated offline (reference/make_chi_square_reference.R): w of
// entered counts against pwr's ES.w1 and ES.w2 to 1e-12 relative, powers
// against pwr.chisq.test and the normal closed form to 1e-12, whole sizes
// exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/engine/size_search.hpp"
#include "methods/categorical/carryover_crossover/carryover_crossover.hpp"
#include "methods/categorical/chi_square_goodness_of_fit/chi_square_goodness_of_fit.hpp"
#include "methods/categorical/chi_square_independence/chi_square_independence.hpp"
#include "methods/categorical/marginal_homogeneity/marginal_homogeneity.hpp"

namespace sorvelt::categorical {
namespace {

// One row of the generated table. The rows are filled by position, so the order of the fields must
// match the order of the values in the included file. Empty lists mean that w is given directly
// and there is nothing to convert.
struct ChiSquareRow {
    int method;  // 0 goodness of fit, 1 independence, 2 symmetry
    int rows, columns, estimated;
    double allocation;
    std::vector<double> list_1, list_2;
    double w, df, n, alpha, power, target;
    std::int64_t size;
};

// One included file supplies both tables, and the macro defined around the include selects the
// rows. It is undefined straight after, so that it is no longer set when the file is included
// again for the carryover rows.
const ChiSquareRow chi_square_rows[] = {
#define CHI_SQUARE_ROWS
#include "methods/categorical/tests/reference/chi_square_reference.inc"
#undef CHI_SQUARE_ROWS
};

struct CarryoverRow {
    double gamma, sd_1, sd_2, n, alpha, two_sided, one_sided, target;
    std::int64_t size;
};

const CarryoverRow carryover_rows[] = {
#define CARRYOVER_ROWS
#include "methods/categorical/tests/reference/chi_square_reference.inc"
#undef CARRYOVER_ROWS
};

// The methods live at namespace scope because a Case keeps only a pointer to its method.
const ChiSquareGoodnessOfFit goodness_of_fit;
const ChiSquareIndependence independence;
const MarginalHomogeneity symmetry;
const CarryoverCrossover carryover;

// What one row becomes once its method is known: the size axis to solve on, the named inputs, and
// the variant through which w was entered. Without a variant the conversion check is skipped.
struct Case {
    const Method* method;
    std::string axis;
    IdMap<double> nums;
    IdMap<std::vector<double>> vectors;
    std::optional<std::string> variant;
};

// The method's inputs for a row, w still to be converted when lists are given.
Case inputs_of(const ChiSquareRow& row) {
    // Only the first list is looked at, so a row must give both lists or neither.
    const bool lists = !row.list_1.empty();
    switch (row.method) {
        case 0:
            return {&goodness_of_fit,
                    "participants",
                    {{"categories", row.rows}, {"parameters_estimated", row.estimated}},
                    {{"null_probability", row.list_1}, {"alternative_probability", row.list_2}},
                    lists ? std::optional<std::string>("distributions") : std::nullopt};
        case 1:
            return {&independence,
                    "participants_total",
                    {{"rows", row.rows},
                     {"columns", row.columns},
                     {"allocation_ratio", row.allocation}},
                    {{"probability_group_1", row.list_1}, {"probability_group_2", row.list_2}},
                    lists ? std::optional<std::string>("two_groups") : std::nullopt};
        // Symmetry passes neither lists nor a variant, so its rows test the power and the size but
        // no conversion.
        default:
            return {&symmetry, "participants_total", {{"categories", row.rows}}, {}, std::nullopt};
    }
}

TEST(ChiSquareReference, WPowersAndSizesAgreeWithPwr) {
    // Without the fixed count, a table cut short would still pass, as the loop would just check
    // fewer rows.
    ASSERT_EQ(std::size(chi_square_rows), 150u);
    const IdMap<std::string> none;
    for (const ChiSquareRow& row : chi_square_rows) {
        Case c = inputs_of(row);
        if (c.variant) {
            const Values values{c.nums, c.vectors, Selection{none, none}};
            const auto w = c.method->to_canonical("effect", *c.variant, values);
            // Two layers are tested: the outer one for a refusal, the inner one for a value that
            // is absent because an entry is missing. Hence the double dereference below.
            ASSERT_TRUE(w && *w) << c.method->id();
            EXPECT_NEAR(**w, row.w, 1e-12 * row.w) << c.method->id() << " " << row.n;
        }
        // The power is computed from the reference w and not from the converted one, so an error
        // in the conversion cannot hide or cause a failure here. Symmetry takes the square: a w of
        // 0.3 goes in as a discrepancy of 0.09.
        const double effect = row.w * row.w;
        if (row.method == 2) {
            c.nums["shift_discrepancy"] = effect;
        } else {
            c.nums["effect_size_w"] = row.w;
        }
        const IdMap<double> at{{c.axis, row.n}};
        Analysis analysis;
        analysis.alpha = row.alpha;
        const PowerContext ctx{c.nums, none, c.vectors, at, analysis};
        const auto power = c.method->power(ctx);
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-12) << c.method->id() << " " << row.n;

        // The search gets the same inputs but no size, and the target power in its place; the
        // whole size it finds must match exactly.
        const engine::Evaluation evaluation{*c.method, c.nums, none, c.vectors, 1.0, analysis};
        const auto solved = engine::solve_size(
            evaluation, row.target, {}, SizeAxis::participants(c.axis, "Subjects"), "sample_size");
        ASSERT_TRUE(solved) << solved.error().text();
        EXPECT_EQ(solved->whole, row.size) << c.method->id() << " w " << row.w;
    }
}

TEST(CarryoverReference, PowersAndSizesAgreeWithTheNormalClosedForm) {
    ASSERT_EQ(std::size(carryover_rows), 60u);
    const IdMap<std::vector<double>> vectors;
    for (const CarryoverRow& row : carryover_rows) {
        const IdMap<double> nums{{"carryover_contrast", row.gamma},
                                 {"sd_sequence_1", row.sd_1},
                                 {"sd_sequence_2", row.sd_2}};
        // Not const, unlike the other inputs, because the one-sided power is checked with the same
        // map at the end of the loop.
        IdMap<std::string> choices{{"tails", "two_sided"}};
        const IdMap<double> at{{"participants_per_sequence", row.n}};
        Analysis analysis;
        analysis.alpha = row.alpha;
        EXPECT_NEAR(*carryover.power({nums, choices, vectors, at, analysis}), row.two_sided, 1e-12);
        const engine::Evaluation evaluation{carryover, nums, choices, vectors, 1.0, analysis};
        const auto solved = engine::solve_size(
            evaluation, row.target, {},
            SizeAxis::participants("participants_per_sequence", "Subjects"), "sample_size");
        ASSERT_TRUE(solved) << solved.error().text();
        EXPECT_EQ(solved->whole, row.size) << row.gamma;
        // Changed only after the search: the reference size belongs to the two-sided test, and
        // switching earlier would solve for another one.
        choices["tails"] = "one_sided";
        EXPECT_NEAR(*carryover.power({nums, choices, vectors, at, analysis}), row.one_sided, 1e-12);
    }
}

}  // namespace
}  // namespace sorvelt::categorical
