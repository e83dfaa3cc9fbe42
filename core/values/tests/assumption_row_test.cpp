/*
 * Checks the JSON form of an assumption row: the exact text written, the way back through text and
 * values, the input the reader refuses, and lists of rows. The expected strings fix key order,
 * nulls and number format, so a change to the writer shows up here first. Most tests start from a
 * row built in place or from one shared sample row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/json/read.hpp"
#include "core/values/assumption_row.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::from_value;
using json::to_compact;
using json::to_pretty;
using json::to_value;

// A valid row with a value but no unit. Tests take a copy and change the one or two fields they
// are about.
AssumptionRow alpha_row() {
    return AssumptionRow{"alpha",
                         "Significance level",
                         0.05,
                         "0.05",
                         std::nullopt,
                         ParamRole::default_value,
                         ParamSource::core()};
}

// Three kinds of source are covered, since each nests a different object: an axis id, a modifier
// id, or the tag alone.
TEST(AssumptionRow, AllSevenKeysWithNullsAndNestedSource) {
    const AssumptionRow solved{"n",
                               "Participants per arm",
                               std::nullopt,
                               "34",
                               std::nullopt,
                               ParamRole::solved,
                               ParamSource::size_axis("n")};
    // A solved row has no value, yet its display text is still written. The whole string is
    // compared, so an omitted null key or a changed key order fails.
    EXPECT_EQ(to_compact(solved),
              R"({"param_id":"n","label":"Participants per arm","value":null,"display":"34",)"
              R"("unit":null,"role":"solved","source":{"source":"size_axis","axis_id":"n"}})");

    // The opposite case, with both value and unit present, so neither may come out as null.
    const AssumptionRow dropout{"dropout_rate",
                                "Dropout",
                                12.5,
                                "12.5",
                                "percent",
                                ParamRole::entered,
                                ParamSource::modifier("dropout")};
    EXPECT_EQ(
        to_compact(dropout),
        R"({"param_id":"dropout_rate","label":"Dropout","value":12.5,"display":"12.5",)"
        R"("unit":"percent","role":"entered","source":{"source":"modifier","modifier_id":"dropout"}})");

    AssumptionRow kernel = alpha_row();
    kernel.source = ParamSource::kernel();
    kernel.role = ParamRole::derived;
    // Only the tail is compared, which works because role and source are the last two keys. The
    // closing braces show that a kernel source carries no id.
    EXPECT_TRUE(to_compact(kernel).ends_with(R"("role":"derived","source":{"source":"kernel"}})"));
}

TEST(AssumptionRow, RoundTripsThroughEveryForm) {
    // The second row's display uses a decimal comma while its value is 1.5, so the two must travel
    // independently. The third has an empty label and display, which must come back as empty
    // texts, next to a value and unit that are absent.
    const AssumptionRow rows[] = {
        alpha_row(),
        {"sd", "Standard deviation", 1.5, "1,5", "mg/dL", ParamRole::entered,
         ParamSource::kernel()},
        {"note", "", std::nullopt, "", std::nullopt, ParamRole::derived,
         ParamSource::modifier("x")},
    };
    for (const AssumptionRow& row : rows) {
        // The compact text, the indented text and the value tree must each give back an equal row;
        // the id names the row that fails.
        EXPECT_EQ(*from_text<AssumptionRow>(to_compact(row)), row) << row.param_id;
        EXPECT_EQ(*from_text<AssumptionRow>(to_pretty(row)), row) << row.param_id;
        EXPECT_EQ(*from_value<AssumptionRow>(to_value(row)), row) << row.param_id;
    }
}

// JSON has no infinity or NaN, so such a value is lost on writing. The round trip is deliberately
// unequal here: a present value comes back as absent.
TEST(AssumptionRow, NonFiniteValueIsWrittenAsNullAndReadAsAbsent) {
    for (double bad : {std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), std::nan("")}) {
        AssumptionRow row = alpha_row();
        row.value = bad;
        const std::string text = to_compact(row);
        EXPECT_NE(text.find(R"("value":null,)"), std::string::npos) << text;
        const auto back = from_text<AssumptionRow>(text);
        // Stops the test before the result is dereferenced when reading failed.
        ASSERT_TRUE(back.has_value());
        EXPECT_FALSE(back->value.has_value());
    }
}

TEST(AssumptionRow, Reader) {
    // Leaves out value and unit, the two optional keys, and adds an unknown "note", which the
    // reader must ignore.
    const auto bare = from_text<AssumptionRow>(
        R"({"param_id":"n","label":"N","display":"3","role":"solved","source":{"source":"kernel"},"note":1})");
    ASSERT_TRUE(bare.has_value()) << bare.error().message;
    EXPECT_FALSE(bare->value.has_value());
    EXPECT_FALSE(bare->unit.has_value());
    // Writing the row again restores both missing keys as null and drops "note", so the output has
    // the full set of keys whatever the input held.
    EXPECT_EQ(
        to_compact(*bare),
        R"({"param_id":"n","label":"N","value":null,"display":"3","unit":null,"role":"solved",)"
        R"("source":{"source":"kernel"}})");

    const auto integer = from_text<AssumptionRow>(
        R"({"param_id":"n","label":"N","value":3,"display":"3","role":"solved","source":{"source":"kernel"}})");
    ASSERT_TRUE(integer.has_value());
    // A whole number is accepted and stored as a double. It is written back as 3.0, so the text
    // changes from 3 although the value does not.
    EXPECT_EQ(integer->value, 3.0);
    EXPECT_NE(to_compact(*integer).find(R"("value":3.0,)"), std::string::npos);

    struct Refused {
        const char* text;
        const char* error;  // nullptr: any error
    };
    // The cases with a message fix which missing key is named first: the second lacks param_id,
    // label and source, and param_id is reported. The others cover a role in the wrong case, a
    // source that is no object or has an unknown tag, wrong types for value and unit, a null id
    // and a repeated key.
    const Refused refused[] = {
        {R"({"param_id":"n","label":"N","role":"solved","source":{"source":"kernel"}})",
         "missing field \"display\""},
        {R"({"display":"3","role":"solved"})", "missing field \"param_id\""},
        {R"({"param_id":"n","display":"3","source":{"source":"kernel"}})",
         "missing field \"label\""},
        {R"({"param_id":"n","label":"N","display":"3","role":"Entered","source":{"source":"kernel"}})",
         nullptr},
        {R"({"param_id":"n","label":"N","display":"3","role":"solved","source":"kernel"})",
         nullptr},
        {R"({"param_id":"n","label":"N","display":"3","role":"solved","source":{"source":"axis"}})",
         nullptr},
        {R"({"param_id":"n","label":"N","value":"3","display":"3","role":"solved","source":{"source":"kernel"}})",
         nullptr},
        {R"({"param_id":"n","label":"N","unit":3,"display":"3","role":"solved","source":{"source":"kernel"}})",
         nullptr},
        {R"({"param_id":null,"label":"N","display":"3","role":"solved","source":{"source":"kernel"}})",
         nullptr},
        {R"({"param_id":"n","param_id":"n","label":"N","display":"3","role":"solved","source":{"source":"kernel"}})",
         nullptr},
    };
    for (const Refused& r : refused) {
        const auto row = from_text<AssumptionRow>(r.text);
        // Must come before error() is read, which is valid only on a failed result. A row that is
        // wrongly accepted ends the test, so later cases do not run.
        ASSERT_FALSE(row.has_value()) << r.text;
        if (r.error != nullptr) {
            EXPECT_EQ(row.error().message, r.error) << r.text;
        }
    }
}

TEST(AssumptionRow, ListsAreArraysInOrder) {
    // An empty list is written as an empty array, not as null.
    EXPECT_EQ(json::compact(json::list_value(std::vector<AssumptionRow>{})), "[]");
    const std::vector<AssumptionRow> rows = {
        alpha_row(),
        {"power", "Power", 0.8, "0.8", std::nullopt, ParamRole::entered, ParamSource::core()},
    };
    // The second argument names the list for the reader. Comparing whole vectors checks the order
    // as well as the rows.
    const auto back =
        json::read_list<AssumptionRow>(*json::parse(json::compact(json::list_value(rows))), "rows");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, rows);
    EXPECT_TRUE(json::read_list<AssumptionRow>(*json::parse("[]"), "rows")->empty());
    // An empty object is not taken for an empty list.
    EXPECT_FALSE(json::read_list<AssumptionRow>(*json::parse("{}"), "rows").has_value());
}

}  // namespace
}  // namespace sorvelt
