/*
 * Pins down how study sizes are described, looked up, displayed and stored as JSON. An axis says
 * what is counted and in which unit, while a design size holds components, each giving the size on
 * one axis at one stage as an integer and as the exact number behind it. The tests build
 * components through one small helper, query them by axis id and stage, format them in English and
 * French, and send them through the writers and back through the reader. Output and error texts
 * are compared word for word, so a changed key order or phrase fails here.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/i18n/lang.hpp"
#include "core/values/design_size.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::from_value;
using json::to_compact;
using json::to_pretty;
using json::to_value;

// Value and exact are given separately and nothing ties one to the other, so a case can pair 8
// with 7.0000000004 to reveal which of the two gets displayed.
SizeComponent component(std::string axis, SizeStage stage, std::int64_t value, double exact,
                        bool whole = true) {
    return SizeComponent{std::move(axis), stage, value, exact, whole};
}

TEST(SizeAxis, ConstructorsAndCompactForm) {
    const SizeAxis participants = SizeAxis::participants("participants", "Participants");
    EXPECT_EQ(
        to_compact(participants),
        R"({"id":"participants","label":"Participants","kind":"count","unit":null,"solvable":true,)"
        R"("attrition_applies":true,"whole":true,"smallest":1,"help":null,"default":null})");
    // The axis is const, so at_least() leaves it alone and hands back a changed one. Only
    // "smallest" differs, 2 in place of 1.
    EXPECT_EQ(
        to_compact(participants.at_least(2)),
        R"({"id":"participants","label":"Participants","kind":"count","unit":null,"solvable":true,)"
        R"("attrition_applies":true,"whole":true,"smallest":2,"help":null,"default":null})");

    // Unlike a participant count, a duration need not be whole, has no smallest value and takes no
    // attrition. The third argument comes out as the help text.
    SizeAxis follow_up =
        SizeAxis::duration("follow_up", "Follow-up after accrual", "Years after the last entry.")
            .with_unit("years");
    follow_up.default_value = 2.5;
    EXPECT_EQ(
        to_compact(follow_up),
        R"({"id":"follow_up","label":"Follow-up after accrual","kind":"duration","unit":"years",)"
        R"("solvable":true,"attrition_applies":false,"whole":false,"smallest":null,)"
        R"("help":"Years after the last entry.","default":2.5})");

    // The builders replace what an earlier call set; events is set by hand.
    SizeAxis events =
        SizeAxis::participants("events", "Events").with_help("first").with_help("second");
    // Setting the kind changes nothing else: attrition_applies, whole and smallest keep what
    // participants() gave them.
    events.kind = SizeKind::events;
    // JSON has no infinity, so this default is written as null, the same as an absent one.
    events.default_value = std::numeric_limits<double>::infinity();
    EXPECT_EQ(events.help, "second");
    EXPECT_EQ(to_compact(events),
              R"({"id":"events","label":"Events","kind":"events","unit":null,"solvable":true,)"
              R"("attrition_applies":true,"whole":true,"smallest":1,"help":"second",)"
              R"("default":null})");
}

TEST(DesignSize, LookupsTakeTheFirstMatchAndNeverFallBack) {
    // Two analysed components share the axis "clusters", 12 before 99, so that the lookups below
    // show the earlier one answering.
    const DesignSize size{{
        component("participants", SizeStage::analysed, 64, 63.2),
        component("participants", SizeStage::recruited, 72, 71.1),
        component("clusters", SizeStage::analysed, 12, 11.5),
        component("clusters", SizeStage::analysed, 99, 99.0),
        component("events", SizeStage::recruited, 40, 40.0),
    }};
    EXPECT_EQ(size.analysed("participants"), 64);
    EXPECT_EQ(size.recruited("participants"), 72);
    EXPECT_EQ(size.analysed("clusters"), 12);
    // The result points into the size's own vector rather than at a copy, so it must not outlive
    // the size or a reallocation of its components.
    EXPECT_EQ(size.get("clusters", SizeStage::analysed), &size.components[2]);
    EXPECT_EQ(size.shown("clusters"), "12");
    EXPECT_EQ(size.recruited("clusters"), std::nullopt);
    // Ids are compared exactly: neither a capital letter nor a trailing space is forgiven.
    EXPECT_EQ(size.analysed("Participants"), std::nullopt);
    EXPECT_EQ(size.get("participants ", SizeStage::analysed), nullptr);
    // An axis with only a recruited component has no analysed size to show.
    EXPECT_EQ(size.analysed("events"), std::nullopt);
    EXPECT_EQ(size.shown("events"), std::nullopt);

    const DesignSize empty;
    EXPECT_EQ(empty.get("participants", SizeStage::analysed), nullptr);
    EXPECT_EQ(empty.analysed("participants"), std::nullopt);
    EXPECT_EQ(empty.recruited("participants"), std::nullopt);
    EXPECT_EQ(empty.shown("participants"), std::nullopt);
}

TEST(DesignSize, ShownInBothLanguages) {
    // A whole component shows its integer, so "large" gives 1234 and not 1233.7. One that is not
    // whole shows its exact number: "cluster_size" gives 12.5 although its integer is 13, and
    // "near_whole" gives 7, the noise in the last digits dropped, although its integer is 8.
    const DesignSize size{{
        component("negative", SizeStage::analysed, -5, -5.0),
        component("large", SizeStage::analysed, 1234, 1233.7),
        component("cluster_size", SizeStage::analysed, 13, 12.5, false),
        component("near_whole", SizeStage::analysed, 8, 7.0000000004, false),
        component("big_exact", SizeStage::analysed, 1235, 1234.5, false),
    }};
    const struct {
        std::string_view axis;
        std::string_view english;
        std::string_view french;
    } cases[] = {
        {"negative", "\u22125", "\u22125"},
        {"large", "1234", "1\u202F234"},  // grouped as the number beside it
        {"cluster_size", "12.5", "12,5"},
        {"near_whole", "7", "7"},
        {"big_exact", "1234.5", "1\u202F234,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(size.shown(c.axis), c.english) << c.axis;
    // The language holds for as long as this object lives, hence the name: an unnamed temporary
    // would be gone before the loop. The first loop had to run before it.
    auto french = i18n::scope(i18n::Lang::Fr);
    for (const auto& c : cases)
        EXPECT_EQ(size.shown(c.axis), c.french) << c.axis;
}

TEST(DesignSize, WholeSizeRoundsUpPastAHairAndSaturates) {
    // Rounding goes towards positive infinity, so 12.01 gives 13 and -2.5 gives -2, but an excess
    // as small as 0.0000000004 is taken as floating-point noise and 12 stays 12. Converting a
    // double beyond the integer range is undefined in C++, so such sizes stop at the nearest
    // limit, and NaN gives 0.
    const struct {
        double size;
        std::int64_t expected;
    } cases[] = {
        {12.0000000004, 12},
        {12.01, 13},
        {12.0, 12},
        {0.3, 1},
        {-2.5, -2},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e300, std::numeric_limits<std::int64_t>::max()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::max()},
        {-std::numeric_limits<double>::infinity(), std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(whole_size(c.size), c.expected) << c.size;
}

TEST(DesignSize, RoundTripsThroughEveryForm) {
    const DesignSize size{{
        component("participants", SizeStage::analysed, 64, 63.2),
        component("participants", SizeStage::recruited, 72, 71.11111111111111),
        component("cluster_size", SizeStage::analysed, 13, 12.5, false),
    }};
    EXPECT_EQ(
        to_compact(size),
        R"({"components":[{"axis_id":"participants","stage":"analysed","value":64,"exact":63.2,"whole":true},)"
        R"({"axis_id":"participants","stage":"recruited","value":72,"exact":71.11111111111111,"whole":true},)"
        R"({"axis_id":"cluster_size","stage":"analysed","value":13,"exact":12.5,"whole":false}]})");
    EXPECT_EQ(to_compact(DesignSize{}), R"({"components":[]})");
    // Equality covers the exact doubles too, so 71.11111111111111 must be written with enough
    // digits to read back as the same number.
    EXPECT_EQ(*from_text<DesignSize>(to_compact(size)), size);
    EXPECT_EQ(*from_text<DesignSize>(to_pretty(size)), size);
    EXPECT_EQ(*from_value<DesignSize>(to_value(size)), size);
    // A member the reader does not know is skipped, not refused.
    EXPECT_EQ(*from_text<DesignSize>(R"({"components":[],"note":"x"})"), DesignSize{});
}

TEST(DesignSize, ComponentReader) {
    // "whole" may be missing, or null as in the next case, and is then true. The integer 12 is
    // accepted for "exact", which is a double.
    const auto bare =
        from_text<SizeComponent>(R"({"axis_id":"n","stage":"recruited","value":12,"exact":12})");
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ(*bare, component("n", SizeStage::recruited, 12, 12.0, true));
    const auto null_whole = from_text<SizeComponent>(
        R"({"axis_id":"n","stage":"analysed","value":1,"exact":1,"whole":null})");
    ASSERT_TRUE(null_whole.has_value());
    EXPECT_TRUE(null_whole->whole);
    // The lowest 64-bit integer still reads, while the refused list below has the first one above
    // the highest.
    EXPECT_EQ(from_text<SizeComponent>(
                  R"({"axis_id":"n","stage":"analysed","value":-9223372036854775808,"exact":0})")
                  ->value,
              std::numeric_limits<std::int64_t>::min());

    // Each text departs from a valid component in one respect. Note that 12.0 is refused as an
    // integer although it has no fraction, and that stage names are case-sensitive.
    const struct {
        std::string_view json;
        std::string_view error;
    } refused[] = {
        {R"({"axis_id":"n","stage":"analysed","value":12.0,"exact":12})",
         R"(invalid type for "value": expected an integer, got a number)"},
        {R"({"axis_id":"n","stage":"analysed","value":9223372036854775808,"exact":12})",
         R"(integer out of range for "value")"},
        {R"({"axis_id":"n","stage":"analysed","value":12,"exact":null})",
         R"(invalid type for "exact": expected a number, got null)"},
        {R"({"axis_id":"n","stage":"Analysed","value":12,"exact":12})",
         R"(unknown variant "Analysed", expected one of "analysed", "recruited")"},
        {R"({"axis_id":"n","stage":"analysed","exact":12})", R"(missing field "value")"},
        {R"({"stage":"analysed","value":12,"exact":12})", R"(missing field "axis_id")"},
        {R"({"axis_id":"n","stage":"analysed","value":12,"exact":12,"whole":1})",
         R"(invalid type for "whole": expected a boolean, got an integer)"},
        {R"({"axis_id":"n","axis_id":"m","stage":"analysed","value":12,"exact":12})",
         R"(duplicate field "axis_id" in SizeComponent)"},
    };
    for (const auto& c : refused) {
        auto read = from_text<SizeComponent>(c.json);
        ASSERT_FALSE(read.has_value()) << c.json;
        EXPECT_EQ(read.error().message, c.error) << c.json;
    }
    // The list itself is required: an empty size has to be written as an empty array.
    EXPECT_EQ(from_text<DesignSize>(R"({"note":"x"})").error().message,
              R"(missing field "components")");
    // One bad component refuses the whole size.
    EXPECT_FALSE(
        from_text<DesignSize>(
            R"({"components":[{"axis_id":"n","stage":"analysed","value":1,"exact":1},{"axis_id":"n"}]})")
            .has_value());
}

}  // namespace
}  // namespace sorvelt
