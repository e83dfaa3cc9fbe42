// The one-sample cure test's form in the real window, its effect given as
// the treatment's proportion surviving at t₀ beside a historical control
// given by its median: t₀ is a field of the effect, typed into through the
// X server like any other, and the design is calculated with it.

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

TEST_F(WindowTest, TheCureFormTakesTheTimeOfATreatmentProportionSurviving) {
    const auto shows = [&](const std::string& selector) {
        return spin_until([&] {
            return page("return !!document.querySelector('" + selector + "')") == "true";
        });
    };
    ASSERT_TRUE(press_until(program->window(), "ctrl+k", [&] {
        return page("return !!document.querySelector('[data-testid=palette-field]')") == "true";
    })) << "no palette";
    type(program->window(), "survival-one-sample-cure");
    ASSERT_TRUE(spin_until([&] {
        return page("return document.querySelector('[data-testid=palette-preview] [data-method]')"
                    "?.getAttribute('data-method') === 'survival-one-sample-cure'") == "true";
    })) << "the palette did not find the method";
    press(program->window(), "Return");
    ASSERT_TRUE(shows("[data-testid=method-form][data-method=survival-one-sample-cure]"))
        << "the method did not open";

    // The effect as the treatment's proportion surviving at t₀, chosen in
    // its selector; the control stays given by its median.
    page("const s = document.querySelector('select[aria-label=\"Effect on the latency survival "
         "expressed as\"]');"
         "s.value = 'survival_treatment'; s.dispatchEvent(new Event('change', {bubbles: true}));");
    ASSERT_TRUE(shows("[data-field=survival_time] input#survival_time")) << "t₀ has no field";
    EXPECT_EQ(page("const t = document.getElementById('survival_time');"
                   "return [t.disabled, t.readOnly, !!document.querySelector('[data-derived="
                   "survival_time]'), t.closest('section').querySelector('select').value]"),
              R"([false,false,false,"survival_treatment"])");

    // Typed into as a user types: the field takes the new time. On a busy
    // machine a click can land while the page still lays the field out
    // after the scroll, and a field that does not hold the keyboard takes
    // nothing, so the user's way is followed: click until the caret is in
    // the field, then select what it holds and type.
    page("document.getElementById('survival_time').scrollIntoView({block: 'center'})");
    ASSERT_TRUE(spin_until([&] { return pointer_to("#survival_time"); }))
        << "t₀ is not on screen";
    const auto holds_the_keyboard = [&] {
        return page("return document.activeElement?.id") == R"("survival_time")";
    };
    const auto reads_2 = [&] {
        return page("return document.getElementById('survival_time').value") == R"("2")";
    };
    bool typed = false;
    for (int attempt = 0; attempt < 3 && !typed; ++attempt) {
        ASSERT_TRUE(spin_until([&] { return click_in_page("#survival_time") && holds_the_keyboard(); }))
            << "t₀ does not take the keyboard";
        press(program->window(), "ctrl+a");
        type(program->window(), "2");
        typed = spin_until(reads_2, 10s);
    }
    ASSERT_TRUE(typed) << "t₀ did not take what was typed";
    press(program->window(), "ctrl+Return");
    ASSERT_TRUE(shows("[data-testid=design-curve]")) << "no result";
    EXPECT_EQ(page("return document.querySelector('[data-testid=refusal-card]') === null"), "true");
    screenshot("cure-form-time-of-the-treatment-proportion");
}

}  // namespace
}  // namespace sorvelt::window::testing
