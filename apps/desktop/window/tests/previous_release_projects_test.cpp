// Sealed projects of the previous release in the real window, as a user
// meets them: each opens with its seal holding, on the status line and on
// the seal's chip; Ctrl+S without an edit writes every scenario and seal
// entry back byte for byte; opened again, its seal still holds.

#include <filesystem>

#include "apps/desktop/project/tests/previous_release_files.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

namespace fs = std::filesystem;
using shell::testing::plan_entries;

class PreviousReleaseProject : public WindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PreviousReleaseProject, IsSavedAsItWasAndStaysSealed) {
    const fs::path fixture = shell::testing::previous_release_folder / GetParam();
    const std::string file = fixture.filename().string();
    // The previous release's page named the project after its file.
    const std::string name = fixture.stem().string();
    const auto status = [&] {
        return page("return document.querySelector('[data-testid=status-line]')?.textContent ?? ''");
    };
    const auto chip = [&] {
        return page("return document.querySelector('[data-testid=seal-state]')?.textContent ?? ''");
    };
    // What the page says of the seal as the project opens, and on the chip,
    // once its schema has filled the form in and the seal has been checked
    // on what the form then holds, a second and a half later.
    const auto opened_sealed = [&] {
        EXPECT_TRUE(spin_until([&] { return status().starts_with("\"Opened " + name); })) << status();
        press(program->window(), "ctrl+3");
        EXPECT_TRUE(spin_until([&] { return chip() != "\"\""; })) << "no seal chip";
        spin_for(1500ms);
        EXPECT_EQ(status(), "\"Opened " + name + "\"");
        EXPECT_TRUE(chip().starts_with("\"Sealed ")) << chip();
    };
    fs::copy_file(fixture, scratch->path() / file);
    ASSERT_TRUE(open_project_file(file));
    opened_sealed();
    screenshot("previous-release-" + name);

    press(program->window(), "ctrl+s");
    ASSERT_TRUE(spin_until([&] { return status().starts_with("\"Saved to "); })) << status();
    EXPECT_EQ(plan_entries(scratch->path() / file), plan_entries(fixture));

    ASSERT_TRUE(open_project_file(file));
    opened_sealed();
}

INSTANTIATE_TEST_SUITE_P(Files, PreviousReleaseProject,
                         ::testing::Values("between-subject-variance.sorvelt", "cox-regression-continuous.sorvelt",
                                           "one-way-anova-variant-left.sorvelt", "pooled-percent-dropout.sorvelt",
                                           "pooled-two-scenarios.sorvelt",
                                           "two-proportions-unit-without-value.sorvelt"));

}  // namespace
}  // namespace sorvelt::window::testing
