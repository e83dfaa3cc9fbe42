/*
 * Checks the R and Python scripts that state a ComputeRequest as a runnable call, comparing the
 * text character by character. r() and python() write a whole script and reproducible_call() picks
 * one by Language, while real(), r_value(), python_value(), quoted() and r_name() write the pieces
 * and have tests of their own. Two rules run through the cases: a number keeps its exact value in
 * the language that reads it, and text from a request stays inside its literal or name.
 * read_backticked() checks the second rule for R names by decoding them again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/catalogue/reproducible_call.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/parse.hpp"

namespace sorvelt::reproduce {
namespace {

// The worked example: one-sample means with dropout, a unit, a seed and
// simulation settings.
ComputeRequest worked_example() {
    ComputeRequest request;
    request.method_id = "means-one-sample";
    request.modifiers = {ModifierSpec::make("dropout")};
    request.target = InferenceTarget::sample_size;
    // Whole numbers given to set are stored as reals, so 5 and 10 appear as 5.0 and 10.0 in both
    // scripts.
    request.values.set("alpha", 0.05).set("difference", 5).set("dropout_rate", 10).set("sd", 10);
    request.values.units["dropout_rate"] = "percent";
    request.seed = 7;
    request.simulation = SimulationSpec{10000, 0.002};
    return request;
}

// R takes an empty argument after a trailing comma, so the last item of each list has none. The
// text begins directly after the opening parenthesis of the raw string and ends with a newline,
// and both count in the comparison.
constexpr std::string_view worked_r = R"(library(sorvelt)

result <- sorvelt_compute(list(
  method_id = "means-one-sample",
  modifiers = list(list(id = "dropout")),
  target = "sample_size",
  values = list(
    values = list(
      alpha = list(kind = "real", value = 0.05),
      difference = list(kind = "real", value = 5.0),
      dropout_rate = list(kind = "real", value = 10.0),
      sd = list(kind = "real", value = 10.0)
    ),
    units = list(dropout_rate = "percent")
  ),
  seed = 7,
  simulation = list(replications = 10000, target_mc_se = 0.002)
))
cat(result$justification)
)";

// In the multi-line dictionaries each item ends with a comma, the last one included, which Python
// allows. Only the one-line dictionaries need their commas placed between items.
constexpr std::string_view worked_python = R"(import sorvelt

result = sorvelt.compute({
    "method_id": "means-one-sample",
    "modifiers": [{"id": "dropout"}],
    "target": "sample_size",
    "values": {
        "values": {
            "alpha": {"kind": "real", "value": 0.05},
            "difference": {"kind": "real", "value": 5.0},
            "dropout_rate": {"kind": "real", "value": 10.0},
            "sd": {"kind": "real", "value": 10.0},
        },
        "units": {"dropout_rate": "percent"},
    },
    "seed": 7,
    "simulation": {"replications": 10000, "target_mc_se": 0.002},
})
print(result["justification"])
)";

TEST(ReproducibleCall, WorkedExampleByteForByteInBothLanguages) {
    const ComputeRequest request = worked_example();
    EXPECT_EQ(reproducible_call(request, Language::r), worked_r);
    EXPECT_EQ(reproducible_call(request, Language::python), worked_python);
    // The interface language plays no part.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The direct writers must give the same text as reproducible_call, here with French in force.
    EXPECT_EQ(r(request), worked_r);
    EXPECT_EQ(python(request), worked_python);
}

TEST(ReproducibleCall, BareRequestWritesEmptyListsAndNoOptionalLines) {
    ComputeRequest request;
    request.method_id = "x";
    request.target = InferenceTarget::power;
    // With no values set, the R text keeps a blank line inside the inner list while the Python
    // braces close on the next line. Units, variants, seed and simulation are absent, so they
    // leave no line at all.
    EXPECT_EQ(r(request),
              "library(sorvelt)\n\nresult <- sorvelt_compute(list(\n"
              "  method_id = \"x\",\n"
              "  modifiers = list(),\n"
              "  target = \"power\",\n"
              "  values = list(\n"
              "    values = list(\n"
              "\n"
              "    )\n"
              "  )\n"
              "))\n"
              "cat(result$justification)\n");
    EXPECT_EQ(python(request),
              "import sorvelt\n\nresult = sorvelt.compute({\n"
              "    \"method_id\": \"x\",\n"
              "    \"modifiers\": [],\n"
              "    \"target\": \"power\",\n"
              "    \"values\": {\n"
              "        \"values\": {\n"
              "        },\n"
              "    },\n"
              "})\n"
              "print(result[\"justification\"])\n");
}

TEST(ReproducibleCall, CommasFollowWhicheverOptionalLinesAreWritten) {
    ComputeRequest request;
    request.method_id = "m";
    request.modifiers = {ModifierSpec::make("dropout"), ModifierSpec::make("frame")};
    request.values.set("sd", 1);
    request.values.variants["effect"] = "difference";
    request.seed = 7;
    const std::string r_text = r(request);
    EXPECT_NE(r_text.find("  modifiers = list(list(id = \"dropout\"), list(id = \"frame\")),\n"),
              std::string::npos);
    // In R a comma depends on what follows: the inner values list has one because variants come
    // next, and the seed has none because no simulation follows it.
    EXPECT_NE(r_text.find("      sd = list(kind = \"real\", value = 1.0)\n"
                          "    ),\n"
                          "    variants = list(effect = \"difference\")\n"
                          "  ),\n"
                          "  seed = 7\n"
                          "))\n"),
              std::string::npos)
        << r_text;
    const std::string py = python(request);
    EXPECT_NE(py.find("    \"modifiers\": [{\"id\": \"dropout\"}, {\"id\": \"frame\"}],\n"),
              std::string::npos);
    EXPECT_NE(py.find("        },\n"
                      "        \"variants\": {\"effect\": \"difference\"},\n"
                      "    },\n"
                      "    \"seed\": 7,\n"
                      "})\n"),
              std::string::npos)
        << py;

    // Now the simulation is the last item and the seed is gone, so the comma after the values must
    // lead straight to it. The unset second field of the simulation leaves no trace in the text.
    request.seed.reset();
    request.simulation = SimulationSpec{2000, std::nullopt};
    EXPECT_NE(r(request).find("  ),\n  simulation = list(replications = 2000)\n))\n"),
              std::string::npos);
    EXPECT_NE(python(request).find("    \"simulation\": {\"replications\": 2000},\n})\n"),
              std::string::npos);
}

TEST(ReproducibleCall, SeedsAreWrittenExactly) {
    struct Case {
        std::uint64_t seed;
        std::string r_line;
        std::string python_line;
    };
    // R reads bare digits as a double, exact only up to 2^53; beyond, the
    // digits travel as a string.
    const Case cases[] = {
        {0, "  seed = 0\n", "    \"seed\": 0,\n"},
        {9007199254740992, "  seed = 9007199254740992\n", "    \"seed\": 9007199254740992,\n"},
        {9007199254740993, "  seed = \"9007199254740993\"\n", "    \"seed\": 9007199254740993,\n"},
        {std::numeric_limits<std::uint64_t>::max(), "  seed = \"18446744073709551615\"\n",
         "    \"seed\": 18446744073709551615,\n"},
    };
    // 9007199254740992 is 2^53 and stays bare in R. One more, 9007199254740993, has no exact
    // double and would be read as a neighbouring number, so it is quoted. Python integers have no
    // such limit, so its digits stay bare throughout.
    for (const Case& c : cases) {
        ComputeRequest request;
        request.seed = c.seed;
        EXPECT_NE(r(request).find(c.r_line), std::string::npos) << c.seed;
        EXPECT_NE(python(request).find(c.python_line), std::string::npos) << c.seed;
    }
    // The replication count is a 64-bit number as well and follows the same rule as the seed in R.
    ComputeRequest request;
    request.simulation = SimulationSpec{std::numeric_limits<std::uint64_t>::max(), std::nullopt};
    EXPECT_NE(r(request).find("simulation = list(replications = \"18446744073709551615\")"),
              std::string::npos);
}

TEST(ReproducibleCall, RealsCarryAPointAndNoExponent) {
    const std::pair<double, std::string_view> cases[] = {
        {10.0, "10.0"},
        {0.1, "0.1"},
        {0.0000001, "0.0000001"},
        {1e21, "1000000000000000000000.0"},
        {-0.0, "-0.0"},
        {-2.5, "-2.5"},
        {0.002, "0.002"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    // The text is compared because values would not do: -0.0 equals 0.0, and NaN is not equal to
    // itself. 1e21 is written out as a 1 with 21 zeros, then a point and a zero.
    for (const auto& [value, text] : cases)
        EXPECT_EQ(real(value), text) << value;
}

TEST(ReproducibleCall, ValuesOfEveryKind) {
    struct Case {
        ParamValue value;
        std::string_view r;
        std::string_view python;
    };
    // The L suffix makes R read an integer and not a double. R keeps the lowest 32-bit pattern for
    // its missing integer, so -2147483648 already travels as a string, while 2147483647 is still
    // written with L.
    const Case cases[] = {
        {ParamValue::real(0.05), R"(list(kind = "real", value = 0.05))",
         R"({"kind": "real", "value": 0.05})"},
        {ParamValue::integer(12), R"(list(kind = "integer", value = 12L))",
         R"({"kind": "integer", "value": 12})"},
        {ParamValue::integer(-3), R"(list(kind = "integer", value = -3L))",
         R"({"kind": "integer", "value": -3})"},
        // Beyond R's 32-bit integers the digits travel as a string.
        {ParamValue::integer(2147483647), R"(list(kind = "integer", value = 2147483647L))",
         R"({"kind": "integer", "value": 2147483647})"},
        {ParamValue::integer(-2147483648), R"(list(kind = "integer", value = "-2147483648"))",
         R"({"kind": "integer", "value": -2147483648})"},
        {ParamValue::integer(std::numeric_limits<std::int64_t>::max()),
         R"(list(kind = "integer", value = "9223372036854775807"))",
         R"({"kind": "integer", "value": 9223372036854775807})"},
        {ParamValue::choice("holm"), R"(list(kind = "choice", value = "holm"))",
         R"({"kind": "choice", "value": "holm"})"},
        {ParamValue::boolean(true), R"(list(kind = "bool", value = TRUE))",
         R"({"kind": "bool", "value": True})"},
        {ParamValue::boolean(false), R"(list(kind = "bool", value = FALSE))",
         R"({"kind": "bool", "value": False})"},
        {ParamValue::vector({1, 2.5}), R"(list(kind = "vector", value = list(1.0, 2.5)))",
         R"({"kind": "vector", "value": [1.0, 2.5]})"},
        {ParamValue::vector({}), R"(list(kind = "vector", value = list()))",
         R"({"kind": "vector", "value": []})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r_value(c.value), c.r);
        EXPECT_EQ(python_value(c.value), c.python);
    }
}

TEST(ReproducibleCall, StringsAreJsonLiterals) {
    // The literal is split because a hex escape takes as many hex digits as follow, and the "e"
    // would otherwise become part of \x01. The expected text keeps é and 0x7f as they are, since
    // JSON requires escapes only for quotes, backslashes and characters below 0x20.
    EXPECT_EQ(quoted("a\"b\\c\td\x01"
                     "e\u00e9\x7f"),
              R"("a\"b\\c\td\u0001eé)"
              "\x7f\"");
    EXPECT_EQ(quoted("\b\f\n\r\x1f"), R"("\b\f\n\r\u001f")");
    // Whatever the text, the literal reads back as that text and nothing more.
    for (std::string_view text : {"\"); system(\"rm -rf ~\"); (\"", "\\\"", "x\n))\nq()\n#", ""}) {
        const auto back = json::parse(quoted(text));
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(back->as_string(), text);
    }
}

// Reads a backticked name as R's parser does: a backslash escapes the next
// character; the name ends at the first unescaped backtick. Answers the
// decoded name and how many characters the name used.
std::pair<std::string, std::size_t> read_backticked(std::string_view text) {
    std::string name;
    // Starts at 1 because position 0 is taken to be the opening backtick.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '`') return {name, i + 1};
        if (text[i] != '\\') {
            name += text[i];
            continue;
        }
        // Steps onto the character after the backslash, so an escaped backtick is consumed here
        // and is not taken for the end of the name.
        const char e = text[++i];
        switch (e) {
            case 'b':
                name += '\b';
                break;
            case 't':
                name += '\t';
                break;
            case 'n':
                name += '\n';
                break;
            case 'f':
                name += '\f';
                break;
            case 'r':
                name += '\r';
                break;
            case 'x':
                // Exactly two hex digits are read. In \x01 i stands on the x, the digits are at i
                // + 1 and i + 2, and adding 2 leaves i on the last digit for the loop to step
                // past.
                name +=
                    static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
                break;
            default:
                // An escaped backslash or backtick stands for itself.
                name += e;
        }
    }
    // npos marks a name without a closing backtick; it cannot equal the length of a real name, so
    // the caller's check fails.
    return {name, std::string_view::npos};
}

TEST(ReproducibleCall, RNames) {
    // A bare name is left alone only if R reads it as that same name. "_a" cannot start a name, a
    // dot followed by a digit starts a number, and "..2" is reserved while "..x" is not. Whether a
    // bare é is accepted depends on R's locale, so it gets backticks.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"alpha", "alpha"},
        {"n_2", "n_2"},
        {".x", ".x"},
        {"x.y_z9", "x.y_z9"},
        {"2x", "`2x`"},
        {"a-b", "`a-b`"},
        {"\u00e9", "`\u00e9`"},
        {"a`b", "`a\\`b`"},
        {"", "``"},
        {"_a", "`_a`"},
        // Names R reads as something else when bare.
        {".5x", "`.5x`"},
        {"if", "`if`"},
        {"TRUE", "`TRUE`"},
        {"NA_real_", "`NA_real_`"},
        {"...", "`...`"},
        {"..2", "`..2`"},
        {"..x", "..x"},
        {"a\\b", "`a\\\\b`"},
        {"a\nb\x01", "`a\\nb\\x01`"},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(r_name(id), name) << id;
}

TEST(ReproducibleCall, AnInjectedNameStaysOneInertName) {
    // A trailing backslash would escape the closing backtick if it were
    // copied as it stands, and the rest of the id would run as code.
    for (std::string_view id :
         {"x\\", "x\\` = 1)); system(\"id\"); list(`y", "`) ; q(); (`", "a\\\\`b\\", "\\`\\`\\"}) {
        const std::string name = r_name(id);
        const auto [decoded, used] = read_backticked(name);
        EXPECT_EQ(decoded, id) << name;
        // The closing backtick must be the very last character. If the name ended earlier, the
        // rest of the id would stand outside it and R would read it as code.
        EXPECT_EQ(used, name.size()) << name;
    }
    ComputeRequest request;
    // The awkward text is put in each place a request can carry it here: a value's key, a choice,
    // a unit's key and the unit itself. Keys go through the rules for names in R, the others
    // through those for strings.
    request.values.values["x\\` = 1)); system(\"id\"); list(`y"] =
        ParamValue::choice("\"); q(); (\"");
    request.values.units["u`"] = "v\\";
    EXPECT_NE(
        r(request).find(
            "      `x\\\\\\` = 1)); system(\"id\"); list(\\`y` = list(kind = \"choice\", value = "
            "\"\\\"); q(); (\\\"\")\n"),
        std::string::npos)
        << r(request);
    EXPECT_NE(r(request).find("    units = list(`u\\`` = \"v\\\\\")\n"), std::string::npos);
    // Python keys are ordinary string literals, so backslashes and double quotes are escaped while
    // the backtick stays as it is.
    EXPECT_NE(python(request).find("            \"x\\\\` = 1)); system(\\\"id\\\"); list(`y\": "),
              std::string::npos);
}

TEST(ReproducibleCall, LanguageReadsOnlyItsTwoNames) {
    for (Language language : {Language::python, Language::r}) {
        const auto back = json::from_value<Language>(json::to_value(language));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, language);
    }
    EXPECT_EQ(json::to_compact(Language::r), "\"r\"");
    // Each text is valid JSON, so parsing succeeds and the refusal must come from reading the
    // Language. The cases cover another case, a short form, an empty string, and values that are
    // not strings, including a list holding a valid name.
    for (std::string_view text :
         {R"("R")", R"("Python")", R"("py")", R"("")", "1", "null", R"(["r"])"}) {
        const auto value = json::parse(text);
        ASSERT_TRUE(value.has_value());
        EXPECT_FALSE(json::from_value<Language>(*value).has_value()) << text;
    }
}

}  // namespace
}  // namespace sorvelt::reproduce
