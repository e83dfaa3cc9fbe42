/*
 * Pins the JSON form of RawValues, ParamValue and CanonicalSet, and which texts their readers take
 * or refuse. Values are built through chained setters or the ParamValue factories, written with
 * to_compact, and read back with from_text, whose result holds no value on a refusal. Expected
 * texts are compared byte for byte, so a change in key order or number format fails here even if
 * the data would still read back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/values/param_value.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::to_compact;

TEST(RawValues, BuildersReplaceWhateverIsStored) {
    RawValues v;
    v.values["x"] = ParamValue::choice("a");
    // Setting x again replaces the stored choice although the kind differs, so an id holds one
    // value of one kind. The setters can be chained, and the second variant chosen for g wins.
    v.set("x", 2.5).select_variant("g", "one").select_variant("g", "two");
    EXPECT_EQ(v.values.at("x"), ParamValue::real(2.5));
    EXPECT_EQ(v.variants.at("g"), "two");

    const std::vector<double> none;
    v.set_vector("empty", none);
    EXPECT_EQ(to_compact(v.values.at("empty")), R"({"kind":"vector","value":[]})");

    // The copy is changed and the original checked afterwards, which would fail if clone shared
    // its map.
    RawValues copy = v.clone();
    copy.set("x", 1.0);
    EXPECT_EQ(v.values.at("x"), ParamValue::real(2.5));
}

TEST(RawValues, EmptyFormHasAllThreeKeys) {
    EXPECT_EQ(to_compact(RawValues{}), R"({"values":{},"units":{},"variants":{}})");
    EXPECT_EQ(*from_text<RawValues>("{}"), RawValues{});
    // An absent member reads as an empty map, but an explicit null is refused.
    EXPECT_FALSE(from_text<RawValues>(R"({"units":null})").has_value());
}

TEST(RawValues, MapKeysAreWrittenInByteOrder) {
    RawValues v;
    // Keys compare byte by byte, not as numbers: ratio_10 precedes ratio_2 because '1' sorts
    // before '2', and B precedes b.
    v.set("ratio_2", 2).set("ratio_10", 10).set("b", 1).set("B", 1);
    EXPECT_EQ(to_compact(v),
              R"({"values":{"B":{"kind":"real","value":1.0},"b":{"kind":"real","value":1.0},)"
              R"("ratio_10":{"kind":"real","value":10.0},"ratio_2":{"kind":"real","value":2.0}},)"
              R"("units":{},"variants":{}})");
}

TEST(RawValues, RepeatedMapEntryKeepsTheLastButRepeatedKeyIsRefused) {
    auto v = from_text<RawValues>(R"({"units":{"d":"day","d":"month"}})");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->units.at("d"), "month");
    EXPECT_FALSE(from_text<RawValues>(R"({"units":{},"units":{}})").has_value());
}

TEST(ParamValue, EveryKindRoundTripsCompactAndPretty) {
    // The 64-bit limits would lose digits if they passed through a double, and the quotes in the
    // choice text must be escaped.
    const ParamValue values[] = {
        ParamValue::real(0.1),
        ParamValue::real(-0.0),
        ParamValue::integer(INT64_MAX),
        ParamValue::integer(INT64_MIN),
        ParamValue::choice("newcombe \"x\""),
        ParamValue::boolean(true),
        ParamValue::vector({1.0, 2.5, 1e-9}),
    };
    for (const auto& v : values) {
        EXPECT_EQ(*from_text<ParamValue>(to_compact(v)), v) << to_compact(v);
        EXPECT_EQ(*from_text<ParamValue>(json::to_pretty(v)), v);
        EXPECT_EQ(*json::from_value<ParamValue>(json::to_value(v)), v);
    }
}

TEST(ParamValue, ReaderAcceptsAndRefusesExactlyTheStatedForms) {
    struct Case {
        const char* text;
        bool accepted;
    };
    // Members may come in either order and unknown ones are ignored. An integer must be spelled as
    // one, so 3.0 and 3e0 are refused although whole, and 9223372036854775808 is one past the
    // largest int64.
    const Case cases[] = {
        {R"({"kind":"real","value":5})", true},
        {R"({"value":5,"kind":"real"})", true},
        {R"({"kind":"real","value":5,"note":"x"})", true},
        {R"({"kind":"real","value":null})", false},
        {R"({"kind":"real","value":"5"})", false},
        {R"({"kind":"Real","value":5})", false},
        {R"({"kind":"real"})", false},
        {R"({"kind":"real","kind":"real","value":1})", false},
        {R"({"kind":"integer","value":3.0})", false},
        {R"({"kind":"integer","value":3e0})", false},
        {R"({"kind":"integer","value":9223372036854775807})", true},
        {R"({"kind":"integer","value":-9223372036854775808})", true},
        {R"({"kind":"integer","value":9223372036854775808})", false},
        {R"({"kind":"choice","value":"a"})", true},
        {R"({"kind":"choice","value":1})", false},
        {R"({"kind":"bool","value":false})", true},
        {R"({"kind":"bool","value":0})", false},
        {R"({"kind":"vector","value":[]})", true},
        {R"({"kind":"vector","value":[1,2.5]})", true},
        {R"({"kind":"vector","value":[1,null]})", false},
    };
    for (const auto& c : cases) EXPECT_EQ(from_text<ParamValue>(c.text).has_value(), c.accepted) << c.text;
}

TEST(ParamValue, IntegerLiteralForARealReadsAsADouble) {
    auto v = from_text<ParamValue>(R"({"kind":"real","value":5})");
    EXPECT_EQ(to_compact(*v), R"({"kind":"real","value":5.0})");
}

TEST(CanonicalSet, FixedCompactBytes) {
    CanonicalSet c;
    EXPECT_EQ(to_compact(c), R"({"nums":{},"choices":{},"bools":{},"vectors":{}})");
    c.nums["alpha"] = 0.05;
    c.nums["p_control"] = 0.3;
    c.choices["interval"] = "newcombe";
    EXPECT_EQ(to_compact(c),
              R"({"nums":{"alpha":0.05,"p_control":0.3},"choices":{"interval":"newcombe"},"bools":{},"vectors":{}})");
}

}  // namespace
}  // namespace sorvelt
