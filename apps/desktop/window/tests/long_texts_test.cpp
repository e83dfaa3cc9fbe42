// A project file whose texts are longer than this release lets a user type
// or a save write anew, opened in the real window as a user opens it:
// scenarios whose names take all but a little of what an entry may unpack
// to, as many as the total holds. They open in moments, shown shortened, and
// the window goes on answering, where such a file opened whole (seven names
// of 32 MiB, within the earlier limits) took the page into an answer of 235
// MB it stopped responding under.

#include <chrono>
#include <fstream>
#include <iostream>

#include "apps/desktop/window/tests/window_fixture.hpp"
#include "core/json/parse.hpp"
#include "project/tests/long_names_bundle.hpp"

namespace sorvelt::window::testing {
namespace {

using Clock = std::chrono::steady_clock;

// A text of the page, as the page's script reads it.
std::string text_of(const std::string& json_text) {
    const auto value = json::parse(json_text);
    return value && value->is_string() ? value->as_string() : json_text;
}

// The page's texts of the elements that match selector, one line each.
constexpr const char* texts_script =
    "return [...document.querySelectorAll(selector)].map((e) => e.innerText).join('\\n')";

class LongTexts : public WindowTest {
protected:
    std::string texts(const std::string& selector) {
        return text_of(page("const selector = " + json::compact(json::Value(selector)) + "; " + texts_script));
    }
    // The names on the sidebar's lines and the Scenarios view's tiles, which
    // the view shows once its key is pressed.
    std::string sidebar_names() { return texts("[data-testid=sidebar-scenario-name]"); }
    std::string tile_names() {
        press(program->window(), "ctrl+3");
        EXPECT_TRUE(page_shows("[data-testid=scenario-tile]"));
        return texts("[data-testid=scenario-name]");
    }
};

TEST_F(LongTexts, AFileOfNamesSizedToTheEntryLimitOpensInMomentsShortenedAndTheWindowAnswers) {
    const std::string file = "Long names.sorvelt";
    std::ofstream(scratch->path() / file, std::ios::binary) << project::testing::names_sized_to_the_entry_limit();
    const long before = resident_mebibytes();

    ASSERT_TRUE(type_in_open_dialog(file));
    const auto start = Clock::now();
    press(dialog(), "Return");
    ASSERT_TRUE(spin_until([&] { return sidebar_names().find("nnnn") != std::string::npos; }))
        << "the project's scenarios never showed";
    const auto took = Clock::now() - start;
    EXPECT_LT(took, 10s) << "shown after " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                         << " ms";
    const std::string shown = std::string(120, 'n') + "…";
    EXPECT_EQ(sidebar_names(), shown + "\n" + shown);
    EXPECT_EQ(tile_names(), shown + "\n" + shown);
    screenshot("names-sized-to-the-entry-limit");

    for (int i = 0; i < 3; ++i) {
        const auto asked = Clock::now();
        EXPECT_EQ(page("return 1 + 1"), "2");
        EXPECT_LT(Clock::now() - asked, 1s) << "the page is slow to answer";
        spin_for(300ms);
    }
    const long after = resident_mebibytes();
    std::cout << "shown in " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms; "
              << before << " MiB resident before, " << after << " MiB after\n";
    EXPECT_LT(after - before, 512) << before << " MiB before the file was opened";
}

}  // namespace
}  // namespace sorvelt::window::testing
