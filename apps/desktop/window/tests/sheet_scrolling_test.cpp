// The result sheet scrolled with the wheel in the real window: the sheet
// scrolls to its end by itself and the calculation view's area around it
// does not move, so no blank band opens under the sheet and no second
// scrollbar stands beside it.

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

TEST_F(WindowTest, TheWheelScrollsOnlyTheResultSheet) {
    // A loaded machine may take its time over each step.
    const auto shows = [&](const std::string& selector) {
        return spin_until(
            [&] { return page("return !!document.querySelector('" + selector + "')") == "true"; },
            60s);
    };
    // A method opened from the palette, once it is the one chosen there, and
    // calculated with its accelerator.
    ASSERT_TRUE(press_until(program->window(), "ctrl+k", [&] {
        return page("return !!document.querySelector('[data-testid=palette-field]')") == "true";
    })) << "no palette";
    type(program->window(), "pooled variance");
    ASSERT_TRUE(spin_until(
        [&] {
            return page("return document.querySelector('[data-testid=palette-list] "
                        "[aria-selected=true]')?.textContent.includes('pooled variance') ?? "
                        "false") == "true";
        },
        60s))
        << "the palette did not find the method";
    press(program->window(), "Return");
    ASSERT_TRUE(shows("[data-testid=method-form][data-method=means-two-sample-pooled]"))
        << "the method did not open";
    press(program->window(), "ctrl+Return");
    ASSERT_TRUE(shows("[data-testid=design-curve]")) << "no result";

    const auto main_moves = [&] {
        return page("const m = document.querySelector('[data-testid=main-area]');"
                    "return m.scrollTop + ' ' + (m.scrollHeight - m.clientHeight)");
    };
    EXPECT_EQ(main_moves(), R"("0 0")");
    ASSERT_TRUE(wheel_in_page("[data-testid=sheet-column]", 30));
    EXPECT_TRUE(spin_until([&] {
        return page("const s = document.querySelector('[data-testid=sheet-column]');"
                    "return s.scrollTop > 0 && Math.ceil(s.scrollTop + s.clientHeight) >= "
                    "s.scrollHeight") == "true";
    }, 60s)) << "the sheet did not scroll to its end";
    EXPECT_EQ(main_moves(), R"("0 0")");
    // The sheet's last table ends near the foot of the view, not above a band.
    EXPECT_EQ(page("const s = document.querySelector('[data-testid=sheet-column]')"
                   ".getBoundingClientRect();"
                   "const t = document.querySelector('[data-testid=assumptions]')"
                   ".getBoundingClientRect();"
                   "return t.bottom > s.bottom - 120"),
              "true");
    screenshot("result-sheet-scrolled-to-its-end");
}

}  // namespace
}  // namespace sorvelt::window::testing
