#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "core/base/tests/scratch_dir.hpp"
#include "project/load.hpp"
#include "project/save.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project {
namespace {

Project numbered_project(const std::string& notes, int scenarios) {
    std::vector<Scenario> list;
    for (int i = 0; i < scenarios; ++i) list.push_back(testing::full_scenario("s" + std::to_string(i), i == 0));
    return testing::project_of_scenarios(std::move(list), notes);
}

// A child process saves two versions of a project over one target, one after
// the other, until it is killed; killed at many instants of its saves, the
// target always opens as one of the two versions, whole.
TEST(KillDuringSave, TheTargetAlwaysOpensAsTheOldOrTheNewProject) {
    sorvelt::testing::ScratchDir dir;
    const auto target = dir / "plan.sorvelt";
    const Project first = numbered_project("first", 8);
    const Project second = numbered_project("second", 12);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(save(target, first).has_value());
    const auto one_save =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    // Instants spread over three saves' time, in steps that do not divide it.
    const long span = std::max<long>(3 * one_save, 1000);

    int saw_second = 0;
    for (int round = 0; round < 120; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned k = 0;; ++k) (void)save(target, k % 2 == 0 ? second : first);
        }
        ::usleep(static_cast<useconds_t>(100 + (round * 7919L) % span));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto opened = load(target);
        ASSERT_TRUE(opened.has_value()) << "round " << round << ": " << opened.error().text();
        ASSERT_TRUE(*opened == first || *opened == second) << "round " << round;
        saw_second += *opened == second ? 1 : 0;
    }
    EXPECT_GT(saw_second, 0) << "no kill came after a finished save";
}

}  // namespace
}  // namespace sorvelt::project
