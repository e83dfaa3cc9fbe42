// Sealed projects of the previous release in the real window, as a user
// meets them: each opens with its seal holding, on the status line and on
// the seal's chip; Ctrl+S without an edit writes every scenario and seal
// entry back byte for byte; opened again, its seal still holds. A switch of
// language shows every answer in the new language and changes none of that;
// nor does opening them in a window started in French, which shows every
// answer in French as it opens.

#include <filesystem>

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

TEST_P(PreviousReleaseProject, KeepsItsSealThroughASwitchOfLanguageAndBack) {
    ASSERT_TRUE(open_project_file(file));
    opened_sealed();
    page("document.querySelector('[data-testid=project-scenarios] button').click()");
    ASSERT_TRUE(spin_until([&] { return sheet().find("Achieved power") != std::string::npos; })) << sheet();
    const std::string english = sheet();

    switch_to("Settings", "Français");
    EXPECT_TRUE(spin_until([&] {
        const std::string shown = sheet();
        return shown.find("Puissance atteinte") != std::string::npos && shown != english;
    })) << sheet();
    EXPECT_EQ(sheet().find("Achieved power"), std::string::npos) << sheet();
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
    EXPECT_TRUE(spin_until([&] { return sheet().find("Puissance atteinte") != std::string::npos; })) << sheet();
    EXPECT_EQ(page("return /Achieved|power|target|participants per/i.test(" + std::string(sheet_script) + ")"),
              "false")
        << sheet();
    // Every scenario's tile, the other one's asked for again too.
    press(program->window(), "ctrl+3");
    const std::string tiles = "[...document.querySelectorAll('[data-testid=scenario-tile]')]"
                              ".map((t) => t.innerText).join('\\n')";
    EXPECT_TRUE(spin_until([&] { return page("return /\\d\\.\\d|power|pooled|per arm/i.test(" + tiles + ")") == "false"; }))
        << page("return " + tiles);
    screenshot("previous-release-" + name + "-opened-in-french");
    sealed_on_chip("\"Scellé le ");
    saved_as_it_was("Enregistré dans ");
    ASSERT_TRUE(open_project_file(file));
    opened_sealed(true);
}

const char* const files[] = {"between-subject-variance.sorvelt", "cox-regression-continuous.sorvelt",
                             "one-way-anova-variant-left.sorvelt", "pooled-percent-dropout.sorvelt",
                             "pooled-two-scenarios.sorvelt", "two-proportions-unit-without-value.sorvelt"};

INSTANTIATE_TEST_SUITE_P(Files, PreviousReleaseProject, ::testing::ValuesIn(files));
INSTANTIATE_TEST_SUITE_P(Files, PreviousReleaseProjectInFrench, ::testing::ValuesIn(files));

}  // namespace
}  // namespace sorvelt::window::testing
