// The maker's licence agreement as a user reaches it in the real window:
// Settings from the menu's accelerator, the About section from the side
// list and the agreement's button, both clicked with the pointer; the text
// shows as paragraphs (kept as a screenshot).

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

TEST_F(WindowTest, TheLicenceAgreementOpensFromSettings) {
    const auto holds = [&](const std::string& condition) {
        return spin_until([&] { return page("return " + condition) == "true"; });
    };
    // Settings opens on the page's side, which may not have registered its
    // menu channel yet when the window first shows.
    ASSERT_TRUE(press_until(program->window(), "ctrl+comma", [&] {
        return page("return !!document.querySelector('[data-testid=settings-view]')") == "true";
    })) << "Settings did not open";

    const std::string about = "[data-testid=settings-view] nav button:last-child";
    ASSERT_TRUE(click_in_page(about)) << "no About item in the side list";
    // The first of the two legal texts' buttons.
    const std::string button = "[data-section=about] button[aria-expanded]";
    // The side list scrolls the section into view smoothly: the button is
    // clicked once it has stayed in one place inside the page for 200 ms.
    std::string was;
    int unmoved = 0;
    ASSERT_TRUE(spin_until([&] {
        const std::string now = page("const r = document.querySelector('" + button +
                                     "').getBoundingClientRect(); return r.bottom < innerHeight "
                                     "? r.top : -1");
        unmoved = now == was && now != "-1" ? unmoved + 1 : 0;
        was = now;
        if (unmoved < 4) spin_for(50ms);
        return unmoved >= 4;
    })) << "the About section did not come into view";
    ASSERT_TRUE(click_in_page(button)) << "the agreement's button is not on the screen";

    ASSERT_TRUE(
        holds("document.querySelector('[data-testid=legal-text]')?.dataset.legal === "
              "'agreement'"))
        << "the agreement did not open";
    EXPECT_EQ(page("return document.querySelector('[data-testid=legal-text] p').textContent"),
              R"("Ulvarn end-user licence agreement\nVersion 1.0 of 27 December 2026")");
    EXPECT_EQ(page("return [...document.querySelectorAll('[data-testid=legal-text] p')]"
                   ".some((p) => p.textContent.startsWith('6. Not a medical device\\nUlvarn is not "
                   "a medical device: it informs the design of studies'))"),
              "true");
    // The panel opens below the fold: scrolled to the end, as a reader does.
    page(
        "const area = document.querySelector('main'); area.scrollTo(0, area.scrollHeight); "
        "return 0");
    screenshot("settings-licence-agreement");
}

}  // namespace
}  // namespace sorvelt::window::testing
