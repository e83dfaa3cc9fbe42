// The question before unsaved work is closed away, in the real window: once
// the project's name is typed into the page, which tells the shell of its
// unsaved changes, a close request (the Close Window accelerator) puts up
// the warning dialog
// and leaves the window open; "Keep editing" (Escape) keeps everything;
// the discarding answer (Return, the default button) closes the window and
// removes the recovery files.

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

TEST_F(WindowTest, ClosingWithUnsavedChangesAsksFirst) {
    plant_recovery_files();
    ASSERT_EQ(page("const name = document.querySelector('[data-testid=project-name]');"
                   "name.focus(); return document.activeElement === name"),
              "true");
    type(program->window(), "Trial A");
    ASSERT_TRUE(spin_until([&] { return program->state().unsaved.load(); }))
        << "the page did not report its unsaved changes";

    press(program->window(), "ctrl+w");
    ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "no question";
    GtkWindow* question = dialog();
    // The page stays drawn behind the question.
    EXPECT_TRUE(page_shows_square_at(700, 600));
    EXPECT_EQ(text_property(question, "text"), "Unsaved changes");
    EXPECT_EQ(text_property(question, "secondary-text"),
              "This project has changes that have not been saved. Leave without saving them?");
    screenshot("unsaved-changes-question");
    press(question, "Escape");
    EXPECT_TRUE(spin_until([] { return dialog() == nullptr; }));
    spin_for(200ms);
    EXPECT_FALSE(program->ended().has_value());
    EXPECT_NE(program->window(), nullptr);
    EXPECT_TRUE(program->state().unsaved.load());
    EXPECT_EQ(recovery_files(), "both");

    press(program->window(), "ctrl+w");
    ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "asked only once";
    press(dialog(), "Return");
    EXPECT_TRUE(spin_until([&] { return program->ended().has_value(); }));
    EXPECT_EQ(program->ended(), 0);
    EXPECT_EQ(program->window(), nullptr);
    EXPECT_FALSE(program->state().unsaved.load());
    EXPECT_EQ(recovery_files(), "none");
}

}  // namespace
}  // namespace sorvelt::window::testing
