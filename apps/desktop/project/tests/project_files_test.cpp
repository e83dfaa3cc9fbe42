/*
 * Checks the way a payload becomes a project file and comes back. project_of stamps and tidies the
 * payload, write_project puts the result on disk, and read_project or load_opened brings it back;
 * when that fails, unopened turns the error into a description with a cause. Times come from the
 * fixed instant an_instant(), so the expected texts are exact. The clock tests change TZ for the
 * whole process, call tzset after each change and put the former value back, while the file tests
 * work in a ScratchDir of their own.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "apps/desktop/project/unopened_project.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "core/json/read.hpp"
#include "project/tests/raw_bundle.hpp"

namespace sorvelt::shell {
namespace {

namespace fs = std::filesystem;
using sorvelt::testing::ScratchDir;
using testing::an_instant;
using testing::nothing_read;
using testing::payload_of;
using testing::pooled_scenario;

// In early March Paris is one hour ahead of UTC, so 09:15:02Z reads as 10:15 local time.
TEST(ClockTexts, UtcToTheSecondAndLocalTimeToTheMinute) {
    EXPECT_EQ(utc_text(an_instant()), "2025-03-04T09:15:02Z");
    const char* before = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer getenv returned. The optional
    // also keeps an unset TZ apart from an empty one, which the restore below needs.
    const std::optional<std::string> previous = before ? std::optional<std::string>(before) : std::nullopt;
    ::setenv("TZ", "Europe/Paris", 1);
    ::tzset();
    EXPECT_EQ(local_minute_text(an_instant()), "2025-03-04 10:15");
    // The instant is 2 seconds into its minute: 50 more make 10:15:52, which is cut to 10:15 and
    // not rounded up, and 60 more make 10:16:02.
    EXPECT_EQ(local_minute_text(an_instant() + std::chrono::seconds(50)), "2025-03-04 10:15");
    EXPECT_EQ(local_minute_text(an_instant() + std::chrono::seconds(60)), "2025-03-04 10:16");
    // TZ belongs to the process, so without this the tests that run later would see Paris time.
    if (previous) ::setenv("TZ", previous->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

TEST(ClockTexts, TheLocalDateFollowsTheLocalZoneAcrossMidnight) {
    using namespace std::chrono;
    const char* before = std::getenv("TZ");
    const std::optional<std::string> previous = before ? std::optional<std::string>(before) : std::nullopt;
    // Worked through: 10:05 UTC on the 4th plus 14 hours is 00:05 on the 5th, and 07:55 UTC on the
    // 5th less 8 hours is 23:55 on the 4th. The last case sits exactly on midnight, which belongs
    // to the day it begins.
    const struct {
        const char* zone;
        Clock::time_point at;
        const char* date;
    } cases[] = {
        // Just after local midnight, 14 hours ahead of UTC: the local date is a day on.
        {"Pacific/Kiritimati", Clock::time_point(sys_days(2025y / March / 4) + 10h + 5min), "2025-03-05"},
        // Just before local midnight, 8 hours behind UTC: still the day before.
        {"America/Los_Angeles", Clock::time_point(sys_days(2025y / March / 5) + 7h + 55min), "2025-03-04"},
        {"UTC", Clock::time_point(sys_days(2025y / March / 5)), "2025-03-05"},
    };
    for (const auto& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        EXPECT_EQ(local_date_text(c.at), c.date) << c.zone;
    }
    // today() takes no instant, so its value changes from run to run and only the length of a
    // YYYY-MM-DD text can be checked.
    EXPECT_EQ(today().size(), 10u);
    if (previous) ::setenv("TZ", previous->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

TEST(ProjectOf, StampsTheProjectAndKeepsWhatThePayloadGives) {
    ProjectPayload payload = payload_of({pooled_scenario("a", true)});
    // For a new project both stamps are the instant passed in, and the manifest's notes are an
    // empty text.
    const project::Project fresh = project_of(catalogue(), payload, an_instant());
    EXPECT_EQ(fresh.manifest.schema_version, 9u);
    EXPECT_EQ(fresh.manifest.app_version, "2.0.1");
    EXPECT_EQ(fresh.manifest.name, "Trial A");
    EXPECT_EQ(fresh.manifest.notes, "");
    EXPECT_EQ(fresh.manifest.created, "2025-03-04T09:15:02Z");
    EXPECT_EQ(fresh.manifest.modified, "2025-03-04T09:15:02Z");

    // A creation time that the payload gives survives the next save, while modified is stamped
    // afresh each time.
    payload.created = "2024-01-01T00:00:00Z";
    payload.notes = "Notes";
    // The seal is a placeholder whose digest does not match its document; project_of carries seals
    // over as given and does not check them.
    payload.seals = {project::Seal{"d", "t", "{}"}};
    const project::Project opened = project_of(catalogue(), payload, an_instant());
    EXPECT_EQ(opened.manifest.created, "2024-01-01T00:00:00Z");
    EXPECT_EQ(opened.manifest.modified, "2025-03-04T09:15:02Z");
    EXPECT_EQ(opened.manifest.notes, "Notes");
    EXPECT_EQ(opened.seals, payload.seals);
}

TEST(ProjectOf, PinsTheSchemasDefaultsAndTidiesPlans) {
    project::Scenario known = pooled_scenario("known", true);
    // Set explicitly so that filling in the schema's defaults has a stored value it could wrongly
    // overwrite.
    known.request.values.set("alpha", 0.01);
    known.plan = PlanRecord{};
    known.plan->endpoint_variable = "  sbp  ";
    // Each arm is trimmed and those left empty are dropped, with the order kept: three entries
    // become placebo and drug.
    known.plan->arms = {" placebo", "  ", "drug "};
    project::Scenario unknown = pooled_scenario("unknown", false);
    // With no schema for the method there are no defaults to pin, so the request must pass through
    // untouched instead of failing the save.
    unknown.request.method_id = "no-such-method";
    unknown.plan = PlanRecord{};
    // Both covariates are blank, so tidying leaves the plan with no content at all and the
    // scenario ends up with no plan.
    unknown.plan->covariates = {" ", ""};
    const project::Project p = project_of(catalogue(), payload_of({known, unknown}), an_instant());

    const RawValues& pinned = p.scenarios[0].request.values;
    EXPECT_EQ(pinned.values.at("alpha"), ParamValue::real(0.01)) << "a stored value is never replaced";
    EXPECT_TRUE(pinned.values.contains("power_target")) << json::to_compact(pinned);
    EXPECT_EQ(pinned.values.at("difference"), ParamValue::real(0.05));
    EXPECT_EQ(p.scenarios[0].plan->endpoint_variable, "sbp");
    EXPECT_EQ(p.scenarios[0].plan->arms, (std::vector<std::string>{"placebo", "drug"}));

    EXPECT_EQ(p.scenarios[1].request, unknown.request) << "a request without a schema is stored as sent";
    EXPECT_FALSE(p.scenarios[1].plan.has_value()) << "a plan left blank is dropped";
}

// Only the last extension is taken off, so plan.v2.sorvelt keeps its .v2. Where the path gives no
// usable name, because it ends in a slash or its bytes are not valid UTF-8, the payload's own
// name, Trial A, stays.
TEST(ProjectFiles, ASaveThroughTheDialogNamesTheProjectAfterTheFile) {
    const ProjectPayload payload = payload_of({});
    const struct {
        const char* chosen;
        const char* name;
    } cases[] = {
        {"/home/u/Copy of plan.sorvelt", "Copy of plan"},
        {"/home/u/plan.v2.sorvelt", "plan.v2"},
        {"/home/u/notes", "notes"},
        {"/home/u/", "Trial A"},
        {"/home/u/\xff\xfe.sorvelt", "Trial A"},
    };
    for (const auto& c : cases) EXPECT_EQ(named_after_file(payload, c.chosen).name, c.name) << c.chosen;
}

TEST(ProjectFiles, WritesAndReadsThePayloadsProject) {
    project::LongTextsRead texts_read;
    ScratchDir dir;
    // The ids are given out of alphabetical order, so the check that b comes back first shows that
    // the file keeps the user's order and does not sort by id.
    ProjectPayload payload = payload_of({pooled_scenario("b", false), pooled_scenario("a", true)});
    payload.notes = "Notes";
    const fs::path target = dir / "Trial A.sorvelt";
    // On success write_project answers the path it wrote, as text.
    EXPECT_EQ(write_project(catalogue(), target, payload, an_instant(), nothing_read), target.string());

    auto opened = read_project(target, texts_read);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    EXPECT_EQ(opened->path, target.string());
    EXPECT_EQ(opened->name, "Trial A");
    EXPECT_EQ(opened->created, "2025-03-04T09:15:02Z");
    EXPECT_EQ(opened->notes, "Notes");
    ASSERT_EQ(opened->scenarios.size(), 2u);
    EXPECT_EQ(opened->scenarios[0].id, "b");
    EXPECT_TRUE(opened->scenarios[0].request.values.values.contains("alpha"));

    // Only the two ends are compared, since the scenarios between them are long; together they fix
    // the order of the keys. The path is spliced in unescaped, which holds as long as the scratch
    // folder's path needs no JSON escapes.
    const std::string json = json::to_compact(*opened);
    EXPECT_TRUE(json.starts_with(R"({"path":")" + target.string() + R"(","name":"Trial A","scenarios":[{"id":"b",)"));
    EXPECT_TRUE(json.ends_with(R"(],"created":"2025-03-04T09:15:02Z","notes":"Notes","seals":[]})"));
}

TEST(ProjectFiles, FailuresAnswerTheProjectErrorsText) {
    project::LongTextsRead texts_read;
    ScratchDir dir;
    // Scenario ids name the entries inside the bundle, so two equal ids would claim the same
    // entry.
    ProjectPayload twins = payload_of({pooled_scenario("a", true), pooled_scenario("a", false)});
    EXPECT_EQ(write_project(catalogue(), dir / "x.sorvelt", twins, an_instant(), nothing_read).error(),
              "the project cannot be saved: two scenarios share the id `a`; ids are the bundle entry names");
    EXPECT_EQ(read_project(dir / "absent.sorvelt", texts_read).error(),
              "project file I/O failed: No such file or directory");
    // The refused save must leave neither a target nor a partial file, and the failed read must
    // not create the file it looked for.
    EXPECT_TRUE(dir.names().empty());
}

// A file that does not open is named, with what kind of failure it is: cut
// short or altered (damaged), from a later format (newer), or not readable
// at all.
TEST(ProjectFiles, AFileThatDoesNotOpenIsNamedWithItsCause) {
    project::LongTextsRead texts_read;
    ScratchDir dir;
    const fs::path whole = dir / "Trial A.sorvelt";
    ASSERT_TRUE(
        write_project(catalogue(), whole, payload_of({pooled_scenario("a", true)}), an_instant(), nothing_read));
    const std::string bytes = project::testing::read_file(whole);
    std::string flipped = bytes;
    // Inverts 40 bytes starting a third of the way in; inverting guarantees that every one of them
    // changes. The cast is needed because ~ works on int. What the reader then complains about
    // depends on what those bytes held, so the table expects only the common start of the message.
    for (std::size_t at = bytes.size() / 3; at < bytes.size() / 3 + 40; ++at) flipped[at] = static_cast<char>(~flipped[at]);
    // Writes the file and returns its path, so the files exist as soon as the table below has been
    // built.
    const auto file = [&](const std::string& name, const std::string& content) {
        project::testing::write_file(dir / name, content);
        return dir / name;
    };
    // Format 10 is one above the 9 that project_of writes. The bundle holds nothing but a
    // manifest, so the version has to be judged before any other content is asked for; otherwise
    // this would count as damaged.
    const std::string newer = project::testing::zip_bytes(
        {{"manifest.json",
          R"({"schema_version":10,"app_version":"3.0.0","name":"T","created":"2030-01-01T00:00:00Z","modified":"2030-01-01T00:00:00Z"})"}});
    fs::create_directory(dir / "folder.sorvelt");
    // A file read whole that is no bundle is not a failure of the system.
    const char* not_a_bundle = "project file is malformed: the file is not a project bundle: it is cut short, altered or another kind of file (Not a zip archive)";
    // The detail is a prefix, given in full where the whole message is known.
    const struct {
        fs::path path;
        const char* cause;
        const char* detail;
    } cases[] = {
        {file("cut.sorvelt", bytes.substr(0, bytes.size() / 2)), "damaged", not_a_bundle},
        {file("flipped.sorvelt", flipped), "damaged", "project file is malformed: "},
        {file("notes.sorvelt", "plain text"), "damaged", not_a_bundle},
        {file("empty.sorvelt", ""), "damaged", not_a_bundle},
        {file("later.sorvelt", newer), "newer", "this project was saved by a newer version of Ulvarn (format 10;"},
        {dir / "absent.sorvelt", "unreadable", "project file I/O failed: No such file or directory"},
        {dir / "folder.sorvelt", "unreadable", "project file I/O failed: "},
    };
    for (const auto& c : cases) {
        const auto opened = load_opened(c.path, texts_read);
        ASSERT_FALSE(opened.has_value()) << c.path;
        // The cause is worked out from the error that load_opened gave, and the path only adds the
        // names shown to the user.
        const UnopenedProject why = unopened(c.path, opened.error());
        EXPECT_EQ(why.file, c.path.filename().string());
        EXPECT_EQ(why.path, c.path.string());
        EXPECT_EQ(why.cause, c.cause) << c.path << ": " << why.detail;
        EXPECT_TRUE(why.detail.starts_with(c.detail)) << c.path << ": " << why.detail;
    }
    // The JSON form also carries a kind, which the checks on the fields above do not cover.
    EXPECT_EQ(json::to_compact(unopened(dir / "notes.sorvelt", load_opened(dir / "notes.sorvelt", texts_read).error())),
              R"({"kind":"project_not_opened","file":"notes.sorvelt","path":")" + (dir / "notes.sorvelt").string() +
                  R"(","cause":"damaged","detail":")" + not_a_bundle + R"("})");
}

TEST(WriteAtomically, NamesTheTargetInItsFailureAndLeavesNoTemporaryFile) {
    ScratchDir dir;
    ASSERT_TRUE(write_atomically(dir / "report.md", "# Report\n").has_value());
    // The exact listing shows that no temporary file stays beside the target after a success.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"report.md"});
    // The parent folder does not exist and is not created. The error must name the path the caller
    // asked for, not that of a temporary file.
    const fs::path nowhere = dir / "missing" / "report.pdf";
    EXPECT_EQ(write_atomically(nowhere, "%PDF").error(), nowhere.string() + ": No such file or directory");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"report.md"});
}

TEST(ProjectPayload, ReadsTheFrontEndsFormAndRefusesAWrongShape) {
    const std::string scenario = json::to_compact(pooled_scenario("a", true));
    // A null created reads as none, and the unknown key extra is ignored instead of refused.
    auto full = json::from_text<ProjectPayload>(R"({"name":"P","scenarios":[)" + scenario +
                                                R"(],"created":null,"notes":"n","seals":[{"digest":"d",)"
                                                R"("sealed_at":"t","document":"{}"}],"extra":1})");
    ASSERT_TRUE(full.has_value()) << full.error().message;
    EXPECT_EQ(full->scenarios.size(), 1u);
    EXPECT_FALSE(full->created.has_value());
    EXPECT_EQ(full->notes, "n");
    EXPECT_EQ(full->seals.size(), 1u);
    // Only name and scenarios are required; seals left out read as an empty list and notes as
    // none.
    auto bare = json::from_text<ProjectPayload>(R"({"name":"P","scenarios":[]})");
    ASSERT_TRUE(bare.has_value());
    EXPECT_TRUE(bare->seals.empty());
    EXPECT_FALSE(bare->notes.has_value());

    // Null is not accepted everywhere: created may be null, but seals must be an array or be left
    // out. Each message names the field, and a wrong type also says what was found.
    const struct {
        const char* text;
        const char* error;
    } refused[] = {
        {R"({"scenarios":[]})", "missing field \"name\""},
        {R"({"name":"P"})", "missing field \"scenarios\""},
        {R"({"name":"P","scenarios":{}})", "invalid type for \"scenarios\": expected an array, got an object"},
        {R"({"name":"P","scenarios":[],"seals":null})", "invalid type for \"seals\": expected an array, got null"},
        {R"({"name":"P","scenarios":[],"notes":7})", "invalid type for \"notes\": expected a string, got an integer"},
    };
    for (const auto& r : refused) {
        auto p = json::from_text<ProjectPayload>(r.text);
        ASSERT_FALSE(p.has_value()) << r.text;
        EXPECT_EQ(p.error().message, r.error);
    }
}

}  // namespace
}  // namespace sorvelt::shell
