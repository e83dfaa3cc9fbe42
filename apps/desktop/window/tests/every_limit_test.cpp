// The most a project file may hand the page, opened in the real window as a
// user opens it: a bundle that takes every limit of opening as far as it
// goes at once (999 scenarios named by 1,000 characters, 16 MiB, a million
// JSON values). The window shows it with little work and goes on answering,
// and each view of it takes the page little work. Within the earlier limits, a
// bundle of 9,999 small scenarios took 5.7 s to show and held the page for
// seconds after, and one of 268 MB of texts took 20.7 s and left the page
// answering a script in 2 to 3 s with WebKit's process past 7 GB.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>

#include "apps/desktop/tests/resident_memory.hpp"
#include "apps/desktop/window/tests/page_work.hpp"
#include "project/tests/bundle_at_every_limit.hpp"

namespace sorvelt::window::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The processor time the page's main thread may spend from Return until it
// has settled: it takes 0.5 s here, and a page that took seconds to show
// the project spent most of them working.
constexpr double open_bound = 4;

// What is bounded is the work of the page's main thread from the press of
// Return until the page has settled, its processor time, which a busy
// machine does not stretch; the time the project took to show, and the
// page to answer a script after, are printed for the record.
TEST_F(PageWork, ABundleAtEveryLimitOpensWithLittleWorkAndTheWindowAnswers) {
    const std::string file = "Every limit.sorvelt";
    std::ofstream(scratch->path() / file, std::ios::binary) << project::testing::bundle_at_every_limit();
    const int web = web_process();
    ASSERT_GT(web, 0) << "no web process";
    const long before = resident_mebibytes();

    ASSERT_TRUE(type_in_open_dialog(file));
    const auto start = Clock::now();
    const double work_before = main_thread_seconds(web);
    press(dialog(), "Return");
    const auto shown = [&] {
        return page("return document.querySelectorAll('[data-testid=project-scenarios] button').length") ==
               std::to_string(project::bundle_limits.entries - 1);
    };
    ASSERT_TRUE(spin_until(shown)) << "the project's scenarios never showed";
    const auto took = Clock::now() - start;
    EXPECT_TRUE(until_quiet(web)) << "the page never settled";
    const double work = main_thread_seconds(web) - work_before;
    screenshot("bundle-at-every-limit");
    EXPECT_TRUE(page_shows("[data-testid=method-form]"));

    auto slowest = Clock::duration::zero();
    for (int i = 0; i < 3; ++i) {
        const auto asked = Clock::now();
        EXPECT_EQ(page("return 1 + 1"), "2");
        slowest = std::max(slowest, Clock::now() - asked);
        spin_for(300ms);
    }
    std::cout << "shown after " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms, "
              << work << " s of the page's processor time until it settled; a script answered within "
              << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms\n";
    EXPECT_LT(work, open_bound);
    EXPECT_LT(resident_mebibytes() - before, 1024) << before << " MiB before the file was opened";
}

// The Scenarios view of the bundle used to hold the page's main thread for
// 82 to 93 s of processor time, for 1.8 to 3 s at a stretch, leaving
// WebKit's process at 1.6 GB: each of the 999 copies of one request fetched
// its curve again, each answer drew the view anew, and every tile printed
// its name whole. Each view is reached as a user reaches it and given the
// time its work takes; what is bounded is the processor time of the page's
// main thread, where its scripts, style and layout run, which a busy
// machine does not stretch. The report draws its preview's pages as well.
TEST_F(PageWork, EachViewOfABundleAtEveryLimitTakesLittleWork) {
    const std::string file = "Every limit.sorvelt";
    std::ofstream(scratch->path() / file, std::ios::binary) << project::testing::bundle_at_every_limit();
    const int web = web_process();
    ASSERT_GT(web, 0) << "no web process";
    const std::uint64_t before = shell::testing::resident_memory(web).now;
    ASSERT_TRUE(open_project_file(file)) << "the project did not open";
    ASSERT_TRUE(spin_until([&] {
        return page("return document.querySelector('[data-section=scenarios] .font-mono')?.textContent") ==
               R"("999")";
    })) << "the project's scenarios never showed";

    const auto press_keys = [this](const char* keys) { return [this, keys] { press(program->window(), keys); }; };
    struct View {
        const char* name;
        std::function<void()> reach;
        const char* drawn;
        double bound_seconds;
    };
    const std::vector<View> views = {
        {"scenarios", press_keys("ctrl+3"), "[data-testid=scenario-chart]", 2},
        {"catalogue", press_keys("ctrl+2"), "[data-testid=catalogue-view]", 2},
        {"another scenario's sheet",
         [this] { ASSERT_TRUE(click_in_page("[data-testid=project-scenarios] button:nth-of-type(2)")); },
         "[data-testid=method-form]", 2},
        {"a calculated sheet",
         [this] {
             page("const field = document.getElementById('difference'); field.value = '5';"
                  "field.dispatchEvent(new Event('input', {bubbles: true})); return 0");
             press(program->window(), "ctrl+Return");
         },
         "[data-testid=report-open]", 2},
        {"report", press_keys("ctrl+shift+e"), "[data-testid=report-preview][data-busy=false] img", 4},
    };
    for (const View& view : views) {
        // A timer of the page's own tells how long the page was held at a
        // stretch, for the record: a busy machine stretches it.
        time_holds();
        const double start = main_thread_seconds(web);
        view.reach();
        ASSERT_TRUE(page_shows(view.drawn)) << view.name << " was not drawn";
        until_quiet(web);
        const double work = main_thread_seconds(web) - start;
        const std::uint64_t resident = shell::testing::resident_memory(web).now;
        std::cout << view.name << ": " << work << " s of the page's processor time, held at most "
                  << std::lround(holds().longest) << " ms, web process " << shell::testing::megabytes(resident)
                  << " MB\n";
        EXPECT_LT(work, view.bound_seconds) << view.name;
        EXPECT_LT(shell::testing::megabytes(resident - std::min(resident, before)), 1024u)
            << view.name << ": the web process holds " << shell::testing::megabytes(resident) << " MB, "
            << shell::testing::megabytes(before) << " MB before the file was opened";
        screenshot("bundle-at-every-limit-" + std::to_string(&view - views.data() + 1));
    }
}

}  // namespace
}  // namespace sorvelt::window::testing
