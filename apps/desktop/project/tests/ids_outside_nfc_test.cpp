// Sealed projects that the previous release wrote under scenario ids not in
// Unicode's composed form (an "e" and a combining accent, the ohm and
// angstrom signs, a CJK compatibility ideograph, a Devanagari letter that
// composition leaves decomposed, Hangul as jamo), through its commands and
// its page, and the recovery copy its autosave kept, through the project
// commands: each opens with its seal unchanged and intact, and saved again
// unedited keeps every scenario and seal entry byte for byte; recovered, so
// does the copy. An edited scenario's entry is named in the composed form,
// which every ZIP reader reads alike, its id kept as it was.

#include <gtest/gtest.h>

#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/recovery.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "apps/desktop/project/tests/previous_release_files.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "project/composed_form.hpp"

namespace sorvelt::shell {
namespace {

namespace fs = std::filesystem;
using testing::ids_outside_nfc_folder;
using testing::plan_entries;

ProjectPayload sent_back(const OpenedProject& opened) {
    return ProjectPayload{opened.name, opened.scenarios, opened.created, opened.notes, opened.seals};
}

void expect_sealed(const ProjectPayload& payload, bool unchanged = true) {
    const auto status = seal_status(catalogue(), payload);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->unchanged, unchanged);
    EXPECT_TRUE(status->intact);
}

// The names of the bundle's scenario entries.
std::vector<std::string> scenario_names(const fs::path& bundle) {
    std::vector<std::string> names;
    for (const auto& [name, text] : plan_entries(bundle))
        if (name.starts_with("scenarios/")) names.push_back(name);
    return names;
}

TEST(IdsOutsideNfc, EachFileOpensSealedAndSavesBackByteForByte) {
    const auto files = testing::previous_release_files(ids_outside_nfc_folder);
    ASSERT_EQ(files.size(), 2u);
    sorvelt::testing::ScratchDir scratch;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        project::LongTextsRead read;
        const auto opened = read_project(file, read);
        ASSERT_TRUE(opened.has_value()) << opened.error();
        // Each entry is named after the id it holds, as it stands.
        for (const project::Scenario& s : opened->scenarios) {
            EXPECT_NE(project::composed(s.id), s.id);
            EXPECT_TRUE(plan_entries(file).contains("scenarios/" + s.id + ".json")) << s.id;
        }
        expect_sealed(sent_back(*opened));

        const fs::path copy = scratch / file.filename();
        const auto written = write_project(catalogue(), copy, sent_back(*opened), testing::an_instant(), read);
        ASSERT_TRUE(written.has_value()) << written.error();
        EXPECT_EQ(plan_entries(copy), plan_entries(file));
        const auto reopened = read_project(copy, read);
        ASSERT_TRUE(reopened.has_value()) << reopened.error();
        EXPECT_EQ(reopened->scenarios, opened->scenarios);
        expect_sealed(sent_back(*reopened));
    }
}

TEST(IdsOutsideNfc, TheRecoveryCopyIsRecoveredSealedAndSavesBackByteForByte) {
    sorvelt::testing::ScratchDir scratch;
    const fs::path folder = scratch / "recovery";
    fs::copy(ids_outside_nfc_folder / "recovery", folder);
    project::LongTextsRead read;
    const auto recovered = recovery::read_at(folder, read);
    ASSERT_TRUE(recovered.has_value()) << recovered.error();
    EXPECT_EQ(recovered->path, std::nullopt);
    EXPECT_EQ(recovered->scenarios.size(), 6u);
    const ProjectPayload payload{recovered->name, recovered->scenarios, recovered->created, recovered->notes,
                                 recovered->seals};
    expect_sealed(payload);
    const fs::path saved = scratch / "Trial.sorvelt";
    ASSERT_TRUE(write_project(catalogue(), saved, payload, testing::an_instant(), read).has_value());
    EXPECT_EQ(plan_entries(saved), plan_entries(folder / "unsaved.sorvelt"));
}

TEST(IdsOutsideNfc, AnEditedScenarioIsNamedInTheComposedFormItsIdKept) {
    const fs::path file = ids_outside_nfc_folder / "written-by-its-commands.sorvelt";
    project::LongTextsRead read;
    const auto opened = read_project(file, read);
    ASSERT_TRUE(opened.has_value()) << opened.error();
    ProjectPayload edited = sent_back(*opened);
    const std::string decomposed = "e\u0301";
    ASSERT_EQ(edited.scenarios[0].id, decomposed);
    edited.scenarios[0].name = "Renamed";
    sorvelt::testing::ScratchDir scratch;
    const fs::path copy = scratch / "edited.sorvelt";
    ASSERT_TRUE(write_project(catalogue(), copy, edited, testing::an_instant(), read).has_value());
    auto entries = plan_entries(copy);
    auto before = plan_entries(file);
    ASSERT_TRUE(entries.contains("scenarios/\u00e9.json"));
    EXPECT_FALSE(entries.contains("scenarios/" + decomposed + ".json"));
    // The other scenarios and the seal as they were.
    entries.erase("scenarios/\u00e9.json");
    before.erase("scenarios/" + decomposed + ".json");
    EXPECT_EQ(entries, before);
    const auto reopened = read_project(copy, read);
    ASSERT_TRUE(reopened.has_value()) << reopened.error();
    EXPECT_EQ(reopened->scenarios, edited.scenarios);
    expect_sealed(sent_back(*reopened), false);

    // A program that never read the file names every such entry so.
    const fs::path anew = scratch / "anew.sorvelt";
    ASSERT_TRUE(write_project(catalogue(), anew, sent_back(*opened), testing::an_instant(), testing::nothing_read)
                    .has_value());
    std::vector<std::string> composed_names;
    for (const project::Scenario& s : opened->scenarios)
        composed_names.push_back("scenarios/" + project::composed(s.id) + ".json");
    std::sort(composed_names.begin(), composed_names.end());
    EXPECT_EQ(scenario_names(anew), composed_names);
    const auto read_anew = read_project(anew, read);
    ASSERT_TRUE(read_anew.has_value()) << read_anew.error();
    EXPECT_EQ(read_anew->scenarios, opened->scenarios);
    expect_sealed(sent_back(*read_anew));
}

}  // namespace
}  // namespace sorvelt::shell
