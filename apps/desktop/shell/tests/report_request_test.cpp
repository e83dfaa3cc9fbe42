// The reader of a report request: the defaults of a request holding only
// what it must, and the refusals of a wrong name, a wrong row, an incomplete
// seal status and a repeated key.

#include <gtest/gtest.h>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/shell/records/report_request.hpp"

namespace sorvelt::shell {
namespace {

// The method is really computed, so the text is one that the catalogue itself writes. It is
// computed afresh at each call, and the test that compares two such texts relies on equal inputs
// giving equal text.
std::string result_json() {
    ComputeRequest request;
    request.method_id = "means-two-sample-pooled";
    request.values.set("difference", 0.5);
    return json::to_compact(*catalogue().compute(request));
}

// A request with the required keys and the members given.
std::string request_json(std::string_view members = "") {
    // The members are pasted in just before the closing brace, so a non-empty text must begin with
    // a comma. The second literal needs the delimiter j because the method title ends in a
    // parenthesis followed by a quote, which would close a plain raw string too early.
    return R"({"title":"Trial A","result":)" + result_json() +
           R"j(,"method_title":"Two-sample t test (Means & continuous)","references":["Cohen J (1988)."],"headline":[["Participants per arm","64"]])j" +
           std::string(members) + "}";
}

TEST(ReportRequest, OnlyTheRequiredKeysReadAsAPdfInVancouverStyleWithEverySection) {
    // The two rounds must read alike: first the optional keys are left out, then they are given as
    // null beside a key that the reader does not know and passes over.
    for (
        const std::string members :
        {"",
         R"(,"curve":null,"grid":null,"estimand":null,"narrative":null,"language":null,"scenario_name":null,"is_primary":null,"plan":null,"navigator":null,"seal":null,"seal_saved":null,"notice":null,"unknown":[1])"}) {
        const auto read = json::from_text<ReportRequest>(request_json(members));
        // The checks below dereference the result, so a refusal has to end the test here, with its
        // message shown.
        ASSERT_TRUE(read.has_value()) << read.error().message;
        EXPECT_EQ(read->title, "Trial A");
        EXPECT_EQ(json::to_compact(read->result), result_json());
        EXPECT_EQ(
            read->headline,
            (std::vector<std::pair<std::string, std::string>>{{"Participants per arm", "64"}}));
        EXPECT_EQ(read->format, report::ReportFormat::pdf);
        EXPECT_EQ(read->citation_style, bibliography::CitationStyle::vancouver);
        EXPECT_EQ(read->sections, report::ReportSections{});
        EXPECT_TRUE(read->modifiers.empty());
        // This asks only whether the members hold a value. A false read from null would not show
        // up here as a failure for a plain false, but a stored one would, since an optional
        // holding false counts as present.
        EXPECT_FALSE(read->curve || read->grid || read->estimand || read->narrative ||
                     read->language || read->scenario_name || read->is_primary || read->plan ||
                     read->navigator || read->seal || read->seal_saved || read->notice);
    }
    // The format and citation style chosen here differ from the defaults above, so a reader that
    // ignored these keys would fail.
    const auto chosen = json::from_text<ReportRequest>(request_json(
        R"(,"format":"markdown","citation_style":"apa","sections":{"curve":false},"modifiers":[{"id":"dropout"}],"language":"fr","is_primary":true,"seal":{"digest":"ab","sealed_at":"2025-03-04T09:15:02Z","file":"seals/1.json","unchanged":true,"intact":false,"count":1},"seal_saved":true,"notice":"Shown as stored.")"));
    ASSERT_TRUE(chosen.has_value()) << chosen.error().message;
    EXPECT_EQ(chosen->format, report::ReportFormat::markdown);
    EXPECT_EQ(chosen->citation_style, bibliography::CitationStyle::apa);
    EXPECT_FALSE(chosen->sections.curve);
    // The request names only the curve among the sections, and a section it leaves out keeps its
    // default of true.
    EXPECT_TRUE(chosen->sections.validation);
    EXPECT_EQ(chosen->modifiers, (std::vector<ModifierSpec>{ModifierSpec{"dropout"}}));
    EXPECT_EQ(chosen->language, "fr");
    EXPECT_EQ(chosen->is_primary, true);
    // The two flags differ, true for unchanged and false for intact, so a reader that swapped them
    // would be caught.
    EXPECT_EQ(chosen->seal,
              (SealStatus{"ab", "2025-03-04T09:15:02Z", "seals/1.json", true, false, 1}));
    EXPECT_EQ(chosen->seal_saved, true);
    EXPECT_EQ(chosen->notice, "Shown as stored.");
}

TEST(ReportRequest, RefusesWrongNamesRowsIncompleteSealsNullsForDefaultsAndRepeatedKeys) {
    struct Case {
        std::string text;
        std::string refusal;
    };
    // Null is refused for the keys that have a default, such as format: only leaving the key out
    // gives the default. The request helper already writes a headline, so a second one is refused
    // as a repeat before its three texts matter. The row of three texts therefore needs a request
    // written out by hand, as does the one without a title.
    const std::vector<Case> cases = {
        {request_json(R"(,"format":"html")"),
         "unknown variant \"html\", expected one of \"pdf\", \"docx\", \"markdown\""},
        {request_json(R"(,"citation_style":"chicago")"),
         "unknown variant \"chicago\", expected one of \"vancouver\", \"apa\", \"harvard\""},
        {request_json(R"(,"format":null)"),
         "invalid type for \"format\": expected a string, got null"},
        {request_json(R"(,"sections":null)"),
         "invalid type for \"sections\": expected an object, got null"},
        {request_json(R"(,"modifiers":null)"),
         "invalid type for \"modifiers\": expected an array, got null"},
        {request_json(R"(,"headline":[["a","b","c"]])"),
         "duplicate field \"headline\" in ReportRequest"},
        {R"({"title":"T","result":)" + result_json() +
             R"(,"method_title":"M","references":[],"headline":[["a","b","c"]]})",
         "invalid headline row: expected a label and a value, got 3 texts"},
        {request_json(
             R"(,"seal":{"digest":"ab","sealed_at":"x","file":"seals/1.json","unchanged":true,"intact":true})"),
         "missing field \"count\""},
        {R"({"result":)" + result_json() + R"(,"method_title":"M","references":[],"headline":[]})",
         "missing field \"title\""},
        {request_json(R"(,"seal_saved":"yes")"), "invalid type for \"seal_saved\": expected a boolean, got a string"},
    };
    for (const Case& c : cases) {
        const auto read = json::from_text<ReportRequest>(c.text);
        // A text that is accepted has no error to read, so the test stops at it and shows the
        // refusal that was expected. A wrong message only fails its own case, and the later ones
        // still run.
        ASSERT_FALSE(read.has_value()) << c.refusal;
        EXPECT_EQ(read.error().message, c.refusal);
    }
}

}  // namespace
}  // namespace sorvelt::shell
