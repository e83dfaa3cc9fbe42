// The JSON form of the grid records, both ways: the exact bytes written, and
// what readers accept, ignore and refuse.

#include <gtest/gtest.h>

#include <limits>

#include "core/engine/grid_records.hpp"

namespace sorvelt {
namespace {

// Shared starting grid, returned by value so that a test can alter its copy freely. Its two cells
// cover both outcomes, one solved and one that failed with an error text. The second axis and the
// simulation stay unset, which is what makes it the one-axis, unsimulated case.
DesignGrid one_axis_grid() {
    DesignGrid grid;
    grid.axis_a = {"sd", "Standard deviation", {0.3, 1.0}};
    grid.quantity_id = "participants_per_arm";
    grid.quantity_label = "Participants per arm";
    // Members are set by position, in the order a, b, value, display, recruited, error. The failed
    // cell has no value but still carries a display text, since display is the one of these that
    // readers require.
    grid.cells = {{0.3, std::nullopt, 64.0, "64", std::nullopt, std::nullopt},
                  {1.0, std::nullopt, std::nullopt, "\u2014", std::nullopt, "no solution"}};
    grid.base_fingerprint = "F";
    grid.fingerprint = "G";
    return grid;
}

TEST(GridRecords, AOneAxisGridWritesEveryCellKeyAndNoSimulation) {
    // The whole text is compared, so key order and number form count too: 1.0 keeps its decimal.
    // An unset second axis is written as null, while an unset simulation leaves no key at all.
    EXPECT_EQ(json::to_compact(one_axis_grid()),
              R"({"axis_a":{"param_id":"sd","label":"Standard deviation","values":[0.3,1.0]},)"
              R"("axis_b":null,"quantity_id":"participants_per_arm",)"
              R"("quantity_label":"Participants per arm","cells":[)"
              R"({"a":0.3,"b":null,"value":64.0,"display":"64","recruited":null,"error":null},)"
              R"({"a":1.0,"b":null,"value":null,"display":"—","recruited":null,)"
              R"("error":"no solution"}],"base_fingerprint":"F","fingerprint":"G"})");
}

TEST(GridRecords, ATwoAxisSimulatedGridRoundTrips) {
    DesignGrid grid = one_axis_grid();
    grid.axis_b = GridAxisReport{"difference", "Difference to detect", {-2.5, 1e-7}};
    grid.cells = {{0.3, -2.5, 0.81, "0.81", 72, std::nullopt}};
    // The seed is 2^64 - 1, the largest 64-bit unsigned value. A path through double would round
    // it to 2^64, so the exact digits and the round trip show that it stays an integer.
    grid.simulation = CurveSimulation{1000, 18446744073709551615u};
    const std::string text = json::to_compact(grid);
    EXPECT_NE(text.find(R"("recruited":72,)"), std::string::npos);
    EXPECT_NE(text.find(R"(,"simulation":{"replications_per_point":1000,)"
                        R"("seed":18446744073709551615}})"),
              std::string::npos);
    EXPECT_EQ(json::from_text<DesignGrid>(text), grid);
    // The absent forms must come back too: a null axis_b and a missing simulation key both read as
    // unset.
    EXPECT_EQ(json::from_text<DesignGrid>(json::to_compact(one_axis_grid())), one_axis_grid());
}

TEST(GridRecords, ANonFiniteRealIsWrittenNull) {
    // JSON has no infinity or NaN. Only writing is checked, because null no longer tells a
    // non-finite value from an absent one, and NaN would not compare equal to itself after a round
    // trip.
    GridCell cell{std::numeric_limits<double>::infinity(),
                  std::nullopt,
                  std::numeric_limits<double>::quiet_NaN(),
                  "",
                  std::nullopt,
                  std::nullopt};
    EXPECT_EQ(json::to_compact(cell),
              R"({"a":null,"b":null,"value":null,"display":"","recruited":null,"error":null})");
}

TEST(GridRecords, OptionalKeysMissingOrNullReadAsAbsentAndUnknownKeysAreIgnored) {
    const auto cell = json::from_text<GridCell>(R"({"display":"64","note":1,"a":2})");
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(*cell, (GridCell{2, std::nullopt, std::nullopt, "64", std::nullopt, std::nullopt}));

    // Keys come out of their written order, with unknown ones in both the grid and its axis. Here
    // axis_b is null and simulation is missing, the two ways of being absent.
    const auto grid = json::from_text<DesignGrid>(
        R"({"fingerprint":"G","axis_b":null,"note":"x","cells":[],"base_fingerprint":"F",)"
        R"("quantity_label":"Power","quantity_id":"power",)"
        R"("axis_a":{"values":[1],"label":"L","param_id":"sd","note":true}})");
    ASSERT_TRUE(grid.has_value());
    EXPECT_FALSE(grid->axis_b);
    EXPECT_FALSE(grid->simulation);
    EXPECT_EQ(grid->axis_a, (GridAxisReport{"sd", "L", {1.0}}));

    // The unknown key holds an array, so skipping must pass over a whole nested value. The result
    // is compared directly with the expected axis: a failed read would compare unequal.
    const auto axis = json::from_text<GridAxis>(R"({"values":[0.5,2],"param_id":"sd","x":[]})");
    EXPECT_EQ(axis, (GridAxis{"sd", {0.5, 2.0}}));
}

TEST(GridRecords, ReadingRefusals) {
    struct Case {
        const char* what;
        json::Result<bool> read;
        const char* message;
    };
    // Reads of different record types give different result types. This reduces each to a
    // Result<bool>, keeping the error unchanged, so that they fit in one table.
    const auto refusal = [](auto result) -> json::Result<bool> {
        if (result) return true;
        return std::unexpected(result.error());
    };
    // Each input has a single fault, so the message can only come from that one: the fractional
    // recruited, for instance, comes with a valid display. Null is absence for an optional key but
    // a type error for a whole record.
    const Case cases[] = {
        {"cell without display", refusal(json::from_text<GridCell>(R"({"a":1})")),
         R"(missing field "display")"},
        {"grid without fingerprint",
         refusal(json::from_text<DesignGrid>(
             R"({"axis_a":{"param_id":"sd","label":"L","values":[1]},"quantity_id":"power",)"
             R"("quantity_label":"Power","cells":[],"base_fingerprint":"F"})")),
         R"(missing field "fingerprint")"},
        {"axis given as null", refusal(json::from_text<GridAxis>("null")),
         R"(invalid type for "GridAxis": expected an object, got null)"},
        {"cell given as a list", refusal(json::from_text<GridCell>("[]")),
         R"(invalid type for "GridCell": expected an object, got an array)"},
        {"repeated key", refusal(json::from_text<GridAxis>(R"({"param_id":"a","param_id":"b"})")),
         R"(duplicate field "param_id" in GridAxis)"},
        {"recruited with a fraction",
         refusal(json::from_text<GridCell>(R"({"a":1,"display":"","recruited":1.5})")),
         R"(invalid type for "recruited": expected an integer, got a number)"},
    };
    for (const Case& c : cases) {
        // The assertion must come first, since error() may only be called on a result that holds
        // no value.
        ASSERT_FALSE(c.read.has_value()) << c.what;
        EXPECT_EQ(c.read.error().message, c.message) << c.what;
    }
}

}  // namespace
}  // namespace sorvelt
