#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/base/processor_time.hpp"
#include "core/json/parse.hpp"
#include "core/json/read.hpp"
#include "core/json/write.hpp"

namespace sorvelt::json {
namespace {

TEST(StringForm, EscapesOnlyQuotesBackslashesAndControls) {
    std::string out;
    append_string(out, "a\"b\\c/\b\t\n\f\r\x01\x1f\x7f é \u2028");
    EXPECT_EQ(out, "\"a\\\"b\\\\c/\\b\\t\\n\\f\\r\\u0001\\u001f\x7f é \u2028\"");
}

// Each character that needs an escape is found in every position of the
// eight-byte words the writer scans, after a long run that needs none, and
// beside bytes that differ from it in one bit ('#' and '^', DEL, UTF-8).
TEST(StringForm, EscapesInEveryPositionOfALongText) {
    for (std::size_t lead = 0; lead < 20; ++lead) {
        const std::string run(lead, '#');
        for (const auto& [raw, escaped] : {std::pair<std::string, std::string>{"\"", "\\\""},
                                           {"\\", "\\\\"},
                                           {"\x1f", "\\u001f"},
                                           {std::string(1, '\0'), "\\u0000"}}) {
            std::string out;
            append_string(out, run + raw + "^\x7f\xc3\xa9" + run + raw);
            EXPECT_EQ(out, "\"" + run + escaped + "^\x7f\xc3\xa9" + run + escaped + "\"") << lead;
        }
    }
}

// The form that leaves the program: DEL and every C1 control escaped too,
// the characters on either side of them as they were, in any of the forms,
// and the text reads back as the same value.
TEST(StringForm, LeavesTheProgramWithEveryControlCharacterEscaped) {
    const struct {
        std::string text;
        std::string escaped;  // its string form, without the quotes
    } cases[] = {
        {"\x7e\x7f", "~\\u007f"},
        {"\u0080", "\\u0080"},
        {"\u0085\u009b2J", "\\u0085\\u009b2J"},
        {"\u009f\u00a0\u00c2", "\\u009f\u00a0\u00c2"},
        // Bytes of the C1 range after another lead byte are no control.
        {"\u0100\u0140 \u2028", "\u0100\u0140 \u2028"},
        {"\x1b]0;x\x07", "\\u001b]0;x\\u0007"},
        {"\"\\", "\\\"\\\\"},
    };
    for (const auto& c : cases) {
        Object object;
        put(object, c.text, Value(Array{Value(c.text)}));
        const Value value(std::move(object));
        const std::string key = "\"" + c.escaped + "\"";
        EXPECT_EQ(with_controls_escaped(compact(value)), "{" + key + ":[" + key + "]}") << c.escaped;
        EXPECT_EQ(with_controls_escaped(pretty(value)), "{\n  " + key + ": [\n    " + key + "\n  ]\n}")
            << c.escaped;
        EXPECT_EQ(*parse(with_controls_escaped(compact(value))), value) << c.escaped;
    }
}

TEST(Writers, CompactPrettyAndCanonicalForms) {
    Object inner;
    put(inner, "b", Value(1));
    put(inner, "a", Value(Array{Value(1.5), Value(true), Value(Null{})}));
    Object outer;
    put(outer, "z", Value(std::move(inner)));
    put(outer, "e", Value(Object{}));
    put(outer, "l", Value(Array{}));
    const Value v(std::move(outer));

    EXPECT_EQ(compact(v), R"({"z":{"b":1,"a":[1.5,true,null]},"e":{},"l":[]})");
    EXPECT_EQ(canonical(v), R"({"e":{},"l":[],"z":{"a":[1.5,true,null],"b":1}})");
    EXPECT_EQ(pretty(v),
              "{\n  \"z\": {\n    \"b\": 1,\n    \"a\": [\n      1.5,\n      true,\n      null\n    ]\n  },\n"
              "  \"e\": {},\n  \"l\": []\n}");
}

// The canonical text of sealed documents: shortest digits, positional from
// 1e-5 to below 1e16, and an exponent without a plus sign beyond.
TEST(Canonical, WritesEveryNumberInTheSealedForm) {
    const struct {
        Value value;
        const char* text;
    } cases[] = {
        {Value(1.0), "1.0"},
        {Value(1500.0), "1500.0"},
        {Value(0.1), "0.1"},
        {Value(0.00001), "0.00001"},
        {Value(0.000001), "1e-6"},
        {Value(1.5e-7), "1.5e-7"},
        {Value(1e15), "1000000000000000.0"},
        {Value(1e16), "1e16"},
        {Value(123456.789), "123456.789"},
        {Value(2.5e100), "2.5e100"},
        {Value(-1e20), "-1e20"},
        {Value(-0.0), "-0.0"},
        {Value(5.0), "5.0"},
        {Value(5), "5"},
        {Value(-7), "-7"},
        {Value(18446744073709551615ull), "18446744073709551615"},
    };
    for (const auto& c : cases) EXPECT_EQ(canonical(c.value), c.text) << c.text;
}

TEST(Canonical, SortsKeysByTheirBytesAndEscapesOnlyWhatJsonNeeds) {
    Object keys;
    for (const char* k : {"b", "a", "B", "aa", "\xc3\xa9", "Z1", ""}) put(keys, k, Value(Null{}));
    EXPECT_EQ(canonical(Value(std::move(keys))),
              "{\"\":null,\"B\":null,\"Z1\":null,\"a\":null,\"aa\":null,\"b\":null,\"\xc3\xa9\":null}");

    const struct {
        const char* text;
        const char* form;
    } strings[] = {
        {"tab\there", "\"tab\\there\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
        {"a\\b/c", "\"a\\\\b/c\""},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
        {"\b\f\n\r", "\"\\b\\f\\n\\r\""},
    };
    for (const auto& s : strings) EXPECT_EQ(canonical(Value(s.text)), s.form) << s.form;
}

TEST(Parse, KeepsTheKindOfEveryNumberLiteral) {
    auto v = parse(R"([3, 3.0, 3e0, -7, 18446744073709551615, 18446744073709551616, -9223372036854775808])");
    ASSERT_TRUE(v.has_value()) << v.error().message;
    const Array& a = v->as_array();
    EXPECT_TRUE(std::holds_alternative<std::uint64_t>(a[0].storage()));
    EXPECT_EQ(a[1].as_real().literal, Literal::fraction);
    EXPECT_EQ(a[2].as_real().literal, Literal::exponent);
    EXPECT_EQ(std::get<std::int64_t>(a[3].storage()), -7);
    EXPECT_EQ(std::get<std::uint64_t>(a[4].storage()), 18446744073709551615ull);
    EXPECT_EQ(a[5].as_real().literal, Literal::big_integer);
    EXPECT_EQ(std::get<std::int64_t>(a[6].storage()), INT64_MIN);
}

TEST(Parse, KeepsRepeatedKeysForReadersToRefuse) {
    auto v = parse(R"({"a":1,"a":2})");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->as_object().size(), 2u);
    EXPECT_FALSE(Fields::open(*v, "Record").has_value());
}

TEST(Parse, RefusesBadTextWithoutCrashing) {
    const std::string bad[] = {
        "", "{", "[1,]", "{\"a\" 1}", "nul", "[1] 2", "\"\xff\"", "\"\xc3\x28\"", "01", "{\"a\":1,}",
    };
    for (const auto& text : bad) EXPECT_FALSE(parse(text).has_value()) << text;
}

TEST(Parse, SaysWhyAndWhereTheTextStopsBeingJson) {
    using Kind = SyntaxError::Kind;
    struct Case {
        std::string text;
        Kind kind;
        std::size_t line, column;
        std::string token;
    };
    const Case cases[] = {
        {"", Kind::empty, 1, 1, ""},
        {" \n\t", Kind::empty, 2, 2, ""},
        {"{\"a\": }", Kind::unexpected, 1, 7, "}"},
        {"[1,]", Kind::unexpected, 1, 4, "]"},
        {"{\"a\" 1}", Kind::unexpected, 1, 6, "1"},
        {"{\n  \"a\": tru\n}", Kind::invalid_literal, 2, 8, "tru"},
        {"{\"é\": ééé}", Kind::invalid_literal, 1, 7, "ééé"},
        {"[1e400]", Kind::number_too_large, 1, 2, "1e400"},
        {"-1e999", Kind::number_too_large, 1, 1, "-1e999"},
        {"{\"a\":1} x", Kind::trailing, 1, 9, ""},
        {"[1] [2]", Kind::trailing, 1, 5, ""},
        {"{\"a\":\"x", Kind::truncated, 1, 8, ""},
        {"[1,\n2,", Kind::truncated, 2, 3, ""},
        {"\"a\x01b\"", Kind::control_character, 1, 3, ""},
        {"\"\xff\"", Kind::invalid_utf8, 1, 2, ""},
        // Bytes that are not UTF-8 outside a string are never echoed: the
        // error names where they start.
        {"{\"a\": tru\xe9}", Kind::invalid_utf8, 1, 10, ""},
        {"[1, \xff\xfe]", Kind::invalid_utf8, 1, 5, ""},
        {"{\"a\":1} \xc3", Kind::invalid_utf8, 1, 9, ""},
        {"\"\\q\"", Kind::invalid_escape, 1, 3, ""},
        {"\"\\ud800x\"", Kind::invalid_escape, 1, 8, ""},
        {std::string(300, '['), Kind::too_deep, 1, 1, ""},
    };
    for (const Case& c : cases) {
        const auto v = parse(c.text);
        ASSERT_FALSE(v.has_value()) << c.text;
        ASSERT_TRUE(v.error().syntax.has_value()) << c.text;
        const SyntaxError& s = *v.error().syntax;
        EXPECT_EQ(static_cast<int>(s.kind), static_cast<int>(c.kind)) << c.text << ": " << v.error().message;
        EXPECT_EQ(s.line, c.line) << c.text << ": " << v.error().message;
        EXPECT_EQ(s.column, c.column) << c.text << ": " << v.error().message;
        EXPECT_EQ(s.token, c.token) << c.text;
        EXPECT_EQ(v.error().message, describe(s));
        EXPECT_EQ(v.error().message.find("json.exception"), std::string::npos);
    }
    // A long token is cut, and control characters in it are named.
    const auto long_word = parse("[" + std::string(100, 'x') + "]");
    ASSERT_FALSE(long_word.has_value());
    EXPECT_EQ(long_word.error().syntax->token, std::string(40, 'x') + "…");
    EXPECT_EQ(long_word.error().message,
              "`" + std::string(40, 'x') + "…` is not a JSON value at line 1, column 2");
}

TEST(Parse, CapsTheNestingDepth) {
    EXPECT_TRUE(parse(std::string(max_depth, '[') + std::string(max_depth, ']')).has_value());
    auto deep = parse(std::string(100000, '[') + std::string(100000, ']'));
    ASSERT_FALSE(deep.has_value());
    EXPECT_NE(deep.error().message.find("nesting"), std::string::npos);
}

// Every value and every key takes one from a budget: a text reads within a
// budget of exactly its count and is refused within one less, at the value
// that found it spent, with no place named; value_count gives the same count
// from the parsed value.
TEST(Parse, TakesEveryValueAndKeyFromItsBudget) {
    const struct {
        std::string text;
        std::uint64_t values;
    } cases[] = {
        {"1", 1},
        {"[]", 1},
        {"[1, 2.5, \"x\", null, true]", 6},
        {R"({"a": 1})", 3},
        {R"({"a": {}, "b": [[], {"c": false}]})", 9},
        {R"({"a": 1, "a": 2})", 5},
    };
    for (const auto& c : cases) {
        ValueBudget exact(c.values);
        const auto read = parse(c.text, exact);
        ASSERT_TRUE(read.has_value()) << c.text << ": " << read.error().message;
        EXPECT_EQ(value_count(*read), c.values) << c.text;
        EXPECT_FALSE(exact.take()) << c.text << ": the budget is spent";

        ValueBudget short_by_one(c.values - 1);
        const auto refused = parse(c.text, short_by_one);
        ASSERT_FALSE(refused.has_value()) << c.text;
        ASSERT_TRUE(refused.error().syntax.has_value()) << c.text;
        EXPECT_EQ(refused.error().syntax->kind, SyntaxError::Kind::too_many_values) << c.text;
        EXPECT_EQ(refused.error().syntax->budget, c.values - 1) << c.text;
        EXPECT_EQ(refused.error().message, "more than " + std::to_string(c.values - 1) +
                                               (c.values - 1 == 1 ? " JSON value" : " JSON values"))
            << c.text;
    }
}

// One budget shared by several texts: what the first takes the second no
// longer has, and a text without a budget takes none.
TEST(Parse, ABudgetSharedByTextsHoldsThemAllTogether) {
    ValueBudget shared(5);
    ASSERT_TRUE(parse("[1, 2]", shared).has_value());
    ASSERT_TRUE(parse("[1, 2, 3, 4, 5, 6, 7]").has_value());
    ASSERT_TRUE(parse("[1]", shared).has_value());
    const auto refused = parse("[]", shared);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().message, "more than 5 JSON values");
}

// A text of 16 million numbers is refused at the thousandth value, without
// the time or the memory of reading the rest: parsed whole it takes seconds
// and gigabytes.
TEST(Parse, ABudgetSpentStopsTheParseAtOnce) {
    std::string text = "[1";
    text.reserve(32u << 20);
    while (text.size() < (32u << 20) - 2) text += ",1";
    text += "]";
    ValueBudget budget(1000);
    const double start = processor_seconds();
    const auto refused = parse(text, budget);
    const double took = processor_seconds() - start;
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().message, "more than 1000 JSON values");
    EXPECT_LT(took, 0.2);
}

TEST(Parse, WrittenTextReadsBackEqual) {
    const std::string text =
        R"({"s":"\u00e9\n\"x\"","n":[0.1,-0.0,1e+16,5e-324,42,-3],"o":{"k":false,"e":{}}})";
    auto v = parse(text);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*parse(compact(*v)), *v);
    EXPECT_EQ(*parse(pretty(*v)), *v);
    EXPECT_EQ(compact(*v), R"({"s":"é\n\"x\"","n":[0.1,-0.0,1e+16,5e-324,42,-3],"o":{"k":false,"e":{}}})");
}

TEST(Fields, NamesTheMissingKeyAndTreatsNullAsAbsent) {
    auto v = parse(R"({"a":null,"b":2})");
    auto f = Fields::open(*v, "Record");
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->optional("a"), nullptr);
    EXPECT_NE(f->find("a"), nullptr);
    auto missing = f->required("c");
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().message, "missing field \"c\"");
}

// The first key given again, in the order of the text, refuses a record,
// however many members it holds; members no reader knows, millions of them
// in a text from outside, are looked through in time linear in their count
// (compared pairwise, 200,000 took minutes).
TEST(Fields, RefusesTheFirstRepeatedKeyAmongAnyNumberOfMembers) {
    const auto object_of = [](std::size_t count, std::vector<std::pair<std::size_t, std::string>> keys) {
        std::string text = "{";
        for (std::size_t i = 0; i < count; ++i) {
            std::string key = "k" + std::to_string(i);
            for (const auto& [at, given] : keys)
                if (at == i) key = given;
            text += (i == 0 ? "\"" : ",\"") + key + "\":0";
        }
        return *parse(text + "}");
    };
    const struct {
        const char* what;
        Value object;
        const char* refusal;  // empty: opens
    } cases[] = {
        {"three members, the last repeating the first", object_of(3, {{2, "k0"}}), "duplicate field \"k0\" in R"},
        {"200,000 distinct members", object_of(200000, {}), ""},
        {"200,000 members, the last repeating the first", object_of(200000, {{199999, "k0"}}),
         "duplicate field \"k0\" in R"},
        {"200,000 members, two keys repeated: the one repeated first in the text is named",
         object_of(200000, {{150000, "k9"}, {100000, "k99999"}}), "duplicate field \"k99999\" in R"},
    };
    for (const auto& c : cases) {
        const double start = processor_seconds();
        const auto fields = Fields::open(c.object, "R");
        EXPECT_LT(processor_seconds() - start, 1.0) << c.what;
        if (*c.refusal == '\0') {
            EXPECT_TRUE(fields.has_value()) << c.what;
        } else {
            ASSERT_FALSE(fields.has_value()) << c.what;
            EXPECT_EQ(fields.error().message, c.refusal) << c.what;
        }
    }
}

TEST(PrimitiveReaders, RefuseEveryOtherForm) {
    auto v = parse(R"([3, 3.0, -1, 9223372036854775808, "3", null])");
    const Array& a = v->as_array();
    EXPECT_EQ(*read_i64(a[0], "x"), 3);
    EXPECT_FALSE(read_i64(a[1], "x").has_value());
    EXPECT_FALSE(read_i64(a[3], "x").has_value());
    EXPECT_FALSE(read_u64(a[2], "x").has_value());
    EXPECT_EQ(*read_u64(a[3], "x"), 9223372036854775808ull);
    EXPECT_EQ(*read_u32(a[0], "x"), 3u);
    EXPECT_EQ(*read_u32(*parse("4294967295"), "x"), 4294967295u);
    EXPECT_EQ(read_u32(*parse("4294967296"), "x").error().message, "integer out of range for \"x\"");
    EXPECT_FALSE(read_u32(a[2], "x").has_value());
    EXPECT_EQ(*read_real(a[0], "x"), 3.0);
    EXPECT_FALSE(read_real(a[4], "x").has_value());
    EXPECT_FALSE(read_real(a[5], "x").has_value());
}

}  // namespace
}  // namespace sorvelt::json
