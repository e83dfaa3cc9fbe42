// Sealed projects that the previous release wrote under scenario ids not in
// Unicode's composed form (project/tests/data/ids_outside_nfc: an "e" and a
// combining accent, the ohm and angstrom signs, a CJK compatibility
// ideograph, a Devanagari letter composition leaves decomposed, Hangul as
// jamo), opened in the real window as a user opens them, which called each
// damaged or incomplete: each opens with its seal holding and a tile for
// every scenario under its name, and Ctrl+S without an edit writes every
// scenario and seal entry back byte for byte, with no id given a new one.

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "apps/desktop/project/tests/previous_release_files.hpp"
#include "apps/desktop/window/tests/window_fixture.hpp"

namespace sorvelt::window::testing {
namespace {

namespace fs = std::filesystem;
using shell::testing::plan_entries;

class IdsOutsideNfc : public WindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) fs::copy_file(fixture, scratch->path() / file);
    }

    // The texts of the elements that match selector, in the page's order.
    std::vector<std::string> texts(const std::string& selector) {
        const auto listed = nlohmann::json::parse(page("return [...document.querySelectorAll('" + selector +
                                                       "')].map((e) => e.innerText.trim())"));
        return listed.get<std::vector<std::string>>();
    }
    std::string text(const std::string& testid) {
        const auto all = texts("[data-testid=" + testid + "]");
        return all.empty() ? std::string() : all.front();
    }

    const fs::path fixture = shell::testing::ids_outside_nfc_folder / GetParam();
    const std::string file = fixture.filename().string();
};

TEST_P(IdsOutsideNfc, OpensSealedWithEveryScenarioAndIsSavedAsItWas) {
    ASSERT_TRUE(open_project_file(file));
    EXPECT_TRUE(spin_until([&] { return text("status-line").starts_with("Opened "); })) << text("status-line");
    std::vector<std::string> names;
    for (const auto& [entry, stored] : plan_entries(fixture))
        if (entry.starts_with("scenarios/")) names.push_back(nlohmann::json::parse(stored).at("name"));
    std::sort(names.begin(), names.end());
    press(program->window(), "ctrl+3");
    ASSERT_TRUE(page_shows("[data-testid=scenario-tile]"));
    auto shown = texts("[data-testid=scenario-tile] [data-testid=scenario-name]");
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, names);
    EXPECT_TRUE(spin_until([&] { return text("seal-state").starts_with("Sealed "); }))
        << "the seal does not hold: " << text("seal-state");
    screenshot("ids-outside-nfc-" + fixture.stem().string());

    press(program->window(), "ctrl+s");
    ASSERT_TRUE(spin_until([&] { return text("status-line").starts_with("Saved to "); })) << text("status-line");
    EXPECT_EQ(text("status-line"), "Saved to " + (scratch->path() / file).string());
    EXPECT_EQ(plan_entries(scratch->path() / file), plan_entries(fixture));
    EXPECT_TRUE(text("seal-state").starts_with("Sealed ")) << text("seal-state");
}

INSTANTIATE_TEST_SUITE_P(Files, IdsOutsideNfc,
                         ::testing::Values("written-by-its-commands.sorvelt", "kept-by-its-page.sorvelt"));

}  // namespace
}  // namespace sorvelt::window::testing
