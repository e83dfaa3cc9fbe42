// The texts of a bundle, of whatever length their entries hold, open as an
// earlier release wrote them; a save holds each text it writes anew to its
// bound, naming the member over it, and writes a text over its bound that a
// project held as it was read back as it was, in bundles written by hand:
// names and ids a line's worth, the other texts of a scenario far more, the
// notes what their entry holds.

#include <gtest/gtest.h>

#include <functional>

#include "core/base/processor_time.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/codec.hpp"
#include "project/load.hpp"
#include "project/save.hpp"
#include "project/tests/long_names_bundle.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"
#include "project/text_bounds.hpp"

namespace sorvelt::project {
namespace {

using sorvelt::testing::ScratchDir;
using testing::full_scenario;

const std::string unsaved = "the project cannot be saved: ";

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

TEST(TextBounds, ALongTextOpensAndASaveWritesItBackOnlyWhenAProjectWasReadWithIt) {
    const std::string name_over = "`name` holds more than 1000 characters, the most a project file holds there";
    const std::string text_over = " holds more than 65536 characters, the most a project file holds there";
    const struct {
        const char* what;
        std::function<void(Manifest&, Scenario&)> change;
        std::string refusal;  // of a save that read none of the project's texts; empty: saved
    } cases[] = {
        {"a scenario's name of 1000 characters of two bytes each",
         [](Manifest&, Scenario& s) { s.name = repeated("é", 1000); }, ""},
        {"a scenario's name of 700 letters written with a combining accent, 1400 characters",
         [](Manifest&, Scenario& s) { s.name = repeated("e\u0301", 700); }, "scenario `a`: " + name_over},
        {"a scenario's name of 1001 characters", [](Manifest&, Scenario& s) { s.name = std::string(1001, 'n'); },
         "scenario `a`: " + name_over},
        {"a scenario's id of 1001 characters",
         [](Manifest& m, Scenario& s) { m.scenario_order = {s.id = std::string(1001, 'i')}; },
         "scenario `" + std::string(40, 'i') + "…`: `id` holds more than 1000 characters, the most a project file "
                                               "holds there"},
        {"a scenario's id of 1001 characters that the manifest does not list",
         [](Manifest& m, Scenario& s) {
             m.scenario_order.clear();
             s.id = std::string(1001, 'i');
         },
         "scenario `" + std::string(40, 'i') + "…`: `id` holds more than 1000 characters, the most a project file "
                                               "holds there"},
        {"the project's name of 1001 characters", [](Manifest& m, Scenario&) { m.name = std::string(1001, 'p'); },
         "the project's name holds more than 1000 characters, the most a project file holds for it"},
        {"notes of 2 MiB, which take what their entry holds",
         [](Manifest& m, Scenario&) { m.notes = std::string(2 << 20, 'o'); }, ""},
        {"a result's sentence of 65536 characters",
         [](Manifest&, Scenario& s) { s.result->justification = std::string(65536, 'j'); }, ""},
        {"a result's sentence of 65537 characters",
         [](Manifest&, Scenario& s) { s.result->justification = std::string(65537, 'j'); },
         "scenario `a`: `result.justification`" + text_over},
        {"a result's second warning",
         [](Manifest&, Scenario& s) {
             s.result->warnings = {Warning::general("w", "short"), Warning::general("w", std::string(70000, 'w'))};
         },
         "scenario `a`: `result.warnings[1].message`" + text_over},
        {"an assumption row's shown value",
         [](Manifest&, Scenario& s) { s.result->assumptions[0].display = std::string(70000, '5'); },
         "scenario `a`: `result.assumptions[0].display`" + text_over},
        {"the user's own wording", [](Manifest&, Scenario& s) { s.narrative->text = std::string(70000, 'x'); },
         "scenario `a`: `narrative.text`" + text_over},
        {"a request's choice",
         [](Manifest&, Scenario& s) {
             s.request.values.values.insert_or_assign("sided", ParamValue::choice(std::string(70000, 'c')));
         },
         "scenario `a`: `request.values.values.sided.value`" + text_over},
        {"a parameter's id, a key",
         [](Manifest&, Scenario& s) {
             s.request.values.values.insert_or_assign(std::string(70000, 'k'), ParamValue::real(1.0));
         },
         "scenario `a`: `request.values.values." + std::string(40, 'k') +
             "…` is named by a key of more than 65536 characters, the most a project file holds there"},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const std::string bytes = one_scenario_bundle(c.change);
        const auto opened = load_bytes(bytes);
        ASSERT_TRUE(opened.has_value()) << c.what << ": " << opened.error().text();

        const auto anew = save(dir / "anew.sorvelt", *opened);
        if (c.refusal.empty()) {
            EXPECT_TRUE(anew.has_value()) << c.what << ": " << anew.error().text();
        } else {
            ASSERT_FALSE(anew.has_value()) << c.what;
            EXPECT_EQ(anew.error().text(), unsaved + c.refusal) << c.what;
            EXPECT_TRUE(dir.names().empty()) << c.what << ": a refused save touches no file";
        }

        LongTextsRead read;
        read.add(*opened, bundle_limits.texts);
        const auto kept = save(dir / "kept.sorvelt", *opened, FileAccess::usual, bundle_limits, read);
        ASSERT_TRUE(kept.has_value()) << c.what << ": " << kept.error().text();
        testing::write_file(dir / "written.sorvelt", bytes);
        EXPECT_EQ(testing::entry_text(dir / "kept.sorvelt", "scenarios/" + opened->scenarios.at(0).id + ".json"),
                  testing::entry_text(dir / "written.sorvelt", "scenarios/a.json"))
            << c.what;
        const auto reopened = load(dir / "kept.sorvelt");
        ASSERT_TRUE(reopened.has_value()) << c.what << ": " << reopened.error().text();
        EXPECT_EQ(*reopened, *opened) << c.what;
    }
}

// A text read is written back as the file held it only where it was read:
// in the same member of the same record (the manifest, or the scenario of
// the same id) of the same project, told by the time it was created. The
// same text anywhere else (a copy of its scenario, another member, an id,
// another project) is held to the bound as a text typed anew, and so is an
// edit of it, even one that shortens it.
TEST(TextBounds, ATextReadIsWrittenBackOnlyWhereItWasRead) {
    const std::string long_name = std::string(1002, 'n');
    const std::string wording = std::string(70000, 'x');
    const std::string project_name = std::string(1500, 'p');
    const auto read_one = load_bytes(one_scenario_bundle([&](Manifest& m, Scenario& s) {
        m.name = project_name;
        s.name = long_name;
        s.narrative->text = wording;
    }));
    ASSERT_TRUE(read_one.has_value()) << read_one.error().text();
    LongTextsRead read;
    read.add(*read_one, bundle_limits.texts);

    const auto changed = [&](const std::function<void(Project&)>& change) {
        Project p = *read_one;
        change(p);
        return p;
    };
    const auto with_copy = [&](const std::function<void(Scenario&)>& change) {
        return changed([&](Project& p) {
            Scenario copy = p.scenarios.at(0);
            copy.id = "b";
            copy.is_primary = false;
            change(copy);
            p.scenarios.push_back(std::move(copy));
        });
    };
    const auto in_a = [&](const std::function<void(Scenario&)>& change) {
        return changed([&](Project& p) { change(p.scenarios.at(0)); });
    };
    const std::string name_over = "`name` holds more than 1000 characters, the most a project file holds there";
    const std::string wording_over =
        "`narrative.text` holds more than 65536 characters, the most a project file holds there";
    const struct {
        const char* what;
        Project project;
        std::string refusal;  // empty: saved
    } cases[] = {
        {"the project as it was read", *read_one, ""},
        {"a scenario added beside it", changed([](Project& p) { p.scenarios.push_back(full_scenario("c", false)); }),
         ""},
        {"a copy keeping the name and the wording", with_copy([](Scenario&) {}), "scenario `b`: " + name_over},
        {"a copy renamed, its wording kept", with_copy([](Scenario& s) { s.name = "Copy"; }),
         "scenario `b`: " + wording_over},
        {"the name shortened by one character, still over its bound", in_a([](Scenario& s) { s.name.pop_back(); }),
         "scenario `a`: " + name_over},
        {"the name grown by one character", in_a([](Scenario& s) { s.name += 'n'; }), "scenario `a`: " + name_over},
        {"the wording edited", in_a([](Scenario& s) { s.narrative->text[100] = 'y'; }),
         "scenario `a`: " + wording_over},
        {"the wording as the plan's relevant difference",
         in_a([&](Scenario& s) { s.plan->relevant_difference = wording; }),
         "scenario `a`: `plan.relevant_difference` holds more than 65536 characters, the most a project file holds "
         "there"},
        {"the wording as the scenario's name", in_a([&](Scenario& s) { s.name = wording; }),
         "scenario `a`: " + name_over},
        {"the wording as the scenario's id",
         in_a([&](Scenario& s) { s.id = wording; }),
         "scenario `" + std::string(40, 'x') + "…`: `id` holds more than 1000 characters, the most a project file "
                                               "holds there"},
        {"the project's name as the scenario's name", in_a([&](Scenario& s) { s.name = project_name; }),
         "scenario `a`: " + name_over},
        {"the scenario's name as the project's name", changed([&](Project& p) { p.manifest.name = long_name; }),
         "the project's name holds more than 1000 characters, the most a project file holds for it"},
        {"the same texts in another project", changed([](Project& p) { p.manifest.created = "2026-01-01T00:00:00Z"; }),
         "the project's name holds more than 1000 characters, the most a project file holds for it"},
        {"the same scenario in another project of a short name", changed([](Project& p) {
             p.manifest.created = "2026-01-01T00:00:00Z";
             p.manifest.name = "Another";
         }),
         "scenario `a`: " + name_over},
    };
    for (const auto& c : cases) {
        ScratchDir dir;
        const auto saved = save(dir / "plan.sorvelt", c.project, FileAccess::usual, bundle_limits, read);
        if (c.refusal.empty()) {
            EXPECT_TRUE(saved.has_value()) << c.what << ": " << saved.error().text();
            continue;
        }
        ASSERT_FALSE(saved.has_value()) << c.what;
        EXPECT_EQ(saved.error().text(), unsaved + c.refusal) << c.what;
    }
}

// A member that no record reads is left out of what opening answers, so
// that its text, however long, is not written back.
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
// opened in moments, each name whole; a save that did not read them refuses
// the first name as soon as it meets it.
TEST(TextBounds, NamesSizedToTheEntryLimitOpenInMoments) {
    const std::string bytes = testing::names_sized_to_the_entry_limit();
    ASSERT_LT(bytes.size(), 512u << 10);
    const double start = processor_seconds();
    const auto opened = load_bytes(bytes);
    const double took = processor_seconds() - start;
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    EXPECT_LT(took, 2.0);
    ASSERT_EQ(opened->scenarios.size(), 2u);
    for (const Scenario& scenario : opened->scenarios) {
        EXPECT_GT(scenario.name.size(), 8'000'000u);
        EXPECT_EQ(scenario.name.find_first_not_of('n'), std::string::npos);
    }

    ScratchDir dir;
    const double saving = processor_seconds();
    const auto saved = save(dir / "plan.sorvelt", *opened);
    EXPECT_LT(processor_seconds() - saving, 2.0);
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().text(), unsaved + "scenario `s1`: `name` holds more than 1000 characters, the most a "
                                              "project file holds there");
}

TEST(TextBounds, TheRefusalIsInTheLanguageOfTheMomentItArises) {
    const auto opened =
        load_bytes(one_scenario_bundle([](Manifest&, Scenario& s) { s.name = std::string(1001, 'n'); }));
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    ScratchDir dir;
    const auto guard = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(save(dir / "plan.sorvelt", *opened).error().text(),
              "le projet ne peut pas être enregistré\u202F: scénario `a`\u202F: `name` contient plus de 1\u202F000 "
              "caractères, le maximum qu’un fichier de projet admet à cet endroit");
}

}  // namespace
}  // namespace sorvelt::project
