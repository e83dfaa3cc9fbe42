// The window's accelerators and its close button as a user meets them in
// the real window: under the command palette, Save and Open do nothing (no
// file dialog comes up), and do their work again once it is closed; the
// palette's own keys reach it over an open method; a
// second press of the close button before the "Leave without saving?"
// question has come up puts up no second question.

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

int dialogs_shown() {
    int count = 0;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at != nullptr; at = at->next) {
        if (GTK_IS_DIALOG(at->data) && gtk_widget_get_visible(GTK_WIDGET(at->data))) ++count;
    }
    g_list_free(windows);
    return count;
}

TEST_F(WindowTest, SaveAndOpenDoNothingUnderThePalette) {
    ASSERT_TRUE(rename_project("Trial A")) << "the page did not report its unsaved changes";
    const auto palette_open = [&] {
        return page("return !!document.querySelector('[data-testid=palette]')") == "true";
    };
    press(program->window(), "ctrl+k");
    ASSERT_TRUE(spin_until(palette_open)) << "no palette";
    screenshot("palette-over-the-window");
    for (const char* keys : {"ctrl+s", "ctrl+shift+s", "ctrl+o"}) {
        press(program->window(), keys);
        spin_for(800ms);
        EXPECT_EQ(dialog(), nullptr) << keys << " put up a dialog under the palette";
        EXPECT_TRUE(palette_open()) << keys;
    }

    // Closed, the palette no longer holds the keys back.
    press(program->window(), "Escape");
    ASSERT_TRUE(spin_until([&] { return !palette_open(); }));
    press(program->window(), "ctrl+s");
    ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "Save put up no dialog";
    press(dialog(), "Escape");
    EXPECT_TRUE(spin_until([] { return dialog() == nullptr; }));
}

// In the palette opened over a method, Ctrl+Enter opens the chosen method as
// a new scenario, as the palette's footer says, and Ctrl+K closes it: the
// menu's Calculate and Search, whose accelerators these keys are, stand back
// while the palette is open.
TEST_F(WindowTest, ThePalettesOwnKeysReachItOverAMethod) {
    ASSERT_FALSE(open_trial_project().empty()) << "the project did not open";
    GtkMenuItem* calculate = menu_item(program->window(), "Calculate");
    ASSERT_NE(calculate, nullptr);
    ASSERT_TRUE(spin_until([&] { return gtk_widget_get_sensitive(GTK_WIDGET(calculate)) != FALSE; }))
        << "Calculate was never enabled for the open method";
    const auto palette_open = [&] {
        return page("return !!document.querySelector('[data-testid=palette]')") == "true";
    };
    const auto scenarios = [&] {
        return page("return document.querySelectorAll('[data-testid=project-scenarios] button').length");
    };
    ASSERT_EQ(scenarios(), "1");

    press(program->window(), "ctrl+k");
    ASSERT_TRUE(spin_until(palette_open)) << "no palette";
    EXPECT_TRUE(spin_until([&] { return gtk_widget_get_sensitive(GTK_WIDGET(calculate)) == FALSE; }))
        << "the menu's Calculate still takes Ctrl+Enter under the palette";
    press(program->window(), "ctrl+k");
    EXPECT_TRUE(spin_until([&] { return !palette_open(); })) << "Ctrl+K did not close the palette";

    press(program->window(), "ctrl+k");
    ASSERT_TRUE(spin_until(palette_open)) << "no palette";
    type(program->window(), "log-rank");
    // The keys reach the page one by one: the rows are the query's once the
    // field holds all of it.
    ASSERT_TRUE(spin_until([&] {
        return page("return document.querySelector('[data-testid=palette-field]').value") == R"("log-rank")";
    })) << "the query never arrived";
    const std::string title_script =
        "const row = document.querySelector('[data-testid=palette] [data-kind=method]');"
        "return row ? row.querySelector('.font-semibold').textContent.trim().split(' (')[0] : ''";
    ASSERT_TRUE(spin_until([&] { return page(title_script) != R"("")"; })) << "no method found";
    const std::string title = page(title_script);
    screenshot("palette-log-rank-over-a-method");
    press(program->window(), "ctrl+Return");
    ASSERT_TRUE(spin_until([&] { return scenarios() == "2"; }))
        << "no new scenario; palette open: " << palette_open();
    EXPECT_FALSE(palette_open());
    // The new scenario shows the method chosen.
    const std::string short_title = title.substr(1, title.size() - 2);
    EXPECT_TRUE(spin_until([&] {
        return page("return document.querySelector('[data-testid=top-bar]').textContent").find(short_title) !=
               std::string::npos;
    })) << short_title;
    screenshot("palette-opened-a-new-scenario");
}

TEST_F(WindowTest, ASecondCloseRequestWhileAskingPutsUpNoSecondQuestion) {
    ASSERT_TRUE(rename_project("Trial A")) << "the page did not report its unsaved changes";
    // The close button twice, as an impatient user presses it: the second
    // press arrives before the question of the first is on the screen.
    gtk_window_close(program->window());
    gtk_window_close(program->window());
    ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "no question";
    spin_for(800ms);
    EXPECT_EQ(dialogs_shown(), 1);
    screenshot("one-question-for-two-close-requests");

    // Kept: the next close request asks again, once.
    press(dialog(), "Escape");
    ASSERT_TRUE(spin_until([] { return dialog() == nullptr; }));
    EXPECT_NE(program->window(), nullptr);
    gtk_window_close(program->window());
    ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "asked only once";
    EXPECT_EQ(dialogs_shown(), 1);
    press(dialog(), "Return");
    EXPECT_TRUE(spin_until([&] { return program->ended().has_value(); }));
}

}  // namespace
}  // namespace sorvelt::window::testing
