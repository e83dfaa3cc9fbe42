// Saving and opening project files over HTTP in the test mode, the dialogs
// scripted as a browser test scripts them: save as renames the project after
// the file and ends the unsaved state, save to a path keeps the name and the
// file's permissions, a cancelled or failed save changes nothing, opening
// asks first while the work is unsaved, and the dialogs speak the interface
// language.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/project/project_files.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "core/json/codec.hpp"
#include "core/json/parse.hpp"
#include "project/tests/raw_archive.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::preview::testing {
namespace {

namespace fs = std::filesystem;
using sorvelt::testing::names_in;

// Scenario `a` is built with the flag true and `b` with false. The name `Trial A` is what later
// checks look for, both as the default name in the save dialog and as the name stored by a save to
// a path.
std::string payload_json() {
    const std::string scenarios = json::compact(json::list_value(std::vector<project::Scenario>{
        shell::testing::pooled_scenario("a", true), shell::testing::pooled_scenario("b", false)}));
    // The scenarios are already JSON text, so they are pasted in unquoted. The result is an object
    // to set as the value of `payload` in a request.
    return R"({"name":"Trial A","scenarios":)" + scenarios + "}";
}

// The number of a process that has ended: a child's, once it has exited.
std::string ended_process() {
    const pid_t child = ::fork();
    // `_exit` ends the child without running exit handlers or flushing the stream buffers it
    // copied from the test, which `exit` would do a second time.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The number is given back after `waitpid` has reaped the child, so it does not even name a
    // zombie. It stays free until the system hands it out again.
    return std::to_string(child);
}

// Gives the path as a JSON string, quotes and escapes included: `/tmp/t/plan.sorvelt` becomes
// `"/tmp/t/plan.sorvelt"`. A save answers with this text as its whole body, and other expectations
// paste it into a larger object.
std::string json_text(const fs::path& path) {
    return json::compact(json::Value(path.string()));
}

// The name stored in the bundle at path, read back.
std::string stored_name(const fs::path& path) {
    // `read_project` needs somewhere to report long texts; nothing here uses them afterwards.
    project::LongTextsRead texts_read;
    const auto opened = shell::read_project(path, texts_read);
    // A bundle that cannot be read gives its error in place of a name, so a failed comparison
    // prints the reason and the test goes on.
    return opened ? opened->name : "unreadable: " + opened.error();
}

// The dialogs are compared as exact text with what the fixture recorded, so the order of the
// members and the lack of spaces count. Tests join these constants with commas inside brackets to
// describe a sequence of dialogs.
const std::string save_dialog =
    R"({"kind":"save","default_name":"Trial A.sorvelt","filters":[{"name":"Sorvelt project","extensions":["sorvelt"]}]})";
const std::string open_dialog =
    R"({"kind":"open","filters":[{"name":"Sorvelt project","extensions":["sorvelt"]}]})";
// The text is split over two raw literals that the compiler joins; the space before the break
// belongs to the sentence.
const std::string open_question =
    R"({"kind":"question","title":"Unsaved changes","text":"This project has changes that have not been saved. )"
    R"(Open another project without saving them?","confirm":"Open another project without saving","refuse":"Keep editing"})";

TEST(PreviewProjectFiles, SaveAsNamesTheProjectAfterTheFileAndEndsTheUnsavedWork) {
    PreviewFixture server(PreviewFixture::Mode::test);
    // `canonical` resolves symbolic links in the folder's path, so that paths built from `root`
    // can equal, as text, those the server answers with.
    const fs::path root = fs::canonical(server.folder());
    const fs::path recovery = root / "recovery";
    fs::create_directories(root / "plans");
    const std::string save = R"({"payload":)" + payload_json() + "}";

    // The unsaved flag and the recovery copy are two separate things, each set up by its own
    // request. The checks below follow both, since a save has to end both.
    ASSERT_EQ(post(server, "set_unsaved", R"({"unsaved":true})").status, 200);
    ASSERT_EQ(post(server, "autosave", R"({"payload":)" + payload_json() + "}").status, 200);
    ASSERT_TRUE(fs::exists(recovery / "unsaved.sorvelt"));

    // Cancelled: nothing is written and the work stays unsaved.
    server.script("[null]");
    // A scripted `null` is a dialog closed without a choice. The command then answers 422 with a
    // plain sentence, not a JSON string.
    EXPECT_EQ(post(server, "save_project", save), (Exchange{422, "save cancelled"}));
    EXPECT_TRUE(server.state().unsaved.load());
    EXPECT_TRUE(fs::exists(recovery / "unsaved.sorvelt"));

    // The scripted choice is relative to the test folder, while the answer below holds the full
    // path.
    server.script(R"(["plans/Copy of plan.sorvelt"])");
    const fs::path copy = root / "plans" / "Copy of plan.sorvelt";
    EXPECT_EQ(post(server, "save_project", save), (Exchange{200, json_text(copy)}));
    // The payload still says `Trial A`; the stored name is the chosen file's name without its
    // extension.
    EXPECT_EQ(stored_name(copy), "Copy of plan");
    // The record of dialogs runs on across calls of `script`, so the cancelled dialog is listed
    // too, and both offered the same default name.
    EXPECT_EQ(server.shown(), "[" + save_dialog + "," + save_dialog + "]");
    EXPECT_FALSE(server.state().unsaved.load());
    // `null` means that there is nothing to recover. The two checks after it make sure that the
    // bundle and the JSON file beside it are really gone from the disk.
    EXPECT_EQ(post(server, "recovery_status").body, "null");
    EXPECT_FALSE(fs::exists(recovery / "unsaved.sorvelt"));
    EXPECT_FALSE(fs::exists(recovery / "unsaved.json"));

    // Saved to a known path, the project keeps the name it was sent with; a
    // file keeps the permissions its user gave it, and what a save killed
    // earlier left beside it is cleared.
    const fs::perms chosen = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    // Mode 0640 differs from the 0644 and 0600 that new files commonly get, so a save that put a
    // new file in place without carrying the mode over would show up below.
    fs::permissions(copy, chosen);
    // The name is built as the target's file name, a process number, sixteen hex digits and
    // `.tmp`. The process has ended, which makes this a leftover and not the file of a save still
    // running.
    const fs::path left =
        root / "plans" / ("Copy of plan.sorvelt." + ended_process() + ".0123456789abcdef.tmp");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the next request.
    std::ofstream(left) << "part of a killed save";
    const std::string kept =
        R"({"payload":)" + payload_json() + R"(,"path":"plans/Copy of plan.sorvelt"})";
    EXPECT_EQ(post(server, "save_project_to", kept), (Exchange{200, json_text(copy)}));
    // The same payload that was stored as `Copy of plan` now stores `Trial A`: a save to a path
    // takes the name from the payload, not from the file.
    EXPECT_EQ(stored_name(copy), "Trial A");
    EXPECT_EQ(fs::status(copy).permissions(), chosen);
    // Comparing the whole listing catches any extra file in the folder, be it the planted leftover
    // or one made by this save.
    EXPECT_EQ(names_in(root / "plans"), std::vector<std::string>{"Copy of plan.sorvelt"})
        << "no temporary file is left beside it";
}

// The unsaved flag and a recovery copy are set up first, then every save fails in turn. The state
// is compared once at the end, so a change made by any of the failures would be seen.
TEST(PreviewProjectFiles, AFailedSaveChangesNothing) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    ASSERT_EQ(post(server, "set_unsaved", R"({"unsaved":true})").status, 200);
    ASSERT_EQ(post(server, "autosave", R"({"payload":)" + payload_json() + "}").status, 200);
    // The whole answer is kept, so the comparison at the end shows that the recovery copy is the
    // same one and not merely that some copy exists.
    const std::string status = post(server, "recovery_status").body;
    // Without this check, a failed setup would let the last comparison pass with `null` on both
    // sides.
    ASSERT_NE(status, "null");

    // The cases cover a missing parent folder, a relative path that climbs out of the test folder
    // and an absolute path outside it. The refusal quotes the path as it was sent, before any
    // resolving.
    const struct {
        std::string path;
        std::string answer;
    } cases[] = {
        {"absent/plan.sorvelt", "project file I/O failed: No such file or directory"},
        {"../plan.sorvelt", "`../plan.sorvelt` is outside the test folder " + root.string()},
        {"/etc/plan.sorvelt", "`/etc/plan.sorvelt` is outside the test folder " + root.string()},
    };
    for (const auto& c : cases) {
        // The path is pasted into the JSON unescaped, so a case added here must not hold a quote
        // or a backslash.
        const std::string args =
            R"({"payload":)" + payload_json() + R"(,"path":")" + c.path + R"("})";
        EXPECT_EQ(post(server, "save_project_to", args), (Exchange{422, c.answer}));
    }
    // Twin scenario ids are refused before the file is touched.
    const std::string twins =
        payload_json().replace(payload_json().find(R"("id":"b")"), 8, R"("id":"a")");
    // In `twins`, the eight characters of `"id":"b"` gave way to `"id":"a"`. Had the sample no
    // scenario `b`, `replace` would throw for a position past the end.
    EXPECT_EQ(
        post(server, "save_project_to", R"({"payload":)" + twins + R"(,"path":"plan.sorvelt"})"),
        (Exchange{422,
                  "the project cannot be saved: two scenarios share the id `a`; ids are the bundle "
                  "entry names"}));
    EXPECT_FALSE(fs::exists(root / "plan.sorvelt"));
    EXPECT_TRUE(server.state().unsaved.load());
    EXPECT_EQ(post(server, "recovery_status").body, status);
}

// A project that a save refuses is refused through each command that saves
// it, autosave included, saying that the project was not saved and why, in
// the interface language; nothing is written.
TEST(PreviewProjectFiles, ARefusedSaveSaysTheProjectCannotBeSavedThroughEachCommand) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    // Takes the scenarios as a parameter, unlike `payload_json`, so that each case can send a set
    // that a save refuses.
    const auto payload_with = [](const std::vector<project::Scenario>& scenarios) {
        return R"({"name":"Trial A","scenarios":)" + json::compact(json::list_value(scenarios)) + "}";
    };
    project::Scenario named = shell::testing::pooled_scenario("a", true);
    // One character more than the 1000 that the message names as the most.
    named.name = std::string(1001, 'n');
    const struct {
        std::string payload;
        const char* english;
        const char* french;
    } cases[] = {
        {payload_with({shell::testing::pooled_scenario("a", true), shell::testing::pooled_scenario("a", false)}),
         "the project cannot be saved: two scenarios share the id `a`; ids are the bundle entry names",
         "le projet ne peut pas être enregistré\u202F: deux scénarios portent l’identifiant `a`\u202F; les "
         "identifiants servent de noms d’entrée dans le fichier de projet"},
        {payload_with({named}),
         "the project cannot be saved: scenario `a`: `name` holds more than 1000 characters, the most a project "
         "file holds there",
         "le projet ne peut pas être enregistré\u202F: scénario `a`\u202F: `name` contient plus de 1\u202F000 "
         "caractères, le maximum qu’un fichier de projet admet à cet endroit"},
    };
    ASSERT_EQ(post(server, "set_unsaved", R"({"unsaved":true})").status, 200);
    for (const auto& c : cases) {
        // The server keeps its language from one request to the next, and each case ends in
        // French, so the language is set anew at the start of every round.
        for (const auto& [language, answer] : {std::pair{"en", c.english}, std::pair{"fr", c.french}}) {
            ASSERT_EQ(post(server, "set_language", std::string(R"({"language":")") + language + R"("})").status,
                      200);
            // One answer is enough for the round: `save_project` asks for a file,
            // `save_project_to` brings its path along and `autosave` is sent none.
            server.script(R"(["plan.sorvelt"])");
            EXPECT_EQ(post(server, "save_project", R"({"payload":)" + c.payload + "}"), (Exchange{422, answer}));
            EXPECT_EQ(post(server, "save_project_to", R"({"payload":)" + c.payload + R"(,"path":"plan.sorvelt"})"),
                      (Exchange{422, answer}));
            EXPECT_EQ(post(server, "autosave", R"({"payload":)" + c.payload + "}"), (Exchange{422, answer}));
        }
    }
    EXPECT_FALSE(fs::exists(root / "plan.sorvelt"));
    // Every autosave in this test was refused, so no recovery copy may have come into being,
    // although the work is marked unsaved.
    EXPECT_FALSE(fs::exists(root / "recovery" / "unsaved.sorvelt"));
    EXPECT_TRUE(server.state().unsaved.load());
}

// A file an earlier release wrote with a name and a wording longer than a
// save writes anew: opened through the open dialog, it is saved back through
// each command that saves, autosave included, and so is the recovery copy
// brought back by another run of the program; an edit of the long name, or
// the same project sent to a run that never opened it, is refused.
TEST(PreviewProjectFiles, TextsLongerThanASaveWritesAnewGoBackIntoTheFilesTheyCameFrom) {
    // The bundle is put together from JSON text and raw ZIP entries because the save commands
    // would refuse these texts: the name has 1099 characters where a save takes 1000.
    project::Scenario scenario = project::testing::full_scenario("a", true);
    scenario.name = std::string(1099, 'n');
    scenario.narrative->text = std::string(70000, 'w');
    project::Manifest manifest = project::testing::project_of_scenarios({}).manifest;
    // The manifest comes from a project without scenarios, so it has to be told of `a`, the
    // scenario packed as `scenarios/a.json`.
    manifest.scenario_order = {"a"};
    const std::string bundle = project::testing::zip_bytes(
        {{"manifest.json", json::to_pretty(manifest)}, {"scenarios/a.json", json::to_pretty(scenario)}});
    const std::string refused =
        "the project cannot be saved: scenario `a`: `name` holds more than 1000 characters, the most a project "
        "file holds there";

    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    project::testing::write_file(root / "earlier.sorvelt", bundle);
    server.script(R"(["earlier.sorvelt"])");
    // This open is what makes the long texts acceptable to the saves below; a run that has not
    // read them refuses the very same payload.
    const Exchange opened = post(server, "open_project");
    ASSERT_EQ(opened.status, 200) << opened.body;
    // The answer of open_project is the payload the page sends back unedited.
    const std::string payload = opened.body;
    std::string edited = payload;
    // Takes one character away, leaving 1098. That is still over the limit and no longer the text
    // that was read, so the edited name counts as new.
    edited.erase(edited.find(std::string(1099, 'n')), 1);

    server.script(R"(["saved-as.sorvelt"])");
    // The first save goes to another file than the one opened: the long texts may be written to a
    // new path as well as back into `earlier.sorvelt`.
    EXPECT_EQ(post(server, "save_project", R"({"payload":)" + payload + "}").status, 200);
    EXPECT_EQ(post(server, "save_project_to", R"({"payload":)" + payload + R"(,"path":"earlier.sorvelt"})").status,
              200);
    // Reading both files back shows that the texts were stored whole; a status of 200 alone would
    // not reveal a shortened one.
    for (const char* file : {"saved-as.sorvelt", "earlier.sorvelt"}) {
        project::LongTextsRead texts_read;
        const auto saved = shell::read_project(root / file, texts_read);
        ASSERT_TRUE(saved.has_value()) << file << ": " << saved.error();
        EXPECT_EQ(saved->scenarios.at(0).name, scenario.name) << file;
        EXPECT_EQ(saved->scenarios.at(0).narrative, scenario.narrative) << file;
    }
    EXPECT_EQ(post(server, "save_project_to", R"({"payload":)" + edited + R"(,"path":"earlier.sorvelt"})"),
              (Exchange{422, refused}));
    ASSERT_EQ(post(server, "set_unsaved", R"({"unsaved":true})").status, 200);
    // Leaves a recovery copy holding the long texts in the first run's folder, which the second
    // run takes over below.
    ASSERT_EQ(post(server, "autosave", R"({"payload":)" + payload + "}").status, 200);

    // Another run of the program, which has opened no file: the recovery copy
    // left by the first.
    PreviewFixture later(PreviewFixture::Mode::test);
    const fs::path later_root = fs::canonical(later.folder());
    // This has to come before `recover`. The same request succeeds afterwards, so the pair shows
    // that reading the recovery copy makes the difference.
    EXPECT_EQ(post(later, "save_project_to", R"({"payload":)" + payload + R"(,"path":"plan.sorvelt"})"),
              (Exchange{422, refused}));
    // Copying a folder without options takes the files directly in it, which brings over the
    // recovery bundle and anything stored beside it, and leaves the first run's folder as it was.
    fs::copy(root / "recovery", later_root / "recovery");
    const Exchange recovered = post(later, "recover");
    ASSERT_EQ(recovered.status, 200) << recovered.body;
    EXPECT_EQ(post(later, "save_project_to", R"({"payload":)" + payload + R"(,"path":"plan.sorvelt"})").status, 200);
    EXPECT_TRUE(fs::exists(later_root / "plan.sorvelt"));
}

TEST(PreviewProjectFiles, OpeningAsksFirstWhileTheWorkIsUnsaved) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    // Saved before the unsaved state is set up, so that this save cannot end it. The file is the
    // one opened successfully further down.
    ASSERT_EQ(post(server, "save_project_to",
                   R"({"payload":)" + payload_json() + R"(,"path":"plan.sorvelt"})")
                  .status,
              200);
    project::testing::write_file(root / "damaged.sorvelt", "not a bundle");
    ASSERT_EQ(post(server, "set_unsaved", R"({"unsaved":true})").status, 200);
    ASSERT_EQ(post(server, "autosave", R"({"payload":)" + payload_json() + "}").status, 200);

    // "Keep editing": no open dialog is put up.
    server.script("[false]");
    // Refusing the question and closing the open dialog give the same answer; the list of dialogs
    // shown tells them apart.
    EXPECT_EQ(post(server, "open_project"), (Exchange{422, "open cancelled"}));
    EXPECT_EQ(server.shown(), "[" + open_question + "]");
    // Confirmed, then the open dialog closed without a choice.
    server.script("[true,null]");
    // The answers are used in order: `true` for the question, `null` for the open dialog.
    EXPECT_EQ(post(server, "open_project"), (Exchange{422, "open cancelled"}));
    server.script(R"([true,"damaged.sorvelt"])");
    // A file that fails to open is reported as a JSON object, where a cancelled open gives a plain
    // sentence. `file` is the bare name, `path` the full one, and `detail` holds the message text.
    EXPECT_EQ(post(server, "open_project"),
              (Exchange{422, R"({"kind":"project_not_opened","file":"damaged.sorvelt","path":)" +
                                 json_text(root / "damaged.sorvelt") +
                                 R"(,"cause":"damaged","detail":"project file is malformed: the file is not a project )"
                                 R"x(bundle: it is cut short, altered or another kind of file (Not a zip archive)"})x"}));
    EXPECT_NE(post(server, "recovery_status").body, "null")
        << "a failed open keeps the recovery files";

    server.script(R"([true,"plan.sorvelt"])");
    const Exchange opened = post(server, "open_project");
    EXPECT_EQ(opened.status, 200);
    // The start and the end of the body are checked and the long scenario text between them is
    // left out. The answer has the members of a payload, with the path put before them.
    EXPECT_TRUE(opened.body.starts_with(R"({"path":)" + json_text(root / "plan.sorvelt") +
                                        R"(,"name":"Trial A","scenarios":[{"id":"a",)"))
        << opened.body;
    EXPECT_TRUE(opened.body.ends_with(R"(,"notes":"","seals":[]})")) << opened.body;
    // A successful open discards the recovery copy but leaves the unsaved flag alone, whereas a
    // save as ends both.
    EXPECT_EQ(post(server, "recovery_status").body, "null");
    EXPECT_TRUE(server.state().unsaved.load())
        << "the front end reports its own state once it has the project";
    // Four opens give four questions but three open dialogs, since the first open stopped at its
    // question.
    EXPECT_EQ(server.shown(), "[" + open_question + "," + open_question + "," + open_dialog + "," +
                                  open_question + "," + open_dialog + "," + open_question + "," +
                                  open_dialog + "]");

    // With nothing unsaved, the open dialog comes at once.
    ASSERT_EQ(post(server, "set_unsaved", R"({"unsaved":false})").status, 200);
    server.script(R"(["plan.sorvelt"])");
    EXPECT_EQ(post(server, "open_project").status, 200);
    // Two open dialogs in a row at the end of the record prove that no question came before the
    // last one.
    EXPECT_TRUE(server.shown().ends_with("," + open_question + "," + open_dialog + "," +
                                         open_dialog + "]"));
}

// Bundles that a careless tool or a hostile hand wrote, opened as a user
// opens them: each is refused with the entry it names, in the program's own
// words and in the interface language.
TEST(PreviewProjectFiles, AHostileBundleIsRefusedWithTheEntryItNames) {
    using project::testing::with_entry_renamed;
    using project::testing::zip_bytes;
    PreviewFixture server(PreviewFixture::Mode::test);
    const fs::path root = fs::canonical(server.folder());
    const std::string manifest =
        R"({"schema_version":9,"app_version":"2.0.1","name":"Trial A","created":"2025-03-04T09:15:02Z",)"
        R"("modified":"2025-03-05T10:00:00Z"})";
    const auto scenario = [](const std::string& id) {
        return json::to_pretty(project::testing::bare_scenario(id, id == "s1"));
    };
    // Cuts the manifest's closing brace and adds the list before a new one, so `...Z"}` becomes
    // `...Z","scenario_order":["s1"]}`.
    const std::string listing_s1 = manifest.substr(0, manifest.size() - 1) + R"(,"scenario_order":["s1"]})";
    // Archives that other ZIP readers read otherwise: a local header naming
    // its entry otherwise than the directory, two archives one after the other.
    project::testing::RawArchive renamed;
    // `renamed` is built entry by entry because its two headers must disagree: changing
    // `local.name` leaves the directory's name at `scenarios/s1.json`.
    renamed.add(project::testing::deflated_entry("manifest.json", listing_s1));
    project::testing::RawEntry evil = project::testing::deflated_entry("scenarios/s1.json", scenario("s1"));
    evil.local.name = "../../evil.json";
    renamed.add(evil);
    const std::string first = zip_bytes({{"manifest.json", listing_s1}, {"scenarios/s1.json", scenario("s1")}});
    // 1e400 lies beyond the largest double, about 1.8e308, yet is valid JSON. It goes in before
    // the last closing brace, as one more member of the scenario object.
    std::string beyond_doubles = scenario("s1");
    beyond_doubles.insert(beyond_doubles.rfind('}'), R"(,"extra":1e400)");
    // `answer` is looked for inside the body, so a case may give just a part of the message. The
    // body is JSON text, in which a backslash is doubled: four in the source stand for two in the
    // body. Entries to be renamed start with a name of the same length in bytes, such as
    // `manifest.jsom`; U+009B takes two bytes, hence two underscores. An end record without a
    // comment is 22 bytes long, so in a first archive of 1000 bytes it starts at byte 978. Mode
    // 0120777 is octal for a symbolic link with full permissions.
    const struct {
        std::string what;
        std::string bytes;
        std::string language;
        std::string answer;
    } cases[] = {
        {"two entries of one scenario name",
         with_entry_renamed(zip_bytes({{"manifest.json", manifest},
                                       {"scenarios/s1.json", scenario("s1")},
                                       {"scenarios/s2.json", scenario("s2")}}),
                            "scenarios/s2.json", "scenarios/s1.json"),
         "en", "project file is malformed: the bundle holds two entries named `scenarios/s1.json`"},
        {"two manifests",
         with_entry_renamed(zip_bytes({{"manifest.json", manifest},
                                       {"manifest.jsom", manifest},
                                       {"scenarios/s1.json", scenario("s1")}}),
                            "manifest.jsom", "manifest.json"),
         "en", "project file is malformed: the bundle holds two entries named `manifest.json`"},
        {"a number beyond the doubles",
         zip_bytes({{"manifest.json", manifest}, {"scenarios/s1.json", beyond_doubles}}), "en",
         "the number `1e400` is too large to be represented at line "},
        {"a manifest that ends early", zip_bytes({{"manifest.json", manifest.substr(0, 30)}}),
         "en", "project file is malformed: "},
        {"a number beyond the doubles, in French",
         zip_bytes({{"manifest.json", manifest}, {"scenarios/s1.json", beyond_doubles}}), "fr",
         "entrée `scenarios/s1.json`\u202F: le nombre `1e400` est trop grand pour être représenté à la ligne "},
        {"a scenario the manifest does not list",
         zip_bytes({{"manifest.json", listing_s1},
                    {"scenarios/s1.json", scenario("s1")},
                    {"scenarios/s2.json", scenario("s2")}}),
         "en",
         "project file is malformed: entry `scenarios/s2.json` holds scenario `s2`, which the "
         "manifest does not list"},
        {"an entry the manifest does not account for, in French",
         zip_bytes({{"manifest.json", listing_s1},
                    {"scenarios/s1.json", scenario("s1")},
                    {"notes.txt", "hidden"}}),
         "fr",
         "le fichier de projet est mal formé\u202F: l’entrée `notes.txt` ne fait pas partie du "
         "projet que décrit son manifeste"},
        {"an entry whose name is not UTF-8, in French",
         with_entry_renamed(zip_bytes({{"manifest.json", listing_s1},
                                       {"scenarios/s1.json", scenario("s1")},
                                       {"hidden_.bin", std::string(4096, '\0')}}),
                            "hidden_.bin", "hidden\xff.bin"),
         "fr",
         "le fichier de projet est mal formé\u202F: le nom de l’entrée `hidden\\\\xff.bin` est illisible\u202F: "
         "ce n’est pas un texte UTF-8"},
        {"the only entry of a listed scenario under a name with a C1 control",
         with_entry_renamed(zip_bytes({{"manifest.json", listing_s1}, {"scenarios/s1__.json", scenario("s1")}}),
                            "scenarios/s1__.json", "scenarios/s1\u009b.json"),
         "en",
         "project file is malformed: the name of entry `scenarios/s1\\\\u009b.json` holds a backslash or a "
         "control character"},
        {"a local header that names its entry otherwise, in French", renamed.bytes(), "fr",
         "l’en-tête local de l’entrée `scenarios/s1.json` la nomme `../../evil.json`, et les lecteurs ZIP la "
         "liraient sous l’un ou l’autre nom"},
        {"two archives one after the other", first + zip_bytes({{"manifest.json", listing_s1}}), "en",
         "project file is malformed: the file holds a second end record of a ZIP archive, at byte " +
             std::to_string(first.size() - 22) + ", and ZIP readers would read different entries from it"},
        {"a symbolic link in a scenario's place",
         project::testing::with_unix_mode(
             zip_bytes({{"manifest.json", listing_s1}, {"scenarios/s1.json", "/etc/passwd"}}),
             "scenarios/s1.json", 0120777),
         "en", "project file is malformed: entry `scenarios/s1.json` is a symbolic link, not a file"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(post(server, "set_language", R"({"language":")" + c.language + R"("})").status,
                  200);
        project::testing::write_file(root / "hostile.sorvelt", c.bytes);
        // One answer suffices, as nothing is marked unsaved here and no question comes before the
        // open dialog.
        server.script(R"(["hostile.sorvelt"])");
        const Exchange opened = post(server, "open_project");
        EXPECT_EQ(opened.status, 422) << c.what << ": " << opened.body;
        EXPECT_NE(opened.body.find(c.answer), std::string::npos) << c.what << ": " << opened.body;
        // This marker would appear if the JSON library's own exception text were passed on to the
        // user.
        EXPECT_EQ(opened.body.find("json.exception"), std::string::npos) << c.what;
    }
}

// The save dialog offers the project's name as the file's, and that name
// comes from the project file (its manifest, when the file's own name gives
// none, or a recovered copy): it never names a folder or holds a control
// character, so the user confirms a file in the folder the dialog shows.
TEST(PreviewProjectFiles, TheDefaultFileNameHoldsNoPathSeparatorOrControlCharacter) {
    // Separators and control characters are dropped with nothing put in their place:
    // `../planted_by_name` loses its slash and keeps its dots. In the fourth case the escape
    // character goes while the printable `[2J` after it stays. Other characters beyond ASCII, such
    // as `É` and the dash, are kept.
    const struct {
        const char* name;  // as JSON text
        const char* offered;
    } cases[] = {
        {R"("../planted_by_name")", "..planted_by_name.sorvelt"},
        {R"("/etc/cron.d/x")", "etccron.dx.sorvelt"},
        {R"("..\\..\\Windows\\x")", "....Windowsx.sorvelt"},
        {R"("Trial\nA\tB\u001b[2J\u007f")", "TrialAB[2J.sorvelt"},
        {R"("C1\u0085 and\u009b controls")", "C1 and controls.sorvelt"},
        {R"x("Étude — phase II (2025)")x", "Étude — phase II (2025).sorvelt"},
    };
    PreviewFixture server(PreviewFixture::Mode::test);
    const std::string scenarios =
        json::compact(json::list_value(std::vector<project::Scenario>{shell::testing::pooled_scenario("a", true)}));
    for (const auto& c : cases) {
        // Cancelling is enough, since the offered name is already on record when the dialog
        // closes, and no file is written.
        server.script("[null]");
        EXPECT_EQ(post(server, "save_project", std::string(R"({"payload":{"name":)") + c.name +
                                                    R"(,"scenarios":)" + scenarios + "}}"),
                  (Exchange{422, "save cancelled"}));
        const auto shown = json::parse(server.shown());
        ASSERT_TRUE(shown && shown->is_array() && !shown->as_array().empty()) << c.name;
        // The last dialog is the one just shown, as the record grows with each case. Members keep
        // their order, so index 1 is `default_name`, after `kind`.
        EXPECT_EQ(shown->as_array().back().as_object().at(1).value, json::Value(c.offered)) << c.name;
    }
}

TEST(PreviewProjectFiles, TheDialogsSpeakTheInterfaceLanguage) {
    PreviewFixture server(PreviewFixture::Mode::test);
    ASSERT_EQ(post(server, "set_language", R"({"language":"fr"})").status, 200);
    ASSERT_EQ(post(server, "set_unsaved", R"({"unsaved":true})").status, 200);
    // One script serves both requests below: `null` closes the save dialog and `false` refuses the
    // question.
    server.script("[null,false]");
    EXPECT_EQ(post(server, "save_project", R"({"payload":)" + payload_json() + "}"),
              (Exchange{422, "save cancelled"}));
    EXPECT_EQ(post(server, "open_project"), (Exchange{422, "open cancelled"}));
    EXPECT_EQ(
        server.shown(),
        R"([{"kind":"save","default_name":"Trial A.sorvelt","filters":[{"name":"Projet Sorvelt","extensions":["sorvelt"]}]},)"
        R"({"kind":"question","title":"Modifications non enregistrées","text":"Ce projet comporte des modifications qui )"
        "n\u2019ont pas \u00e9t\u00e9 enregistr\u00e9es. Ouvrir un autre projet sans les "
        "enregistrer\u202F?"
        R"(","confirm":"Ouvrir un autre projet sans enregistrer","refuse":"Continuer les modifications"}])");
}

}  // namespace
}  // namespace sorvelt::preview::testing
