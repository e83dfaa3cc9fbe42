#include <gtest/gtest.h>

#include <fstream>

#include "core/base/tests/scratch_dir.hpp"
#include "core/json/codec.hpp"
#include "project/save.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"
#include "project/zip_archive.hpp"

namespace sorvelt::project {
namespace {

namespace fs = std::filesystem;
using sorvelt::testing::ScratchDir;
using testing::bare_scenario;
using testing::project_of_scenarios;

std::vector<std::string> entry_names(const fs::path& bundle) {
    auto zip = ZipReader::open(testing::read_file(bundle));
    std::vector<std::string> names;
    if (!zip) return names;
    for (std::uint64_t i = 0; i < zip->entry_count(); ++i) names.push_back(zip->name(i).value_or("?"));
    return names;
}

std::string entry_text(const fs::path& bundle, const std::string& name) {
    auto zip = ZipReader::open(testing::read_file(bundle));
    auto text = zip->read(*zip->find(name), 1 << 20);
    return text ? *text : std::string();
}

Project with_ids(std::initializer_list<const char*> ids) {
    std::vector<Scenario> scenarios;
    for (const char* id : ids) scenarios.push_back(bare_scenario(id, scenarios.empty()));
    return project_of_scenarios(std::move(scenarios));
}

TEST(Save, RefusesIdsThatCannotNameAnEntryAndRepeatedIdsInScenarioOrder) {
    const struct {
        Project project;
        const char* refusal;  // nullptr: saved
    } cases[] = {
        {with_ids({""}), "scenario id `` is not usable as a bundle entry name"},
        {with_ids({"a/b"}), "scenario id `a/b` is not usable as a bundle entry name"},
        {with_ids({"a\\b"}), "scenario id `a\\b` is not usable as a bundle entry name"},
        {with_ids({".."}), "scenario id `..` is not usable as a bundle entry name"},
        {with_ids({"x..y"}), "scenario id `x..y` is not usable as a bundle entry name"},
        {with_ids({"."}), nullptr},
        {with_ids({"a.b"}), nullptr},
        {with_ids({"A", "a"}), nullptr},
        {with_ids({"p", "q", "p", "r/s"}), "two scenarios share the id `p`; ids are the bundle entry names"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const auto saved = save(dir / "plan.sorvelt", c.project);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(saved.has_value()) << c.project.scenarios.front().id << ": " << saved.error().text();
            continue;
        }
        ASSERT_FALSE(saved.has_value()) << c.refusal;
        EXPECT_EQ(saved.error(), ProjectError::malformed(c.refusal));
        EXPECT_TRUE(dir.names().empty()) << "a refused project touches no file";
    }
}

TEST(Save, RequiresExactlyOnePrimaryScenarioWhenThereAreAny) {
    const auto primaries = [](std::initializer_list<bool> marks) {
        std::vector<Scenario> scenarios;
        for (bool m : marks) scenarios.push_back(bare_scenario("s" + std::to_string(scenarios.size()), m));
        return project_of_scenarios(std::move(scenarios));
    };
    ScratchDir dir;
    EXPECT_EQ(save(dir / "a.sorvelt", primaries({true, true, false})).error(),
              ProjectError::malformed("FR-34: exactly one scenario must be primary, found 2"));
    EXPECT_EQ(save(dir / "b.sorvelt", primaries({false, false})).error(),
              ProjectError::malformed("FR-34: exactly one scenario must be primary, found 0"));
    EXPECT_TRUE(save(dir / "c.sorvelt", primaries({false, true})).has_value());
    EXPECT_TRUE(save(dir / "d.sorvelt", primaries({})).has_value());
    EXPECT_EQ(entry_names(dir / "d.sorvelt"), std::vector<std::string>{"manifest.json"});
    EXPECT_EQ(entry_text(dir / "d.sorvelt", "manifest.json").find("scenario_order"), std::string::npos);
}

TEST(Save, LaysOutTheManifestTheScenariosInOrderAndEachSealsDocument) {
    Project p = project_of_scenarios({bare_scenario("zeta", true), bare_scenario("alpha"), bare_scenario("mid")});
    for (int i = 1; i <= 3; ++i) {
        p.seals.push_back(Seal{std::string(64, static_cast<char>('0' + i)), "2025-03-0" + std::to_string(i) + "T00:00:00Z",
                               "{\"doc\":" + std::to_string(i) + "}"});
    }
    ScratchDir dir;
    ASSERT_TRUE(save(dir / "plan.sorvelt", p).has_value());
    EXPECT_EQ(entry_names(dir / "plan.sorvelt"),
              (std::vector<std::string>{"manifest.json", "scenarios/zeta.json", "scenarios/alpha.json",
                                        "scenarios/mid.json", "seals/1.json", "seals/2.json", "seals/3.json"}));
    EXPECT_EQ(entry_text(dir / "plan.sorvelt", "seals/3.json"), "{\"doc\":3}");
    EXPECT_EQ(entry_text(dir / "plan.sorvelt", "scenarios/alpha.json"), json::to_pretty(p.scenarios[1]));

    auto manifest = json::from_text<Manifest>(entry_text(dir / "plan.sorvelt", "manifest.json"));
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ(manifest->scenario_order, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    ASSERT_EQ(manifest->seals.size(), 3u);
    EXPECT_EQ(manifest->seals[2], (SealEntry{"seals/3.json", std::string(64, '3'), "2025-03-03T00:00:00Z"}));
    // Saving writes the project's own times and version.
    EXPECT_EQ(manifest->modified, p.manifest.modified);
    EXPECT_EQ(manifest->schema_version, 9u);
    EXPECT_TRUE(p.manifest.scenario_order.empty());
}

TEST(Save, ReplacesAnExistingTargetWhole) {
    ScratchDir dir;
    const fs::path target = dir / "plan.sorvelt";
    testing::write_file(target, std::string(100000, 'o'));
    ASSERT_TRUE(save(target, with_ids({"a"})).has_value());
    EXPECT_EQ(entry_names(target), (std::vector<std::string>{"manifest.json", "scenarios/a.json"}));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"plan.sorvelt"});
}

TEST(Save, AFailedRenameIsAnIoErrorAndLeavesNoTemporaryFile) {
    ScratchDir dir;
    fs::create_directory(dir / "plan.sorvelt");
    const auto saved = save(dir / "plan.sorvelt", with_ids({"a"}));
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error(), ProjectError::io("Is a directory"));
    EXPECT_EQ(saved.error().text(), "project file I/O failed: Is a directory");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"plan.sorvelt"});
}

TEST(Save, AProjectHoldingANumberJsonCannotCarryIsRefusedBeforeAnyFile) {
    Project p = with_ids({"a"});
    p.scenarios[0].request.values.set("sd", std::numeric_limits<double>::infinity());
    ScratchDir dir;
    EXPECT_EQ(save(dir / "plan.sorvelt", p).error(),
              ProjectError::malformed("scenario `a` holds a number that JSON cannot carry, at request.values.sd"));
    EXPECT_TRUE(dir.names().empty());
}

}  // namespace
}  // namespace sorvelt::project
