/*
 * Checks DesignCurve and the small types around it: points, simulation settings, spans and the
 * names of the plotted quantity. One builder gives a three-point power curve that the tests write,
 * alter and read back. Points are made through CurvePoint::make, which refuses numbers that are
 * not finite, and the reader applies the same rule to points it finds in JSON. The last test
 * switches language inside its loop to compare labels and axis titles in English and French.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/values/design_curve.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::from_value;
using json::to_compact;
using json::to_pretty;
using json::to_value;

CurvePoint point(double n, double value) {
    // The result of make() is used without a check, so both numbers must be finite.
    return *CurvePoint::make(n, value);
}

DesignCurve power_curve() {
    DesignCurve c;
    c.axis_id = "n";
    c.axis_label = "Participants per arm";
    c.quantity = CurveQuantity::power;
    c.quantity_label = "Power";
    c.points = {point(10, 0.31), point(20, 0.56), point(34, 0.8)};
    // The operating point is stored separately from the list. It equals the last point here, but a
    // later test empties the list and the operating point stays.
    c.operating = point(34, 0.8);
    return c;
}

TEST(DesignCurve, WithoutSimulationOrTarget) {
    const DesignCurve c = power_curve();
    // The two absent members differ: target_value is written as null, while simulation has no key.
    // Whole numbers of n are written with .0 because they are doubles.
    const std::string text = to_compact(c);
    EXPECT_EQ(
        text,
        R"({"axis_id":"n","axis_label":"Participants per arm","quantity":"power","quantity_label":"Power",)"
        R"("points":[{"n":10.0,"value":0.31},{"n":20.0,"value":0.56},{"n":34.0,"value":0.8}],)"
        R"("operating":{"n":34.0,"value":0.8},"target_value":null})");
    EXPECT_EQ(*from_text<DesignCurve>(text), c);
}

TEST(DesignCurve, SimulatedWithTargetRoundTrips) {
    DesignCurve c = power_curve();
    c.quantity = CurveQuantity::half_width;
    c.target_value = 0.9;
    // The largest 64-bit seed must keep all its digits, which it would lose if it passed through a
    // double.
    c.simulation = CurveSimulation{2000, UINT64_MAX};
    c.points.clear();
    const std::string text = to_compact(c);
    EXPECT_NE(text.find(R"("quantity":"half_width",)"), std::string::npos);
    EXPECT_TRUE(text.ends_with(
        R"("points":[],"operating":{"n":34.0,"value":0.8},"target_value":0.9,)"
        R"("simulation":{"replications_per_point":2000,"seed":18446744073709551615}})"));
    EXPECT_EQ(*from_text<DesignCurve>(text), c);
    EXPECT_EQ(*from_text<DesignCurve>(to_pretty(c)), c);
    EXPECT_EQ(*from_value<DesignCurve>(to_value(c)), c);
}

TEST(DesignCurve, NonFiniteTargetIsWrittenAsNull) {
    DesignCurve c = power_curve();
    // Unlike a point, the target can be set to infinity. It is written as null and reads back as
    // absent, so such a curve does not come back equal to itself.
    c.target_value = std::numeric_limits<double>::infinity();
    EXPECT_NE(to_compact(c).find(R"("target_value":null)"), std::string::npos);
    EXPECT_FALSE(from_text<DesignCurve>(to_compact(c))->target_value.has_value());
}

TEST(CurvePoint, OnlyFiniteNumbersMakeAPoint) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    const std::pair<double, double> refused[] = {{nan, 0.5}, {10, nan}, {inf, 0.5}, {10, -inf}};
    for (auto [n, value] : refused)
        EXPECT_FALSE(CurvePoint::make(n, value).has_value()) << n << " " << value;
    // Negative zero and a very large number are both finite, so they are accepted.
    const auto p = CurvePoint::make(-0.0, 1e308);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->value(), 1e308);
    // A default point is a valid one at 0, 0, not an empty state.
    EXPECT_EQ(CurvePoint(), point(0, 0));

    // A null point, as a non-finite number would have been written, is refused.
    EXPECT_FALSE(from_text<CurvePoint>(R"({"n":10,"value":null})").has_value());
    // A NaN can reach the reader without passing through text, when the JSON value is built in the
    // program. It is refused there as well.
    json::Object o;
    json::put(o, "n", json::Value(10.0));
    json::put(o, "value", json::Value(nan));
    EXPECT_FALSE(from_value<CurvePoint>(json::Value(std::move(o))).has_value());
}

TEST(DesignCurve, Reader) {
    const std::string base = to_compact(power_curve());
    const auto nulls =
        from_text<DesignCurve>(base.substr(0, base.size() - 1) + R"(,"simulation":null,"note":1})");
    ASSERT_TRUE(nulls.has_value()) << nulls.error().message;
    EXPECT_EQ(*nulls, power_curve());
    // The key target_value is missing altogether, which reads the same as null. The integers 3 and
    // 1 are accepted as doubles.
    const auto no_target = from_text<DesignCurve>(
        R"({"axis_id":"n","axis_label":"N","quantity":"assurance","quantity_label":"A","points":[],)"
        R"("operating":{"n":3,"value":1}})");
    ASSERT_TRUE(no_target.has_value()) << no_target.error().message;
    EXPECT_FALSE(no_target->target_value.has_value());
    EXPECT_EQ(no_target->operating, point(3, 1));

    // The head ends after the quantity's label and the tail begins with the points. The cases with
    // a bad quantity write their own start and share the tail; those with bad points, operating
    // point or target share the head.
    const std::string tail = R"("points":[],"operating":{"n":3,"value":1}})";
    const char* head =
        R"({"axis_id":"n","axis_label":"N","quantity":"power","quantity_label":"P",)";
    // A null error means that the refusal alone is checked, not its wording. The message is
    // compared where a required key is missing from the curve itself.
    struct Refused {
        std::string text;
        const char* error;
    };
    // The fourth case lacks several keys and must name axis_id, the first in the record's order.
    // Null is refused for operating, though target_value may be null, and a target given as a
    // string is refused too.
    const Refused refused[] = {
        {R"({"axis_id":"n","axis_label":"N","quantity":"half-width","quantity_label":"P",)" + tail,
         nullptr},
        {R"({"axis_id":"n","axis_label":"N","quantity":"Power","quantity_label":"P",)" + tail,
         nullptr},
        {R"({"axis_id":"n","axis_label":"N","quantity":"power","quantity_label":"P","points":[]})",
         "missing field \"operating\""},
        {R"({"quantity":"power","points":[]})", "missing field \"axis_id\""},
        {std::string(head) + R"("points":[{"n":1,"value":null}],"operating":{"n":3,"value":1}})",
         nullptr},
        {std::string(head) + R"("points":[{"n":1}],"operating":{"n":3,"value":1}})", nullptr},
        {std::string(head) + R"("points":{},"operating":{"n":3,"value":1}})", nullptr},
        {std::string(head) + R"("points":[],"operating":null})", nullptr},
        {std::string(head) + R"("points":[],"operating":{"n":3,"value":1},"target_value":"0.8"})",
         nullptr},
        {std::string(head) + R"("points":[],"operating":{"n":3,"value":1},"axis_id":"m"})",
         nullptr},
    };
    for (const Refused& r : refused) {
        const auto c = from_text<DesignCurve>(r.text);
        ASSERT_FALSE(c.has_value()) << r.text;
        if (r.error != nullptr) {
            EXPECT_EQ(c.error().message, r.error) << r.text;
        }
    }
}

TEST(CurveSimulation, SeedAndReplicationsAreUnsignedIntegers) {
    // Zero is accepted for both numbers, so no lower limit above it is applied on reading. The
    // parentheses around the expected value keep its comma from splitting the macro's arguments.
    EXPECT_EQ(*from_text<CurveSimulation>(R"({"replications_per_point":0,"seed":0})"),
              (CurveSimulation{0, 0}));
    // 1e3 is refused although it equals 1000, since the number must be written as a plain integer.
    // 18446744073709551616 is 2^64, one more than the type can hold.
    for (const char* text : {
             R"({"replications_per_point":1000,"seed":-1})",
             R"({"replications_per_point":1000,"seed":2.5})",
             R"({"replications_per_point":1000,"seed":1e3})",
             R"({"replications_per_point":1000,"seed":18446744073709551616})",
             R"({"replications_per_point":-5,"seed":1})",
             R"({"seed":1})",
         }) {
        EXPECT_FALSE(from_text<CurveSimulation>(text).has_value()) << text;
    }
}

TEST(CurveSpan, Reader) {
    // The unknown key x is skipped, and the integer 10 is read as a double.
    EXPECT_EQ(*from_text<CurveSpan>(R"({"lo":10,"hi":250.5,"x":0})"), (CurveSpan{10, 250.5}));
    EXPECT_FALSE(from_text<CurveSpan>(R"({"lo":10})").has_value());
    // Neither end may be null. The null accepted below stands for the span as a whole.
    EXPECT_FALSE(from_text<CurveSpan>(R"({"lo":null,"hi":3})").has_value());
    using Optional = std::optional<CurveSpan>;
    EXPECT_EQ(*json::from_text<Optional>("null"), Optional());
}

TEST(CurveQuantity, LabelsAndAxisTitles) {
    struct Case {
        CurveQuantity quantity;
        const char* name;
        const char* label_en;
        const char* label_fr;
        const char* axis_en;
        const char* axis_fr;
    };
    const Case cases[] = {
        {CurveQuantity::power, "power", "Power", "Puissance", "Power", "Puissance"},
        {CurveQuantity::half_width, "half_width", "Interval half-width",
         "Demi-largeur de l\u2019intervalle", "Half-width", "Demi-largeur"},
        {CurveQuantity::assurance, "assurance", "Assurance (expected power over the prior)",
         "Assurance (puissance espérée sous la loi a priori)", "Assurance", "Assurance"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(curve_quantity_name(c.quantity), c.name);
        // The JSON form must lead back to the same quantity, whatever labels are shown to a
        // reader.
        EXPECT_EQ(*from_text<CurveQuantity>(to_compact(c.quantity)), c.quantity);
        EXPECT_EQ(curve_quantity_label(c.quantity), c.label_en);
        EXPECT_EQ(curve_axis_title(c.quantity), c.axis_en);
        // Opened after the English checks and closed at the end of each pass, so the next quantity
        // starts in English again. Moving it above the loop would make the English checks fail.
        auto french = i18n::scope(i18n::Lang::Fr);
        EXPECT_EQ(curve_quantity_label(c.quantity), c.label_fr);
        EXPECT_EQ(curve_axis_title(c.quantity), c.axis_fr);
    }
}

}  // namespace
}  // namespace sorvelt
