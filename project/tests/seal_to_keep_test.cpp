#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string_view>
#include <utility>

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

// The limits of a project file with one of them lowered.
BundleLimits lowered(std::uint64_t BundleLimits::*limit, std::uint64_t to) {
    BundleLimits limits = bundle_limits;
    limits.*limit = to;
    return limits;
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

    const BundleLimits values = lowered(&BundleLimits::values, 2000);
    BundleLimits total = lowered(&BundleLimits::total_bytes, 1 << 20);
    total.entry_bytes = 1 << 20;
    const BundleLimits entry = lowered(&BundleLimits::entry_bytes, 1 << 20);
    const BundleLimits entries = lowered(&BundleLimits::entries, 5);
    const BundleLimits file = lowered(&BundleLimits::file_bytes, 1 << 20);

    const std::string refused = "the plan was not sealed: with one more seal, ";
    const std::string copies =
        "; each seal keeps a copy of every scenario and of the notes, and the seals made stay in the file, so to "
        "seal again ";
    const struct {
        const char* what;
        Project project;
        BundleLimits limits;
        bool some_given;  // seals are given before the first refused
        std::string refusal;
        bool saves = true;  // with the seals given
    } cases[] = {
        {"the JSON values", numbers, values, true,
         refused + "the project takes more than 2000 JSON values in all, the most a project file holds; the seals "
                   "made stay in the file and leave no room for another, even of its primary scenario alone"},
        {"what the entries unpack to in all", with_narratives(4, words), total, true,
         refused + "the project takes more than 1 MiB in all, the most a project file holds" + copies +
             "remove about 2 of its 4 scenarios"},
        {"what one entry unpacks to", with_narratives(18, words), entry, false,
         refused + "seal 1, made at 2025-03-04T09:15:00Z, takes more than 1 MiB, the most a project file holds for "
                   "one seal" +
             copies + "remove about 1 of its 18 scenarios"},
        {"the entries", with_narratives(2, ""), entries, true,
         refused + "the project has 2 scenarios and 3 seals, more than the 4 a project file holds together; each "
                   "scenario and each seal is an entry of the file and the seals made stay in it, so to seal again "
                   "remove 1 of its 2 scenarios; the notes take no entry of their own"},
        // The file's size once compressed, which no count foresees.
        {"the file's size", with_narratives(4, noise), file, true,
         refused + "the project file would take more than 1 MiB, the most a project file may take; each seal keeps "
                   "a copy of every scenario and the seals made stay in the file, so to seal again remove scenarios "
                   "the plan no longer needs or shorten its notes"},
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

// The number the refusal gives after words ("remove about 51 of"), or none.
std::optional<std::size_t> number_after(const std::string& text, std::string_view words) {
    const std::size_t at = text.find(words);
    if (at == std::string::npos) return std::nullopt;
    return std::stoul(text.substr(at + words.size()));
}

// The project sealed at time after time until its file holds no more: the
// seals given and the refusal of the next.
std::pair<Project, ProjectError> sealed_to_the_limit(Project project, const BundleLimits& limits) {
    for (;;) {
        auto next = seal_to_keep(project, time_of(static_cast<int>(project.seals.size())), "2.0.1", "2.0.1", limits);
        if (!next) return {std::move(project), next.error()};
        project.seals.push_back(std::move(*next));
    }
}

// The refusal of a seal at a limit says about how many scenarios would have
// to go, or how much shorter the notes would have to be, and that is what
// makes room: with scenarios alike (ids of one length, texts alike), taking
// that many off the end of the list lets the next seal through and one
// fewer does not, and so for the notes cut by that many characters; the
// remedy that cannot help is not offered (the notes at a limit of values or
// entries, scenarios where only the primary would be left). Every seal
// already made stays: it is the new one that shrinks.
TEST(SealToKeep, TheRefusalSaysHowManyScenariosOrHowManyCharactersOfTheNotesMakeRoomAndTheyDo) {
    const std::string words(20000, 'w');
    const std::string longer_words(60000, 'w');
    const std::string notes(150000, 'n');
    Project numbers = with_narratives(2, "");
    numbers.scenarios[0].request.values.set_vector("weights", std::vector<double>(300, 0.5));
    Project long_notes = with_narratives(1, "");
    long_notes.manifest.notes = notes;
    Project both = with_narratives(4, words);
    both.manifest.notes = notes;

    const BundleLimits values = lowered(&BundleLimits::values, 3000);
    const BundleLimits in_all = lowered(&BundleLimits::total_bytes, 1 << 20);
    const BundleLimits one_entry = lowered(&BundleLimits::entry_bytes, 1 << 20);
    const BundleLimits entries = lowered(&BundleLimits::entries, 8);
    const BundleLimits small_values = lowered(&BundleLimits::values, 2000);

    const struct {
        const char* what;
        Project project;
        BundleLimits limits;
        const char* scenarios;  // the words before the count of scenarios, none when not offered
        bool notes;             // the notes offered
    } cases[] = {
        {"the JSON values", with_narratives(20, ""), values, "remove about ", false},
        {"what the entries unpack to in all", with_narratives(8, words), in_all, "remove about ", false},
        {"what the new seal unpacks to", with_narratives(18, longer_words), one_entry, "remove about ", false},
        {"the entries", with_narratives(3, ""), entries, "remove ", false},
        {"the notes alone", long_notes, in_all, nullptr, true},
        {"scenarios or the notes", both, in_all, "remove about ", true},
        {"no room", numbers, small_values, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [project, refused] = sealed_to_the_limit(c.project, c.limits);
        const std::string text = refused.text();
        const auto seals_again = [&](const Project& p) {
            return seal_to_keep(p, time_of(59), "2.0.1", "2.0.1", c.limits).has_value();
        };
        const auto without_last = [&](std::size_t k) {
            Project p = project;
            p.scenarios.resize(p.scenarios.size() - k);
            return p;
        };
        const auto notes_cut = [&](std::size_t n) {
            Project p = project;
            p.manifest.notes.resize(p.manifest.notes.size() - n);
            return p;
        };
        const auto count = c.scenarios ? number_after(text, c.scenarios) : std::nullopt;
        EXPECT_EQ(count.has_value(), c.scenarios != nullptr) << text;
        if (count) {
            ASSERT_LT(*count, project.scenarios.size()) << text;
            EXPECT_TRUE(seals_again(without_last(*count))) << text;
            EXPECT_FALSE(seals_again(without_last(*count - 1))) << text;
        }
        const auto characters = number_after(text, "shorten its notes by about ");
        EXPECT_EQ(characters.has_value(), c.notes) << text;
        if (characters) {
            ASSERT_LE(*characters, project.manifest.notes.size()) << text;
            EXPECT_TRUE(seals_again(notes_cut(*characters))) << text;
            EXPECT_FALSE(seals_again(notes_cut(*characters - 1))) << text;
        }
        if (!count && !characters) {
            EXPECT_NE(text.find("leave no room for another, even of its primary scenario alone"), std::string::npos)
                << text;
            EXPECT_FALSE(seals_again(without_last(project.scenarios.size() - 1)));
            EXPECT_FALSE(seals_again(notes_cut(project.manifest.notes.size())));
        }
        // The notes, at a limit they take no part in, are said to make no room.
        if (std::string_view(c.what) == "the JSON values") {
            EXPECT_NE(text.find("the notes and the name are one value each, however long"), std::string::npos);
            Project bare = project;
            bare.manifest.notes.clear();
            bare.manifest.name.clear();
            EXPECT_FALSE(seals_again(bare));
        }
    }
}

}  // namespace
}  // namespace sorvelt::project
