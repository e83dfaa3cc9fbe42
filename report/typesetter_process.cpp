#include "report/typesetter_process.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "core/base/processor_time.hpp"
#include "core/i18n/render.hpp"
#include "core/json/parse.hpp"
#include "core/json/read.hpp"
#include "report/private_folder.hpp"
#include "report/worker_spawn.hpp"

namespace sorvelt::report::world {
namespace {

using Clock = std::chrono::steady_clock;

// The processor time a process has used so far, user and system over all
// its threads; zero when it cannot be read.
std::chrono::milliseconds processor_time(int pid) {
    return std::chrono::milliseconds(std::llround(1000 * processor_seconds_of_process(pid)));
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

TypesetterProcess::~TypesetterProcess() {
    stop();
}

namespace {

// Long enough for the worker to start on a loaded machine: its processor
// time is what counts.
constexpr std::chrono::seconds start_limit{30};

// A report never shows the date, and the world proves it before it is
// used: asking for today's date must fail with the compiler's message for a
// date the world does not offer.
constexpr std::string_view date_probe = R"j({"op":"svg","markup":"#datetime.today()","figure":null})j";
constexpr std::string_view no_date = "unable to get the current date";

}  // namespace

std::expected<void, std::string> TypesetterProcess::start() {
    const auto failed = [](const std::string& detail) {
        return std::unexpected(i18n::render("report.typesetter.start", "the typesetter could not be started: {detail}",
                                            {{"detail", i18n::Arg::from(detail)}}));
    };
    auto worker = spawn_worker();
    if (!worker) return failed(worker.error());
    pid_ = worker->pid;
    socket_ = worker->socket;
    pending_.clear();
    auto probed = exchange(date_probe, start_limit, {});
    if (!probed) {
        stop();
        return failed(probed.error());
    }
    const std::optional<std::string> error = probed->text("error");
    if (!error || error->find(no_date) == std::string::npos) {
        stop();
        if (error) {
            return failed(i18n::render("report.typesetter.probe-failed", "its first compilation failed: {e}",
                                       {{"e", i18n::Arg::from(*error)}}));
        }
        return failed(i18n::render(
            "report.typesetter.date-shown",
            "its clock still gives today's date, which reports must not show, because {file} was not loaded "
            "into it; reinstall the Debian package libfaketime",
            {{"file", i18n::Arg::from(clock_library())}}));
    }
    // The worker has its clock open; nothing else needs the clock's names,
    // which would outlive a worker that is killed.
    forget_clock_files(pid_);
    return {};
}

void TypesetterProcess::stop() {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        // Not yet reaped, the worker's process id is still its own.
        siginfo_t ended{};
        waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOWAIT);
        forget_clock_files(pid_);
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
    // Looked at without being reaped: stop() reaps it.
    siginfo_t ended{};
    if (waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0) {
        return true;
    }
    stop();
    return false;
}

std::expected<WorkerAnswer, std::string> TypesetterProcess::ask(std::string_view request,
                                                                std::chrono::milliseconds limit,
                                                                const CancelCheck& cancelled) {
    if (!alive()) {
        if (auto started = start(); !started) return std::unexpected(started.error());
    }
    return exchange(request, limit, cancelled);
}

std::expected<WorkerAnswer, std::string> TypesetterProcess::exchange(std::string_view request,
                                                                     std::chrono::milliseconds limit,
                                                                     const CancelCheck& cancelled) {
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

std::optional<std::string> WorkerAnswer::text(std::string_view key) const {
    if (!line.is_object()) return std::nullopt;
    for (const json::Member& m : line.as_object())
        if (m.key == key && m.value.is_string()) return m.value.as_string();
    return std::nullopt;
}

SharedTypesetter& typesetter() {
    // Made before the typesetter, the folder is removed after it, once the
    // worker that writes into it has been ended.
    (void)private_folder();
    static SharedTypesetter shared;
    return shared;
}

}  // namespace sorvelt::report::world
