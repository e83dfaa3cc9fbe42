// Each text of a bundle held to its bound as opening reads it, the member
// over it named, in bundles written by hand: names and ids a line's worth,
// the other texts of a scenario far more, the notes what their entry holds.

#include <gtest/gtest.h>

#include <functional>

#include "core/base/processor_time.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/codec.hpp"
#include "project/load.hpp"
#include "project/tests/long_names_bundle.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"
#include "project/text_bounds.hpp"

namespace sorvelt::project {
namespace {

using testing::full_scenario;

const std::string malformed = "project file is malformed: ";

std::string manifest_text(const Manifest& manifest) { return json::to_pretty(manifest); }

Manifest manifest_of(std::vector<std::string> order) {
    Manifest m = testing::project_of_scenarios({}).manifest;
    m.scenario_order = std::move(order);
    return m;
}

// A bundle of one full scenario "a", as a save writes it, with one change
// made to its manifest or its scenario.
std::string one_scenario_bundle(const std::function<void(Manifest&, Scenario&)>& change) {
    Manifest manifest = manifest_of({"a"});
    Scenario scenario = full_scenario("a", true);
    change(manifest, scenario);
    return testing::zip_bytes(
        {{"manifest.json", manifest_text(manifest)}, {"scenarios/a.json", json::to_pretty(scenario)}});
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

TEST(TextBounds, EachTextOfABundleIsHeldToItsBoundAndTheMemberOverItIsNamed) {
    const std::string name_over = "`name` holds more than 1000 characters, the most a project file holds there";
    const std::string text_over = " holds more than 65536 characters, the most a project file holds there";
    const struct {
        const char* what;
        std::function<void(Manifest&, Scenario&)> change;
        std::string refusal;  // empty: opens
    } cases[] = {
        {"a scenario's name of 1000 characters of two bytes each",
         [](Manifest&, Scenario& s) { s.name = repeated("é", 1000); }, ""},
        {"a scenario's name of 1001 characters", [](Manifest&, Scenario& s) { s.name = std::string(1001, 'n'); },
         malformed + "entry `scenarios/a.json`: " + name_over},
        {"a scenario's id of 1001 characters",
         [](Manifest& m, Scenario& s) { m.scenario_order = {s.id = std::string(1001, 'i')}; },
         malformed + "entry `manifest.json`: `scenario_order[0]` holds more than 1000 characters, the most a project "
                     "file holds there"},
        {"a scenario's id of 1001 characters that the manifest does not list",
         [](Manifest& m, Scenario& s) {
             m.scenario_order.clear();
             s.id = std::string(1001, 'i');
         },
         malformed + "entry `scenarios/a.json`: `id` holds more than 1000 characters, the most a project file holds "
                     "there"},
        {"the project's name of 1001 characters", [](Manifest& m, Scenario&) { m.name = std::string(1001, 'p'); },
         malformed + "entry `manifest.json`: " + name_over},
        {"notes of 2 MiB, which take what their entry holds",
         [](Manifest& m, Scenario&) { m.notes = std::string(2 << 20, 'o'); }, ""},
        {"a result's sentence of 65536 characters",
         [](Manifest&, Scenario& s) { s.result->justification = std::string(65536, 'j'); }, ""},
        {"a result's sentence of 65537 characters",
         [](Manifest&, Scenario& s) { s.result->justification = std::string(65537, 'j'); },
         malformed + "entry `scenarios/a.json`: `result.justification`" + text_over},
        {"a result's second warning",
         [](Manifest&, Scenario& s) {
             s.result->warnings = {Warning::general("w", "short"), Warning::general("w", std::string(70000, 'w'))};
         },
         malformed + "entry `scenarios/a.json`: `result.warnings[1].message`" + text_over},
        {"an assumption row's shown value",
         [](Manifest&, Scenario& s) { s.result->assumptions[0].display = std::string(70000, '5'); },
         malformed + "entry `scenarios/a.json`: `result.assumptions[0].display`" + text_over},
        {"the user's own wording", [](Manifest&, Scenario& s) { s.narrative->text = std::string(70000, 'x'); },
         malformed + "entry `scenarios/a.json`: `narrative.text`" + text_over},
        {"a request's choice",
         [](Manifest&, Scenario& s) {
             s.request.values.values.insert_or_assign("sided", ParamValue::choice(std::string(70000, 'c')));
         },
         malformed + "entry `scenarios/a.json`: `request.values.values.sided.value`" + text_over},
        {"a parameter's id, a key",
         [](Manifest&, Scenario& s) {
             s.request.values.values.insert_or_assign(std::string(70000, 'k'), ParamValue::real(1.0));
         },
         malformed + "entry `scenarios/a.json`: `request.values.values." + std::string(40, 'k') +
             "…` is named by a key of more than 65536 characters, the most a project file holds there"},
    };
    for (const auto& c : cases) {
        const auto opened = load_bytes(one_scenario_bundle(c.change));
        if (c.refusal.empty()) {
            EXPECT_TRUE(opened.has_value()) << c.what << ": " << opened.error().text();
            continue;
        }
        ASSERT_FALSE(opened.has_value()) << c.what;
        EXPECT_EQ(opened.error().text(), c.refusal) << c.what;
    }
}

// A member that no record reads is left out of what opening answers, so
// that its text, however long, is not held to a bound.
TEST(TextBounds, AMemberNoRecordReadsIsLeftOutWhateverItHolds) {
    Scenario scenario = full_scenario("a", true);
    std::string text = json::to_pretty(scenario);
    text.insert(text.rfind('}'), ",\"comment\": \"" + std::string(1 << 20, 'c') + "\"");
    const auto opened = load_bytes(
        testing::zip_bytes({{"manifest.json", manifest_text(manifest_of({"a"}))}, {"scenarios/a.json", text}}));
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    EXPECT_EQ(opened->scenarios.at(0), scenario);
}

// Scenarios whose names take all but a little of what an entry unpacks to,
// as many as the total holds, a file within every limit of the archive:
// refused at the first scenario's name, at once and in a few words, rather
// than opened into an answer the page cannot show (235 MB for seven names
// of 32 MiB, within the earlier limits).
TEST(TextBounds, NamesSizedToTheEntryLimitAreRefusedAtOnce) {
    const std::string bytes = testing::names_sized_to_the_entry_limit();
    ASSERT_LT(bytes.size(), 512u << 10);
    const double start = processor_seconds();
    const auto opened = load_bytes(bytes);
    const double took = processor_seconds() - start;
    ASSERT_FALSE(opened.has_value());
    EXPECT_EQ(opened.error().text(), malformed + "entry `scenarios/s1.json`: `name` holds more than 1000 characters, "
                                                 "the most a project file holds there");
    EXPECT_LT(took, 2.0);
}

TEST(TextBounds, TheRefusalIsInTheLanguageOfTheMomentItArises) {
    const std::string bytes = one_scenario_bundle([](Manifest&, Scenario& s) { s.name = std::string(1001, 'n'); });
    const auto guard = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(load_bytes(bytes).error().text(),
              "le fichier de projet est mal formé\u202F: entrée `scenarios/a.json`\u202F: `name` contient plus de "
              "1\u202F000 caractères, le maximum qu’un fichier de projet admet à cet endroit");
}

}  // namespace
}  // namespace sorvelt::project
