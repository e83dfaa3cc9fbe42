// The one-sample variance's sheet and form in the real window after a
// change: sized for a precision after its sample size, the width W entered
// shows no derived value of its own, nor does W left empty, or under the
// detectable effect, whose answer reads neither the size the form still
// holds nor the effect it solves for; switched to French while the sheet
// still shows the sample size's answer beside the width still to enter, the
// answer, its figures and its curve read in French.

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

class SheetAfterChange : public WindowTest {
protected:
    // Whether the script expression comes to hold in the page.
    bool holds(const std::string& expression) {
        return spin_until([&] { return page("return " + expression) == "true"; });
    }

    std::string headline() {
        return page("return document.querySelector('[data-testid=result-headline] > span > span')"
                    "?.textContent ?? ''");
    }

    // The method opened from the palette and calculated with its
    // accelerator, once its curve is drawn.
    void open_and_calculate() {
        ASSERT_TRUE(press_until(program->window(), "ctrl+k", [&] {
            return page("return !!document.querySelector('[data-testid=palette-field]')") == "true";
        })) << "no palette";
        type(program->window(), "variance-one-sample");
        ASSERT_TRUE(holds("document.querySelector('[data-testid=palette-preview] [data-method]')"
                          "?.getAttribute('data-method') === 'variance-one-sample'"))
            << "the palette did not find the method";
        press(program->window(), "Return");
        ASSERT_TRUE(holds("!!document.querySelector('[data-testid=method-form]"
                          "[data-method=variance-one-sample]')"))
            << "the method did not open";
        press(program->window(), "ctrl+Return");
        ASSERT_TRUE(holds("!!document.querySelector('[data-testid=design-curve]')")) << "no result";
        EXPECT_TRUE(spin_until([&] { return headline() == R"("93")"; })) << headline();
    }

    // Enters a value into a field as its input events do.
    void enter(const std::string& id, const std::string& text) {
        page("const field = document.getElementById('" + id + "'); field.value = '" + text +
             "'; field.dispatchEvent(new Event('input', {bubbles: true}));");
    }
};

TEST_F(SheetAfterChange, TheWidthEnteredForAPrecisionShowsNoDerivedValue) {
    open_and_calculate();
    page("document.querySelector('[data-testid=solve-for] [role=radio][title=Precision]').click()");
    ASSERT_TRUE(holds("!!document.getElementById('interval_width')")) << "no width W";
    // The form asks for its derived values 150 ms after each change, and
    // the answer follows in the same turns of the page: once both have come
    // for a width, the field shows what they hold.
    const std::string width = "document.querySelector('[data-field=interval_width]')";
    for (const auto& [w, n] : {std::pair{"0.9", "94"}, std::pair{"0.5", "285"}}) {
        enter("interval_width", w);
        EXPECT_TRUE(spin_until([&] { return headline() == "\"" + std::string(n) + "\""; }))
            << w << ": " << headline();
        EXPECT_TRUE(holds("document.querySelector('[data-testid=result-status]')"
                          "?.dataset.state === 'current'"));
        spin_for(1s);
        EXPECT_EQ(page("return " + width + ".innerText.includes('(derived)')"), "false")
            << w << ": " << page("return " + width + ".innerText");
    }
    screenshot("precision-width-entered");
}

// Under the detectable effect, and under the precision with W cleared, the
// form holds the effect and the size of the sample size's answer, which the
// answer does not read: W shows no width derived from them.
TEST_F(SheetAfterChange, AWidthLeftEmptyShowsNoneDerivedFromValuesTheAnswerDoesNotRead) {
    open_and_calculate();
    const std::string width = "document.querySelector('[data-field=interval_width]')";
    const auto shows_no_derived_width = [&](const std::string& when) {
        // The form's derived values come 150 ms after the change, and the
        // answer in the same turns of the page.
        spin_for(1s);
        ASSERT_TRUE(holds("!!" + width)) << when << ": no width W";
        EXPECT_EQ(page("return " + width + ".innerText.includes('(derived)')"), "false")
            << when << ": " << page("return " + width + ".innerText");
    };
    page("document.querySelector('[data-testid=solve-for] [role=radio][title=\"Detectable effect\"]').click()");
    EXPECT_TRUE(holds("document.querySelector('[data-testid=result-status]')?.dataset.state === 'current' && "
                      "document.querySelector('[data-testid=result-sheet]')?.innerText.includes('Width of the "
                      "confidence interval')"))
        << page("return document.querySelector('[data-testid=result-sheet]')?.innerText");
    shows_no_derived_width("under the detectable effect");
    screenshot("detectable-effect-no-derived-width");

    page("document.querySelector('[data-testid=solve-for] [role=radio][title=Precision]').click()");
    enter("interval_width", "0.9");
    EXPECT_TRUE(spin_until([&] { return headline() == R"("94")"; })) << headline();
    enter("interval_width", "");
    ASSERT_TRUE(holds("!!document.querySelector('[data-testid=missing-value]')")) << "no width asked";
    shows_no_derived_width("under the precision, W cleared");
}

TEST_F(SheetAfterChange, ASwitchToFrenchReadsTheLastAnswerBesideAValueStillToEnterInFrench) {
    open_and_calculate();
    // Solving for a precision waits for its width; the sheet keeps the
    // sample size's answer, dimmed.
    page("document.querySelector('[data-testid=solve-for] [role=radio][title=Precision]').click()");
    ASSERT_TRUE(holds("!!document.querySelector('[data-testid=missing-value]')")) << "no width asked";
    page("document.querySelector('[aria-label=Settings]').click()");
    ASSERT_TRUE(holds("[...document.querySelectorAll('[role=radio]')]"
                      ".some((r) => r.textContent === 'Français')"))
        << "no settings";
    page("[...document.querySelectorAll('[role=radio]')].find((r) => r.textContent === 'Français')"
         ".click()");
    ASSERT_TRUE(holds("!!document.querySelector('[data-testid=project-scenarios] button')"));
    page("document.querySelector('[data-testid=project-scenarios] button').click()");
    EXPECT_TRUE(holds("document.querySelector('[data-testid=missing-value]')?.innerText"
                      ".includes('largeur totale de l’intervalle (W)') ?? false"))
        << page("return document.querySelector('[data-testid=calculate-tab]')?.innerText");
    EXPECT_TRUE(holds("document.querySelector('[data-testid=curve-heading]')?.innerText === "
                      "'Puissance selon participants'"))
        << page("return document.querySelector('[data-testid=curve-heading]')?.innerText");
    EXPECT_EQ(page("return [...document.querySelectorAll('[data-testid=result-figure]')]"
                   ".map((f) => f.innerText.trim().split(/\\n+/).join(' | '))"),
              R"(["Puissance atteinte | 0,803 | objectif 0,8 · α = 0,05",)"
              R"("Demi-largeur attendue de l’intervalle | 0,451453 | )"
              "à un niveau de confiance de 95\u202f%\","
              R"("Borne inférieure de confiance | 1,145922 | dérivé"])");
    EXPECT_EQ(page("return /Lower confidence|Power|target 0/.test(document.querySelector("
                   "'[data-testid=result-sheet]').innerText)"),
              "false");
    screenshot("sheet-after-a-switch-to-french");
}

}  // namespace
}  // namespace sorvelt::window::testing
