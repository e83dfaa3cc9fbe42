// Sealed projects of the previous releases in the real window, as a user
// meets them: each opens with its seal holding, on the status line and on
// the seal's chip; Ctrl+S without an edit writes every scenario and seal
// entry back byte for byte; opened again, its seal still holds. A switch of
// language shows every answer in the new language and changes none of that;
// nor does opening them in a window started in French, which shows every
// answer in French as it opens, rows in other roles or without a value
// being no other numbers. An answer this release gives with other numbers
// is shown as stored, and the page says that this release calculates it
// otherwise; one it refuses, that it refuses it and why. A simulated answer
// asked for again in French says so on the status, with its progress and
// Cancel, as any calculation.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "apps/desktop/project/tests/previous_release_files.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

namespace fs = std::filesystem;
using shell::testing::plan_entries;

class PreviousReleaseProject : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) fs::copy_file(fixture, scratch->path() / file);
    }

    std::string status() {
        return page("return document.querySelector('[data-testid=status-line]')?.textContent ?? ''");
    }
    std::string chip() {
        return page("return document.querySelector('[data-testid=seal-state]')?.textContent ?? ''");
    }
    // The sheet's texts that the engine writes: its figures and its sentence.
    static constexpr const char* sheet_script =
        "[...document.querySelectorAll('[data-testid=result-figure], [data-testid=result-justification]')]"
        ".map((e) => e.innerText).join('\\n')";
    std::string sheet() { return page("return " + std::string(sheet_script)); }
    // A text of the page, by its test id, trimmed; empty when it is not
    // shown.
    std::string shown(const std::string& testid) {
        return nlohmann::json::parse(
                   page("return document.querySelector('[data-testid=" + testid + "]')?.innerText.trim() ?? ''"))
            .get<std::string>();
    }
    // The primary scenario's result as the fixture stores it, and its
    // sentence.
    nlohmann::json stored_primary() const {
        return nlohmann::json::parse(plan_entries(fixture).at("scenarios/primary.json")).at("result");
    }
    std::string stored_sentence() const { return stored_primary().at("justification").get<std::string>(); }
    // The sheet shows the primary's answer in French: a sentence other than
    // the English one stored, and none of the engine's English words.
    bool in_french() {
        const std::string sentence = shown("result-justification");
        return !sentence.empty() && sentence != stored_sentence() &&
               page("return /Achieved|power|target|participants per/i.test(" + std::string(sheet_script) + ")") == "false";
    }

    // What the page says of the seal as the project opens, and on the chip,
    // once its schema has filled the form in and the seal has been checked
    // on what the form then holds, a second and a half later; in French,
    // with the French texts.
    void opened_sealed(bool french = false) {
        const std::string opened =
            french ? "Projet «\u202F" + name + "\u202F» ouvert" : "Opened " + name;
        EXPECT_TRUE(spin_until([&] { return status().starts_with("\"" + opened); })) << status();
        sealed_on_chip(french ? "\"Scellé le " : "\"Sealed ");
        EXPECT_EQ(status(), "\"" + opened + "\"");
    }
    void sealed_on_chip(const std::string& sealed) {
        press(program->window(), "ctrl+3");
        EXPECT_TRUE(spin_until([&] { return chip() != "\"\""; })) << "no seal chip";
        spin_for(1500ms);
        EXPECT_TRUE(chip().starts_with(sealed)) << chip();
    }

    // Ctrl+S, once the page says where it saved; then every scenario and
    // seal entry is as the fixture holds it.
    void saved_as_it_was(const std::string& saved_to) {
        press(program->window(), "ctrl+s");
        ASSERT_TRUE(spin_until([&] { return status().starts_with("\"" + saved_to); })) << status();
        EXPECT_EQ(plan_entries(scratch->path() / file), plan_entries(fixture));
    }

    // The language chosen in Settings (labelled in the language on screen),
    // then the primary scenario's calculation again.
    void switch_to(const std::string& settings, const std::string& language) {
        page("document.querySelector('[aria-label=\"" + settings + "\"]').click()");
        const std::string radio = "[...document.querySelectorAll('[role=radio]')]"
                                  ".find((r) => r.textContent === '" + language + "')";
        ASSERT_TRUE(spin_until([&] { return page("return !!" + radio) == "true"; })) << "no settings";
        page(radio + ".click()");
        ASSERT_TRUE(spin_until([&] {
            return page("return !!document.querySelector('[data-testid=project-scenarios] button')") == "true";
        }));
        page("document.querySelector('[data-testid=project-scenarios] button').click()");
    }

    const fs::path fixture = shell::testing::previous_release_folder / GetParam();
    const std::string file = fixture.filename().string();
    // The previous release's page named the project after its file.
    const std::string name = fixture.stem().string();
};

TEST_P(PreviousReleaseProject, IsSavedAsItWasAndStaysSealed) {
    ASSERT_TRUE(open_project_file(file));
    opened_sealed();
    screenshot("previous-release-" + name);
    saved_as_it_was("Saved to ");
    ASSERT_TRUE(open_project_file(file));
    opened_sealed();
}

// Those whose answers this release gives with the same numbers.
class PreviousReleaseProjectAnsweredAlike : public PreviousReleaseProject {};

TEST_P(PreviousReleaseProjectAnsweredAlike, KeepsItsSealThroughASwitchOfLanguageAndBack) {
    ASSERT_TRUE(open_project_file(file));
    opened_sealed();
    page("document.querySelector('[data-testid=project-scenarios] button').click()");
    ASSERT_TRUE(spin_until([&] { return shown("result-justification") == stored_sentence(); })) << sheet();
    const std::string english = sheet();

    switch_to("Settings", "Français");
    EXPECT_TRUE(spin_until([&] { return in_french(); })) << sheet();
    EXPECT_NE(sheet(), english);
    EXPECT_EQ(shown("answered-otherwise"), "");
    screenshot("previous-release-" + name + "-in-french");
    sealed_on_chip("\"Scellé le ");
    saved_as_it_was("Enregistré dans ");

    switch_to("Réglages", "English");
    EXPECT_TRUE(spin_until([&] { return sheet() == english; })) << sheet();
    sealed_on_chip("\"Sealed ");
    saved_as_it_was("Saved to ");
    ASSERT_TRUE(open_project_file(file));
    opened_sealed();
}

// The window started in French (`ulvarn --lang fr`).
class PreviousReleaseProjectInFrench : public PreviousReleaseProject {
protected:
    std::optional<i18n::Lang> starting_language() const override { return i18n::Lang::Fr; }
};

TEST_P(PreviousReleaseProjectInFrench, ShowsItsEnglishAnswersInFrenchAndIsSavedAsItWas) {
    ASSERT_TRUE(open_project_file(file));
    opened_sealed(true);
    page("document.querySelector('[data-testid=project-scenarios] button').click()");
    EXPECT_TRUE(spin_until([&] { return in_french(); })) << sheet();
    EXPECT_EQ(shown("answered-otherwise"), "");
    // Every scenario's tile, the other one's asked for again too, and none
    // shown as stored.
    press(program->window(), "ctrl+3");
    const std::string tiles = "[...document.querySelectorAll('[data-testid=scenario-tile]')]"
                              ".map((t) => t.innerText).join('\\n')";
    EXPECT_TRUE(spin_until([&] { return page("return /\\d\\.\\d|power|pooled|per arm/i.test(" + tiles + ")") == "false"; }))
        << page("return " + tiles);
    EXPECT_EQ(shown("scenario-answered-otherwise"), "");
    screenshot("previous-release-" + name + "-opened-in-french");
    sealed_on_chip("\"Scellé le ");
    saved_as_it_was("Enregistré dans ");
    ASSERT_TRUE(open_project_file(file));
    opened_sealed(true);
}

// Those whose answers this release gives with other numbers: the window
// started in French shows each as stored, says so on the sheet, its status
// and the tile, and saves it as it was.
class PreviousReleaseProjectAnsweredOtherwise : public PreviousReleaseProjectInFrench {};

TEST_P(PreviousReleaseProjectAnsweredOtherwise, ShowsItsStoredAnswerInFrenchAndSaysThisReleaseCalculatesItOtherwise) {
    ASSERT_TRUE(open_project_file(file));
    opened_sealed(true);
    page("document.querySelector('[data-testid=project-scenarios] button').click()");
    EXPECT_TRUE(spin_until([&] {
        return shown("answered-otherwise") ==
               "Cette réponse est présentée telle qu’elle a été enregistrée, dans la langue où elle a été rédigée\u202F: "
               "cette version la calcule autrement, et la calculer à nouveau en changerait les valeurs.";
    })) << shown("answered-otherwise");
    EXPECT_EQ(shown("result-justification"), stored_primary().at("justification").get<std::string>());
    if (file == "regression-slope-detectable.sorvelt") EXPECT_EQ(shown("result-headline"), "0,282941");
    EXPECT_EQ(page("return /304388/.test(document.body.innerText)"), "false");
    EXPECT_TRUE(shown("result-status").starts_with("Réponse enregistrée\u202F: cette version la calcule autrement"))
        << shown("result-status");
    press(program->window(), "ctrl+3");
    EXPECT_TRUE(spin_until([&] { return !shown("scenario-answered-otherwise").empty(); }));
    screenshot("previous-release-" + name + "-shown-as-stored");
    sealed_on_chip("\"Scellé le ");
    saved_as_it_was("Enregistré dans ");
    ASSERT_TRUE(open_project_file(file));
    opened_sealed(true);
}

// The kappa this release refuses at a target power equal to the level: the
// window started in French shows it as stored, on the sheet and on its
// tile, says that this release refuses it (its status too) and why, in the
// words of the refusal that calculating it gives, and saves it as it was.
class PreviousReleaseProjectRefused : public PreviousReleaseProjectInFrench {};

TEST_P(PreviousReleaseProjectRefused, ShowsItsStoredAnswerInFrenchAndSaysThisReleaseRefusesItAndWhy) {
    ASSERT_TRUE(open_project_file(file));
    opened_sealed(true);
    page("document.querySelector('[data-testid=project-scenarios] button').click()");
    const std::string sheet_says =
        "Cette réponse est présentée telle qu’elle a été enregistrée, dans la langue où elle a été rédigée\u202F: "
        "cette version refuse de la calculer, et la calculer à nouveau ne donnerait aucune réponse. ";
    ASSERT_TRUE(spin_until([&] { return shown("answered-otherwise").starts_with(sheet_says); }))
        << shown("answered-otherwise");
    const std::string why = shown("answered-otherwise").substr(sheet_says.size());
    EXPECT_NE(why.find("puissance visée"), std::string::npos) << why;
    EXPECT_EQ(shown("result-justification"), stored_sentence());
    EXPECT_TRUE(spin_until([&] { return shown("result-headline") == "0,001508"; })) << shown("result-headline");
    EXPECT_TRUE(shown("result-status").starts_with("Réponse enregistrée\u202F: cette version refuse de la calculer"))
        << shown("result-status");
    press(program->window(), "ctrl+3");
    EXPECT_TRUE(spin_until([&] {
        return shown("scenario-answered-otherwise") ==
               "Présentée telle qu’enregistrée\u202F: cette version refuse de la calculer. " + why;
    })) << shown("scenario-answered-otherwise");
    screenshot("previous-release-" + name + "-refused");
    sealed_on_chip("\"Scellé le ");
    saved_as_it_was("Enregistré dans ");
    // Calculated, it is refused in those words, the stored answer under the
    // refusal.
    page("document.querySelector('[data-testid=project-scenarios] button').click()");
    ASSERT_TRUE(spin_until([&] { return !shown("result-status").empty(); }));
    page("document.querySelector('[data-testid=result-status]').click()");
    EXPECT_TRUE(spin_until([&] { return shown("refusal-card").find(why) != std::string::npos; })) << shown("refusal-card");
    saved_as_it_was("Enregistré dans ");
}

// A power simulated with a seed: a switch to French asks for it again, the
// status saying so with its progress beside Cancel, as for any calculation,
// and shows it in French with the numbers it holds. What the status and the
// progress panel say is recorded as it changes, however fast the run.
class PreviousReleaseSimulatedProject : public PreviousReleaseProject {};

TEST_P(PreviousReleaseSimulatedProject, IsAskedForAgainInFrenchAsACalculationAndShowsTheNumbersItHolds) {
    ASSERT_TRUE(open_project_file(file));
    opened_sealed();
    page("document.querySelector('[data-testid=project-scenarios] button').click()");
    ASSERT_TRUE(spin_until([&] { return !shown("result-justification").empty(); }));
    page("window.__seen = [];"
         "new MutationObserver(() => {"
         "  const status = document.querySelector('[data-testid=result-status]')?.innerText.trim() ?? '';"
         "  const cancel = document.querySelector('[data-testid=simulation-progress] button')?.innerText.trim() ?? '';"
         "  const seen = status + ' | ' + cancel;"
         "  if (window.__seen.at(-1) !== seen) window.__seen.push(seen);"
         "}).observe(document.body, { subtree: true, childList: true, characterData: true })");
    switch_to("Settings", "Français");
    EXPECT_TRUE(spin_until([&] {
        return shown("result-justification").find("puissance de 93,5\u202F%") != std::string::npos;
    })) << shown("result-justification");
    EXPECT_EQ(shown("result-headline"), "0,935 ± 0,001");
    EXPECT_TRUE(spin_until([&] { return shown("result-status").starts_with("À jour avec le formulaire"); }));
    EXPECT_EQ(page("return window.__seen.some((s) => /^Réponse redemandée en français\u202F: estimation de la "
                   "puissance, \\d+[\u00A0\u202F]% \\| Annuler$/.test(s))"),
              "true")
        << page("return window.__seen.join('\\n')");
    EXPECT_TRUE(shown("answered-otherwise").empty());
    sealed_on_chip("\"Scellé le ");
    saved_as_it_was("Enregistré dans ");
}

// Every file of the folder opens sealed and is saved as it was.
const char* const files[] = {"between-subject-variance.sorvelt",        "cox-regression-continuous.sorvelt",
                             "kappa-detectable-at-the-level.sorvelt",   "logrank-simulated-power.sorvelt",
                             "one-way-anova-variant-left.sorvelt",      "pooled-percent-dropout.sorvelt",
                             "pooled-two-scenarios.sorvelt",            "regression-slope-detectable.sorvelt",
                             "survey-mean-infinite-population.sorvelt", "two-proportions-unit-without-value.sorvelt",
                             "welch-defaults-taken.sorvelt"};
// This release answers these with the same numbers (the survey's file lists
// the population correction without a value, and the Welch test's has its
// defaults as defaults taken, which the page asks for as entered), those
// with others: a value the design does not read no longer has its row, and
// a detectable slope is worked out from each slope the search tries (sealed
// at 0.282941, now 0.304388). The simulated one's other scenario is asked
// for again only once it is on screen.
const char* const alike[] = {"cox-regression-continuous.sorvelt",       "one-way-anova-variant-left.sorvelt",
                             "pooled-percent-dropout.sorvelt",          "pooled-two-scenarios.sorvelt",
                             "survey-mean-infinite-population.sorvelt", "two-proportions-unit-without-value.sorvelt",
                             "welch-defaults-taken.sorvelt"};
const char* const otherwise[] = {"between-subject-variance.sorvelt", "regression-slope-detectable.sorvelt"};

INSTANTIATE_TEST_SUITE_P(Files, PreviousReleaseProject, ::testing::ValuesIn(files));
INSTANTIATE_TEST_SUITE_P(Files, PreviousReleaseProjectAnsweredAlike, ::testing::ValuesIn(alike));
INSTANTIATE_TEST_SUITE_P(Files, PreviousReleaseProjectInFrench, ::testing::ValuesIn(alike));
INSTANTIATE_TEST_SUITE_P(Files, PreviousReleaseProjectAnsweredOtherwise, ::testing::ValuesIn(otherwise));
INSTANTIATE_TEST_SUITE_P(Files, PreviousReleaseProjectRefused, ::testing::Values("kappa-detectable-at-the-level.sorvelt"));
INSTANTIATE_TEST_SUITE_P(Files, PreviousReleaseSimulatedProject, ::testing::Values("logrank-simulated-power.sorvelt"));

}  // namespace
}  // namespace sorvelt::window::testing
