#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "core/base/atomic_file.hpp"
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

// A child process that saves two versions of a project over one target, one
// after the other, until it is killed; with notes, it notes each save as the
// program does.
pid_t saving_child(const fs::path& target, const Project& first, const Project& second, const fs::path& notes) {
    const pid_t child = ::fork();
    if (child == 0) {
        for (unsigned k = 0;; ++k) {
            const WriteNote note(notes, target);
            (void)save(target, k % 2 == 0 ? second : first);
        }
    }
    return child;
}

// A temporary file beside the target that is not among those, or none.
std::optional<fs::path> temporary_beside(const fs::path& target, const std::vector<std::string>& those) {
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".tmp" && std::find(those.begin(), those.end(), name) == those.end())
            return entry.path();
    }
    return std::nullopt;
}

void end_killed(pid_t child) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Kills saving children at many instants of their saves (during a first
// save in even rounds, during a later one in odd rounds), then one caught in
// the middle of its write: stopped once its temporary file appears, and
// killed once the file is seen to be still there. Each kill leaves a target
// that opens as one of the two versions, whole.
void kill_saves(const fs::path& target, const Project& first, const Project& second, long span, int rounds,
                const fs::path& notes = {}) {
    for (int round = 0; round < rounds; ++round) {
        const ino_t before = inode_of(target);
        const pid_t child = saving_child(target, first, second, notes);
        ASSERT_GE(child, 0);
        if (round % 2 == 1) wait_for_a_new_file(target, before);
        ::usleep(static_cast<useconds_t>((round * 7919L) % span));
        ::kill(child, SIGKILL);
        ASSERT_NO_FATAL_FAILURE(end_killed(child));
        const auto opened = load(target);
        ASSERT_TRUE(opened.has_value()) << "round " << round << ": " << opened.error().text();
        ASSERT_TRUE(*opened == first || *opened == second) << "round " << round;
    }
    const std::vector<std::string> earlier = sorvelt::testing::names_in(target.parent_path());
    const pid_t child = saving_child(target, first, second, notes);
    ASSERT_GE(child, 0);
    for (;;) {
        const auto seen = temporary_beside(target, earlier);
        if (!seen) {
            ::usleep(20);
            continue;
        }
        ::kill(child, SIGSTOP);
        ::waitpid(child, nullptr, WUNTRACED);
        if (fs::exists(*seen)) break;
        ::kill(child, SIGCONT);
    }
    ::kill(child, SIGKILL);
    ASSERT_NO_FATAL_FAILURE(end_killed(child));
    const auto opened = load(target);
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    ASSERT_TRUE(*opened == first || *opened == second);
}

// What the killed saves left: the temporary files beside the target.
std::size_t left_beside(const fs::path& target) {
    return sorvelt::testing::names_in(target.parent_path()).size() - 1;
}

// Saves killed part-way leave the old project or the new one, whole, and
// their temporary files, which the next save into the folder removes at
// once; the next start removes those of saves that noted their folder,
// where no save comes again.
TEST(KillDuringSave, TheTargetOpensWholeAndWhatTheSavesLeftGoesAtTheNextSaveOrStart) {
    sorvelt::testing::ScratchDir dir;
    fs::create_directories(dir / "plans");
    const fs::path target = dir / "plans" / "plan.sorvelt";
    const fs::path notes = dir / "recovery" / "unfinished-writes";
    const Project first = numbered_project("first", 8);
    const Project second = numbered_project("second", 12);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(save(target, first).has_value());
    const auto one_save =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    // Instants spread over two saves' time, in steps that do not divide it.
    const long span = std::max<long>(2 * one_save, 1000);

    ASSERT_NO_FATAL_FAILURE(kill_saves(target, first, second, span, 50));
    EXPECT_GT(left_beside(target), 0u);
    ASSERT_TRUE(save(target, first).has_value());
    EXPECT_EQ(left_beside(target), 0u) << "the next save";

    ASSERT_NO_FATAL_FAILURE(kill_saves(target, first, second, span, 50, notes));
    EXPECT_GT(left_beside(target), 0u);
    EXPECT_FALSE(sorvelt::testing::names_in(notes).empty());
    clear_after_ended_writes(notes);
    EXPECT_EQ(left_beside(target), 0u) << "the next start";
    EXPECT_TRUE(sorvelt::testing::names_in(notes).empty());
}

}  // namespace
}  // namespace sorvelt::project
