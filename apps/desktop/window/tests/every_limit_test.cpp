// The most a project file may hand the page, opened in the real window as a
// user opens it: a bundle that takes every limit of opening as far as it
// goes at once (999 scenarios, 16 MiB, a million JSON values). The window
// shows it in moments and goes on answering. Within the earlier limits, a
// bundle of 9,999 small scenarios took 5.7 s to show and held the page for
// seconds after, and one of 268 MB of texts took 20.7 s and left the page
// answering a script in 2 to 3 s with WebKit's process past 7 GB.

#include <chrono>
#include <fstream>

#include "apps/desktop/window/tests/window_fixture.hpp"
#include "project/tests/bundle_at_every_limit.hpp"

namespace sorvelt::window::testing {
namespace {

using Clock = std::chrono::steady_clock;

TEST_F(WindowTest, ABundleAtEveryLimitOpensInMomentsAndTheWindowAnswers) {
    const std::string file = "Every limit.sorvelt";
    std::ofstream(scratch->path() / file, std::ios::binary) << project::testing::bundle_at_every_limit();
    const long before = resident_mebibytes();

    ASSERT_TRUE(type_in_open_dialog(file));
    const auto start = Clock::now();
    press(dialog(), "Return");
    const auto shown = [&] {
        return page("return document.querySelectorAll('[data-testid=project-scenarios] button').length") ==
               std::to_string(project::bundle_limits.entries - 1);
    };
    ASSERT_TRUE(spin_until(shown)) << "the project's scenarios never showed";
    const auto took = Clock::now() - start;
    screenshot("bundle-at-every-limit");
    EXPECT_LT(took, 10s) << "shown after " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                         << " ms";
    EXPECT_TRUE(page_shows("[data-testid=method-form]"));

    for (int i = 0; i < 3; ++i) {
        const auto asked = Clock::now();
        EXPECT_EQ(page("return 1 + 1"), "2");
        EXPECT_LT(Clock::now() - asked, 2s) << "the page is slow to answer";
        spin_for(300ms);
    }
    EXPECT_LT(resident_mebibytes() - before, 1024) << before << " MiB before the file was opened";
}

}  // namespace
}  // namespace sorvelt::window::testing
