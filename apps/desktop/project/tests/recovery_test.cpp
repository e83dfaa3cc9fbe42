/*
 * Checks the recovery copy kept while a project has unsaved changes. write_at stores the project
 * as unsaved.sorvelt and a short record of it as unsaved.json, but only while the process-wide
 * flag unsaved::DIRTY is set. status_at answers from the record, read_at opens the copy, and
 * clear_at removes both; after_save ends the cycle once the real file is written. The fixture
 * resets the flag and the environment before each test, since both outlive a single test.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/recovery.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "apps/desktop/project/unsaved.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "project/tests/raw_bundle.hpp"

namespace sorvelt::shell::recovery {
namespace {

using sorvelt::testing::ScratchDir;
using shell::testing::an_instant;
using shell::testing::nothing_read;
using shell::testing::payload_of;
using shell::testing::pooled_scenario;

mode_t permission_bits(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The mask drops the file type, so a regular file with mode 0100600 compares as 0600.
    return st.st_mode & 0777;
}

// Each test starts with unsaved work, no recovery setting and local time in UTC.
class Recovery : public ::testing::Test {
protected:
    void SetUp() override {
        ::unsetenv("SORVELT_RECOVERY_DIR");
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // Without the flag write_at does nothing, and most of the tests below would have no files
        // to look at.
        unsaved::DIRTY.store(true);
    }
    void TearDown() override { unsaved::DIRTY.store(false); }

    // Three outcomes are possible: an error text, an empty optional when there was nothing to
    // save, or the saved_at text.
    std::expected<std::optional<std::string>, std::string> autosave(const fs::path& dir,
                                                                     std::optional<std::string> path = {}) {
        return write_at(catalogue(), dir, payload_of({pooled_scenario("a", true), pooled_scenario("b", false)}), path,
                        an_instant(), nothing_read);
    }
    // The saved_at of an autosave that succeeds, or "failed: " and its text.
    std::optional<std::string> saved_at(const fs::path& dir, std::optional<std::string> path = {}) {
        auto saved = autosave(dir, std::move(path));
        // The empty optional passes through unchanged, so a single comparison tells a skipped
        // autosave from a written or a failed one.
        return saved ? *saved : std::optional<std::string>("failed: " + saved.error());
    }
};

TEST_F(Recovery, TheFolderIsTheAbsoluteSettingOrRecoveryInTheApplicationsDataFolder) {
    const std::expected<fs::path, std::string> app_data = fs::path("/home/u/.local/share/ulvarn");
    const std::expected<fs::path, std::string> no_app_data = std::unexpected(std::string("no home folder"));
    // An absolute setting wins even when the data folder is unknown. An empty or relative one
    // counts as unset, since it would otherwise depend on the working folder, and then an unknown
    // data folder's error is handed on.
    const struct {
        const char* setting;  // nullptr: unset
        std::expected<fs::path, std::string> app_data;
        std::expected<fs::path, std::string> folder;
    } cases[] = {
        {"/var/tmp/mine", app_data, fs::path("/var/tmp/mine")},
        {"/var/tmp/mine", no_app_data, fs::path("/var/tmp/mine")},
        {nullptr, app_data, fs::path("/home/u/.local/share/ulvarn/recovery")},
        {"", app_data, fs::path("/home/u/.local/share/ulvarn/recovery")},
        {"relative/folder", app_data, fs::path("/home/u/.local/share/ulvarn/recovery")},
        {"", no_app_data, std::unexpected(std::string("no home folder"))},
    };
    for (const auto& c : cases) {
        if (c.setting) ::setenv("SORVELT_RECOVERY_DIR", c.setting, 1);
        else ::unsetenv("SORVELT_RECOVERY_DIR");
        EXPECT_EQ(dir(c.app_data), c.folder) << (c.setting ? c.setting : "unset");
    }
}

TEST_F(Recovery, AnEmptySettingNeverClearsTheWorkingFolder) {
    ScratchDir work;
    const fs::path previous = fs::current_path();
    fs::current_path(work.path());
    // The file bears the name of the recovery copy. An empty folder joined with that name is a
    // plain relative path, so clearing it would delete this file from the working folder.
    project::testing::write_file("unsaved.sorvelt", "someone else's file");
    ::setenv("SORVELT_RECOVERY_DIR", "", 1);
    // With an empty setting and no data folder there is no recovery folder at all, so clear must
    // remove nothing.
    clear(std::unexpected(std::string("no application data folder")));
    // The working folder belongs to the process, so it is put back for the tests that follow.
    fs::current_path(previous);
    EXPECT_EQ(work.names(), std::vector<std::string>{"unsaved.sorvelt"});
}

TEST_F(Recovery, AnAutosaveKeepsACopyAndARecordOnlyTheOwnerCanRead) {
    project::LongTextsRead texts_read;
    ScratchDir root;
    // Neither level exists yet, so the autosave has to create both, and both must be closed to
    // other users.
    const fs::path folder = root / "deep" / "recovery";
    EXPECT_EQ(saved_at(folder, "/home/u/Trial A.sorvelt"), std::optional<std::string>("2025-03-04 09:15"));
    EXPECT_EQ(permission_bits(root / "deep"), 0700u);
    EXPECT_EQ(permission_bits(folder), 0700u);
    EXPECT_EQ(permission_bits(folder / "unsaved.sorvelt"), 0600u);
    EXPECT_EQ(permission_bits(folder / "unsaved.json"), 0600u);
    // The path in the record is the user's own project file, not the copy beside it, and scenarios
    // is a count: the two that autosave passes.
    EXPECT_EQ(project::testing::read_file(folder / "unsaved.json"),
              "{\n  \"saved_at\": \"2025-03-04 09:15\",\n  \"path\": \"/home/u/Trial A.sorvelt\",\n"
              "  \"name\": \"Trial A\",\n  \"scenarios\": 2\n}");

    const auto status = status_at(folder);
    EXPECT_EQ(status, (RecoveryInfo{"2025-03-04 09:15", "/home/u/Trial A.sorvelt", "Trial A", 2}));
    auto recovered = read_at(folder, texts_read);
    ASSERT_TRUE(recovered.has_value()) << recovered.error();
    EXPECT_EQ(recovered->path, "/home/u/Trial A.sorvelt");
    EXPECT_EQ(recovered->name, "Trial A");
    EXPECT_EQ(recovered->created, "2025-03-04T09:15:02Z");
    ASSERT_EQ(recovered->scenarios.size(), 2u);
    EXPECT_TRUE(recovered->scenarios[0].request.values.values.contains("alpha"));
    // The recovered form puts saved_at ahead of the keys that an opened project has.
    EXPECT_TRUE(json::to_compact(*recovered).starts_with(
        R"({"saved_at":"2025-03-04 09:15","path":"/home/u/Trial A.sorvelt","name":"Trial A","scenarios":[)"));
    // The files have to outlast a recovery, because the recovered work is still not saved anywhere
    // else.
    EXPECT_EQ(status_at(folder), status) << "recovering leaves the files";
}

TEST_F(Recovery, WithNothingUnsavedAnAutosaveWritesNothing) {
    ScratchDir folder;
    ASSERT_TRUE(autosave(folder.path()).has_value());
    // Kept so that the skipped autosave below can be shown to leave the earlier copy as it was.
    const std::string copy = project::testing::read_file(folder / "unsaved.sorvelt");
    unsaved::DIRTY.store(false);
    EXPECT_EQ(saved_at(folder.path()), std::nullopt);
    EXPECT_EQ(project::testing::read_file(folder / "unsaved.sorvelt"), copy);
    ScratchDir empty;
    // The flag is tested before the folder is made, so a skipped autosave does not even create an
    // empty one.
    EXPECT_EQ(saved_at(empty / "never"), std::nullopt);
    EXPECT_TRUE(empty.names().empty());
}

TEST_F(Recovery, WhatIsMissingOrDamagedReadsAsNothingOrAsTheProjectError) {
    project::LongTextsRead texts_read;
    ScratchDir folder;
    const auto write = [&](const char* name, const std::string& text) { project::testing::write_file(folder / name, text); };
    // The record has no path, as for a project never saved to a file of its own.
    write("unsaved.json", R"({"saved_at":"2025-03-04 09:15","name":"P","scenarios":1})");
    EXPECT_EQ(status_at(folder.path()), std::nullopt) << "a record without its copy";
    EXPECT_EQ(read_at(folder.path(), texts_read).error(), "there is no unsaved work to recover");

    // status_at asks only that the copy exists and does not open it, so a damaged copy is still
    // announced and its fault comes out when read_at tries it.
    write("unsaved.sorvelt", "damaged");
    EXPECT_EQ(status_at(folder.path()), (RecoveryInfo{"2025-03-04 09:15", std::nullopt, "P", 1}))
        << "a missing path reads as none";
    EXPECT_EQ(read_at(folder.path(), texts_read).error(),
              "project file is malformed: the file is not a project bundle: it is cut short, altered or another kind "
              "of file (Not a zip archive)");

    // Unlike path, the scenario count is required: a record without it reads as no unsaved work,
    // just like one that is not JSON.
    write("unsaved.json", R"({"saved_at":"2025-03-04 09:15","name":"P"})");
    EXPECT_EQ(status_at(folder.path()), std::nullopt);
    write("unsaved.json", "not json");
    EXPECT_EQ(status_at(folder.path()), std::nullopt);

    clear_at(folder.path());
    EXPECT_TRUE(folder.names().empty());
    // Clearing a folder that is already empty must pass quietly.
    clear_at(folder.path());
}

TEST_F(Recovery, AFolderThatCannotBeMadeIsNamedInTheFailure) {
    ScratchDir root;
    project::testing::write_file(root / "file", "x");
    // A regular file stands where the parent folder should be, so creating the folder fails with
    // the system's ENOTDIR text.
    const fs::path folder = root / "file" / "recovery";
    EXPECT_EQ(autosave(folder).error(), folder.string() + ": Not a directory");
}

// An autosave racing a save: once the save has cleared the flag and the
// files, no autosave leaves anything behind, whichever of the two ran first.
TEST_F(Recovery, AnAutosaveAfterASaveWritesNothing) {
    ScratchDir root;
    const ProjectPayload payload = payload_of({pooled_scenario("a", true)});
    // Counts over all rounds, so the final check can tell that autosaves really ran; without one
    // the race would pass untested.
    std::atomic<int> written{0};
    for (int round = 0; round < 20; ++round) {
        // The save in the previous round cleared the flag, so each round has to set it again
        // before its autosaver starts.
        unsaved::DIRTY.store(true);
        std::atomic<bool> stop{false};
        std::thread autosaver([&] {
            while (!stop.load()) {
                auto saved =
                    write_at(catalogue(), root / "recovery", payload, std::nullopt, an_instant(), nothing_read);
                // A failed assertion here returns from the lambda only, which ends the autosaver
                // thread but not the test. A skipped autosave is a success with an empty value and
                // is not counted.
                ASSERT_TRUE(saved.has_value()) << saved.error();
                written += saved->has_value() ? 1 : 0;
            }
        });
        // The first round saves once an autosave has been written, however
        // late a busy machine starts the autosaver (a minute is a ceiling
        // for one that fails); the others at instants spread over its first
        // writes.
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (round == 0 && written.load() == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        // The delay runs from 0 to 1800 microseconds in steps of 300, so that the save meets the
        // autosaver at different stages; round 9, for example, waits 600.
        std::this_thread::sleep_for(std::chrono::microseconds(300 * (round % 7)));
        ASSERT_TRUE(
            write_project(catalogue(), root / "plan.sorvelt", payload, an_instant(), nothing_read).has_value());
        // Comes after the write has succeeded, because until then the recovery copy may be the
        // only one holding the changes.
        after_save(root / "recovery");
        // Autosaves go on after the save, as the front end's timer would.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        stop.store(true);
        // Joined before the checks, so that no autosave is still running while the folder is
        // looked at.
        autosaver.join();
        EXPECT_FALSE(fs::exists(root / "recovery" / "unsaved.sorvelt")) << "round " << round;
        EXPECT_FALSE(fs::exists(root / "recovery" / "unsaved.json")) << "round " << round;
        EXPECT_EQ(status_at(root / "recovery"), std::nullopt);
    }
    EXPECT_GT(written.load(), 0) << "the autosaves never ran before a save";
}

}  // namespace
}  // namespace sorvelt::shell::recovery
