/*
 * Builds project bundles in memory, some sound and some deliberately broken, opens them, and
 * checks either the project that comes out or the exact text of the refusal. Small builders write
 * the JSON of a manifest and of a scenario; the ZIP helpers pack them and, where a case needs it,
 * alter the packed bytes afterwards. The bytes reach `load` through a file in a scratch folder, or
 * go straight to `load_bytes`. The larger tests are tables of cases run in a loop, and where a
 * bundle breaks several rules at once the expected message pins which check answers first. A
 * change in the order of the checks can therefore fail a case even though the bundle is still
 * refused.
 */
#include <gtest/gtest.h>

#include "core/base/processor_time.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "core/json/codec.hpp"
#include "project/load.hpp"
#include "project/save.hpp"
#include "project/seal.hpp"
#include "project/tests/crafted_bundles.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project {
namespace {

namespace fs = std::filesystem;
using sorvelt::testing::ScratchDir;
using testing::bare_scenario;
using testing::Entries;
using testing::project_of_scenarios;

// The members are joined by hand, so `extra` must start with its own comma and hold complete
// members. With a one-digit version and no extra the text is 126 characters long on one line, a
// length that the case of text after the value counts on: a space follows at column 127 and the
// stray `x` at column 128.
std::string manifest_text(std::uint32_t version, std::string extra = "") {
    return R"({"schema_version":)" + std::to_string(version) +
           R"(,"app_version":"2.0.1","name":"Trial A","created":"2025-03-04T09:15:02Z","modified":"2025-03-05T10:00:00Z")" +
           extra + "}";
}

// Starts from a real scenario put through the program's own JSON writer, so the text follows the
// record's current members. Tests that add a member insert it before the last `}`, which closes
// the scenario's own object.
std::string scenario_text(const std::string& id, bool primary = false) {
    return json::to_pretty(bare_scenario(id, primary));
}

// Folds order and primary mark into one list that a case can compare in a single check: `{"a",
// "b*"}` means a first, b second and b primary. Two stars, or none, would show up as a mismatch as
// well.
std::vector<std::string> ids(const Project& p) {
    std::vector<std::string> out;
    for (const Scenario& s : p.scenarios) out.push_back(s.id + (s.is_primary ? "*" : ""));
    return out;
}

// Goes through a real file, so that reading from disk is exercised along with the parsing. The
// folder is a local, and the returned project or error is complete before it is destroyed. Without
// a second argument the bundle is held to the program's usual limits.
std::expected<Project, ProjectError> load_entries(const Entries& entries, const BundleLimits& limits = bundle_limits) {
    ScratchDir dir;
    testing::write_file(dir / "plan.sorvelt", testing::zip_bytes(entries));
    return load(dir / "plan.sorvelt", limits);
}

TEST(Load, ReadsBackWhatWasSavedInTheCurrentForm) {
    // The scenarios stand in an order that is not the byte order of their names (base, high, low),
    // and the second is marked primary. The comparison below thus holds only if the file records
    // the order and the mark, since without a recorded order the entries come out sorted by name.
    Project p = project_of_scenarios(
        {testing::full_scenario("base"), testing::full_scenario("low", true), bare_scenario("high")});
    // These digests are plain repeated letters, not computed from the documents beside them.
    // Opening hands back digest, time and document as stored and does not compare them with one
    // another.
    p.seals = {Seal{std::string(64, 'a'), "2025-03-04T09:20:00Z", R"({"plan":1})"},
               Seal{std::string(64, 'b'), "2025-03-05T09:20:00Z", R"({"plan":2})"}};
    ScratchDir dir;
    ASSERT_TRUE(save(dir / "plan.sorvelt", p).has_value());
    auto opened = load(dir / "plan.sorvelt");
    // The streamed message is evaluated only when the assertion fails. That matters here, because
    // calling `error()` on a result that holds a value is undefined behaviour.
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    EXPECT_EQ(*opened, p);
    // Once the project is open, the order is that of `scenarios` itself and the seals are in
    // `seals`. The manifest's own lists come back empty, so there is no second copy that could
    // disagree after an edit.
    EXPECT_TRUE(opened->manifest.scenario_order.empty());
    EXPECT_TRUE(opened->manifest.seals.empty());
}

// Which entries are scenarios, in which order they come out, and which one
// ends primary.
TEST(Load, FindsScenarioEntriesThenOrdersThemAndRepairsThePrimaryMark) {
    // Ordering comes first and the primary mark is settled afterwards. With the order z, y, x and
    // both x and y marked, y keeps the mark because it now comes before x, although x's entry
    // sorts first. With no scenario marked, the first in the final order gets it. In the recorded
    // order b, a, b, c the second b is passed over, which gives b, a, c.
    const struct {
        const char* what;
        // Where no order is recorded, it is the entries' names that are sorted, not the ids
        // inside. The case of ids that cannot name an entry shows it: `1.json` to `6.json` come
        // out in that sequence, though their ids are far from sorted. The id with a NUL is built
        // with an explicit length of 3, since the literal would otherwise end at the NUL.
        Entries entries;
        std::vector<std::string> ids;  // "*" marks the primary scenario
    } cases[] = {
        {"entries scenarios/<name>.json in byte order, beside their folder",
         {{"manifest.json", manifest_text(9)},
          {"scenarios/b.json", scenario_text("b", true)},
          {"scenarios/a.json", scenario_text("a")},
          {"scenarios/", ""}},
         {"a", "b*"}},
        {"the recorded order",
         {{"manifest.json", manifest_text(9, R"(,"scenario_order":["b","a"])")},
          {"scenarios/a.json", scenario_text("a", true)},
          {"scenarios/b.json", scenario_text("b")}},
         {"b", "a*"}},
        {"the seals' documents the manifest names, and their folder",
         {{"manifest.json",
           manifest_text(9, R"(,"scenario_order":["a"],"seals":[{"file":"seals/1.json","digest":"0","sealed_at":"t"}])")},
          {"scenarios/a.json", scenario_text("a", true)},
          {"seals/", ""},
          {"seals/1.json", "{}"}},
         {"a*"}},
        {"the first primary in the new order keeps the mark",
         {{"manifest.json", manifest_text(9, R"(,"scenario_order":["z","y","x"])")},
          {"scenarios/x.json", scenario_text("x", true)},
          {"scenarios/y.json", scenario_text("y", true)},
          {"scenarios/z.json", scenario_text("z")}},
         {"z", "y*", "x"}},
        {"with none marked the first becomes primary",
         {{"manifest.json", manifest_text(9, R"(,"scenario_order":["q","p"])")},
          {"scenarios/p.json", scenario_text("p")},
          {"scenarios/q.json", scenario_text("q")}},
         {"q*", "p"}},
        {"an id repeated in the recorded order keeps its first place",
         {{"manifest.json", manifest_text(9, R"(,"scenario_order":["b","a","b","c"])")},
          {"scenarios/a.json", scenario_text("a", true)},
          {"scenarios/b.json", scenario_text("b")},
          {"scenarios/c.json", scenario_text("c")}},
         {"b", "a*", "c"}},
        {"ids that differ in letter case alone are two",
         {{"manifest.json", manifest_text(9, R"(,"scenario_order":["A","a"])")},
          {"scenarios/A.json", scenario_text("A", true)},
          {"scenarios/a.json", scenario_text("a")}},
         {"A*", "a"}},
        {"ids that cannot name an entry",
         {{"manifest.json", manifest_text(9)},
          {"scenarios/1.json", scenario_text("a/b", true)},
          {"scenarios/2.json", scenario_text("..")},
          {"scenarios/3.json", scenario_text("")},
          {"scenarios/4.json", scenario_text("a\\b")},
          {"scenarios/5.json", scenario_text(std::string("a\0b", 3))},
          {"scenarios/6.json", scenario_text("e\u0301")}},
         {"a/b*", "..", "", "a\\b", std::string("a\0b", 3), "e\u0301"}},
        {"the entry's name plays no part: the id inside does",
         {{"manifest.json", manifest_text(9)}, {"scenarios/file-name.json", scenario_text("inner", true)}},
         {"inner*"}},
        {"a project without scenarios", {{"manifest.json", manifest_text(9)}}, {}},
    };
    // A bundle that does not open ends the whole test, as there is no project to look into and the
    // later cases do not run. A wrong order or mark is only recorded, and the loop goes on.
    for (const auto& c : cases) {
        auto p = load_entries(c.entries);
        ASSERT_TRUE(p.has_value()) << c.what << ": " << p.error().text();
        EXPECT_EQ(ids(*p), c.ids) << c.what;
    }
}

TEST(Load, ReadsSealDocumentsAsTheyStandAndRefusesAMissingOne) {
    // The times `t1` and `t2` are no date-times and still open: the rule on date-times tested
    // further down covers the manifest's `created` and `modified`.
    const std::string seals =
        R"(,"seals":[{"file":"seals/1.json","digest":"00","sealed_at":"t1"},)"
        R"({"file":"seals/2.json","digest":"11","sealed_at":"t2"}])";
    // The first document is not even JSON. A seal's document is kept as its bytes and not parsed
    // on opening, so a hand-edited one still opens and can be compared with its digest later.
    auto p = load_entries({{"manifest.json", manifest_text(9, seals)},
                           {"seals/1.json", "edited by hand"},
                           {"seals/2.json", "{\"x\":1}"}});
    ASSERT_TRUE(p.has_value()) << p.error().text();
    EXPECT_EQ(p->seals, (std::vector<Seal>{{"00", "t1", "edited by hand"}, {"11", "t2", "{\"x\":1}"}}));
    EXPECT_TRUE(p->manifest.seals.empty());

    // The manifest still names two documents but the bundle holds the first alone, so the message
    // must name the second. A seal without its document refuses the whole bundle rather than being
    // dropped.
    auto missing = load_entries({{"manifest.json", manifest_text(9, seals)}, {"seals/1.json", "{}"}});
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().text(),
              "project file is malformed: the seal's document `seals/2.json` is missing from the bundle");
}

TEST(Load, BringsAnOlderEstimandForward) {
    // The manifest is at the current version 9, yet the scenario carries the older member. The
    // conversion therefore hangs on the member being present, not on the version of the bundle.
    std::string text = scenario_text("a", true);
    text.insert(text.rfind('}'), R"(,"estimand":{"intercurrent_strategy":"hypothetical"})");
    auto p = load_entries({{"manifest.json", manifest_text(9)}, {"scenarios/a.json", text}});
    ASSERT_TRUE(p.has_value()) << p.error().text();
    // The single strategy of the older form becomes a list of one event with that strategy, and
    // the old member is cleared, so the estimand does not state its strategy in two places.
    EXPECT_EQ(p->scenarios[0].estimand->intercurrent_events,
              (std::vector<IntercurrentEvent>{{"", IntercurrentStrategy::hypothetical}}));
    EXPECT_FALSE(p->scenarios[0].estimand->intercurrent_strategy.has_value());
}

// A bundle of format 1 from another ZIP writer (Python's zipfile, one entry
// stored without compression): see tests/reference/make_format1_bundle.py.
TEST(Load, MigratesAFormatOneBundleFromAnotherWriter) {
    // The path is relative, so the test has to run with the source root as its working directory.
    // Otherwise it ends at the next line with an I/O error in place of a project.
    auto p = load("project/tests/data/format-1.sorvelt");
    ASSERT_TRUE(p.has_value()) << p.error().text();
    // The version reported is the current one and not the 1 in the file, so code that receives an
    // opened project has just one format to deal with.
    EXPECT_EQ(p->manifest.schema_version, 9u);
    EXPECT_EQ(p->manifest.notes, "");
    EXPECT_EQ(ids(*p), (std::vector<std::string>{"ratio*", "williams"}));
    const Scenario& ratio = p->scenarios[0];
    // The checks cover parameters that must be gone as well as those that must remain. A migration
    // that added the new members and left the old ones in place would pass the positive checks
    // alone.
    EXPECT_FALSE(ratio.request.values.values.contains("margin"));
    EXPECT_TRUE(ratio.request.values.values.contains("cv"));
    EXPECT_FALSE(ratio.result.has_value());
    const ComputeRequest& williams = p->scenarios[1].request;
    EXPECT_EQ(williams.modifiers, std::vector<ModifierSpec>{ModifierSpec::make("multiplicity")});
    // `at` throws when the key is absent, so a parameter lost in the migration fails the test here
    // instead of comparing a default value.
    EXPECT_EQ(williams.values.values.at("procedure"), ParamValue::choice("bonferroni"));
    EXPECT_EQ(williams.values.values.at("tests"), ParamValue::integer(3));
    EXPECT_FALSE(williams.values.values.contains("comparisons"));
}

// Each bundle that cannot be opened, with the error a user reads.
TEST(Load, RefusesBrokenAndHostileBundlesWithTheirProjectError) {
    // A sound bundle, cut in half for one case. A ZIP archive keeps its central directory at the
    // end, so the first half has none and is reported as no archive at all, in the same words as
    // plain text or an empty file.
    const std::string good = testing::zip_bytes({{"manifest.json", manifest_text(9)}});
    // Ten thousand levels are far past the limit of 256 and could exhaust the stack of a reader
    // that recursed without counting. The reader must stop at the limit, not after it has followed
    // the nesting down.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    // The entry really unpacks to a little over 1 MiB but declares 100 bytes. Spaces after a JSON
    // value are allowed and the size is well within the 8 MiB for an entry, so the false
    // declaration is the one thing wrong.
    const std::string lying =
        testing::with_declared_size(testing::zip_bytes({{"manifest.json", manifest_text(9) + std::string(1 << 20, ' ')}}),
                                    "manifest.json", 100);
    // The spaces give the compressed data some length. A ZIP local header takes 30 bytes and the
    // name `manifest.json` 13, so without an extra field the data starts at offset 43 and byte 60
    // lies 17 bytes into it. XOR with a nonzero value is sure to change the byte. Another name or
    // position must still land inside the data, or a different error results.
    std::string damaged = testing::zip_bytes({{"manifest.json", manifest_text(9) + std::string(5000, ' ')}});
    damaged[60] = static_cast<char>(damaged[60] ^ 0x55);  // inside the compressed data
    // Bytes that were read whole are the file's fault, not the system's.
    const char* not_a_bundle =
        "project file is malformed: the file is not a project bundle: it is cut short, altered or another kind of "
        "file (Not a zip archive)";

    // Three cases with format 10 fix where the version check stands. A scenario that lacks its
    // `id` is reported as malformed even there, so entries are read before the version is judged.
    // An entry of an unknown kind gives the newer-format message, so the version is judged before
    // unknown entries are refused. A user with a newer file is thus told to update, not that the
    // file is broken.
    const struct {
        const char* what;
        // Whole archives and not lists of entries, because several cases are no archive at all or
        // are changed after packing. Those with two entries of one name are packed under two names
        // of equal length, such as `manifest.jsom`, and then renamed, which leaves the lengths and
        // offsets stored in the archive valid.
        std::string bytes;
        const char* text;
    } cases[] = {
        {"not an archive", "just some text", not_a_bundle},
        {"an empty file", "", not_a_bundle},
        {"a truncated archive", good.substr(0, good.size() / 2), not_a_bundle},
        {"a damaged entry", damaged,
         "project file is malformed: entry `manifest.json` does not unpack: it is altered or damaged (Zlib error: "
         "data error)"},
        {"no manifest", testing::zip_bytes({{"scenarios/a.json", scenario_text("a")}}),
         "project file is malformed: manifest.json is missing"},
        {"a manifest missing a key",
         testing::zip_bytes({{"manifest.json", R"({"schema_version":9,"app_version":"2","name":"n","modified":"m"})"}}),
         "project file is malformed: entry `manifest.json`: the member `created` is missing"},
        {"a repeated key",
         testing::zip_bytes({{"manifest.json", manifest_text(9)},
                             {"scenarios/a.json", R"({"id":"a","id":"b","name":"A","request":{}})"}}),
         "project file is malformed: entry `scenarios/a.json`: the member `id` is given twice"},
        {"text after the value", testing::zip_bytes({{"manifest.json", manifest_text(9) + " x"}}),
         "project file is malformed: entry `manifest.json`: more text follows the JSON value at line 1, column 128"},
        {"JSON nested 10 000 deep",
         testing::zip_bytes({{"manifest.json", manifest_text(9)}, {"scenarios/a.json", deep}}),
         "project file is malformed: entry `scenarios/a.json`: JSON nesting deeper than 256 levels"},
        {"a manifest that is not UTF-8", testing::zip_bytes({{"manifest.json", "{\"name\":\"\xff\"}"}}),
         "project file is malformed: entry `manifest.json` is not UTF-8 text"},
        {"an entry leading out of the bundle",
         testing::zip_bytes({{"manifest.json", manifest_text(9)}, {"../../etc/cron.d/x.json", "{}"}}),
         "project file is malformed: entry `../../etc/cron.d/x.json` names a place outside the bundle"},
        {"an entry inside scenarios/ leading out",
         testing::zip_bytes({{"manifest.json", manifest_text(9)}, {"scenarios/../../x.json", "{}"}}),
         "project file is malformed: entry `scenarios/../../x.json` names a place outside the bundle"},
        {"an absolute entry name",
         testing::zip_bytes({{"manifest.json", manifest_text(9)}, {"/etc/passwd", "root"}}),
         "project file is malformed: entry `/etc/passwd` names a place outside the bundle"},
        {"a drive-letter entry name",
         testing::zip_bytes({{"manifest.json", manifest_text(9)}, {"C:\\boot.ini", "x"}}),
         "project file is malformed: entry `C:\\boot.ini` names a place outside the bundle"},
        {"a zip bomb", testing::zip_bytes({{"manifest.json", manifest_text(9)}, {"scenarios/a.json", std::string(40 << 20, '0')}}),
         "project file is malformed: entry `scenarios/a.json` unpacks to more than 8 MiB"},
        {"an entry larger than its header says", lying,
         "project file is malformed: entry `manifest.json` unpacks to more than its header declares"},
        {"format version 0 (after every entry reads)", testing::zip_bytes({{"manifest.json", manifest_text(0)}}),
         "project file is malformed: manifest declares format version 0; the first released version is 1"},
        {"a newer format", testing::zip_bytes({{"manifest.json", manifest_text(10)}, {"scenarios/a.json", scenario_text("a")}}),
         "this project was saved by a newer version of Ulvarn (format 10; this build reads up to 9) — update the "
         "application to open it"},
        {"two entries of one scenario name",
         testing::with_entry_renamed(testing::zip_bytes({{"manifest.json", manifest_text(9)},
                                                         {"scenarios/s1.json", scenario_text("s1")},
                                                         {"scenarios/s2.json", scenario_text("s2")}}),
                                     "scenarios/s2.json", "scenarios/s1.json"),
         "project file is malformed: the bundle holds two entries named `scenarios/s1.json`"},
        {"two manifests",
         testing::with_entry_renamed(testing::zip_bytes({{"manifest.json", manifest_text(9)},
                                                         {"manifest.jsom", manifest_text(9)}}),
                                     "manifest.jsom", "manifest.json"),
         "project file is malformed: the bundle holds two entries named `manifest.json`"},
        {"two seal documents of one name",
         testing::with_entry_renamed(testing::zip_bytes({{"manifest.json", manifest_text(9)},
                                                         {"seals/1.json", "{}"}, {"seals/2.json", "{}"}}),
                                     "seals/2.json", "seals/1.json"),
         "project file is malformed: the bundle holds two entries named `seals/1.json`"},
        {"a newer format whose scenario does not read",
         testing::zip_bytes({{"manifest.json", manifest_text(10)}, {"scenarios/a.json", "{}"}}),
         "project file is malformed: entry `scenarios/a.json`: the member `id` is missing"},
        {"a newer format holding an entry of its own",
         testing::zip_bytes({{"manifest.json", manifest_text(10)}, {"attachments/protocol.pdf", "%PDF"}}),
         "this project was saved by a newer version of Ulvarn (format 10; this build reads up to 9) — update the "
         "application to open it"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        testing::write_file(dir / "plan.sorvelt", c.bytes);
        auto p = load(dir / "plan.sorvelt");
        ASSERT_FALSE(p.has_value()) << c.what;
        // The full text is compared, not just the kind of error, so rewording a message means
        // changing it here too.
        EXPECT_EQ(p.error().text(), c.text) << c.what;
    }
}

// Two scenarios of one id, which a save would write to one entry, are
// refused on opening, with the id and both entries: the same id, whether
// or not the manifest records an order, and one id in two Unicode forms.
TEST(Load, RefusesTwoScenariosOfOneId) {
    // The same letter in two spellings: U+00E9 is the two bytes c3 a9 in UTF-8, while e followed
    // by U+0301 is the three bytes 65 cc 81. A comparison of bytes takes them for different ids,
    // though normalising to NFC turns the second into the first.
    const std::string composed = "\u00e9";
    const std::string decomposed = "e\u0301";
    // In the first case the recorded order lists `s1` once while two entries hold it. Neither is
    // unlisted, so the check against the order would let both through, and the ids have to be
    // compared with one another. The last case lists both spellings for the same reason.
    const struct {
        const char* what;
        Entries entries;
        // A string object and not a plain literal, since the last message is put together from the
        // two spellings of the id. It shows them as written, in the order of their entries.
        std::string text;
    } cases[] = {
        {"one id in two entries",
         {{"manifest.json", manifest_text(9, R"(,"scenario_order":["s1"])")},
          {"scenarios/s1.json", scenario_text("s1", true)},
          {"scenarios/s2.json", scenario_text("s1")}},
         "project file is malformed: entries `scenarios/s1.json` and `scenarios/s2.json` both hold scenario `s1`, "
         "and a scenario's id names the one entry a save writes it to"},
        {"one id in two entries, no order recorded",
         {{"manifest.json", manifest_text(9)},
          {"scenarios/a.json", scenario_text("p")},
          {"scenarios/b.json", scenario_text("p", true)}},
         "project file is malformed: entries `scenarios/a.json` and `scenarios/b.json` both hold scenario `p`, and "
         "a scenario's id names the one entry a save writes it to"},
        {"one id composed and decomposed",
         {{"manifest.json", manifest_text(9, R"(,"scenario_order":[")" + decomposed + R"(",")" + composed + R"("])")},
          {"scenarios/1.json", scenario_text(decomposed, true)},
          {"scenarios/2.json", scenario_text(composed)}},
         "project file is malformed: entries `scenarios/1.json` and `scenarios/2.json` hold scenarios `" + decomposed +
             "` and `" + composed + "`, one id written in two Unicode forms, which would name one entry"},
    };
    for (const auto& c : cases) {
        auto p = load_entries(c.entries);
        ASSERT_FALSE(p.has_value()) << c.what;
        EXPECT_EQ(p.error().text(), c.text) << c.what;
    }
}

// What a bundle holds beyond what its manifest accounts for, each refused
// with the entry it names rather than opened unseen: a scenario its order
// does not list, or a listed one missing; an entry of no kind a bundle
// holds, however large; a name a bundle never holds; a symbolic link.
// The nesting a bundle's JSON may reach: 256 arrays and objects open one
// inside another, the entry's own object the first of them, in a member no
// record reads.
TEST(Load, OpensJsonNested256DeepAndRefuses257) {
    for (const int depth : {256, 257}) {
        std::string text = scenario_text("a", true);
        // The scenario's own object is the first level, so one array fewer than the depth is
        // needed: 255 arrays make 256 levels and open, 256 arrays make 257 and are refused.
        const std::size_t arrays = static_cast<std::size_t>(depth - 1);
        // The member belongs to no record, so a scenario with a member unknown to the program
        // still opens. Its nesting counts all the same, because the limit applies while the text
        // is parsed, before the records take what they know.
        text.insert(text.rfind('}'), ",\"unread\": " + std::string(arrays, '[') + std::string(arrays, ']'));
        const auto opened =
            load_bytes(testing::zip_bytes({{"manifest.json", manifest_text(9)}, {"scenarios/a.json", text}}));
        // The limit is inclusive. Testing both sides of it catches a comparison that is off by one
        // in either direction.
        if (depth == 256) {
            EXPECT_TRUE(opened.has_value()) << opened.error().text();
            continue;
        }
        ASSERT_FALSE(opened.has_value());
        EXPECT_EQ(opened.error().text(),
                  "project file is malformed: entry `scenarios/a.json`: JSON nesting deeper than 256 levels");
    }
}

TEST(Load, RefusesWhatTheManifestDoesNotAccountFor) {
    // The order is recorded on purpose. Without one, scenario entries are taken as they are found,
    // and the case of an unlisted scenario would open.
    const std::string listed_a = manifest_text(9, R"(,"scenario_order":["a"])");
    const std::string a = scenario_text("a", true);
    // Adds one entry to a bundle that opens without it, as the end of this test confirms, so the
    // refusal can be put down to that entry alone.
    const auto with = [&](const std::string& name, const std::string& bytes) {
        return testing::zip_bytes({{"manifest.json", listed_a}, {"scenarios/a.json", a}, {name, bytes}});
    };
    // The two pieces enclose the entry's name: a case supplies the opening backquote with the
    // name, and `unknown` begins with the closing one.
    const std::string outside = "project file is malformed: entry ";
    const std::string unknown = "` is not part of the project its manifest describes";
    // What an entry is gets judged before its size. `data.bin` declares 1u << 30 bytes, far over
    // the 8 MiB an entry may have, and is still reported as no part of the project instead of as
    // too large. The check on names comes earlier again: a backslash or control character is
    // reported as such, even in a name that belongs to no kind of entry.
    const struct {
        const char* what;
        // The numbers passed to `with_unix_mode` are octal Unix modes, whose upper digits give the
        // type: 0120000 is a symbolic link, 0010000 a named pipe and 0100000 a regular file. The
        // link stands in the place of a listed scenario, so its name and the manifest are in order
        // and its type alone gives it away.
        std::string bytes;
        std::string text;
    } cases[] = {
        {"a scenario the recorded order does not list", with("scenarios/c.json", scenario_text("c")),
         outside + "`scenarios/c.json` holds scenario `c`, which the manifest does not list"},
        {"a listed scenario that is missing",
         testing::zip_bytes({{"manifest.json", manifest_text(9, R"(,"scenario_order":["a","gone"])")},
                             {"scenarios/a.json", a}}),
         "project file is malformed: the manifest lists scenario `gone`, which the bundle does not hold"},
        {"a text file", with("readme.txt", "notes"), outside + "`readme.txt" + unknown},
        {"a text file among the scenarios", with("scenarios/readme.txt", "notes"),
         outside + "`scenarios/readme.txt" + unknown},
        {"a scenario entry without an extension", with("scenarios/.json", a), outside + "`scenarios/.json" + unknown},
        // A save writes each scenario to "scenarios/<id>.json", and opening
        // reads scenarios from no other form of name.
        {"a scenario entry in a folder under scenarios/", with("scenarios/sub/d.json", scenario_text("d")),
         outside + "`scenarios/sub/d.json" + unknown},
        {"a scenario entry whose extension is in capitals", with("scenarios/d.JSON", scenario_text("d")),
         outside + "`scenarios/d.JSON" + unknown},
        {"JSON in another folder", with("other/c.json", scenario_text("c")), outside + "`other/c.json" + unknown},
        {"a seal's document the manifest does not name", with("seals/1.json", "{}"),
         outside + "`seals/1.json" + unknown},
        {"a folder that holds nothing of the project", with("junk/", ""), outside + "`junk/" + unknown},
        {"an entry declaring 1 GiB, refused unread",
         testing::with_declared_size(with("data.bin", std::string(4096, 'x')), "data.bin", 1u << 30),
         outside + "`data.bin" + unknown},
        {"a name holding a backslash", with("scenarios\\a.json", a),
         "project file is malformed: the name of entry `scenarios\\a.json` holds a backslash or a control character"},
        // A name is read as it is stored, its control characters as they are
        // (not as the pictures code page 437 gives them).
        {"a name holding a line end",
         testing::with_entry_renamed(with("scenarios/a_.json", a), "scenarios/a_.json", "scenarios/a\n.json"),
         "project file is malformed: the name of entry `scenarios/a\\u000a.json` holds a backslash or a control "
         "character"},
        {"a name holding ESC and BEL",
         testing::with_entry_renamed(with("scenarios/a__.json", a), "scenarios/a__.json", "scenarios/a\x1b\a.json"),
         "project file is malformed: the name of entry `scenarios/a\\u001b\\u0007.json` holds a backslash or a "
         "control character"},
        {"a name holding U+0001 outside the scenarios",
         testing::with_entry_renamed(with("notes_", "x"), "notes_", "notes\x01"),
         "project file is malformed: the name of entry `notes\\u0001` holds a backslash or a control character"},
        {"a symbolic link in a scenario's place",
         testing::with_unix_mode(testing::zip_bytes({{"manifest.json", listed_a}, {"scenarios/a.json", "../../etc/passwd"}}),
                                 "scenarios/a.json", 0120777),
         outside + "`scenarios/a.json` is a symbolic link, not a file"},
        {"a named pipe", testing::with_unix_mode(with("pipe", ""), "pipe", 0010644),
         outside + "`pipe` is a device, a pipe or a socket, not a file"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        testing::write_file(dir / "plan.sorvelt", c.bytes);
        auto p = load(dir / "plan.sorvelt");
        ASSERT_FALSE(p.has_value()) << c.what;
        EXPECT_EQ(p.error().text(), c.text) << c.what;
    }
    // The same bundles without the foreign entry open.
    ScratchDir dir;
    // This one sets a Unix mode as well, that of a regular file. It shows that the type in the
    // mode is what gets refused above, not the presence of a mode.
    testing::write_file(dir / "plan.sorvelt", testing::with_unix_mode(testing::zip_bytes({{"manifest.json", listed_a},
                                                                                           {"scenarios/a.json", a}}),
                                                                        "scenarios/a.json", 0100644));
    auto p = load(dir / "plan.sorvelt");
    ASSERT_TRUE(p.has_value()) << p.error().text();
    EXPECT_EQ(ids(*p), std::vector<std::string>{"a*"});
}

// An entry whose name cannot be read, or that reads two ways, is refused
// wherever it lies and whatever the manifest says, before anything is
// unpacked: a name that is not UTF-8 text (each reader would decode it its
// own way, or not at all), one holding a control character (a NUL, which
// the ZIP library reads as a space, C0, DEL or C1), one that a second name
// in an Info-ZIP Unicode path field replaces for other readers, and one
// spelled otherwise than a save spells it, with an empty or "." component
// or letters not in Unicode's composed form where no scenario's id is
// spelled so. The refusal shows the name's bytes.
TEST(Load, RefusesAnEntryWhoseNameCannotBeReadOrReadsTwoWays) {
    const std::string listed_a = manifest_text(9, R"(,"scenario_order":["a"])");
    const std::string a = scenario_text("a", true);
    // The bundle with one more entry, named `stored` in its headers.
    const auto with = [&](const std::string& stored) {
        // The name is packed as underscores and replaced afterwards, as the packer might not take
        // or keep bytes that are not valid text. The placeholder has as many bytes as the final
        // name, so the lengths stored in the headers stay right. The entry holds scenario `a` a
        // second time, and as the name is judged first, no case here reports two scenarios of one
        // id.
        const std::string placeholder(stored.size(), '_');
        return testing::with_entry_renamed(
            testing::zip_bytes({{"manifest.json", listed_a}, {"scenarios/a.json", a}, {placeholder, a}}), placeholder,
            stored);
    };
    // An entry with a trailing slash and no content stands for a folder. Folders go through the
    // same rules on names as files do.
    const auto with_folder = [&](const std::string& name) {
        return testing::zip_bytes({{"manifest.json", listed_a}, {"scenarios/a.json", a}, {name, ""}});
    };
    // The same, named as the ZIP library names an entry, marked as UTF-8.
    const auto with_utf8 = [&](const std::string& name) {
        return testing::zip_bytes({{"manifest.json", listed_a}, {"scenarios/a.json", a}, {name, a}});
    };
    const std::string refused = "project file is malformed: the name of entry `";
    const std::string unreadable = "` cannot be read: it is not UTF-8 text";
    const std::string control = "` holds a backslash or a control character";
    const std::string spelled = "` has an empty or a `.` component, which ZIP readers drop as they unpack it, so "
                                "that it would be written under another name, or over another entry";
    const std::string decomposed = "` is not in Unicode's composed form (NFC): a project file writes a name "
                                   "otherwise only for a scenario's entry named, as earlier releases named it, after "
                                   "the id it holds";
    // A sealed project as the program saves it, then an entry added that
    // declares a gibibyte it never unpacks to.
    Project sealed = project_of_scenarios({bare_scenario("a", true)});
    // The seal is made from the project itself, so this bundle is complete and genuine before
    // anything is added. The last lines of the test open it unaltered and compare it with this
    // object.
    sealed.seals.push_back(*seal(sealed, "2025-03-04T09:20:00Z", "2.0.1", "2.0.1"));
    ScratchDir saved;
    ASSERT_TRUE(save(saved / "plan.sorvelt", sealed).has_value());
    Entries sealed_entries;
    // Copies the saved entries out by name so that they can be packed again with one more. An
    // entry that a sealed save starts to write has to be added to this list, or the new bundle is
    // no longer the saved one.
    for (const char* name : {"manifest.json", "scenarios/a.json", "seals/1.json"})
        sealed_entries.push_back({name, testing::entry_text(saved / "plan.sorvelt", name)});
    sealed_entries.push_back({"hidden_.bin", std::string(1 << 16, '\0')});
    // The rename runs first, being the inner call, so the declared size has to be set under the
    // new name. The entry holds 64 KiB and declares 1 GiB, yet the refusal speaks of its name:
    // that check comes ahead of both the size and the manifest.
    const std::string sealed_and_added = testing::with_declared_size(
        testing::with_entry_renamed(testing::zip_bytes(sealed_entries), "hidden_.bin", "hidden\xff.bin"),
        "hidden\xff.bin", 1u << 30);
    // The byte sequences are classic UTF-8 faults: ed a0 80 would encode the surrogate U+D800, c0
    // af is a slash in two bytes instead of one, and e2 82 lacks its third byte. The literal after
    // c0 af is split because the `b` that follows would be read as part of the hex escape. The
    // name with a NUL needs its length given: 16 bytes, the NUL and 4 more make 21.
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"a Latin-1 letter among the scenarios", with("scenarios/\xe9.json"),
         refused + "scenarios/\\xe9.json" + unreadable},
        {"a stray byte outside them", with("hidden\xff.bin"), refused + "hidden\\xff.bin" + unreadable},
        {"a lone surrogate", with("scenarios/\xed\xa0\x80.json"), refused + "scenarios/\\xed\\xa0\\x80.json" + unreadable},
        {"an overlong slash", with("scenarios\xc0\xaf" "b.json"), refused + "scenarios\\xc0\\xafb.json" + unreadable},
        {"a sequence cut short", with("scenarios/b\xe2\x82.json"), refused + "scenarios/b\\xe2\\x82.json" + unreadable},
        {"NUL, read by the ZIP library as a space", with(std::string("scenarios/a.json\0.txt", 21)),
         refused + "scenarios/a.json\\u0000.txt" + control},
        {"NEL and CSI, the C1 controls", with("scenarios/\u0085\u009b31m.json"),
         refused + "scenarios/\\u0085\\u009b31m.json" + control},
        {"ESC in a name marked as UTF-8, for which the ZIP library refuses the whole archive",
         testing::with_entry_renamed(
             testing::zip_bytes({{"manifest.json", listed_a}, {"scenarios/a.json", a}, {"scenarios/\u00e9_.json", a}}),
             "scenarios/\u00e9_.json", "scenarios/\u00e9\x1b.json"),
         refused + "scenarios/\u00e9\\u001b.json" + control},
        {"a listed scenario whose only entry's name cannot be read",
         testing::with_entry_renamed(testing::zip_bytes({{"manifest.json", listed_a}, {"scenarios/_.json", a}}),
                                     "scenarios/_.json", "scenarios/\xe1.json"),
         refused + "scenarios/\\xe1.json" + unreadable},
        {"a sealed bundle with an entry added that declares 1 GiB", sealed_and_added,
         refused + "hidden\\xff.bin" + unreadable},
        // A name spelled otherwise than a save spells it, which readers
        // unpack under another name or over another entry.
        {"an empty component", with("scenarios//a.json"), refused + "scenarios//a.json" + spelled},
        {"a `.` component", with("scenarios/./a.json"), refused + "scenarios/./a.json" + spelled},
        {"a `.` first", with("./manifest.json"), refused + "./manifest.json" + spelled},
        {"a folder named `.`", with_folder("scenarios/./"), refused + "scenarios/./" + spelled},
        {"a folder's name ending in two slashes", with_folder("scenarios//"), refused + "scenarios//" + spelled},
        // Letters not in Unicode's composed form, in a name that is not
        // after the id its entry holds (here `a`).
        {"an e and a combining acute accent", with_utf8("scenarios/e\u0301.json"),
         refused + "scenarios/e\u0301.json" + decomposed},
        {"the Angstrom sign, which NFC composes to the letter \u00c5", with_utf8("scenarios/\u212b.json"),
         refused + "scenarios/\u212b.json" + decomposed},
        {"Hangul letters that compose to a syllable", with_utf8("scenarios/\u1100\u1161.json"),
         refused + "scenarios/\u1100\u1161.json" + decomposed},
        {"two accents out of their canonical order", with_utf8("scenarios/a\u0301\u0316.json"),
         refused + "scenarios/a\u0301\u0316.json" + decomposed},
        {"an e and a combining accent outside the scenarios", with_utf8("notes/e\u0301.txt"),
         refused + "notes/e\u0301.txt" + decomposed},
        {"a folder's name of an e and a combining accent", with_folder("scenarios/e\u0301/"),
         refused + "scenarios/e\u0301/" + decomposed},
        {"a second name in a Unicode path field",
         testing::with_unicode_path(testing::zip_bytes({{"manifest.json", listed_a}, {"scenarios/a.json", a}}),
                                    "scenarios/a.json", "scenarios/b.json"),
         "project file is malformed: the name of entry `scenarios/a.json` does not read the same to every ZIP "
         "reader"},
    };
    for (const auto& c : cases) {
        // Opened from memory, which leaves no part to the file system. The rules on names belong
        // to the reading of the bundle and hold for this way in just as for a file.
        auto p = load_bytes(c.bytes);
        ASSERT_FALSE(p.has_value()) << c.what;
        EXPECT_EQ(p.error().text(), c.text) << c.what;
    }
    // The same bundles without the added entry open.
    auto p = load_bytes(testing::zip_bytes({{"manifest.json", listed_a}, {"scenarios/a.json", a}}));
    ASSERT_TRUE(p.has_value()) << p.error().text();
    EXPECT_EQ(ids(*p), std::vector<std::string>{"a*"});
    auto opened = load(saved / "plan.sorvelt");
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    EXPECT_EQ(*opened, sealed);
}

// A manifest that gives seals one document, or whose times are not
// date-times, is refused with the entry and what it repeats or holds: seals
// naming one document would open as many seals, which the next save would
// write as many documents.
TEST(Load, RefusesAManifestThatRepeatsASealsDocumentOrHoldsATimeThatIsNone) {
    const auto seal = [](int file) {
        return R"({"file":"seals/)" + std::to_string(file) + R"(.json","digest":"0","sealed_at":"2025-03-04T09:20:00Z"})";
    };
    // Repeats one seal `count` times, with a comma before each but the first. The result starts
    // with a comma because `manifest_text` appends it after its last member.
    const auto seals_naming = [&](std::size_t count, int file) {
        std::string list;
        for (std::size_t i = 0; i < count; ++i) list += (i == 0 ? "" : ",") + seal(file);
        return R"(,"seals":[)" + list + "]";
    };
    const auto with_times = [](const std::string& created, const std::string& modified) {
        return R"({"schema_version":9,"app_version":"2.0.1","name":"Trial A","created":")" + created +
               R"(","modified":")" + modified + R"("})";
    };
    const std::string malformed = "project file is malformed: entry `manifest.json`";
    // Seals are counted from 1 in the messages, and the first clash ends the check, so 5,000
    // repeats give the same text as two. A time must match as a whole: the one with a tail starts
    // with a valid date-time and is refused. Its value is cut after 40 characters, with 20 for the
    // date-time, 1 for the ESC and 19 for the text up to `tail`, and then an ellipsis.
    const struct {
        const char* what;
        Entries entries;
        std::string text;
    } cases[] = {
        {"two seals naming one document",
         {{"manifest.json", manifest_text(9, seals_naming(2, 1))}, {"seals/1.json", "{}"}},
         malformed + " gives seals 1 and 2 one document, `seals/1.json`"},
        {"5,000 seals naming one document",
         {{"manifest.json", manifest_text(9, seals_naming(5000, 1))}, {"seals/1.json", "{}"}},
         malformed + " gives seals 1 and 2 one document, `seals/1.json`"},
        {"a third seal naming the first's document",
         {{"manifest.json", manifest_text(9, R"(,"seals":[)" + seal(1) + "," + seal(2) + "," + seal(1) + "]")},
          {"seals/1.json", "{}"},
          {"seals/2.json", "{}"}},
         malformed + " gives seals 1 and 3 one document, `seals/1.json`"},
        {"a creation time that is no date", {{"manifest.json", with_times("not a date", "2025-03-05T10:00:00Z")}},
         malformed + ": `created` holds `not a date`, which is not a date and time such as 2025-03-04T09:15:02Z"},
        {"a modification time that is markup", {{"manifest.json", with_times("2025-03-04T09:15:02Z", "<script>x</script>")}},
         malformed + ": `modified` holds `<script>x</script>`, which is not a date and time such as 2025-03-04T09:15:02Z"},
        {"a time holding a control character and cut short",
         {{"manifest.json", with_times("2025-03-04T09:15:02Z\\u001b[2J and a long tail of words after it", "2025-03-05T10:00:00Z")}},
         malformed + ": `created` holds `2025-03-04T09:15:02Z\\u001b[2J and a long tail…`, which is not a date and time such "
                     "as 2025-03-04T09:15:02Z"},
        {"a date without its time", {{"manifest.json", with_times("2025-03-04", "2025-03-05T10:00:00Z")}},
         malformed + ": `created` holds `2025-03-04`, which is not a date and time such as 2025-03-04T09:15:02Z"},
    };
    for (const auto& c : cases) {
        auto p = load_entries(c.entries);
        ASSERT_FALSE(p.has_value()) << c.what;
        EXPECT_EQ(p.error().text(), c.text) << c.what;
    }
    // A later format is refused by its version before its manifest is held
    // to these rules.
    auto later = load_entries({{"manifest.json", manifest_text(10, seals_naming(2, 1))}, {"seals/1.json", "{}"}});
    ASSERT_FALSE(later.has_value());
    // The kind is enough here, as the wording of this error is compared in the table of broken
    // bundles.
    EXPECT_EQ(later.error().kind, ProjectError::Kind::newer_format);
}

TEST(Load, AMissingFileOrAFolderIsAnIoErrorWithTheSystemsText) {
    ScratchDir dir;
    // Both texts are the C library's own for ENOENT and EISDIR, passed on unchanged, so they
    // follow the platform the test runs on. They are I/O errors and not malformed files, since no
    // bytes of a bundle were read.
    EXPECT_EQ(load(dir / "absent.sorvelt").error(), ProjectError::io("No such file or directory"));
    EXPECT_EQ(load(dir.path()).error(), ProjectError::io("Is a directory"));
}

TEST(Load, HoldsTheFileTheEntriesAndWhatTheyUnpackToWithinTheLimits) {
    // Small limits let each bound be crossed with a few MiB of data. They are set so that each
    // bundle below breaks the one it is meant for before another can answer.
    BundleLimits tight;
    tight.file_bytes = 1 << 20;
    tight.entries = 4;
    tight.entry_bytes = 1 << 20;
    tight.total_bytes = 2 << 20;
    // The padding is 4096 bytes short of the 1 MiB an entry may have, which leaves room for the
    // scenario's JSON in front of it. Should a bare scenario outgrow that, the entry limit would
    // answer instead of the total.
    const std::string padding((1 << 20) - 4096, ' ');
    // Five entries against a limit of four. The entries a to d are also of no kind a bundle holds,
    // so the message shows that the count is checked before the entries are looked at one by one.
    const Entries many = {{"manifest.json", manifest_text(9)}, {"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}};
    EXPECT_EQ(load_entries(many, tight).error().text(),
              "project file is malformed: the bundle holds 5 entries, more than 4");
    // Four entries are just allowed. The three scenarios hold 3 × 1,044,480 = 3,133,440 bytes of
    // padding, over the total of 2,097,152, while each stays within its own limit. Runs of spaces
    // pack to very little, so the file itself stays below its limit of 1 MiB.
    const Entries heavy = {{"manifest.json", manifest_text(9)},
                           {"scenarios/a.json", scenario_text("a", true) + padding},
                           {"scenarios/b.json", scenario_text("b") + padding},
                           {"scenarios/c.json", scenario_text("c") + padding}};
    EXPECT_EQ(load_entries(heavy, tight).error().text(),
              "project file is malformed: the entries unpack to more than 2 MiB in all");

    ScratchDir dir;
    // These 3 MiB are no archive, but the refusal names the size. The file's size is therefore
    // checked before its content, and a huge file of another kind is not first read as a ZIP.
    std::string noise(3 << 20, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    testing::write_file(dir / "big.sorvelt", noise);
    EXPECT_EQ(load(dir / "big.sorvelt", tight).error().text(),
              "project file is malformed: the file is larger than 1 MiB");
}

// 20 scenario entries of just under the entry limit each, each scenario
// holding a member of no record, an array of numbers or of names: the
// entries declare ten times the total, and the bundle is refused for its
// total before any of them is unpacked, where it was refused once the total
// had been unpacked and read as JSON (6.1 to 6.7 s for the numbers, 4.2 to
// 4.5 s for the names, through ulvarn serve's open_project, with entries of
// 32 MiB and a total of 256 MiB). So is a bundle whose first entry does not
// unpack, since none is unpacked.
TEST(Load, RefusesEntriesThatDeclareMoreThanTheTotalBeforeUnpackingAny) {
    for (const char* item : {"0.7071067811865476", "\"Primary analysis\""}) {
        const std::string bytes = testing::entries_past_the_total(item);
        // A precondition of the measurement: the packed bundle must be small, so that the size of
        // the file plays no part and the declared sizes alone, 20 times nearly 8 MiB, bring about
        // the refusal.
        ASSERT_LT(bytes.size(), 2u << 20);
        // Processor time and not the clock on the wall, so that other work on the machine does not
        // count against the limit below.
        const double start = processor_seconds();
        const auto p = load_bytes(bytes);
        const double took = processor_seconds() - start;
        ASSERT_FALSE(p.has_value()) << item;
        EXPECT_EQ(p.error().text(), "project file is malformed: the entries unpack to more than 16 MiB in all") << item;
        // The bound is loose on purpose. Adding up declared sizes takes a tiny part of a second,
        // whereas unpacking and parsing up to the total took several, so one second tells the two
        // apart on slower machines too.
        EXPECT_LT(took, 1.0) << item;
    }

    BundleLimits tight;
    tight.entry_bytes = 1 << 20;
    tight.total_bytes = 2 << 20;
    const std::string padding((1 << 20) - 4096, ' ');
    // The scenario is put first so that the damaged entry is the first one a reader would unpack.
    // The three padded scenarios declare over 3 MiB against a total of 2 MiB, as in the test of
    // the limits.
    std::string damaged_first = testing::zip_bytes({{"scenarios/a.json", scenario_text("a", true) + padding},
                                                    {"manifest.json", manifest_text(9)},
                                                    {"scenarios/b.json", scenario_text("b") + padding},
                                                    {"scenarios/c.json", scenario_text("c") + padding}});
    // With the 16 bytes of `scenarios/a.json` after the 30 of the header, and no extra field, the
    // data starts at offset 46, so byte 60 is 14 bytes into it.
    damaged_first[60] = static_cast<char>(damaged_first[60] ^ 0x55);  // inside the first entry's data
    // Had the first entry been unpacked before the sizes were added up, the message would say that
    // it does not unpack. The total in its place shows that the sum comes first.
    EXPECT_EQ(load_bytes(damaged_first, tight).error().text(),
              "project file is malformed: the entries unpack to more than 2 MiB in all");
}

}  // namespace
}  // namespace sorvelt::project
