// The question before unsaved work is closed away, in the real window: once
// the project's name is typed into the page, which tells the shell of its
// unsaved changes, a close request (the Close Window accelerator) puts up
// the warning dialog and leaves the window open; "Keep editing" (Escape)
// keeps everything; the discarding answer (Return, the default button)
// closes the window and removes the recovery files. Opening another project
// asks inside its command, here in French: keeping cancels the open before
// any file dialog, discarding goes on to the file dialog and leaves the flag
// and the recovery files as they were.

#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

std::string button(GtkWindow* dialog, GtkResponseType response) {
    GtkWidget* widget = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
    return widget != nullptr ? gtk_button_get_label(GTK_BUTTON(widget)) : "(none)";
}

TEST_F(WindowTest, ClosingWithUnsavedChangesAsksFirst) {
    plant_recovery_files();
    ASSERT_TRUE(rename_project("Trial A")) << "the page did not report its unsaved changes";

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

TEST_F(WindowTest, OpeningWithUnsavedChangesAsksInFrenchInsideTheCommand) {
    plant_recovery_files();
    // The page tells the shell its own language as it starts, which can come
    // after the first render the fixture waits for. The page's messages are
    // handled in order, so once the shell has heard of the unsaved changes it
    // has heard that language too, and French is set after it.
    ASSERT_TRUE(rename_project("Essai A")) << "the page did not report its unsaved changes";
    ASSERT_EQ(in_shell_world("return await shell.postMessage("
                             "{command: 'set_language', args: '{\"language\":\"fr\"}'})"),
              R"("null")");
    const auto open = [&] {
        in_shell_world("window.__opened = shell.postMessage("
                       "{command: 'open_project'}).then((a) => 'answer ' + a, (e) => 'failure ' + e.message);"
                       "return 0");
        EXPECT_TRUE(spin_until([] { return dialog() != nullptr; })) << "no question";
        return dialog();
    };

    GtkWindow* question = open();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(text_property(question, "text"), "Modifications non enregistrées");
    EXPECT_EQ(text_property(question, "secondary-text"),
              "Ce projet comporte des modifications qui n’ont pas été enregistrées. Ouvrir un "
              "autre projet sans les enregistrer\u202F?");
    EXPECT_EQ(button(question, GTK_RESPONSE_ACCEPT), "Ouvrir un autre projet sans enregistrer");
    EXPECT_EQ(button(question, GTK_RESPONSE_CANCEL), "Continuer les modifications");
    screenshot("unsaved-changes-open-question-in-french");
    press(question, "Escape");
    EXPECT_EQ(in_shell_world("return await window.__opened"), R"("failure open cancelled")");
    EXPECT_EQ(dialog(), nullptr) << "no file dialog after keeping";

    question = open();
    ASSERT_NE(question, nullptr);
    press(question, "Return");
    ASSERT_TRUE(spin_until([] { return GTK_IS_FILE_CHOOSER(dialog()); })) << "no file dialog";
    press(dialog(), "Escape");
    EXPECT_EQ(in_shell_world("return await window.__opened"), R"("failure open cancelled")");
    EXPECT_TRUE(program->state().unsaved.load());
    EXPECT_EQ(recovery_files(), "both");
}

}  // namespace
}  // namespace sorvelt::window::testing
