// The report dialog in the real window: a project opened through the GTK
// chooser with the menu's accelerator and calculated with its accelerator, the dialog opened with its
// own, drawn with its live preview (kept as a screenshot), and the PDF
// written where the user types in the GTK save dialog, read back with
// pdftotext.

#include <gtk/gtk.h>

#include <filesystem>

#include "apps/desktop/window/tests/window_fixture.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::window::testing {
namespace {

TEST_F(WindowTest, AReportIsPreviewedAndExportedThroughTheSaveDialog) {
    ASSERT_FALSE(open_trial_project().empty()) << "the project did not open";
    const std::string folder = scratch->path().string();

    press(program->window(), "ctrl+Return");
    ASSERT_TRUE(page_shows("[data-testid=report-open]")) << "no result to report";
    press(program->window(), "ctrl+shift+e");
    ASSERT_TRUE(page_shows("[data-testid=report-preview][data-busy=false] img")) << "no preview";
    EXPECT_EQ(page("return document.querySelector('[data-testid=report-subject]').textContent"),
              R"("Two-sample mean, pooled variance · Scenario primary · 64 participants per arm")");
    screenshot("report-dialog");

    // Under the dialog no menu item is enabled: Ctrl+Enter reaches the page
    // and generates.
    press(program->window(), "ctrl+Return");
    ASSERT_TRUE(spin_until([] { return dialog() != nullptr; })) << "no save dialog";
    GtkWindow* chooser = dialog();
    char* name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(chooser));
    EXPECT_EQ(std::string(name), "sample-size-justification.pdf");
    g_free(name);
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
    press(chooser, "ctrl+a");
    type(chooser, "justification.pdf");
    press(chooser, "Return");
    const std::string pdf = (scratch->path() / "justification.pdf").string();
    EXPECT_TRUE(spin_until([&] {
        return page("return document.querySelector('[data-testid=status-line]').textContent") ==
               json::compact(json::Value("Report exported to " + pdf));
    })) << page("return document.querySelector('[data-testid=status-line]').textContent");
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    const Ran text = run_tool({"pdftotext", pdf, "-"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "Trial A");
    EXPECT_NE(text.out.find("Sample size justification"), std::string::npos) << text.out;
}

}  // namespace
}  // namespace sorvelt::window::testing
