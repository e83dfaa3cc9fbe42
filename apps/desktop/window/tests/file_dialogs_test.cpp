// The file dialogs as GTK shows them: a project saved under the name the
// user types in the save dialog (and named after the file, the dialog
// offering the project's name and filter) and opened again by the name typed
// in the open dialog. Both dialogs are first shown the test's folder, as the
// user would pick it. A dialog still up when the window goes goes with it.

#include <gtk/gtk.h>

#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"
#include "core/json/codec.hpp"
#include "core/json/read.hpp"
#include "core/json/parse.hpp"

namespace sorvelt::window::testing {
namespace {

constexpr const char* post = R"(
window.__post = (message) => shell.postMessage(message).then(
    (answer) => ['answer', answer], (error) => ['failure', error.message]);
)";

std::string chosen_filter(GtkWindow* chooser) {
    GtkFileFilter* filter = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(chooser));
    return filter != nullptr ? gtk_file_filter_get_name(filter) : "";
}

TEST_F(WindowTest, AProjectIsSavedWhereTheUserTypesAndOpenedAgain) {
    const std::string payload =
        R"({"name":"Trial A","scenarios":)" +
        json::compact(json::list_value(
            std::vector<project::Scenario>{shell::testing::pooled_scenario("a", true)})) +
        "}";
    const std::string path = (scratch->path() / "Trial B.sorvelt").string();
    in_shell_world(std::string(post) + "window.__saved = window.__post({command: 'save_project', args: " +
         json::compact(json::Value(R"({"payload":)" + payload + "}")) + "}); return 0");
    ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "no save dialog";
    GtkWindow* chooser = dialog();
    EXPECT_EQ(std::string(gtk_window_get_title(chooser)), "Save");
    char* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(chooser));
    EXPECT_EQ(std::string(name), "Trial A.sorvelt");
    g_free(name);
    EXPECT_EQ(chosen_filter(chooser), "Sorvelt project");
    screenshot("save-dialog");
    const std::string folder = scratch->path().string();
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
    press(chooser, "ctrl+a");
    type(chooser, "Trial B.sorvelt");
    press(chooser, "Return");
    EXPECT_EQ(in_shell_world("return await window.__saved"),
              R"(["answer",)" + json::compact(json::Value(json::compact(json::Value(path)))) +
                  "]");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));

    in_shell_world("window.__opened = window.__post({command: 'open_project'}); return 0");
    ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "no open dialog";
    chooser = dialog();
    EXPECT_EQ(std::string(gtk_window_get_title(chooser)), "Open");
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
    open_location(chooser);
    type(chooser, "Trial B.sorvelt");
    press(chooser, "Return");
    const std::string opened = in_shell_world(
        "const [kind, answer] = await window.__opened;"
        "return kind === 'answer' ? JSON.parse(answer) : kind + ' ' + answer");
    const auto project = json::parse(opened);
    ASSERT_TRUE(project && project->is_object()) << opened;
    EXPECT_EQ(project->as_object().at(0).key, "path");
    EXPECT_EQ(project->as_object().at(0).value, json::Value(path));
    EXPECT_EQ(project->as_object().at(1).value, json::Value("Trial B")) << "named after its file";
}

// A project named by its file's manifest (a file named ".sorvelt", a
// recovered copy) offers that name in the save dialog: a name that holds a
// path is offered without its separators, and confirming the dialog saves in
// the folder it shows, never one above it.
TEST_F(WindowTest, TheSaveDialogOffersANameThatLeadsIntoNoOtherFolder) {
    const std::string payload =
        R"({"name":"../planted_by_name","scenarios":)" +
        json::compact(json::list_value(
            std::vector<project::Scenario>{shell::testing::pooled_scenario("a", true)})) +
        "}";
    const std::filesystem::path folder = scratch->path() / "chosen";
    std::filesystem::create_directory(folder);
    in_shell_world(std::string(post) + "window.__saved = window.__post({command: 'save_project', args: " +
         json::compact(json::Value(R"({"payload":)" + payload + "}")) + "}); return 0");
    ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "no save dialog";
    GtkWindow* chooser = dialog();
    char* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(chooser));
    EXPECT_EQ(std::string(name), "..planted_by_name.sorvelt");
    g_free(name);
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
    screenshot("save-dialog-planted-name");
    press(chooser, "Return");
    const std::string saved = (folder / "..planted_by_name.sorvelt").string();
    EXPECT_EQ(in_shell_world("return await window.__saved"),
              R"(["answer",)" + json::compact(json::Value(json::compact(json::Value(saved)))) + "]");
    EXPECT_TRUE(std::filesystem::is_regular_file(saved));
    EXPECT_FALSE(std::filesystem::exists(scratch->path() / "planted_by_name.sorvelt"));
}

// The window may go while a file dialog is up (a discarding answer to the
// close question, a quit): the dialog goes with it, answering once.
TEST_F(WindowTest, AFileDialogStillUpWhenTheWindowGoesIsAnsweredOnce) {
    in_shell_world(std::string(post) + "window.__post({command: 'open_project'}); return 0");
    ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "no open dialog";
    program->destroy_window();
    EXPECT_TRUE(spin_until([&] { return program->ended().has_value(); }));
    EXPECT_TRUE(spin_until([] { return dialog() == nullptr; }));
}

}  // namespace
}  // namespace sorvelt::window::testing
