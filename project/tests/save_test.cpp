#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

#include "core/base/tests/scratch_dir.hpp"
#include "core/base/utf8.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/codec.hpp"
#include "project/load.hpp"
#include "project/save.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"
#include "project/zip_archive.hpp"

namespace sorvelt::project {
namespace {

namespace fs = std::filesystem;
using sorvelt::testing::ScratchDir;
using testing::bare_scenario;
using testing::Entries;
using testing::project_of_scenarios;

std::vector<std::string> entry_names(const fs::path& bundle) {
    auto zip = ZipReader::open(testing::read_file(bundle));
    std::vector<std::string> names;
    if (!zip) return names;
    for (std::uint64_t i = 0; i < zip->entry_count(); ++i) names.push_back(zip->name(i));
    return names;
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
        {with_ids({"\u00e9tude"}), nullptr},
        // Ids in any Unicode form, once each.
        {with_ids({"e\u0301tude", "\u2126", "\u1112\u1161\u11ab"}), nullptr},
        {with_ids({"p", "q", "p", "r/s"}), "two scenarios share the id `p`; ids are the bundle entry names"},
        {with_ids({"\u00e9", "e\u0301"}),
         "two scenarios share the id `\u00e9`, written `e\u0301` in another Unicode form; ids are the bundle entry "
         "names"},
        {with_ids({"\u2126", "a", "\u03a9"}),
         "two scenarios share the id `\u2126`, written `\u03a9` in another Unicode form; ids are the bundle entry "
         "names"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const auto saved = save(dir / "plan.sorvelt", c.project);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(saved.has_value()) << c.project.scenarios.front().id << ": " << saved.error().text();
            continue;
        }
        ASSERT_FALSE(saved.has_value()) << c.refusal;
        EXPECT_EQ(saved.error(), ProjectError::unsavable(c.refusal));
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
              ProjectError::unsavable("FR-34: exactly one scenario must be primary, found 2"));
    EXPECT_EQ(save(dir / "b.sorvelt", primaries({false, false})).error(),
              ProjectError::unsavable("FR-34: exactly one scenario must be primary, found 0"));
    EXPECT_TRUE(save(dir / "c.sorvelt", primaries({false, true})).has_value());
    EXPECT_TRUE(save(dir / "d.sorvelt", primaries({})).has_value());
    EXPECT_EQ(entry_names(dir / "d.sorvelt"), std::vector<std::string>{"manifest.json"});
    EXPECT_EQ(testing::entry_text(dir / "d.sorvelt", "manifest.json").find("scenario_order"), std::string::npos);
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
    EXPECT_EQ(testing::entry_text(dir / "plan.sorvelt", "seals/3.json"), "{\"doc\":3}");
    EXPECT_EQ(testing::entry_text(dir / "plan.sorvelt", "scenarios/alpha.json"), json::to_pretty(p.scenarios[1]));

    auto manifest = json::from_text<Manifest>(testing::entry_text(dir / "plan.sorvelt", "manifest.json"));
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
              ProjectError::unsavable("scenario `a` holds a number that JSON cannot carry, at request.values.sd"));
    EXPECT_TRUE(dir.names().empty());
}

// The bundle a writer without the save's checks would write of the project:
// the entries in the save's order and form. A name holding a control
// character or a byte beyond ASCII, which the ZIP library would not write as
// given (it cuts a name at a NUL and refuses one that is not UTF-8), is
// written with "_" in place of each such byte and then renamed in the
// archive's bytes.
std::string bundle_of(const Project& p) {
    Manifest manifest = p.manifest;
    for (const Scenario& s : p.scenarios) manifest.scenario_order.push_back(s.id);
    for (std::size_t i = 0; i < p.seals.size(); ++i) {
        manifest.seals.push_back(
            SealEntry{"seals/" + std::to_string(i + 1) + ".json", p.seals[i].digest, p.seals[i].sealed_at});
    }
    Entries entries = {{"manifest.json", json::to_pretty(manifest)}};
    std::vector<std::pair<std::string, std::string>> renamed;
    for (const Scenario& s : p.scenarios) {
        const std::string name = "scenarios/" + s.id + ".json";
        // A name the ZIP library would not write as it stands is written in
        // its place, as UTF-8 text marked as such is.
        std::string written = name;
        if (!is_valid_utf8(name) || has_control_character(name)) {
            for (char& c : written) {
                if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '_';
            }
        }
        if (written != name) renamed.emplace_back(written, name);
        entries.emplace_back(written, json::to_pretty(s));
    }
    for (std::size_t i = 0; i < p.seals.size(); ++i)
        entries.emplace_back(manifest.seals[i].file, p.seals[i].document);
    std::string bytes = testing::zip_bytes(entries);
    for (const auto& [from, to] : renamed) bytes = testing::with_entry_renamed(bytes, from, to);
    return bytes;
}

// Every refusal of opening that a project in memory can bring about is a
// refusal of saving it, before any file is touched, and says that the
// project cannot be saved: the bundle the save would have written is
// refused by opening for the reason the save gives. (What only the writer
// itself decides, the archive's structure, the kind of each entry, a name
// given twice, the manifest accounting for each entry, never fails: every
// save reads back.) The reason is in the save's words where the user can
// mend it (an id, a part of the project over a limit, a text over its
// bound), in opening's where the project holds what no user gives it (times
// that are not times, text that is not UTF-8, another format). The same
// project written as a bundle by hand is refused by opening in its own
// words, as malformed.
TEST(Save, RefusesWhatOpeningWouldRefuseBeforeAnyFileIsTouched) {
    const auto with_id = [](std::string id) {
        Project p = with_ids({"a"});
        p.scenarios[0].id = std::move(id);
        return p;
    };
    const auto changed = [](auto change) {
        Project p = with_ids({"a", "b"});
        change(p);
        return p;
    };
    BundleLimits tight;
    tight.file_bytes = 1 << 20;
    tight.entries = 3;
    tight.entry_bytes = 1 << 20;
    tight.total_bytes = 2 << 20;
    // The same, with texts of any length, to meet the entries' limits with
    // long names.
    BundleLimits tight_entries = tight;
    tight_entries.texts = {64 << 20, 64 << 20};
    // Text that compresses poorly: printable bytes drawn at random.
    std::minstd_rand draw(20250304);
    std::string noise(3 << 19, ' ');
    for (char& c : noise) c = static_cast<char>('!' + draw() % 90);
    const std::string padding((1 << 20) - 4096, ' ');
    // Few JSON values, to meet their budget with a list of numbers.
    BundleLimits few_values;
    few_values.values = 1000;
    const std::vector<double> weights(1000, 0.5);
    std::string numbers = "[1";
    for (int i = 1; i < 1000; ++i) numbers += ",1";
    numbers += "]";
    Project sealed_large = with_ids({"a"});
    sealed_large.seals.push_back(Seal{std::string(64, 'a'), "2025-03-04T09:20:00Z", padding + padding});

    const std::string malformed = "project file is malformed: ";
    const std::string unsaved = "the project cannot be saved: ";
    const std::string control = " holds a backslash or a control character";
    const struct {
        const char* what;
        Project project;
        BundleLimits limits;
        std::string saved;   // the save's answer
        std::string opened;  // opening's answer to the same project written by hand, when not the same reason
    } cases[] = {
        {"an id holding a line end", with_id("s\n"), bundle_limits,
         unsaved + "scenario id `s\\u000a` holds a control character, which no bundle entry name may hold",
         malformed + "the name of entry `scenarios/s\\u000a.json`" + control},
        {"an id holding NUL", with_id(std::string("s\0", 2)), bundle_limits,
         unsaved + "scenario id `s\\u0000` holds a control character, which no bundle entry name may hold",
         malformed + "the name of entry `scenarios/s\\u0000.json`" + control},
        {"an id holding DEL", with_id("s\x7f"), bundle_limits,
         unsaved + "scenario id `s\\u007f` holds a control character, which no bundle entry name may hold",
         malformed + "the name of entry `scenarios/s\\u007f.json`" + control},
        {"an id holding ESC and BEL", with_id("s\x1b[31m\a"), bundle_limits,
         unsaved + "scenario id `s\\u001b[31m\\u0007` holds a control character, which no bundle entry name may hold",
         malformed + "the name of entry `scenarios/s\\u001b[31m\\u0007.json`" + control},
        {"an id holding NEL and CSI, the C1 controls", with_id("s\u0085\u009b31m"), bundle_limits,
         unsaved + "scenario id `s\\u0085\\u009b31m` holds a control character, which no bundle entry name may hold",
         malformed + "the name of entry `scenarios/s\\u0085\\u009b31m.json`" + control},
        {"one id composed and decomposed", changed([](Project& p) {
             p.scenarios[0].id = "\u00e9";
             p.scenarios[1].id = "e\u0301";
         }),
         bundle_limits,
         unsaved + "two scenarios share the id `\u00e9`, written `e\u0301` in another Unicode form; ids are the "
                   "bundle entry names",
         malformed + "the names of entries `scenarios/\u00e9.json` and `scenarios/e\u0301.json` differ only in their "
                     "Unicode form, and are one name once composed (NFC), so that a ZIP reader or a file system that "
                     "composes names (libarchive composes many) would unpack both to one file"},
        {"an id that is not UTF-8", with_id("s\xff\xc0\xaf"), bundle_limits,
         unsaved + "scenario id `s\\xff\\xc0\\xaf` is not UTF-8 text, which every bundle entry name is",
         malformed + "the name of entry `scenarios/s\\xff\\xc0\\xaf.json` cannot be read: it is not UTF-8 text"},
        {"a creation time that is no date", changed([](Project& p) { p.manifest.created = "not a date"; }), bundle_limits,
         unsaved + "entry `manifest.json`: `created` holds `not a date`, which is not a date and time such as "
                   "2025-03-04T09:15:02Z",
         {}},
        {"a modification time that is markup", changed([](Project& p) { p.manifest.modified = "<b>now</b>"; }),
         bundle_limits,
         unsaved + "entry `manifest.json`: `modified` holds `<b>now</b>`, which is not a date and time such as "
                   "2025-03-04T09:15:02Z",
         {}},
        {"a name that is not UTF-8", changed([](Project& p) { p.manifest.name = "Trial \xff"; }), bundle_limits,
         unsaved + "entry `manifest.json` is not UTF-8 text", {}},
        {"a scenario name that is not UTF-8", changed([](Project& p) { p.scenarios[1].name = "\xc3("; }), bundle_limits,
         unsaved + "entry `scenarios/b.json` is not UTF-8 text", {}},
        {"a seal's document that is not UTF-8",
         changed([](Project& p) { p.seals.push_back(Seal{std::string(64, 'a'), "2025-03-04T09:20:00Z", "\xff"}); }),
         bundle_limits, unsaved + "entry `seals/1.json` is not UTF-8 text", {}},
        {"format version 0", changed([](Project& p) { p.manifest.schema_version = 0; }), bundle_limits,
         unsaved + "manifest declares format version 0; the first released version is 1", {}},
        {"a format this build does not read", changed([](Project& p) { p.manifest.schema_version = 10; }), bundle_limits,
         "this project was saved by a newer version of Ulvarn (format 10; this build reads up to 9) — update the "
         "application to open it",
         {}},
        {"an id longer than its bound, which no message quotes whole", with_id(std::string(1001, 'i') + "/"),
         bundle_limits,
         unsaved + "scenario `" + std::string(40, 'i') + "…`: `id` holds more than 1000 characters, the most a "
                   "project file holds there",
         // Opening holds no text to a bound: the entry the id names has no
         // scenario's name.
         malformed + "entry `scenarios/" + std::string(1001, 'i') +
             "/.json` is not part of the project its manifest describes"},
        {"more scenarios and seals than opening takes entries",
         changed([](Project& p) { p.scenarios.push_back(bare_scenario("c")); }), tight,
         unsaved + "the project has 3 scenarios and 0 seals, more than the 2 a project file holds together",
         malformed + "the bundle holds 4 entries, more than 3"},
        {"notes longer than opening takes an entry", changed([&](Project& p) { p.manifest.notes = padding + padding; }),
         tight, unsaved + "the project's notes take more than 1 MiB, the most a project file holds for them",
         malformed + "entry `manifest.json` unpacks to more than 1 MiB"},
        {"notes of one byte more than opening takes an entry",
         changed([](Project& p) { p.manifest.notes = std::string((1 << 20) + 1, 'o'); }), tight,
         unsaved + "the project's notes take more than 1 MiB, the most a project file holds for them",
         malformed + "entry `manifest.json` unpacks to more than 1 MiB"},
        // The notes' own text is within the limit: the manifest around it is not.
        {"notes of as many bytes as opening takes an entry",
         changed([](Project& p) { p.manifest.notes = std::string(1 << 20, 'o'); }), tight,
         unsaved + "the project's name, notes and lists of scenarios and seals take more than 1 MiB together, the "
                   "most a project file holds for them",
         malformed + "entry `manifest.json` unpacks to more than 1 MiB"},
        {"notes of one byte less than opening takes an entry",
         changed([](Project& p) { p.manifest.notes = std::string((1 << 20) - 1, 'o'); }), tight,
         unsaved + "the project's name, notes and lists of scenarios and seals take more than 1 MiB together, the "
                   "most a project file holds for them",
         malformed + "entry `manifest.json` unpacks to more than 1 MiB"},
        {"a name longer than its bound and than opening takes an entry",
         changed([&](Project& p) { p.manifest.name = padding + padding; }), tight,
         unsaved + "the project's name holds more than 1000 characters, the most a project file holds for it",
         malformed + "entry `manifest.json` unpacks to more than 1 MiB"},
        {"notes and a name longer together than opening takes an entry",
         changed([&](Project& p) { p.manifest.name = p.manifest.notes = padding; }), tight_entries,
         unsaved + "the project's name, notes and lists of scenarios and seals take more than 1 MiB together, the "
                   "most a project file holds for them",
         malformed + "entry `manifest.json` unpacks to more than 1 MiB"},
        {"a scenario longer than opening takes an entry",
         changed([&](Project& p) { p.scenarios[1].name = padding + padding; }), tight_entries,
         unsaved + "scenario `b` takes more than 1 MiB, the most a project file holds for one scenario",
         malformed + "entry `scenarios/b.json` unpacks to more than 1 MiB"},
        {"a seal longer than opening takes an entry", sealed_large, tight,
         unsaved + "seal 1, made at 2025-03-04T09:20:00Z, takes more than 1 MiB, the most a project file holds for "
                   "one seal",
         malformed + "entry `seals/1.json` unpacks to more than 1 MiB"},
        {"parts larger in all than opening takes",
         changed([&](Project& p) {
             p.manifest.notes = padding;
             p.scenarios[0].name = padding;
             p.scenarios[1].name = padding;
         }),
         tight_entries, unsaved + "the project takes more than 2 MiB in all, the most a project file holds",
         malformed + "the entries unpack to more than 2 MiB in all"},
        {"a scenario past the JSON values opening takes",
         changed([&](Project& p) { p.scenarios[1].request.values.set_vector("weights", weights); }), few_values,
         unsaved + "the project takes more than 1000 JSON values in all, the most a project file holds",
         malformed + "with entry `scenarios/b.json`, the bundle holds more than 1000 JSON values, the most a project "
                     "file holds"},
        {"a seal's document past the JSON values opening takes",
         changed([&](Project& p) { p.seals.push_back(Seal{std::string(64, 'a'), "2025-03-04T09:20:00Z", numbers}); }),
         few_values, unsaved + "the project takes more than 1000 JSON values in all, the most a project file holds",
         malformed + "with entry `seals/1.json`, the bundle holds more than 1000 JSON values, the most a project "
                     "file holds"},
        {"a file larger than opening takes",
         changed([&](Project& p) {
             p.manifest.notes = noise.substr(0, 1 << 19);
             p.scenarios[0].name = noise.substr(1 << 19, 1 << 19);
             p.scenarios[1].name = noise.substr(1 << 20);
         }),
         tight_entries, unsaved + "the project file would take more than 1 MiB, the most a project file may take",
         malformed + "the file is larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const auto saved = save(dir / "plan.sorvelt", c.project, FileAccess::usual, c.limits);
        ASSERT_FALSE(saved.has_value()) << c.what;
        EXPECT_EQ(saved.error().text(), c.saved) << c.what;
        EXPECT_TRUE(dir.names().empty()) << c.what << ": a refused save touches no file";
        testing::write_file(dir / "written.sorvelt", bundle_of(c.project));
        const auto opened = load(dir / "written.sorvelt", c.limits);
        ASSERT_FALSE(opened.has_value()) << c.what;
        const std::string same_reason =
            c.saved.starts_with(unsaved) ? malformed + c.saved.substr(unsaved.size()) : c.saved;
        EXPECT_EQ(opened.error().text(), c.opened.empty() ? same_reason : c.opened) << c.what;
    }
}

// A refused save says that the project was not saved, and why, in the
// language the user reads, whatever part of the project it refuses.
TEST(Save, ARefusedSaveSaysTheProjectCannotBeSavedInEitherLanguage) {
    Project twins = with_ids({"p", "q", "p"});
    Project named = with_ids({"a", "b"});
    named.scenarios[1].name = std::string(1001, 'n');
    Project too_many = with_ids({"a", "b", "c"});
    BundleLimits three_entries;
    three_entries.entries = 3;
    Project numbers = with_ids({"a"});
    numbers.scenarios[0].request.values.set_vector("weights", std::vector<double>(1000, 0.5));
    BundleLimits few_values;
    few_values.values = 1000;
    const struct {
        Project project;
        BundleLimits limits;
        const char* english;
        const char* french;
    } cases[] = {
        {twins, bundle_limits,
         "the project cannot be saved: two scenarios share the id `p`; ids are the bundle entry names",
         "le projet ne peut pas être enregistré\u202F: deux scénarios portent l’identifiant `p`\u202F; les "
         "identifiants servent de noms d’entrée dans le fichier de projet"},
        {named, bundle_limits,
         "the project cannot be saved: scenario `b`: `name` holds more than 1000 characters, the most a project "
         "file holds there",
         "le projet ne peut pas être enregistré\u202F: scénario `b`\u202F: `name` contient plus de 1\u202F000 "
         "caractères, le maximum qu’un fichier de projet admet à cet endroit"},
        {too_many, three_entries,
         "the project cannot be saved: the project has 3 scenarios and 0 seals, more than the 2 a project file "
         "holds together",
         "le projet ne peut pas être enregistré\u202F: le projet compte 3 scénarios et 0 scellé, soit plus que "
         "les 2 qu’un fichier de projet peut contenir au total"},
        {numbers, few_values,
         "the project cannot be saved: the project takes more than 1000 JSON values in all, the most a project file "
         "holds",
         "le projet ne peut pas être enregistré\u202F: le projet dépasse 1\u202F000 valeurs JSON au total, le "
         "maximum qu’un fichier de projet peut contenir"},
    };
    for (const auto& c : cases) {
        for (const auto& [lang, expected] :
             {std::pair{i18n::Lang::En, c.english}, std::pair{i18n::Lang::Fr, c.french}}) {
            const auto guard = i18n::scope(lang);
            ScratchDir dir;
            const auto saved = save(dir / "plan.sorvelt", c.project, FileAccess::usual, c.limits);
            ASSERT_FALSE(saved.has_value()) << expected;
            EXPECT_EQ(saved.error().text(), expected);
            EXPECT_TRUE(dir.names().empty()) << expected;
        }
    }
}

// What a save writes opens again as the same project, whatever it holds
// that opening is wary of in a name or a text: names and notes with control
// characters, quotes and text beyond ASCII, an id with points.
TEST(Save, WhatASaveWritesOpensAsTheSameProject) {
    Project p = project_of_scenarios({testing::full_scenario("a.b", true), bare_scenario("Ünïcode id")},
                                     "Notes with \"quotes\", a tab\t, ESC \x1b and é");
    p.manifest.name = "Trial \x07 \u00e9";
    p.scenarios[1].name = "name\nwith a line end";
    p.seals = {Seal{std::string(64, 'a'), "2025-03-04T09:20:00Z", R"({"plan":1})"}};
    ScratchDir dir;
    ASSERT_TRUE(save(dir / "plan.sorvelt", p).has_value());
    const auto opened = load(dir / "plan.sorvelt");
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    EXPECT_EQ(*opened, p);
}

// The scenarios' entries by name, unpacked.
std::map<std::string, std::string> scenario_entries(const fs::path& bundle) {
    std::map<std::string, std::string> out;
    for (const std::string& name : entry_names(bundle))
        if (name.starts_with("scenarios/")) out[name] = testing::entry_text(bundle, name);
    return out;
}

// An id not in Unicode's composed form names its entry in that form, which
// every ZIP reader reads alike, and keeps its own form inside: the file
// opens with the ids as they were. A file that names such entries after the
// ids as they stand, as the previous release wrote one, is written back so
// while a scenario is unedited, and an edited one is named in the composed
// form; a program that never read the file names both so.
TEST(Save, AnIdNotInTheComposedFormNamesItsEntryComposedUnlessItIsWrittenBackUnedited) {
    const std::string decomposed = "e\u0301";
    const std::string ohm = "\u2126";
    const Project p = with_ids({decomposed.c_str(), ohm.c_str(), "a"});
    ScratchDir dir;
    ASSERT_TRUE(save(dir / "new.sorvelt", p).has_value());
    EXPECT_EQ(entry_names(dir / "new.sorvelt"),
              (std::vector<std::string>{"manifest.json", "scenarios/\u00e9.json", "scenarios/\u03a9.json",
                                        "scenarios/a.json"}));
    const auto opened = load(dir / "new.sorvelt");
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    EXPECT_EQ(*opened, p);

    testing::write_file(dir / "previous.sorvelt", bundle_of(p));
    const auto written = scenario_entries(dir / "previous.sorvelt");
    ASSERT_TRUE(written.contains("scenarios/" + decomposed + ".json"));
    LongTextsRead read;
    const auto reopened = load(dir / "previous.sorvelt", bundle_limits, &read.uncomposed_names());
    ASSERT_TRUE(reopened.has_value()) << reopened.error().text();
    ASSERT_TRUE(save(dir / "unedited.sorvelt", *reopened, FileAccess::usual, bundle_limits, read).has_value());
    EXPECT_EQ(scenario_entries(dir / "unedited.sorvelt"), written);

    Project edited = *reopened;
    edited.scenarios[0].name = "Renamed";
    ASSERT_TRUE(save(dir / "edited.sorvelt", edited, FileAccess::usual, bundle_limits, read).has_value());
    const auto after_edit = scenario_entries(dir / "edited.sorvelt");
    EXPECT_FALSE(after_edit.contains("scenarios/" + decomposed + ".json"));
    ASSERT_TRUE(after_edit.contains("scenarios/\u00e9.json"));
    EXPECT_EQ(json::from_text<Scenario>(after_edit.at("scenarios/\u00e9.json"))->id, decomposed);
    EXPECT_EQ(after_edit.at("scenarios/" + ohm + ".json"), written.at("scenarios/" + ohm + ".json"));
    const auto edited_again = load(dir / "edited.sorvelt");
    ASSERT_TRUE(edited_again.has_value()) << edited_again.error().text();
    EXPECT_EQ(edited_again->scenarios, edited.scenarios);

    ASSERT_TRUE(save(dir / "never-read.sorvelt", *reopened).has_value());
    EXPECT_EQ(entry_names(dir / "never-read.sorvelt"), entry_names(dir / "new.sorvelt"));
}

// A text read from a file may be written back over its bound, but not as an
// id whose entry's name no ZIP header can give the length of: an id of
// 70,000 characters, even one held as read, is refused as an id over its
// bound, quoting its first 40 characters, where the name's length cut to
// 16 bits named another entry.
TEST(Save, AnIdTooLongForAZipHeaderIsRefusedAsOverItsBoundEvenWhenRead) {
    const std::string long_id = std::string(70000, 'w');
    Project p = with_ids({long_id.c_str()});
    LongTextsRead read;
    read.add(p, bundle_limits.texts);
    const std::string refusal = "the project cannot be saved: scenario `" + std::string(40, 'w') +
                                "…`: `id` holds more than 1000 characters, the most a project file holds there";
    ScratchDir dir;
    const auto saved = save(dir / "plan.sorvelt", p, FileAccess::usual, bundle_limits, read);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().text(), refusal);
    EXPECT_TRUE(dir.names().empty());
    // An id read of 5,000 characters names an entry a header holds.
    p.scenarios[0].id = std::string(5000, 'i');
    read.add(p, bundle_limits.texts);
    ASSERT_TRUE(save(dir / "plan.sorvelt", p, FileAccess::usual, bundle_limits, read).has_value());
    EXPECT_EQ(load(dir / "plan.sorvelt")->scenarios, p.scenarios);
}

// No entry is written under a name whose length a ZIP header cannot give.
TEST(Save, TheZipWriterRefusesANameLongerThanAHeaderGives) {
    ZipWriter refused;
    const auto added = refused.add(std::string(65536, 'n'), "x");
    ASSERT_FALSE(added.has_value());
    EXPECT_EQ(added.error(), "the entry name `" + std::string(40, 'n') +
                                 "…` takes 65536 bytes, more than the 65535 a ZIP header gives a name");
    ZipWriter longest;
    ASSERT_TRUE(longest.add(std::string(65535, 'n'), "x").has_value());
    const auto bytes = longest.finish();
    ASSERT_TRUE(bytes.has_value());
    const auto zip = ZipReader::open(*bytes);
    ASSERT_TRUE(zip.has_value()) << zip.error();
    EXPECT_EQ(zip->name(0), std::string(65535, 'n'));
}

}  // namespace
}  // namespace sorvelt::project
