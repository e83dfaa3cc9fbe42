// The Validation Report exported over HTTP in the test mode: its default
// name in both languages, a cancelled export that runs and writes nothing,
// and one digest everywhere: in the answer, printed in the PDF and printed
// by `ulvarn validate`.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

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
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0].key, "path");
    EXPECT_EQ(fields[0].value.as_string(), pdf.string());
    EXPECT_EQ(fields[1].key, "digest");
    const std::string digest = fields[1].value.as_string();
    EXPECT_TRUE(std::regex_match(digest, std::regex("[0-9a-f]{64}"))) << digest;
    EXPECT_EQ(fields[2].key, "seconds");
    EXPECT_GT(fields[2].value.as_double(), 0.0);
    // The run the report holds, method by method in catalogue order, for the
    // Validation view to show.
    EXPECT_EQ(fields[3].key, "methods");
    const std::vector<MethodSummary> rows = shell::catalogue().catalogue();
    const json::Array& methods = fields[3].value.as_array();
    ASSERT_EQ(methods.size(), rows.size());
    std::uint64_t examples = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json::Object& method = methods[i].as_object();
        EXPECT_EQ(method[0].value.as_string(), rows[i].id);
        EXPECT_EQ(method[1].value.as_array().size(), rows[i].fixture_count) << rows[i].id;
        examples += method[1].value.as_array().size();
    }
    EXPECT_EQ(examples, 9849u);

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

// The records of the channel the export was given, as the test mode keeps
// them, taken until done(records) holds.
std::vector<json::Value> progress_records(const PreviewFixture& server, int channel,
                                          const std::function<bool(const std::vector<json::Value>&)>& done) {
    std::vector<json::Value> records;
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (!done(records) && std::chrono::steady_clock::now() < until) {
        const auto taken =
            server.client().Get("/__test/channels", {{"X-Ulvarn-Token", server.token()}});
        if (taken) {
            const auto messages = json::parse(taken->body);
            for (const json::Value& message : messages->as_array()) {
                const json::Object& fields = message.as_object();
                if (fields[0].value.as_double() == channel) records.push_back(*json::parse(fields[1].value.as_string()));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return records;
}

std::string phase_of(const json::Value& record) { return record.as_object()[0].value.as_string(); }
std::uint64_t count_of(const json::Value& record, std::size_t at) {
    return static_cast<std::uint64_t>(record.as_object()[at].value.as_double());
}

// Every method already run in this process (here, records planted as the
// Validation view would leave them): the report takes the run over, runs no
// example, reports it all done at once and goes on to its pages.
TEST(PreviewValidationReport, ACompleteRunIsTakenOverWithoutRunningAnExample) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const std::vector<MethodSummary> rows = shell::catalogue().catalogue();
    for (const MethodSummary& row : rows) {
        FixtureReport planted;
        planted.fixture_id = "planted-" + row.id;
        planted.source = "Planted";
        planted.description = "as the view ran it => 1";
        planted.expect_key = "n";
        planted.expected = 1.0;
        planted.actual = 1.0;
        planted.passed = true;
        server.state().validations.keep(i18n::Lang::En, row.id,
                                        shell::MethodRecord{{planted}, 0.5, std::chrono::system_clock::now()});
    }
    server.script(R"(["taken over.pdf"])");
    const auto answer =
        server.command("export_validation_report", R"({"jobId":"taken","onProgress":{"channel":5}})");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200) << answer->body;
    const auto written = json::parse(answer->body);
    const json::Array& methods = written->as_object()[3].value.as_array();
    ASSERT_EQ(methods.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json::Array& reports = methods[i].as_object()[1].value.as_array();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].as_object()[0].value.as_string(), "planted-" + rows[i].id);
    }
    EXPECT_DOUBLE_EQ(written->as_object()[2].value.as_double(), 0.5 * static_cast<double>(rows.size()));

    const auto records = progress_records(server, 5, [](const auto& r) { return r.size() >= 2; });
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(phase_of(records[0]), "examples");
    EXPECT_EQ(count_of(records[0], 2), rows.size());
    EXPECT_EQ(count_of(records[0], 3), rows.size());
    EXPECT_EQ(phase_of(records[1]), "layout");
    const std::string text = report::testing::pdf_text(fs::canonical(server.folder()) / "taken over.pdf");
    // The examples it lists are the ones taken over.
    EXPECT_NE(text.find("Planted"), std::string::npos) << text.substr(0, 2000);
    EXPECT_NE(text.find(written->as_object()[1].value.as_string()), std::string::npos) << "its digest";
}

// Cancelled while its examples run: no further method starts, nothing is
// written, and the answer is the cancelled error.
TEST(PreviewValidationReport, ACancelWhileTheExamplesRunWritesNothing) {
    PreviewFixture server(PreviewFixture::Mode::test);
    server.script(R"(["cancelled.pdf"])");
    std::optional<Exchange> answer;
    std::thread exporting([&] {
        answer = exchanged(
            server.command("export_validation_report", R"({"jobId":"stop-me","onProgress":{"channel":6}})"));
    });
    const auto started = progress_records(server, 6, [](const auto& r) { return !r.empty(); });
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(phase_of(started[0]), "examples");
    EXPECT_EQ(count_of(started[0], 3), 9849u);
    EXPECT_EQ(post(server, "cancel_compute", R"({"jobId":"stop-me"})").status, 200);
    exporting.join();
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, (Exchange{422, R"({"kind":"cancelled"})"}));
    const auto after = progress_records(server, 6, [](const auto&) { return true; });
    for (const json::Value& record : after) EXPECT_EQ(phase_of(record), "examples") << "no layout after a cancel";
    EXPECT_TRUE(fs::is_empty(server.folder()));
}

}  // namespace
}  // namespace sorvelt::preview::testing
