#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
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

namespace fs = std::filesystem;

Project numbered_project(const std::string& notes, int scenarios) {
    std::vector<Scenario> list;
    for (int i = 0; i < scenarios; ++i) list.push_back(testing::full_scenario("s" + std::to_string(i), i == 0));
    return testing::project_of_scenarios(std::move(list), notes);
}

ino_t inode_of(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_ino;
}

// Waits, for two seconds at most, until a rename has put a new file at path.
void wait_for_a_new_file(const fs::path& path, ino_t old) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (inode_of(path) == old && std::chrono::steady_clock::now() < give_up) ::usleep(50);
}

// A child process saves two versions of a project over one target, one after
// the other, until it is killed. Killed at many instants of its saves (during
// its first save in even rounds, during a later one in odd rounds), it leaves
// a target that always opens as one of the two versions, whole.
TEST(KillDuringSave, TheTargetAlwaysOpensAsTheOldOrTheNewProject) {
    sorvelt::testing::ScratchDir dir;
    const fs::path target = dir / "plan.sorvelt";
    const Project first = numbered_project("first", 8);
    const Project second = numbered_project("second", 12);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(save(target, first).has_value());
    const auto one_save =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    // Instants spread over two saves' time, in steps that do not divide it.
    const long span = std::max<long>(2 * one_save, 1000);

    for (int round = 0; round < 100; ++round) {
        const ino_t before = inode_of(target);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned k = 0;; ++k) (void)save(target, k % 2 == 0 ? second : first);
        }
        if (round % 2 == 1) wait_for_a_new_file(target, before);
        ::usleep(static_cast<useconds_t>((round * 7919L) % span));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const auto opened = load(target);
        ASSERT_TRUE(opened.has_value()) << "round " << round << ": " << opened.error().text();
        ASSERT_TRUE(*opened == first || *opened == second) << "round " << round;
    }

    // The killed saves left their temporary files; once a minute old, the
    // next save in the folder removes them.
    std::size_t left = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.path())) {
        if (entry.path() == target) continue;
        ++left;
        fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::minutes(2));
    }
    EXPECT_GT(left, 0u);
    ASSERT_TRUE(save(target, first).has_value());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"plan.sorvelt"});
}

}  // namespace
}  // namespace sorvelt::project
