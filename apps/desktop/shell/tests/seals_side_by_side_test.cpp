// Seals asked side by side, as a page that seals again and again, or twenty
// pages of one server, ask them: each is sent the whole project and checks
// the bundle a save would write with the new seal, most of a second of
// work. The main thread, where the page's quick commands run, only hands
// each on, so that it answers the others meanwhile as it does when idle.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <iostream>
#include <thread>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "apps/desktop/project/tests/calculated_project.hpp"
#include "apps/desktop/project/tests/shell_project_sample.hpp"
#include "apps/desktop/shell/tests/shell_harness.hpp"
#include "core/base/processor_time.hpp"

namespace sorvelt::shell::testing {
namespace {

using Clock = std::chrono::steady_clock;

std::string payload_args(const ProjectPayload& payload) {
    return R"({"payload":)" + payload_json(payload) + "}";
}

// Two hundred copies of one calculated scenario sealed until the file holds
// no more: a million JSON values, 11.8 MB of arguments. Twenty seals of it
// asked at once, each refused at the budget, while this thread, standing in
// for the main thread as the window's bridge hands it each call, asks the
// version of the engine and the seal status of a project of one scenario
// between them.
//
// What is bounded is this thread's processor time, which a busy machine
// does not stretch. Handing a seal on moves its text into the pool's
// queue: 0.1 ms for all twenty, where reading the text of each took the
// main thread 70 ms and turning it into the shell's records 2 to 5 ms more
// (1.5 s for twenty). Twenty are allowed 20 ms in all, a seventieth of
// that. Each quick command takes under a millisecond (0.6 at most among
// some 360) and is allowed 5 ms, however many seals run.
TEST(SealsSideBySide, TheMainThreadHandsEachSealOnAndAnswersItsQuickCommandsMeanwhile) {
    ShellHarness shell(catalogue());
    const ProjectPayload full =
        sealed_as_often_as_it_holds(copies_of_one_calculation(200), an_instant());
    std::vector<std::string> texts(20, payload_args(full));
    ProjectPayload one = copies_of_one_calculation(1);
    one.seals.push_back(*seal_project(catalogue(), one, an_instant(), nothing_read));
    const std::string one_args = payload_args(one);

    const double before = thread_processor_seconds();
    std::vector<std::future<Answer>> seals;
    for (std::string& text : texts)
        seals.push_back(shell.call_text("seal_project", std::move(text)));
    const double handing = thread_processor_seconds() - before;

    double slowest = 0;
    double longest_wait = 0;
    int asked = 0;
    const auto pending = [&] {
        return std::any_of(seals.begin(), seals.end(), [](const std::future<Answer>& s) {
            return s.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        });
    };
    while (pending()) {
        for (const auto& [command, args] :
             {std::pair{"engine_version", std::string("{}")}, std::pair{"seal_status", one_args}}) {
            const double cpu = thread_processor_seconds();
            const auto start = Clock::now();
            const Answer answer = ShellHarness::wait(shell.call(command, args));
            slowest = std::max(slowest, thread_processor_seconds() - cpu);
            longest_wait =
                std::max(longest_wait, std::chrono::duration<double>(Clock::now() - start).count());
            ASSERT_TRUE(answer.has_value()) << command << ": " << answer.error();
            ++asked;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (std::future<Answer>& s : seals) {
        const Answer answer = s.get();
        ASSERT_FALSE(answer.has_value());
        EXPECT_NE(answer.error().find(R"("kind":"plan_not_sealed")"), std::string::npos)
            << answer.error();
        EXPECT_NE(answer.error().find("more than 1000000 JSON values"), std::string::npos)
            << answer.error();
    }
    std::cout << "20 seals of " << full.seals.size() << " handed on in " << 1e3 * handing
              << " ms of processor time; " << asked << " quick commands meanwhile, the slowest "
              << 1e3 * slowest << " ms of processor time, the longest wait " << 1e3 * longest_wait
              << " ms\n";
    EXPECT_LT(handing, 0.020);
    EXPECT_LT(slowest, 0.005);
    EXPECT_GT(asked, 0);
}

}  // namespace
}  // namespace sorvelt::shell::testing
