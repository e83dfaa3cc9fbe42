#include "report/typesetter_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "core/i18n/render.hpp"
#include "core/json/parse.hpp"
#include "core/json/read.hpp"
#include "report/no_network.hpp"

extern char** environ;

namespace sorvelt::report::world {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The processor time a process has used so far (user and system, all its
// threads), from /proc; zero when it cannot be read.
std::chrono::milliseconds processor_time(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces: fields are counted
    // from the last closing parenthesis, after which utime and stime are the
    // 12th and 13th.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::chrono::milliseconds(0);
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12) user = std::strtoull(field.c_str(), nullptr, 10);
        if (i == 13) system = std::strtoull(field.c_str(), nullptr, 10);
    }
    static const long ticks = sysconf(_SC_CLK_TCK);
    if (ticks <= 0) return std::chrono::milliseconds(0);
    return std::chrono::milliseconds((user + system) * 1000 / static_cast<unsigned long long>(ticks));
}

// The worker's clock for one request: out of time once it has spent the
// limit of processor time on it, or has spent none for the limit of wall
// time.
class WorkerClock {
public:
    WorkerClock(int pid, std::chrono::milliseconds limit)
        : pid_(pid), limit_(limit), start_(processor_time(pid)), last_used_(start_),
          last_progress_(Clock::now()) {}

    // How long one wait lasts before the clock is read again.
    int slice_ms() const {
        return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(limit_.count() / 8, 1, 250));
    }

    bool out_of_time() {
        const std::chrono::milliseconds used = processor_time(pid_);
        const Clock::time_point now = Clock::now();
        if (used != last_used_) {
            last_used_ = used;
            last_progress_ = now;
        }
        idle_ = now - last_progress_ >= limit_;
        return used - start_ >= limit_ || idle_;
    }

    bool idle() const { return idle_; }
    double limit_seconds() const { return static_cast<double>(limit_.count()) / 1000.0; }

private:
    int pid_;
    std::chrono::milliseconds limit_;
    std::chrono::milliseconds start_;
    std::chrono::milliseconds last_used_;
    Clock::time_point last_progress_;
    bool idle_ = false;
};

std::string stopped() {
    return i18n::render("report.typesetter.stopped", "the typesetter stopped unexpectedly");
}

}  // namespace

namespace {

// The private folder, removed with all it holds when the program ends.
class PrivateFolder {
public:
    PrivateFolder() : path_(made()) {}
    ~PrivateFolder() {
        if (!path_) return;
        std::error_code ignored;
        fs::remove_all(*path_, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::expected<std::string, std::string>& path() const { return path_; }

private:
    static std::expected<std::string, std::string> made() {
        std::string pattern = (fs::temp_directory_path() / "ulvarn-typst-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return std::unexpected(std::strerror(errno));
        const fs::path folder = pattern;
        // The configuration names one font folder, and an empty one: the
        // compiler's font search takes a configuration without any folder
        // for none at all and then searches the system's usual folders.
        std::error_code failed;
        fs::create_directory(folder / "no-fonts", failed);
        if (failed) return std::unexpected(failed.message());
        const fs::path file = folder / "fonts.conf";
        std::ofstream out(file);
        out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
               "<fontconfig><dir>"
            << (folder / "no-fonts").string() << "</dir><cachedir>" << (folder / "cache").string()
            << "</cachedir></fontconfig>\n";
        if (!out) return std::unexpected(std::string("cannot write ") + file.string());
        return folder.string();
    }

    std::expected<std::string, std::string> path_;
};

}  // namespace

std::expected<std::string, std::string> private_folder() {
    static const PrivateFolder folder;
    return folder.path();
}

std::string typesetter_folder() {
    if (const char* dir = std::getenv("SORVELT_TYPST_DIR"); dir != nullptr && *dir != '\0') return dir;
    return SORVELT_TYPST_SOURCE_DIR;
}

TypesetterProcess::~TypesetterProcess() {
    stop();
}

namespace {

// The first executable file of that name on PATH.
std::optional<std::string> on_path(std::string_view name) {
    const char* path = std::getenv("PATH");
    std::string_view dirs =
        path != nullptr && *path != '\0' ? path : "/usr/local/bin:/usr/bin:/bin";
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
         {"NODE_PATH=", "FONTCONFIG_FILE=", "NODE_OPTIONS=", "ULVARN_TYPST_ROOT=", "HOME=",
          "XDG_DATA_HOME=", "XDG_CACHE_HOME=", "XDG_CONFIG_HOME=", "LD_PRELOAD=", "FAKETIME",
          "NO_FAKE"}) {
        if (entry.starts_with(name)) return false;
    }
    return true;
}

}  // namespace

std::expected<void, std::string> TypesetterProcess::start() {
    const auto failed = [](std::string detail) {
        return std::unexpected(i18n::render("report.typesetter.start",
                                            "the typesetter could not be started: {detail}",
                                            {{"detail", i18n::Arg::from(detail)}}));
    };
    const auto folder = private_folder();
    if (!folder) return failed(folder.error());
    const std::string modules = (fs::path(typesetter_folder()) / "node_modules").string();
    if (!fs::is_directory(modules)) return failed(modules + " is missing (run scripts/setup)");
    const std::string clock = SORVELT_FAKETIME_LIBRARY;
    if (!fs::is_regular_file(clock)) return failed(clock + " is missing (run scripts/setup)");
    const std::optional<std::string> node = on_path("node");
    if (!node) return failed(std::string("node: ") + std::strerror(ENOENT));

    // The world holds no package and no date: the folders where the
    // compiler looks for packages are inside its world's folder, which does
    // not exist; it cannot reach the network to download one; and its clock
    // runs 8000 years ahead, past the last year its calendar holds, so that
    // asking for today's date fails as it does in a world without one.
    const std::string world = (fs::path(*folder) / "world").string();
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (inherited(*e)) env.emplace_back(*e);
    }
    env.push_back("NODE_PATH=" + modules);
    env.push_back("FONTCONFIG_FILE=" + (fs::path(*folder) / "fonts.conf").string());
    env.push_back("ULVARN_TYPST_ROOT=" + world);
    for (const char* name : {"HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME=", "XDG_CONFIG_HOME="})
        env.push_back(name + world);
    env.push_back("LD_PRELOAD=" + clock);
    env.push_back("FAKETIME=+8000y");
    // Only the wall clock: intervals and the times of files stay true.
    env.push_back("FAKETIME_DONT_FAKE_MONOTONIC=1");
    env.push_back("NO_FAKE_STAT=1");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string script(worker_script());
    std::string program = *node;
    char eval[] = "-e";
    char* argv[] = {program.data(), eval, script.data(), nullptr};

    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return failed(std::strerror(errno));
    // The child tells why it could not become the worker (the step and its
    // errno) through this pipe, which its exec closes.
    int why[2];
    if (pipe2(why, O_CLOEXEC) != 0) {
        const int error = errno;
        close(pair[0]);
        close(pair[1]);
        return failed(std::strerror(error));
    }
    const pid_t child = fork();
    if (child == 0) {
        // Only calls that are safe in a child of a process with threads,
        // until exec.
        int failure[2] = {0, 0};
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (dup2(pair[1], STDIN_FILENO) < 0 || dup2(pair[1], STDOUT_FILENO) < 0 || null < 0 ||
            dup2(null, STDERR_FILENO) < 0) {
            failure[1] = errno;
        } else if (const int error = forbid_network(); error != 0) {
            failure[0] = 1;
            failure[1] = error;
        } else {
            execve(argv[0], argv, envp.data());
            failure[0] = 2;
            failure[1] = errno;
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
        return failed(std::string("fork: ") + std::strerror(forked));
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
        constexpr const char* steps[] = {"standard streams: ", "network filter: ", "node: "};
        return failed(steps[std::clamp(failure[0], 0, 2)] + std::string(std::strerror(failure[1])));
    }
    pid_ = child;
    socket_ = pair[0];
    pending_.clear();
    return {};
}

void TypesetterProcess::stop() {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    pending_.clear();
}

void TypesetterProcess::kill_worker() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
}

bool TypesetterProcess::alive() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = -1;  // reaped
    stop();
    return false;
}

std::expected<WorkerAnswer, std::string> TypesetterProcess::ask(std::string_view request,
                                                                std::chrono::milliseconds limit,
                                                                const CancelCheck& cancelled) {
    if (!alive()) {
        if (auto started = start(); !started) return std::unexpected(started.error());
    }
    // The limit is the worker's own processor time, so that a busy machine,
    // which slows a long compilation without stopping it, does not make it
    // fail; a worker that spends no processor time at all for as long is
    // stuck (stopped, or waiting for what never comes) and fails as well.
    WorkerClock worker(pid_, limit);
    const auto timed_out = [this, &worker, &cancelled] {
        stop();
        if (cancelled && cancelled()) {
            return std::unexpected(i18n::render("report.typesetter.cancelled", "the typesetting was cancelled"));
        }
        if (worker.idle()) {
            return std::unexpected(i18n::render(
                "report.typesetter.idle",
                "the typesetter stopped working: it used no processor time for {seconds} s",
                {{"seconds", i18n::Arg::real(worker.limit_seconds())}}));
        }
        return std::unexpected(i18n::render(
            "report.typesetter.timeout",
            "the typesetter did not answer within {seconds} s of its processor time",
            {{"seconds", i18n::Arg::real(worker.limit_seconds())}}));
    };
    const auto died = [this] {
        stop();
        return std::unexpected(stopped());
    };
    // Waits for the socket in short slices, each followed by a look at the
    // worker's clock: 1 when ready, 0 when the worker is out of time, -1 on
    // an error of poll.
    const auto wait_for = [this, &worker, &cancelled](short events) {
        for (;;) {
            pollfd p{socket_, events, 0};
            const int ready = poll(&p, 1, worker.slice_ms());
            if (ready > 0) return 1;
            if (ready < 0 && errno != EINTR) return -1;
            if (worker.out_of_time() || (cancelled && cancelled())) return 0;
        }
    };

    std::string line(request);
    line += '\n';
    for (std::size_t sent = 0; sent < line.size();) {
        const int ready = wait_for(POLLOUT);
        if (ready == 0) return timed_out();
        if (ready < 0) return died();
        const ssize_t n = send(socket_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return died();
        sent += static_cast<std::size_t>(n);
    }

    // Reads until want bytes are pending, or fails.
    const auto fill = [&](const auto& enough) -> std::expected<void, int> {
        char chunk[65536];
        while (!enough()) {
            const int ready = wait_for(POLLIN);
            if (ready == 0) return std::unexpected(0);
            if (ready < 0) return std::unexpected(1);
            const ssize_t n = recv(socket_, chunk, sizeof chunk, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return std::unexpected(1);
            pending_.append(chunk, static_cast<std::size_t>(n));
        }
        return {};
    };
    if (auto got = fill([this] { return pending_.find('\n') != std::string::npos; }); !got)
        return got.error() == 0 ? timed_out() : died();
    const std::size_t end = pending_.find('\n');
    auto parsed = json::parse(std::string_view(pending_).substr(0, end));
    pending_.erase(0, end + 1);
    if (!parsed || !parsed->is_object()) return died();
    WorkerAnswer answer{std::move(*parsed), {}};
    // {"pdf": n} announces n raw bytes.
    for (const json::Member& m : answer.line.as_object()) {
        if (m.key != "pdf") continue;
        const auto count = json::read_u64(m.value, "pdf");
        if (!count) return died();
        const auto size = static_cast<std::size_t>(*count);
        if (auto got = fill([&] { return pending_.size() >= size; }); !got)
            return got.error() == 0 ? timed_out() : died();
        answer.bytes = pending_.substr(0, size);
        pending_.erase(0, size);
    }
    return answer;
}

SharedTypesetter& typesetter() {
    // Made before the typesetter, the folder is removed after it, once the
    // worker that writes into it has been ended.
    (void)private_folder();
    static SharedTypesetter shared;
    return shared;
}

}  // namespace sorvelt::report::world
