// Sealed projects of earlier releases through the project commands: opened,
// checked against their seals and saved again as the page sends them back
// unedited, each keeps its seal unchanged and intact and every scenario and
// seal entry byte for byte, long texts included, and opens again the same,
// notes and all.

#include <gtest/gtest.h>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/recovery.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "apps/desktop/project/tests/previous_release_files.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "apps/desktop/project/unsaved.hpp"
#include "core/base/tests/scratch_dir.hpp"

namespace sorvelt::shell {
namespace {

ProjectPayload sent_back(const OpenedProject& opened) {
    return ProjectPayload{opened.name, opened.scenarios, opened.created, opened.notes, opened.seals};
}

TEST(PreviousReleaseFiles, SaveAndReopenKeepEveryScenarioAndSeal) {
    for (const auto& [folder, count] : {std::pair{testing::previous_release_folder, 5u},
                                        std::pair{testing::long_texts_folder, 3u}}) {
        // What the shell keeps of the texts of the files it opened.
        project::LongTextsRead texts_read;
        const auto files = testing::previous_release_files(folder);
        ASSERT_GE(files.size(), count) << folder;
        sorvelt::testing::ScratchDir scratch;
        for (const std::filesystem::path& file : files) {
            SCOPED_TRACE(file.filename().string());
            const auto opened = read_project(file, texts_read);
            ASSERT_TRUE(opened.has_value()) << opened.error();
            const auto status = seal_status(catalogue(), sent_back(*opened));
            ASSERT_TRUE(status.has_value());
            EXPECT_TRUE(status->unchanged);
            EXPECT_TRUE(status->intact);

            const std::filesystem::path copy = scratch / file.filename().string();
            const auto written =
                write_project(catalogue(), copy, sent_back(*opened), testing::an_instant(), texts_read);
            ASSERT_TRUE(written.has_value()) << written.error();
            EXPECT_EQ(testing::plan_entries(copy), testing::plan_entries(file));
            const auto reopened = read_project(copy, texts_read);
            ASSERT_TRUE(reopened.has_value()) << reopened.error();
            EXPECT_EQ(reopened->scenarios, opened->scenarios);
            EXPECT_EQ(reopened->notes, opened->notes);
            EXPECT_TRUE(seal_status(catalogue(), sent_back(*reopened))->unchanged);
        }
    }
}

// The texts of those files that this release would not write anew are
// refused to a save, and to a seal, of a program that never read them, as a
// name typed in the page of the previous release would be today; sealed
// again after they were read, as at an amendment, the project is given the
// seal and saved with it, long texts and all.
TEST(PreviousReleaseFiles, TheirLongTextsAreSavedAndSealedOnlyOnceTheyWereRead) {
    project::LongTextsRead texts_read;
    sorvelt::testing::ScratchDir scratch;
    for (const std::string& name : testing::over_the_bounds) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = testing::long_texts_folder / name;
        const auto opened = read_project(file, texts_read);
        ASSERT_TRUE(opened.has_value()) << opened.error();
        ProjectPayload payload = sent_back(*opened);
        const auto written = write_project(catalogue(), scratch / "anew.sorvelt", payload, testing::an_instant(),
                                           testing::nothing_read);
        ASSERT_FALSE(written.has_value());
        EXPECT_TRUE(written.error().starts_with("the project cannot be saved: ")) << written.error();
        EXPECT_NE(written.error().find("holds more than 1000 characters"), std::string::npos) << written.error();
        const auto refused = seal_project(catalogue(), payload, testing::an_instant(), testing::nothing_read);
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(refused.error().text(), "the plan was not sealed: " + written.error());

        const auto seal = seal_project(catalogue(), payload, testing::an_instant(), texts_read);
        ASSERT_TRUE(seal.has_value()) << seal.error().text();
        payload.seals.push_back(*seal);
        const std::filesystem::path copy = scratch / file.filename().string();
        const auto saved = write_project(catalogue(), copy, payload, testing::an_instant(), texts_read);
        ASSERT_TRUE(saved.has_value()) << saved.error();
        const auto reopened = read_project(copy, texts_read);
        ASSERT_TRUE(reopened.has_value()) << reopened.error();
        const auto status = seal_status(catalogue(), sent_back(*reopened));
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->digest, seal->digest);
        EXPECT_TRUE(status->unchanged);
        EXPECT_TRUE(status->intact);
    }
}

// The wording of 70,000 characters that the previous release's page wrote,
// moved into the scenario's id: a save, a seal and an autosave refuse it as
// an id over its bound, quoting its first 40 characters, where the name of
// its entry, longer than a ZIP header gives a name, was written with its
// length cut to 16 bits and the bundle read back with an entry the
// manifest does not describe.
TEST(PreviousReleaseFiles, ALongWordingMovedIntoAnIdIsRefusedAsAnIdOverItsBound) {
    project::LongTextsRead texts_read;
    const auto opened = read_project(testing::long_texts_folder / "typed-in-the-page.sorvelt", texts_read);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    ProjectPayload payload = sent_back(*opened);
    project::Scenario& scenario = payload.scenarios.front();
    ASSERT_TRUE(scenario.narrative.has_value());
    const std::string wording = scenario.narrative->text;
    ASSERT_EQ(wording.size(), 70000u);
    scenario.id = wording;
    const std::string refusal = "the project cannot be saved: scenario `" + wording.substr(0, 40) +
                                "…`: `id` holds more than 1000 characters, the most a project file holds there";
    sorvelt::testing::ScratchDir scratch;
    const auto saved = write_project(catalogue(), scratch / "moved.sorvelt", payload, testing::an_instant(), texts_read);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error(), refusal);
    const auto sealed = seal_project(catalogue(), payload, testing::an_instant(), texts_read);
    ASSERT_FALSE(sealed.has_value());
    EXPECT_EQ(sealed.error().text(), "the plan was not sealed: " + refusal);
    unsaved::DIRTY.store(true);
    const auto kept = recovery::write_at(catalogue(), scratch / "recovery", payload, std::nullopt,
                                         testing::an_instant(), texts_read);
    unsaved::DIRTY.store(false);
    ASSERT_FALSE(kept.has_value());
    EXPECT_EQ(kept.error(), refusal);
    EXPECT_FALSE(std::filesystem::exists(scratch / "moved.sorvelt"));
    EXPECT_FALSE(std::filesystem::exists(scratch / "recovery" / "unsaved.sorvelt"));
}

}  // namespace
}  // namespace sorvelt::shell
