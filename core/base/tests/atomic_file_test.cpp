#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/base/atomic_file.hpp"
#include "core/base/tests/scratch_dir.hpp"

namespace sorvelt {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

mode_t permission_bits(const fs::path& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(ReplaceFile, WritesAndReplacesWholeFilesWithTheChosenAccess) {
    ScratchDir dir;
    const fs::path target = dir / "plan.sorvelt";
    ASSERT_TRUE(replace_file(target, "first", "project.sorvelt").has_value());
    EXPECT_EQ(contents(target), "first");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(permission_bits(target), 0666 & ~mask);

    ASSERT_TRUE(replace_file(target, "second, longer", "project.sorvelt", FileAccess::owner_only).has_value());
    EXPECT_EQ(contents(target), "second, longer");
    EXPECT_EQ(permission_bits(target), 0600u);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"plan.sorvelt"});
}

TEST(ReplaceFile, SavingOverAFileKeepsItsPermissions) {
    ScratchDir dir;
    const fs::path target = dir / "plan.sorvelt";
    for (const mode_t mode : {0600u, 0640u, 0644u, 0400u}) {
        ASSERT_TRUE(replace_file(target, "before", "project.sorvelt").has_value());
        ::chmod(target.c_str(), mode);
        ASSERT_TRUE(replace_file(target, "after", "project.sorvelt").has_value());
        EXPECT_EQ(contents(target), "after");
        EXPECT_EQ(permission_bits(target), mode) << std::oct << mode;
        fs::remove(target);
    }
    // Special bits are not passed on.
    ASSERT_TRUE(replace_file(target, "before", "project.sorvelt").has_value());
    ::chmod(target.c_str(), 04755);
    ASSERT_TRUE(replace_file(target, "after", "project.sorvelt").has_value());
    struct stat st {};
    ::stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    // The recovery copy of unsaved work stays the owner's alone.
    ::chmod(target.c_str(), 0644);
    ASSERT_TRUE(replace_file(target, "unsaved", "project.sorvelt", FileAccess::owner_only).has_value());
    EXPECT_EQ(permission_bits(target), 0600u);
}

// A process number that no process holds: a child's, once it has ended.
pid_t ended_process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(ReplaceFile, TemporaryFilesOfKilledWritesAreRemovedAtTheNextWriteInTheirFolder) {
    ScratchDir dir;
    const std::string gone = std::to_string(ended_process());
    const std::string running = std::to_string(::getppid());
    const std::string hex = "0123456789abcdef";
    const auto planted = [&](const std::string& name, bool old) {
        std::ofstream(dir / name) << "part of a save";
        if (old) fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    };
    // Left by writes that were killed: removed.
    planted("plan.sorvelt." + gone + "." + hex + ".tmp", true);
    planted("other.md." + gone + ".ffffffffffffffff.tmp", true);
    // Kept: a process that runs, one written a moment ago, this process's own,
    // and names of another pattern.
    const std::vector<std::string> kept = {
        "plan.sorvelt." + running + "." + hex + ".tmp",
        "plan.sorvelt." + gone + ".fedcba9876543210.tmp",
        "plan.sorvelt." + std::to_string(::getpid()) + "." + hex + ".tmp",
        "plan.sorvelt.tmp",
        "plan.sorvelt." + gone + ".tmp",
        "plan.sorvelt." + gone + ".0123456789ABCDEF.tmp",
        "plan.sorvelt.x" + gone + "." + hex + ".tmp",
        "." + gone + "." + hex + ".tmp",
    };
    for (std::size_t i = 0; i < kept.size(); ++i) planted(kept[i], i != 1);
    fs::create_directory(dir / ("folder." + gone + "." + hex + ".tmp"));

    ASSERT_TRUE(replace_file(dir / "plan.sorvelt", "saved", "project.sorvelt").has_value());
    std::vector<std::string> expected = kept;
    expected.push_back("folder." + gone + "." + hex + ".tmp");
    expected.push_back("plan.sorvelt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.names(), expected);
}

TEST(ReplaceFile, AFailedRenameLeavesTheTargetAndNoTemporaryFile) {
    ScratchDir dir;
    fs::create_directory(dir / "report.pdf");
    std::ofstream(dir / "report.pdf" / "inside") << "kept";
    const auto failed = replace_file(dir / "report.pdf", "bytes", "export");
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error(), std::errc::is_a_directory);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"report.pdf"});
    EXPECT_EQ(contents(dir / "report.pdf" / "inside"), "kept");
}

TEST(ReplaceFile, AMissingFolderFailsAndCreatesNothing) {
    ScratchDir dir;
    const auto failed = replace_file(dir / "absent" / "plan.sorvelt", "bytes", "project.sorvelt");
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error(), std::errc::no_such_file_or_directory);
    EXPECT_TRUE(dir.names().empty());
}

// A write cut short by the file-size limit (as by a full disk) in a child
// process: the old target stays whole and the temporary file is removed.
TEST(ReplaceFile, AFailedWriteLeavesTheOldTargetAndNoTemporaryFile) {
    ScratchDir dir;
    const fs::path target = dir / "plan.sorvelt";
    ASSERT_TRUE(replace_file(target, "old", "project.sorvelt").has_value());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto result = replace_file(target, std::string(100000, 'x'), "project.sorvelt");
        ::_exit(!result && result.error() == std::errc::file_too_large ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"plan.sorvelt"});
}

// Overlapping writes of one target each use a temporary file of their own:
// the target ends whole with one writer's bytes and no temporary file stays.
TEST(ReplaceFile, OverlappingWritesOfOneTargetNeverShareATemporaryFile) {
    ScratchDir dir;
    const fs::path target = dir / "unsaved.json";
    std::vector<std::thread> writers;
    std::vector<int> failures(6, 0);
    for (int w = 0; w < 6; ++w) {
        writers.emplace_back([&, w] {
            const std::string bytes(4096 + w, static_cast<char>('a' + w));
            for (int i = 0; i < 40; ++i) {
                if (!replace_file(target, bytes, "unsaved.json")) ++failures[w];
            }
        });
    }
    for (auto& t : writers) t.join();
    EXPECT_EQ(failures, std::vector<int>(6, 0));
    const std::string final_bytes = contents(target);
    ASSERT_GE(final_bytes.size(), 4096u);
    const std::size_t w = final_bytes.size() - 4096;
    EXPECT_EQ(final_bytes, std::string(4096 + w, static_cast<char>('a' + w)));
    EXPECT_EQ(dir.names(), std::vector<std::string>{"unsaved.json"});
}

TEST(ReplaceFile, ALinkAtTheTargetIsReplacedNotWrittenThrough) {
    ScratchDir dir;
    std::ofstream(dir / "elsewhere") << "untouched";
    fs::create_symlink(dir / "elsewhere", dir / "plan.sorvelt");
    ASSERT_TRUE(replace_file(dir / "plan.sorvelt", "new", "project.sorvelt").has_value());
    EXPECT_FALSE(fs::is_symlink(dir / "plan.sorvelt"));
    EXPECT_EQ(contents(dir / "plan.sorvelt"), "new");
    EXPECT_EQ(contents(dir / "elsewhere"), "untouched");
}

}  // namespace
}  // namespace sorvelt
