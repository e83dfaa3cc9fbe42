// Every command that writes a file, aimed at a folder it may not write
// into: each answers a clear error, the file that was there stays as it
// was, and no temporary file is left beside it.

#include <gtest/gtest.h>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/preview/tests/read_only_folder.hpp"
#include "apps/desktop/preview/tests/report_request_sample.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "project/tests/raw_bundle.hpp"

namespace sorvelt::preview::testing {
namespace {

namespace fs = std::filesystem;

// Gives a JSON array with one scenario in it, not a whole payload: the test splices it in as the
// value of the `scenarios` key beside a name.
std::string payload_json() {
    return json::compact(json::list_value(
        std::vector<project::Scenario>{shell::testing::pooled_scenario("a", true)}));
}

TEST(PreviewFailedWrites, AWriteIntoAReadOnlyFolderFailsAndLeavesThePreviousFile) {
    // Declared first and so destroyed last: it outlives the fixture and the locked folder, which
    // are taken down before it.
    const WithoutPermissionOverride as_a_user;
    PreviewFixture server(PreviewFixture::Mode::test);
    // The export errors hold the full path and are compared as whole texts, so the root is
    // resolved first; a symbolic link left in it could make the expected path differ from the
    // answered one.
    const fs::path root = fs::canonical(server.folder());
    const std::string payload = R"({"name":"Trial A","scenarios":)" + payload_json() + "}";
    const std::map<std::string, std::string> previous = {
        {"plan.sorvelt", "the previous project"},
        {"report.pdf", "the previous report"},
        {"notes.md", "the previous notes"},
        {"validation.pdf", "the previous validation report"},
    };
    const ReadOnlyFolder locked(root / "locked", previous);
    const std::string denied = ": Permission denied";
    const struct {
        std::string command;
        std::string dialog;  // the scripted choice, or empty for none
        std::string args;
        std::string error;
    } cases[] = {
        {"save_project_to", "", R"({"payload":)" + payload + R"(,"path":"locked/plan.sorvelt"})",
         "project file I/O failed: Permission denied"},
        {"save_project", "locked/plan.sorvelt", R"({"payload":)" + payload + "}",
         "project file I/O failed: Permission denied"},
        {"export_report", "locked/report.pdf", R"({"request":)" + report_request_json() + "}",
         (root / "locked" / "report.pdf").string() + denied},
        {"export_report", "locked/notes.md",
         R"({"request":)" + report_request_json(R"(,"format":"markdown")") + "}",
         (root / "locked" / "notes.md").string() + denied},
        {"export_validation_report", "locked/validation.pdf", "{}",
         (root / "locked" / "validation.pdf").string() + denied},
    };
    // Set before the saves, so that the check at the end can tell a failed save that cleared the
    // mark from one that left it alone.
    ASSERT_EQ(server.command("set_unsaved", R"({"unsaved":true})")->status, 200);
    for (const auto& c : cases) {
        // `save_project_to` carries its path in its arguments and has no dialog to script; the
        // other rows take theirs from the scripted choice.
        if (!c.dialog.empty()) server.script(R"([")" + c.dialog + R"("])");
        const auto answer = server.command(c.command, c.args);
        ASSERT_TRUE(answer) << c.command;
        EXPECT_EQ(answer->status, 422) << c.command << " " << answer->body;
        EXPECT_EQ(answer->body, c.error) << c.command;
    }
    // A std::map is walked in key order, so the names come out sorted. Comparing the whole list
    // makes one extra file in the folder fail the test, as a missing one would.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : previous) {
        names.push_back(name);
        EXPECT_EQ(project::testing::read_file(locked.path() / name), bytes) << name;
    }
    EXPECT_EQ(sorvelt::testing::names_in(locked.path()), names) << "no temporary file, no figure";
    EXPECT_TRUE(server.state().unsaved.load()) << "a failed save leaves the work unsaved";
}

}  // namespace
}  // namespace sorvelt::preview::testing
