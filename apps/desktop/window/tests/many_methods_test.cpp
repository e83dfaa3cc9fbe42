// The Scenarios view of a project of many methods, opened in the real window
// as a user opens it: two hundred calculated scenarios, each the first
// published example of a method (the catalogue's 189 methods that have one,
// then the first eleven again), as the browser test opens it too.

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/resident_memory.hpp"
#include "apps/desktop/window/tests/page_work.hpp"
#include "core/json/codec.hpp"
#include "project/save.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::window::testing {
namespace {

// The list FirstExamples.* of the shell's tests holds to the catalogue.
constexpr const char* first_examples = "apps/desktop/ui/e2e/data/first_examples.json";

// count scenarios of the first examples in turn, each with the answer the
// program gives it, saved at path.
void save_many_methods(const std::filesystem::path& path, std::size_t count) {
    std::ifstream in(first_examples, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto list = json::parse(text.str());
    ASSERT_TRUE(list && list->is_array()) << first_examples << " is not a list";
    const json::Array& requests = list->as_array();
    std::vector<project::Scenario> scenarios;
    for (std::size_t i = 0; i < count; ++i) {
        project::Scenario scenario;
        scenario.id = i == 0 ? "primary" : "scenario-" + std::to_string(i + 1);
        scenario.is_primary = i == 0;
        auto request = json::from_value<ComputeRequest>(requests[i % requests.size()]);
        ASSERT_TRUE(request) << "example " << i % requests.size() << " of " << first_examples;
        scenario.request = std::move(*request);
        scenario.name = std::to_string(i + 1) + ". " + scenario.request.method_id;
        auto result = shell::catalogue().compute(scenario.request);
        ASSERT_TRUE(result) << scenario.request.method_id;
        scenario.result = std::move(*result);
        scenarios.push_back(std::move(scenario));
    }
    const auto saved = project::save(path, project::testing::project_of_scenarios(std::move(scenarios), ""));
    ASSERT_TRUE(saved) << saved.error().detail;
}

// Before, this view took the page's main thread for 13 to 19 s of
// processor time as its ~190 schemas and ~350 curves arrived: at each, the
// page built again the rows of what differs, a cell for each input of every
// method in each of the 200 scenarios, and compared each curve with every
// other point by point. The page was late by 9 to 14 s in all, though never
// by more than 0.3 s at a stretch, and WebKit's process reached 1.3 to
// 1.6 GB, where the previous release's reached 0.93 GB. Now the view takes
// 0.3 to 0.4 s of processor time, the page is late by 0.1 to 0.3 s in all
// and at most 0.13 s at a stretch, and the process stays at 0.26 GB. What
// is bounded is the processor time and the memory, which are what they are
// however busy the machine; the holds are read by the page's timer, which a
// busy machine stretches (a loaded one held the page over 2 s), and are
// printed for the record.
TEST_F(PageWork, TheScenariosViewOfTwoHundredMethodsTakesThePageLittleWork) {
    const std::string file = "Many methods.sorvelt";
    save_many_methods(scratch->path() / file, 200);
    if (HasFatalFailure()) return;
    const int web = web_process();
    ASSERT_GT(web, 0) << "no web process";
    ASSERT_TRUE(open_project_file(file)) << "the project did not open";
    ASSERT_TRUE(spin_until([&] {
        return page("return document.querySelector('[data-section=scenarios] .font-mono')?.textContent") ==
               R"("200")";
    })) << "the project's scenarios never showed";
    until_quiet(web);

    time_holds();
    const double start = main_thread_seconds(web);
    press(program->window(), "ctrl+3");
    ASSERT_TRUE(page_shows("[data-testid=scenario-chart]")) << "the curves were not drawn";
    // Every curve has arrived, the common spans' too, once no job runs and
    // the page has had the time to draw them.
    EXPECT_TRUE(until_quiet(web, [&] { return program->state().jobs.empty(); })) << "the view never settled";
    const Holds held = holds();
    const double work = main_thread_seconds(web) - start;
    const auto memory = shell::testing::resident_memory(web);
    screenshot("many-methods-scenarios");
    std::cout << "Scenarios view of 200 methods: held at most " << std::lround(held.longest) << " ms, "
              << std::lround(held.lost) << " ms lost in all, " << work
              << " s of the page's processor time; web process " << shell::testing::megabytes(memory.now)
              << " MB, at most " << shell::testing::megabytes(memory.peak) << " MB\n";
    EXPECT_LT(work, 4);
    EXPECT_LT(shell::testing::megabytes(memory.peak), 800u);
}

}  // namespace
}  // namespace sorvelt::window::testing
