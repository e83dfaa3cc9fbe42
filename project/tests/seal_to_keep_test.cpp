#include <gtest/gtest.h>

#include <random>

#include "core/base/tests/scratch_dir.hpp"
#include "project/load.hpp"
#include "project/save.hpp"
#include "project/seal.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project {
namespace {

using sorvelt::testing::ScratchDir;
using testing::bare_scenario;
using testing::project_of_scenarios;

// The time of the n-th seal of a test, a second apart.
std::string time_of(int n) { return "2025-03-04T09:15:" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "Z"; }

// Scenarios a, b, … each with a narrative of these characters.
Project with_narratives(int scenarios, const std::string& text) {
    std::vector<Scenario> list;
    for (int i = 0; i < scenarios; ++i) {
        Scenario s = bare_scenario(std::string(1, static_cast<char>('a' + i)), i == 0);
        s.narrative = Narrative{text, "", "en"};
        list.push_back(std::move(s));
    }
    return project_of_scenarios(std::move(list));
}

// A project sealed again and again, as a user seals a plan at every
// amendment, is given each seal its file can hold and refused the first it
// cannot, whichever limit of a project file that seal would pass: the
// refusal is save's own, so a seal given is one the next save writes, and
// a seal refused is one no save could write. The seals given stay whole in
// the file, which opens with every one of them.
TEST(SealToKeep, EachSealIsGivenWhileTheProjectWithItSavesAndTheFirstItCannotIsRefused) {
    std::minstd_rand draw(20250304);
    std::string noise(60000, ' ');
    for (char& c : noise) c = static_cast<char>('!' + draw() % 90);
    const std::string words(60000, 'w');
    Project numbers = with_narratives(2, "");
    numbers.scenarios[0].request.values.set_vector("weights", std::vector<double>(300, 0.5));
    Project long_name = with_narratives(2, "");
    long_name.scenarios[1].name = std::string(1001, 'n');

    BundleLimits values = bundle_limits;
    values.values = 2000;
    BundleLimits total = bundle_limits;
    total.total_bytes = 1 << 20;
    total.entry_bytes = 1 << 20;
    BundleLimits entry = bundle_limits;
    entry.entry_bytes = 1 << 20;
    BundleLimits entries = bundle_limits;
    entries.entries = 5;
    BundleLimits file = bundle_limits;
    file.file_bytes = 1 << 20;

    const std::string refused = "the plan was not sealed: with one more seal, ";
    const std::string remedy =
        "; each seal keeps a copy of every scenario and the seals made stay in the file, so to seal again remove "
        "scenarios the plan no longer needs or shorten its notes";
    const struct {
        const char* what;
        Project project;
        BundleLimits limits;
        bool some_given;  // seals are given before the first refused
        std::string refusal;
        bool saves = true;  // with the seals given
    } cases[] = {
        {"the JSON values", numbers, values, true,
         refused + "the project takes more than 2000 JSON values in all, the most a project file holds" + remedy},
        {"what the entries unpack to in all", with_narratives(4, words), total, true,
         refused + "the project takes more than 1 MiB in all, the most a project file holds" + remedy},
        {"what one entry unpacks to", with_narratives(18, words), entry, false,
         refused + "seal 1, made at 2025-03-04T09:15:00Z, takes more than 1 MiB, the most a project file holds for "
                   "one seal" +
             remedy},
        {"the entries", with_narratives(2, ""), entries, true,
         refused + "the project has 2 scenarios and 3 seals, more than the 4 a project file holds together" + remedy},
        {"the file's size", with_narratives(4, noise), file, true,
         refused + "the project file would take more than 1 MiB, the most a project file may take" + remedy},
        {"a project that cannot be saved as it stands", long_name, bundle_limits, false,
         "the plan was not sealed: the project cannot be saved: scenario `b`: `name` holds more than 1000 "
         "characters, the most a project file holds there",
         false},
    };
    for (const auto& c : cases) {
        // How many seals a save writes with the project, one more each time.
        std::size_t fits = 0;
        for (Project p = c.project;; ++fits) {
            p.seals.push_back(*seal(p, time_of(static_cast<int>(fits)), "2.0.1", "2.0.1"));
            if (!bundle(p, c.limits)) break;
        }
        Project project = c.project;
        std::expected<Seal, ProjectError> sealed;
        while (project.seals.size() <= fits &&
               (sealed = seal_to_keep(project, time_of(static_cast<int>(project.seals.size())), "2.0.1", "2.0.1",
                                      c.limits)))
            project.seals.push_back(*sealed);
        const std::size_t given = project.seals.size();
        EXPECT_EQ(given, fits) << c.what;
        ASSERT_FALSE(sealed.has_value()) << c.what << ": a seal past the limit was given";
        EXPECT_EQ(given > 1, c.some_given) << c.what << ": " << given << " given";
        EXPECT_EQ(sealed.error().kind, ProjectError::Kind::unsealable) << c.what;
        EXPECT_EQ(sealed.error().text(), c.refusal) << c.what;

        // The seal refused is one that no save could have written.
        Project past = project;
        past.seals.push_back(*seal(project, time_of(static_cast<int>(given)), "2.0.1", "2.0.1"));
        ScratchDir dir;
        const auto save_past = save(dir / "past.sorvelt", past, FileAccess::usual, c.limits);
        ASSERT_FALSE(save_past.has_value()) << c.what;
        EXPECT_EQ(save_past.error().kind, ProjectError::Kind::unsavable) << c.what;

        // The seals given are saved whole and open again, each intact.
        const auto kept = save(dir / "kept.sorvelt", project, FileAccess::usual, c.limits);
        EXPECT_EQ(kept.has_value(), c.saves) << c.what;
        if (!kept) continue;
        const auto opened = load(dir / "kept.sorvelt", c.limits);
        ASSERT_TRUE(opened.has_value()) << c.what << ": " << opened.error().text();
        EXPECT_EQ(opened->seals, project.seals) << c.what;
        for (const Seal& s : opened->seals) {
            EXPECT_TRUE(s.document_intact()) << c.what;
            EXPECT_TRUE(seal_matches(s, *opened)) << c.what;
        }
    }
}

}  // namespace
}  // namespace sorvelt::project
