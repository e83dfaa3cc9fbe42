// A project file whose texts are longer than a project file holds, opened in
// the real window as a user opens it: scenarios whose names take all but a
// little of what an entry may unpack to, as many as the total holds. The
// page says in moments that the file was not opened and names the member
// over its bound; the window goes on answering, keeps the project on screen
// as it was, and holds no more than a little memory for it, where such a
// file opened whole (seven names of 32 MiB, within the earlier limits) took
// the page into an answer of 235 MB it stopped responding under.

#include <chrono>
#include <fstream>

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

TEST_F(WindowTest, AFileOfNamesSizedToTheEntryLimitIsRefusedAndTheWindowAnswers) {
    const std::string file = "Long names.sorvelt";
    std::ofstream(scratch->path() / file, std::ios::binary) << project::testing::names_sized_to_the_entry_limit();
    const auto shown = [&](const char* test_id) {
        return text_of(page(std::string("return document.querySelector('[data-testid=") + test_id +
                            "]')?.innerText ?? ''"));
    };
    const std::string scenarios = shown("project-scenarios");
    const long before = resident_mebibytes();

    ASSERT_TRUE(type_in_open_dialog(file));
    const auto start = Clock::now();
    press(dialog(), "Return");
    ASSERT_TRUE(page_shows("[data-testid=unopened-project]")) << "no refusal shown";
    const auto took = Clock::now() - start;
    screenshot("names-sized-to-the-entry-limit");
    EXPECT_LT(took, 10s) << "the refusal came after "
                         << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    EXPECT_EQ(shown("unopened-detail"),
              "Details: project file is malformed: entry `scenarios/s1.json`: `name` holds more than 1000 "
              "characters, the most a project file holds there");

    const auto asked = Clock::now();
    EXPECT_EQ(page("return 1 + 1"), "2");
    EXPECT_LT(Clock::now() - asked, 1s) << "the page is slow to answer";
    press(program->window(), "Escape");
    EXPECT_TRUE(spin_until(
        [&] { return page("return !document.querySelector('[data-testid=unopened-project]')") == "true"; }));
    EXPECT_EQ(shown("project-scenarios"), scenarios);
    EXPECT_LT(resident_mebibytes() - before, 512) << before << " MiB before the file was opened";
}

}  // namespace
}  // namespace sorvelt::window::testing
