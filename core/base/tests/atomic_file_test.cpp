#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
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

// Another process that holds the lock of each file, as a write that runs
// holds its temporary file's, until it is killed.
class LockHolder {
public:
    explicit LockHolder(const std::vector<fs::path>& files) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            for (const fs::path& file : files) {
                const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0600);
                ::flock(fd, LOCK_EX);
            }
            [[maybe_unused]] const ssize_t told = ::write(ready[1], "x", 1);
            for (;;) ::pause();
        }
        char told = 0;
        [[maybe_unused]] const ssize_t heard = ::read(ready[0], &told, 1);
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~LockHolder() { killed(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Killed as a program is killed in the middle of its write.
    void killed() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// What a write that did not finish left is removed by the next write into
// its folder, however recently it was written and whatever process now holds
// its number; the file of a write that runs (its lock held, here by another
// process) stays, and so do names of another pattern and another user's
// files.
TEST(ReplaceFile, TemporaryFilesOfWritesThatEndedAreRemovedAtTheNextWriteInTheirFolder) {
    ScratchDir dir;
    const std::string gone = std::to_string(ended_process());
    const std::string running = std::to_string(::getppid());
    const std::string hex = "0123456789abcdef";
    const auto planted = [&](const std::string& name) { std::ofstream(dir / name) << "part of a save"; };
    const std::vector<std::string> left = {
        "plan.sorvelt." + gone + "." + hex + ".tmp",
        "other.md." + gone + ".ffffffffffffffff.tmp",
        // A number another process was given since, and this process's own.
        "plan.sorvelt." + running + "." + hex + ".tmp",
        "plan.sorvelt." + std::to_string(::getpid()) + ".fedcba9876543210.tmp",
    };
    for (const std::string& name : left) planted(name);
    const std::string live = "plan.sorvelt." + running + ".00000000000000aa.tmp";
    const std::string theirs = "plan.sorvelt." + gone + ".00000000000000bb.tmp";
    std::vector<std::string> kept = {
        live,
        "plan.sorvelt.tmp",
        "plan.sorvelt." + gone + ".tmp",
        "plan.sorvelt." + gone + ".0123456789ABCDEF.tmp",
        "plan.sorvelt.x" + gone + "." + hex + ".tmp",
        "." + gone + "." + hex + ".tmp",
    };
    for (const std::string& name : kept) planted(name);
    const LockHolder writing({dir / live});
    fs::create_directory(dir / ("folder." + gone + "." + hex + ".tmp"));
    kept.push_back("folder." + gone + "." + hex + ".tmp");
    fs::create_symlink(dir / "plan.sorvelt.tmp", dir / ("link." + gone + "." + hex + ".tmp"));
    kept.push_back("link." + gone + "." + hex + ".tmp");
    if (::geteuid() == 0) {
        planted(theirs);
        ASSERT_EQ(::chown((dir / theirs).c_str(), 4242, 4242), 0);
        kept.push_back(theirs);
    }

    ASSERT_TRUE(replace_file(dir / "plan.sorvelt", "saved", "project.sorvelt").has_value());
    kept.push_back("plan.sorvelt");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(dir.names(), kept);
}

// A note names the folder of a write while it is in hand and goes with it;
// one that a killed program left makes the next start clear that folder of
// what its write left, while the note of a write that runs stays.
TEST(ReplaceFile, TheNextStartClearsTheFoldersOfWritesThatWereKilled) {
    ScratchDir dir;
    const fs::path notes = dir / "recovery" / "unfinished-writes";
    fs::create_directories(dir / "plans");
    fs::create_directories(dir / "reports");
    {
        const WriteNote note(notes, dir / "plans" / "plan.sorvelt");
        const std::vector<std::string> held = sorvelt::testing::names_in(notes);
        ASSERT_EQ(held.size(), 1u);
        EXPECT_EQ(contents(notes / held[0]), (dir / "plans").string());
        EXPECT_EQ(permission_bits(dir / "recovery"), 0700u);
        EXPECT_EQ(permission_bits(notes), 0700u);
    }
    EXPECT_TRUE(sorvelt::testing::names_in(notes).empty()) << "a note goes with its write";

    const std::string hex = "0123456789abcdef";
    const fs::path killed_note = notes / "1111111111111111.note";
    const fs::path running_note = notes / "2222222222222222.note";
    const fs::path left = dir / "plans" / ("plan.sorvelt.4242." + hex + ".tmp");
    const fs::path running = dir / "reports" / ("report.pdf.4343." + hex + ".tmp");
    std::ofstream(killed_note) << (dir / "plans").string();
    std::ofstream(running_note) << (dir / "reports").string();
    std::ofstream(left) << "part of a save";
    std::ofstream(running) << "part of a report";
    LockHolder killed({killed_note, left});
    const LockHolder runs({running_note, running});
    clear_after_ended_writes(notes);
    EXPECT_EQ(sorvelt::testing::names_in(notes).size(), 2u) << "both writes still run";
    killed.killed();
    clear_after_ended_writes(notes);
    EXPECT_EQ(sorvelt::testing::names_in(notes), std::vector<std::string>{running_note.filename().string()});
    EXPECT_TRUE(sorvelt::testing::names_in(dir / "plans").empty());
    EXPECT_EQ(sorvelt::testing::names_in(dir / "reports"), std::vector<std::string>{running.filename().string()});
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
