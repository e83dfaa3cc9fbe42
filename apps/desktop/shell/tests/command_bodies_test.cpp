// What the command bodies hand to the facade and answer: curves and grids
// without their optional arguments, a method's validation, the script of a
// request whatever the interface language, and the acknowledgements.

#include <gtest/gtest.h>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/shell/method_title.hpp"
#include "apps/desktop/shell/tests/shell_harness.hpp"
#include "core/catalogue/reproducible_call.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell::testing {
namespace {

using catalogue_testing::z_values;

// Written by the codec and spliced unquoted into the argument texts, where it stands as a JSON
// object.
std::string values_json() {
    return json::to_compact(z_values());
}

TEST(CommandBodies, CurvesAndGridsPassTheirAbsentArgumentsAsNotGiven) {
    ShellHarness shell;
    auto channel = std::make_shared<FakeChannel>();
    // The expected answer comes from calling the facade directly with every optional argument
    // absent.
    const auto curve = test_catalogue().design_curve_over(
        "test-z", {}, InferenceTarget::sample_size, z_values(), std::nullopt, std::nullopt,
        std::nullopt, ProgressHooks{});
    ASSERT_TRUE(curve.has_value());
    // The optional members are first left out and then sent as null; both must give the same
    // curve. The text begins with a comma because it is spliced in after the values.
    for (const std::string optional : {"", R"(,"seed":null,"simulation":null,"span":null)"}) {
        EXPECT_EQ(
            shell.answer("design_curve",
                         R"({"methodId":"test-z","modifiers":[],"target":"sample_size","values":)" +
                             values_json() + optional + R"(,"jobId":"c"})",
                         channel),
            answered(json::to_compact(*curve)));
    }

    ComputeRequest request;
    request.method_id = "test-z";
    request.values = z_values();
    // One axis of three values; the second axis is the optional argument of this command.
    const GridAxis axis{"sd", {30, 40, 50}};
    const auto grid =
        test_catalogue().design_grid_with(request, axis, std::nullopt, ProgressHooks{});
    ASSERT_TRUE(grid.has_value());
    // As with the curve, an axis left out and one sent as null must mean the same.
    for (const std::string axis_b : {"", R"(,"axisB":null)"}) {
        EXPECT_EQ(shell.answer("design_grid",
                               R"({"request":)" + json::to_compact(request) + R"(,"axisA":)" +
                                   json::to_compact(axis) + axis_b + R"(,"jobId":"g"})",
                               channel),
                  answered(json::to_compact(*grid)));
    }
    // The job ids "c" and "g" were each used twice, and every run must have taken its entry out of
    // the table.
    EXPECT_TRUE(shell.state().jobs.empty());
}

// The expected reports are taken from the facade, so the test checks how the command passes them
// on and not their contents.
TEST(CommandBodies, MethodValidationAnswersTheReportsOrTheUnknownMethod) {
    ShellHarness shell;
    const auto reports = test_catalogue().method_validation("test-z");
    ASSERT_TRUE(reports.has_value());
    EXPECT_EQ(shell.answer("method_validation", R"({"methodId":"test-z"})"),
              answered(json::compact(json::records_value(*reports))));
    // The failure is a record of kind and id, without prose, so asking in French leaves it
    // unchanged.
    EXPECT_EQ(shell.answer("method_validation", R"({"methodId":"none","language":"fr"})"),
              failed(R"({"kind":"unknown_method","method_id":"none"})"));
}

TEST(CommandBodies, TheReproducibleScriptIsTheSameInEveryInterfaceLanguage) {
    ShellHarness shell;
    ComputeRequest request;
    request.method_id = "test-z";
    request.values = z_values();
    // Left open after the language key; each pass of the loop adds the quoted name and the closing
    // brace. This language is the script's, not the interface's.
    const std::string args = R"({"request":)" + json::to_compact(request) + R"(,"language":)";
    for (const auto language : {reproduce::Language::r, reproduce::Language::python}) {
        const std::string expected =
            answered(json::compact(json::Value(reproduce::reproducible_call(request, language))));
        const std::string name = "\"" + std::string(reproduce::language_name(language)) + "\"}";
        EXPECT_EQ(shell.answer("reproducible_call", args + name), expected);
        shell.answer("set_language", R"({"language":"fr"})");
        EXPECT_EQ(shell.answer("reproducible_call", args + name), expected);
        // Back to English, so that the first check of the next pass runs in English again and its
        // second in French.
        shell.answer("set_language", R"({"language":"en"})");
    }
}

TEST(CommandBodies, TheAcknowledgementsListEveryPackageWithTextsItCanPointTo) {
    ShellHarness shell;
    const std::string answer = shell.answer("acknowledgements", "{}");
    ASSERT_TRUE(answer.starts_with("answer ")) << answer;
    // Drops the seven characters of "answer " that described puts before the JSON; the assertion
    // above makes sure they are there.
    const auto document = json::parse(answer.substr(7));
    ASSERT_TRUE(document && document->is_object());
    // The members are read by position below, so their number is settled first.
    ASSERT_EQ(document->as_object().size(), 2u);
    const json::Value& packages = document->as_object()[0].value;
    const json::Value& texts = document->as_object()[1].value;
    EXPECT_EQ(document->as_object()[0].key, "packages");
    EXPECT_EQ(document->as_object()[1].key, "texts");
    std::vector<std::string> names;
    for (const json::Value& package : packages.as_array()) {
        std::vector<std::string> keys;
        for (const json::Member& member : package.as_object())
            keys.push_back(member.key);
        // The order of the keys is checked as well as their names, since the reads below go by
        // position: index 2 is the name and index 4 the texts.
        EXPECT_EQ(keys, (std::vector<std::string>{"ecosystem", "licence", "name", "repository",
                                                  "texts", "version"}));
        // A package refers to its texts by index into the shared list, so with three texts only 0,
        // 1 and 2 could be used.
        for (const json::Value& index : package.as_object()[4].value.as_array())
            EXPECT_LT(index.as_double(), static_cast<double>(texts.as_array().size()));
        names.push_back(package.as_object()[2].value.as_string());
    }
    // The libraries the program links, among them the preview server's.
    for (const char* name :
         {"JSON for Modern C++", "oneAPI Threading Building Blocks", "OpenSSL", "cpp-httplib"}) {
        // Only presence is checked, so the list may hold further packages in whatever order.
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

TEST(CommandBodies, AMethodIsNamedByItsCatalogueTitleInTheCallersLanguageOrByItsId) {
    // The program's own catalogue, not the test one used above, since the method looked up is one
    // of its entries.
    const Ulvarn& facade = shell::catalogue();
    const auto title_in = [&](i18n::Lang lang) {
        // The guard needs a name: an unnamed one would end at once, and the title would be looked
        // up outside the chosen language.
        const auto guard = i18n::scope(lang);
        return title_of_method(facade, "means-two-sample-pooled");
    };
    EXPECT_EQ(title_in(i18n::Lang::En),
              facade.find_method("means-two-sample-pooled")->metadata().title);
    // Checks only that the title is translated, so rewording either title does not break the test.
    EXPECT_NE(title_in(i18n::Lang::Fr), title_in(i18n::Lang::En));
    // Ids are compared exactly.
    EXPECT_EQ(title_of_method(facade, "Means-two-sample-pooled"), "Means-two-sample-pooled");
    // An id the catalogue does not know comes back unchanged, so the caller has a name to show in
    // either case.
    EXPECT_EQ(title_of_method(facade, "no-such-method"), "no-such-method");
}

}  // namespace
}  // namespace sorvelt::shell::testing
