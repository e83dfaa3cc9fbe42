/*
 * Checks how a parameter's role and its source are written to JSON and read back. ParamRole is a
 * plain string, whereas ParamSource is an object whose "source" member is the tag that decides
 * which id member, if any, must accompany it. Accepted values go through the compact text, and
 * also through the value tree and, for sources, the pretty text. Refused ones are checked for
 * their message or just for failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/values/param_role.hpp"
#include "core/values/param_source.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::from_value;
using json::to_compact;
using json::to_pretty;
using json::to_value;

TEST(ParamRole, NamesRoundTripAndCaseMatters) {
    const struct {
        ParamRole role;
        std::string_view json;
    } cases[] = {
        {ParamRole::entered, R"("entered")"},
        {ParamRole::default_value, R"("default")"},
        {ParamRole::derived, R"("derived")"},
        {ParamRole::solved, R"("solved")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_compact(c.role), c.json);
        EXPECT_EQ(*from_text<ParamRole>(c.json), c.role);
        EXPECT_EQ(*from_value<ParamRole>(to_value(c.role)), c.role);
    }
    // Near misses in case, the empty string, a number, null and an object: a role is read from
    // nothing but its exact string.
    for (std::string_view refused :
         {R"("Entered")", R"("DEFAULT")", R"("")", R"(0)", R"(null)", R"({"role":"entered"})"}) {
        EXPECT_FALSE(from_text<ParamRole>(refused).has_value()) << refused;
    }
    EXPECT_EQ(
        from_text<ParamRole>(R"("Solved")").error().message,
        R"(unknown variant "Solved", expected one of "entered", "default", "derived", "solved")");
}

TEST(ParamSource, WrittenFormsTagFirst) {
    const struct {
        ParamSource source;
        std::string_view json;
    } cases[] = {
        {ParamSource::core(), R"({"source":"core"})"},
        {ParamSource::kernel(), R"({"source":"kernel"})"},
        {ParamSource::size_axis("participants"),
         R"({"source":"size_axis","axis_id":"participants"})"},
        {ParamSource::modifier("dropout"), R"({"source":"modifier","modifier_id":"dropout"})"},
    };
    // The compact, pretty and value-tree routes must agree, so a form supported in one of them
    // alone fails here.
    for (const auto& c : cases) {
        EXPECT_EQ(to_compact(c.source), c.json);
        EXPECT_EQ(*from_text<ParamSource>(to_compact(c.source)), c.source);
        EXPECT_EQ(*from_text<ParamSource>(to_pretty(c.source)), c.source);
        EXPECT_EQ(*from_value<ParamSource>(to_value(c.source)), c.source);
    }
    // The tag comes first in the output, followed by the id it calls for.
    EXPECT_EQ(to_pretty(ParamSource::size_axis("n")),
              "{\n  \"source\": \"size_axis\",\n  \"axis_id\": \"n\"\n}");
}

TEST(ParamSource, ReaderFindsTheTagAnywhereAndIgnoresOtherMembers) {
    // The tag may follow the id it governs, so the reader can't settle what axis_id means until it
    // has found source. An id the tag doesn't call for is dropped: kernel with an axis_id equals
    // plain kernel().
    const struct {
        std::string_view json;
        ParamSource expected;
    } accepted[] = {
        {R"({"axis_id":"clusters","source":"size_axis"})", ParamSource::size_axis("clusters")},
        {R"({"source":"kernel","axis_id":"clusters"})", ParamSource::kernel()},
        {R"({"modifier_id":"x","source":"core","note":1})", ParamSource::core()},
        {R"({"source":"modifier","modifier_id":"assurance","axis_id":"n"})",
         ParamSource::modifier("assurance")},
    };
    for (const auto& c : accepted) {
        auto read = from_text<ParamSource>(c.json);
        ASSERT_TRUE(read.has_value()) << c.json << ": " << read.error().message;
        EXPECT_EQ(*read, c.expected) << c.json;
    }
}

TEST(ParamSource, ReaderRefusals) {
    // size_axis needs axis_id and modifier needs modifier_id; the id of the other kind doesn't
    // stand in. An axis_id without a tag isn't enough to infer size_axis either.
    const struct {
        std::string_view json;
        std::string_view error;
    } refused[] = {
        {R"({"source":"size_axis"})", R"(missing field "axis_id")"},
        {R"({"source":"modifier","axis_id":"n"})", R"(missing field "modifier_id")"},
        {R"({"source":"size_axis","axis_id":"a","axis_id":"b"})",
         R"(duplicate field "axis_id" in ParamSource)"},
        {R"({"source":"size_axis","axis_id":3})",
         R"(invalid type for "axis_id": expected a string, got an integer)"},
        {R"({"axis_id":"n"})", R"(missing field "source")"},
        {R"({"source":"Kernel"})",
         R"(unknown variant "Kernel", expected one of "core", "kernel", "size_axis", "modifier")"},
        {R"("kernel")", R"(invalid type for "ParamSource": expected an object, got a string)"},
    };
    for (const auto& c : refused) {
        auto read = from_text<ParamSource>(c.json);
        ASSERT_FALSE(read.has_value()) << c.json;
        // The message names the field at fault, or the type itself when the whole value is not an
        // object.
        EXPECT_EQ(read.error().message, c.error) << c.json;
    }
}

}  // namespace
}  // namespace sorvelt
