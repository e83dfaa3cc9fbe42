#include "report/worker_spawn.hpp"

#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "core/i18n/render.hpp"
#include "report/no_network.hpp"
#include "report/private_folder.hpp"
#include "report/typesetter_files.hpp"

extern char** environ;

namespace sorvelt::report::world {
namespace {

namespace fs = std::filesystem;
using i18n::Arg;

std::string system_text(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string refused_by_system(int error) {
    return i18n::render("report.typesetter.system", "the system refused to start a process: {e}",
                        {{"e", Arg::from(system_text(error))}});
}

// The first executable file of that name on PATH.
std::optional<std::string> on_path(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr && *path != '\0' ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        const std::string candidate = (fs::path(dir.empty() ? "." : dir) / name).string();
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        dirs.remove_prefix(colon + 1);
    }
}

// What the worker inherits of the program's environment: everything but what
// the worker's world sets itself (the modules, fonts and root, the home and
// data folders where the compiler would look for packages, the clock).
bool inherited(std::string_view entry) {
    for (std::string_view name :
         {"NODE_PATH=", "FONTCONFIG_FILE=", "NODE_OPTIONS=", "ULVARN_TYPST_ROOT=", "ULVARN_TYPST_FONTS=", "HOME=",
          "XDG_DATA_HOME=",
          "XDG_CACHE_HOME=", "XDG_CONFIG_HOME=", "LD_PRELOAD=", "FAKETIME", "NO_FAKE"}) {
        if (entry.starts_with(name)) return false;
    }
    return true;
}

std::vector<std::string> worker_environment(const std::string& folder, const std::string& modules,
                                            const std::string& fonts) {
    // The world holds no package and no date: the folders where the
    // compiler looks for packages are inside its world's folder, which does
    // not exist; it cannot reach the network to download one; and its clock
    // runs 8000 years ahead, past the last year its calendar holds, so that
    // asking for today's date fails as it does in a world without one.
    const std::string world = (fs::path(folder) / "world").string();
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (inherited(*e)) env.emplace_back(*e);
    }
    env.push_back("NODE_PATH=" + modules);
    env.push_back("FONTCONFIG_FILE=" + (fs::path(folder) / "fonts.conf").string());
    env.push_back("ULVARN_TYPST_ROOT=" + world);
    env.push_back("ULVARN_TYPST_FONTS=" + fonts);
    for (const char* name : {"HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=", "XDG_CONFIG_HOME="})
        env.push_back(name + world);
    env.push_back("LD_PRELOAD=" + clock_library());
    env.push_back("FAKETIME=+8000y");
    // Only the wall clock: intervals and the times of files stay true.
    env.push_back("FAKETIME_DONT_FAKE_MONOTONIC=1");
    env.push_back("NO_FAKE_STAT=1");
    return env;
}

// Why the child could not become the worker: the step it failed at, and
// the errno.
enum class Step : int { streams, network_filter, exec };

std::string failed_step(Step step, int error, const std::string& node) {
    switch (step) {
        case Step::streams: break;
        case Step::network_filter:
            return i18n::render("report.typesetter.no-filter", "the network filter could not be installed: {e}",
                                {{"e", Arg::from(system_text(error))}});
        case Step::exec:
            return i18n::render("report.typesetter.node-failed", "Node.js ({file}) could not be run: {e}",
                                {{"file", Arg::from(node)}, {"e", Arg::from(system_text(error))}});
    }
    return refused_by_system(error);
}

}  // namespace

std::string clock_library() {
    if (const char* file = std::getenv("SORVELT_FAKETIME_LIBRARY"); file != nullptr && *file != '\0') return file;
    return SORVELT_FAKETIME_LIBRARY;
}

std::expected<Worker, std::string> spawn_worker() {
    const auto folder = private_folder();
    if (!folder) return std::unexpected(folder.error());
    const fs::path modules = fs::path(typesetter_folder()) / "node_modules";
    if (!fs::is_directory(modules / "@myriaddreamin" / "typst-ts-node-compiler")) {
        return std::unexpected(i18n::render(
            "report.typesetter.no-compiler",
            "the npm package @myriaddreamin/typst-ts-node-compiler, the Typst compiler, is not installed in "
            "{folder}",
            {{"folder", Arg::from(modules.string())}}));
    }
    const fs::path fonts = fs::path(typesetter_folder()) / "script-fonts";
    if (!fs::is_directory(fonts)) {
        return std::unexpected(i18n::render(
            "report.typesetter.no-script-fonts",
            "{folder}, the fonts of the scripts the typesetter's own fonts lack (copied by scripts/setup from the "
            "Debian packages fonts-noto-core, fonts-noto-cjk and fonts-noto-color-emoji), does not exist",
            {{"folder", Arg::from(fonts.string())}}));
    }
    if (!fs::is_regular_file(clock_library())) {
        return std::unexpected(i18n::render(
            "report.typesetter.no-clock",
            "{file}, the library that keeps today's date out of reports (the Debian package libfaketime), "
            "is not installed",
            {{"file", Arg::from(clock_library())}}));
    }
    const std::optional<std::string> node = on_path("node");
    if (!node) {
        return std::unexpected(i18n::render("report.typesetter.no-node",
                                            "no program named node, which runs the Typst compiler, is on the PATH; install Node.js"));
    }

    std::vector<std::string> env = worker_environment(*folder, modules.string(), fonts.string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string script(worker_script());
    std::string program = *node;
    char eval[] = "-e";
    char* argv[] = {program.data(), eval, script.data(), nullptr};
    rlimit descriptors{};
    const int open_max = getrlimit(RLIMIT_NOFILE, &descriptors) == 0
                             ? static_cast<int>(std::min<rlim_t>(descriptors.rlim_cur, 1 << 20))
                             : 1024;

    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) return std::unexpected(refused_by_system(errno));
    // The child tells why it could not become the worker (the step and its
    // errno) through this pipe, which its exec closes.
    int why[2];
    if (pipe2(why, O_CLOEXEC) != 0) {
        const int error = errno;
        close(pair[0]);
        close(pair[1]);
        return std::unexpected(refused_by_system(error));
    }
    const pid_t child = fork();
    if (child == 0) {
        // Only calls that are safe in a child of a process with threads,
        // until exec.
        int failure[2] = {static_cast<int>(Step::streams), 0};
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (dup2(pair[1], STDIN_FILENO) < 0 || dup2(pair[1], STDOUT_FILENO) < 0 || null < 0 ||
            dup2(null, STDERR_FILENO) < 0) {
            failure[1] = errno;
        } else {
            // Every descriptor but the three streams closes at exec, those the
            // program inherited without close-on-exec among them; the pipe
            // stays open until then.
            if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
                for (int fd = 3; fd < open_max; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
            }
            if (const int error = forbid_network(); error != 0) {
                failure[0] = static_cast<int>(Step::network_filter);
                failure[1] = error;
            } else {
                execve(argv[0], argv, envp.data());
                failure[0] = static_cast<int>(Step::exec);
                failure[1] = errno;
            }
        }
        [[maybe_unused]] const ssize_t told = write(why[1], failure, sizeof failure);
        _exit(127);
    }
    const int forked = errno;
    close(pair[1]);
    close(why[1]);
    if (child < 0) {
        close(pair[0]);
        close(why[0]);
        return std::unexpected(refused_by_system(forked));
    }
    int failure[2] = {0, 0};
    ssize_t told = 0;
    do {
        told = read(why[0], failure, sizeof failure);
    } while (told < 0 && errno == EINTR);
    close(why[0]);
    if (told > 0) {
        close(pair[0]);
        waitpid(child, nullptr, 0);
        const int step = std::clamp(failure[0], 0, static_cast<int>(Step::exec));
        return std::unexpected(failed_step(static_cast<Step>(step), failure[1], *node));
    }
    return Worker{child, pair[0]};
}

void forget_clock_files(int pid) {
    const std::string id = std::to_string(pid);
    shm_unlink(("/faketime_shm_" + id).c_str());
    sem_unlink(("/faketime_sem_" + id).c_str());
}

}  // namespace sorvelt::report::world
