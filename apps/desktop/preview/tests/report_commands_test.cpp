// The report commands over HTTP in the test mode: the save dialog's default
// name and filter by format and language, a request refused before any
// work, the Markdown report's figure beside it, the PDF read back with
// poppler, the validation section on request, the seal as the shell checks
// it, and the preview's pages.

#include <gtest/gtest.h>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/preview/tests/report_request_sample.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "project/tests/raw_bundle.hpp"
#include "report/tests/tools.hpp"

namespace sorvelt::preview::testing {
namespace {

namespace fs = std::filesystem;
using project::testing::read_file;
using sorvelt::testing::names_in;

std::string request_args(std::string_view members = "", std::string_view without = "") {
    return R"({"request":)" + report_request_json(members, without) + "}";
}

TEST(PreviewReports, TheSaveDialogIsNamedByTheFormatInTheRequestsLanguage) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const auto dialog = [](std::string name, std::string filter, std::string extension) {
        return R"({"kind":"save","default_name":")" + name + R"(","filters":[{"name":")" + filter +
               R"(","extensions":[")" + extension + R"("]}]})";
    };
    const struct {
        std::string members;
        std::string dialog;
    } cases[] = {
        {"", dialog("sample-size-justification.pdf", "PDF", "pdf")},
        {R"(,"format":"docx")", dialog("sample-size-justification.docx", "Word document", "docx")},
        {R"(,"format":"markdown","language":"en-GB")",
         dialog("sample-size-justification.md", "Markdown", "md")},
        {R"(,"format":"markdown","language":"fr")",
         dialog("justification-taille-echantillon.md", "Markdown", "md")},
        {R"(,"format":"docx","language":"FR-ca")",
         dialog("justification-taille-echantillon.docx", "Document Word", "docx")},
    };
    std::string shown = "[";
    for (const auto& c : cases) {
        server.script("[null]");
        const Exchange answer = post(server, "export_report", request_args(c.members));
        EXPECT_EQ(answer.status, 422) << c.members;
        EXPECT_EQ(answer.body, "export cancelled") << c.members;
        shown += (shown.size() > 1 ? "," : "") + c.dialog;
    }
    // Without a language of its own the request follows the interface's.
    ASSERT_EQ(post(server, "set_language", R"({"language":"fr"})").status, 200);
    server.script("[null]");
    EXPECT_EQ(post(server, "export_report", request_args(R"(,"language":"de")")).body,
              "export cancelled");
    shown += "," + dialog("justification-taille-echantillon.pdf", "PDF", "pdf") + "]";
    EXPECT_EQ(server.shown(), shown);
    EXPECT_EQ(names_in(server.folder()), std::vector<std::string>{})
        << "a cancelled export writes nothing";
}

TEST(PreviewReports, ARequestWithoutARequiredKeyIsRefusedBeforeAnyWork) {
    PreviewFixture server(PreviewFixture::Mode::test);
    server.script(R"(["never.md","never.md"])");
    for (const std::string command : {"export_report", "preview_report"}) {
        for (const std::string key :
             {"title", "result", "method_title", "references", "headline"}) {
            const Exchange answer = post(server, command, request_args("", key));
            EXPECT_EQ(answer.status, 422) << command << " " << key;
            EXPECT_EQ(answer.body, "invalid args `request` for command `" + command +
                                       "`: missing field \"" + key + "\"");
        }
    }
    EXPECT_EQ(server.shown(), "[]");
    EXPECT_EQ(names_in(server.folder()), std::vector<std::string>{});
}

TEST(PreviewReports, AMarkdownReportIsWrittenWithItsFigureBesideIt) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    const auto validated = shell::catalogue().method_validation("means-two-sample-pooled");
    ASSERT_TRUE(validated.has_value());
    const std::string examples = std::to_string(validated->size());

    server.script(R"(["notes.md"])");
    const Exchange written = post(server, "export_report", request_args(R"(,"format":"markdown")"));
    ASSERT_EQ(written.status, 200) << written.body;
    EXPECT_EQ(written.body, json::compact(json::Value((root / "notes.md").string())));
    EXPECT_EQ(names_in(root), (std::vector<std::string>{"notes-figure.svg", "notes.md"}));
    const std::string markdown = read_file(root / "notes.md");
    EXPECT_NE(markdown.find("](notes-figure.svg)"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("# Trial A"), std::string::npos) << markdown;
    EXPECT_NE(markdown.find("Validation of the method"), std::string::npos);
    EXPECT_NE(markdown.find("all " + examples + " reproduced on this computer"), std::string::npos)
        << markdown;
    EXPECT_TRUE(read_file(root / "notes-figure.svg").starts_with("<svg"))
        << read_file(root / "notes-figure.svg");

    // Without its curve, or with the curve and validation switched off, a
    // report has no figure file and no validation section.
    server.script(R"(["bare.md","off.md"])");
    const std::string without_curve = report_request_json(R"(,"format":"markdown")", "curve");
    EXPECT_EQ(post(server, "export_report", R"({"request":)" + without_curve + "}").status, 200);
    EXPECT_EQ(
        post(server, "export_report",
             request_args(R"(,"format":"markdown","sections":{"curve":false,"validation":false})"))
            .status,
        200);
    EXPECT_EQ(names_in(root),
              (std::vector<std::string>{"bare.md", "notes-figure.svg", "notes.md", "off.md"}));
    EXPECT_EQ(read_file(root / "off.md").find("Validation of the method"), std::string::npos);

    // A name chosen without an extension takes the format's.
    server.script(R"(["plain"])");
    EXPECT_EQ(post(server, "export_report", request_args(R"(,"format":"markdown")")).status, 200);
    EXPECT_FALSE(fs::exists(root / "plain"));
    EXPECT_TRUE(fs::is_regular_file(root / "plain.md"));
    EXPECT_TRUE(fs::is_regular_file(root / "plain-figure.svg"));
}

TEST(PreviewReports, APdfIsTypesetInTheRequestsLanguageAndReadsBack) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    server.script(R"(["plan.pdf","plan-fr.pdf","plan.docx"])");
    ASSERT_EQ(post(server, "export_report", request_args()).status, 200);
    ASSERT_EQ(post(server, "export_report", request_args(R"(,"language":"fr")")).status, 200);
    ASSERT_EQ(post(server, "export_report", request_args(R"(,"format":"docx")")).status, 200);
    const std::string english = report::testing::pdf_text(root / "plan.pdf");
    EXPECT_NE(english.find("Trial A"), std::string::npos) << english;
    // Without format, sections, style or modifiers: a PDF with every section.
    for (const char* heading :
         {"Assumptions", "Validation of the method", "References", "Reproducibility"})
        EXPECT_NE(english.find(heading), std::string::npos) << heading << "\n" << english;
    const std::string french = report::testing::pdf_text(root / "plan-fr.pdf");
    EXPECT_NE(french.find("Hypothèses"), std::string::npos) << french;
    EXPECT_TRUE(read_file(root / "plan.docx").starts_with("PK"));
    EXPECT_EQ(names_in(root), (std::vector<std::string>{"plan-fr.pdf", "plan.docx", "plan.pdf"}));
}

TEST(PreviewReports, TheSealPrintedIsTheShellsOwnCheckOfTheProject) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    const std::string scenarios = json::compact(json::list_value(
        std::vector<project::Scenario>{shell::testing::pooled_scenario("a", true)}));
    const std::string payload = R"({"name":"Trial A","scenarios":)" + scenarios;
    const Exchange sealed = post(server, "seal_project", R"({"payload":)" + payload + "}}");
    ASSERT_EQ(sealed.status, 200) << sealed.body;
    const auto seal = json::from_text<project::Seal>(sealed.body);
    ASSERT_TRUE(seal.has_value());
    // The client says the plan is unchanged, whatever the project says.
    const std::string claim =
        R"(,"seal":{"digest":")" + seal->digest + R"(","sealed_at":")" + seal->sealed_at +
        R"(","file":"seals/1.json","unchanged":true,"intact":true,"count":1})";
    const std::string sealed_project = payload + R"(,"seals":[)" + sealed.body + "]}";
    const std::string edited_project =
        payload + R"(,"notes":"edited","seals":[)" + sealed.body + "]}";
    const struct {
        std::string file;
        std::string members;
        std::string state;  // empty: no seal section
    } cases[] = {
        {"sealed.md", claim + R"(,"project":)" + sealed_project, "the plan has not changed"},
        {"edited.md", claim + R"(,"project":)" + edited_project, "the plan has changed"},
        {"unchecked.md", claim, ""},
    };
    for (const auto& c : cases) {
        server.script(R"([")" + c.file + R"("])");
        ASSERT_EQ(post(server, "export_report", request_args(R"(,"format":"markdown")" + c.members))
                      .status,
                  200);
        const std::string markdown = read_file(root / c.file);
        if (c.state.empty()) {
            EXPECT_EQ(markdown.find("Seal of the plan"), std::string::npos) << c.file;
        } else {
            EXPECT_NE(markdown.find(seal->digest), std::string::npos) << c.file;
            EXPECT_NE(markdown.find(c.state), std::string::npos) << c.file << "\n" << markdown;
        }
    }
    EXPECT_EQ(read_file(root / "edited.md").find("the plan has not changed"), std::string::npos);
}

TEST(PreviewReports, APreviewAnswersThePdfsPagesAsSvgWhateverTheFormat) {
    PreviewFixture server(PreviewFixture::Mode::test);
    for (const std::string members : {"", R"(,"format":"docx","language":"fr")"}) {
        const Exchange pages = post(server, "preview_report", request_args(members));
        ASSERT_EQ(pages.status, 200) << pages.body.substr(0, 200);
        const auto texts = json::parse(pages.body);
        ASSERT_TRUE(texts && texts->is_array()) << pages.body.substr(0, 200);
        ASSERT_FALSE(texts->as_array().empty());
        for (const json::Value& page : texts->as_array())
            EXPECT_TRUE(page.is_string() && page.as_string().find("<svg") != std::string::npos)
                << members;
    }
    EXPECT_EQ(server.shown(), "[]") << "a preview puts up no dialog";
    EXPECT_EQ(names_in(server.folder()), std::vector<std::string>{}) << "and writes no file";
}

}  // namespace
}  // namespace sorvelt::preview::testing
