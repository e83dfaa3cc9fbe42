// The page's word that a file did not open, in the real window: it says
// which project is still open, and stays while that holds. The window's
// Open accelerator reaches the shell beneath it, so a second file can be
// chosen while it is up: a choice given up leaves it as it was, a file that
// opens closes it (its words would name the project just opened as the one
// left unchanged), and a file that does not open either puts up its own.

#include <filesystem>
#include <fstream>

#include "apps/desktop/window/tests/window_fixture.hpp"
#include "core/json/parse.hpp"

namespace sorvelt::window::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(WindowTest, AFileOpenedBeneathARefusalClosesIt) {
    ASSERT_FALSE(open_trial_project().empty());
    fs::copy_file(scratch->path() / "Trial A.sorvelt", scratch->path() / "Trial B.sorvelt");
    std::ofstream(scratch->path() / "cut.sorvelt", std::ios::binary) << "not a project";
    std::ofstream(scratch->path() / "also cut.sorvelt", std::ios::binary) << "nor this";
    const auto refusal = [&] {
        const auto text =
            json::parse(page("return document.querySelector('[data-testid=unopened-project]')?.innerText ?? ''"));
        return text && text->is_string() ? text->as_string() : std::string("?");
    };
    const auto project_name = [&] {
        return page("return document.querySelector('[data-testid=project-name]')?.value ?? ''");
    };

    ASSERT_TRUE(type_in_open_dialog("cut.sorvelt"));
    press(dialog(), "Return");
    ASSERT_TRUE(page_shows("[data-testid=unopened-project]")) << "no refusal shown";
    EXPECT_NE(refusal().find("Nothing was changed: Trial A is still open, as it was."), std::string::npos)
        << refusal();

    // Ctrl+O beneath it, the choice given up: it still holds, and stays.
    ASSERT_TRUE(press_until(program->window(), "ctrl+o", [] { return dialog() != nullptr; })) << "no open dialog";
    press(dialog(), "Escape");
    ASSERT_TRUE(spin_until([] { return dialog() == nullptr; }));
    spin_for(500ms);
    EXPECT_NE(refusal().find("Trial A is still open"), std::string::npos) << refusal();

    // Another file that does not open: its own refusal, naming the project
    // still on screen.
    ASSERT_TRUE(type_in_open_dialog("also cut.sorvelt"));
    press(dialog(), "Return");
    ASSERT_TRUE(spin_until([&] { return refusal().starts_with("also cut.sorvelt was not opened"); })) << refusal();
    EXPECT_NE(refusal().find("Trial A is still open"), std::string::npos) << refusal();

    // A file that opens: the refusal goes with the project it named.
    ASSERT_TRUE(type_in_open_dialog("Trial B.sorvelt"));
    press(dialog(), "Return");
    ASSERT_TRUE(spin_until([&] { return project_name() == "\"Trial B\""; })) << project_name();
    EXPECT_TRUE(spin_until([&] { return refusal().empty(); })) << refusal();
    screenshot("refusal-closed-by-a-file-opened");
}

}  // namespace
}  // namespace sorvelt::window::testing
