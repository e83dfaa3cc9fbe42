// The Validation Report exported over HTTP in the test mode: its default
// name in both languages, a cancelled export that runs and writes nothing,
// and one digest everywhere: in the answer, printed in the PDF and printed
// by `ulvarn validate`.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "apps/desktop/commands/validate.hpp"
#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/project/clock_texts.hpp"
#include "apps/desktop/shell/build_identification.hpp"
#include "core/json/read.hpp"
#include "report/tests/tools.hpp"

namespace sorvelt::preview::testing {
namespace {

namespace fs = std::filesystem;

std::string validation_dialog(const std::string& name) {
    return R"({"kind":"save","default_name":")" + name +
           R"(","filters":[{"name":"PDF","extensions":["pdf"]}]})";
}

TEST(PreviewValidationReport, ACancelledExportWritesNothingAndTheNameFollowsTheLanguage) {
    PreviewFixture server(PreviewFixture::Mode::test);
    server.script("[null,null]");
    for (const std::string args : {"{}", R"({"language":"fr"})"}) {
        const auto answer = server.command("export_validation_report", args);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 422);
        EXPECT_EQ(answer->body, "export cancelled");
    }
    const std::string date = shell::today();
    EXPECT_EQ(server.shown(),
              "[" + validation_dialog("Ulvarn 2.0.1 validation report " + date + ".pdf") + "," +
                  validation_dialog("Ulvarn 2.0.1 rapport de validation " + date + ".pdf") + "]");
    EXPECT_TRUE(fs::is_empty(server.folder()));
}

TEST(PreviewValidationReport, TheDigestAnsweredIsTheOnePrintedInTheReportAndByValidate) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path pdf = fs::canonical(server.folder()) / "validation.pdf";
    server.script(R"(["validation.pdf"])");
    const auto answer = server.command("export_validation_report", "{}");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200) << answer->body;
    const auto written = json::parse(answer->body);
    ASSERT_TRUE(written && written->is_object());
    const json::Object& fields = written->as_object();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].key, "path");
    EXPECT_EQ(fields[0].value.as_string(), pdf.string());
    EXPECT_EQ(fields[1].key, "digest");
    const std::string digest = fields[1].value.as_string();
    EXPECT_TRUE(std::regex_match(digest, std::regex("[0-9a-f]{64}"))) << digest;

    const std::string text = report::testing::pdf_text(pdf);
    std::smatch printed;
    ASSERT_TRUE(std::regex_search(text, printed, std::regex("Results digest\\s+([0-9a-f]{64})")))
        << text;
    EXPECT_EQ(printed[1].str(), digest);

    std::ostringstream validated;
    shell::validate(shell::catalogue(), validated, nullptr);
    EXPECT_NE(validated.str().find("Validation digest: " + digest + "\n"), std::string::npos)
        << validated.str();

    // The build's revision, when it was built from a checkout.
    if (const auto build = shell::build_identification()) {
        EXPECT_TRUE(std::regex_match(*build, std::regex("commit [0-9a-f]{7} \\(tag v2\\.0\\.1\\)")))
            << *build;
        EXPECT_NE(text.find(*build), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace sorvelt::preview::testing
