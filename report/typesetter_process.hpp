#pragma once
// The long-lived typesetter: a `node` process running the embedded
// report/typst/worker.js (worker_spawn.hpp), started on first use and kept
// for the life of the program, so that a compilation costs milliseconds
// instead of a process start. One request at a time goes to it over a
// socket pair, each answer awaited within a limit of the worker's processor
// time (a loaded machine slows it without failing it), or as long without
// any processor time used; a worker that dies or overruns is killed, reaped
// and started afresh for the next request, so a failure is always a
// reported error and never a hang.
//
// A worker is used only once it has shown that its world offers no date:
// asked for today's date, it must fail as a world without one does. It
// leaves no file behind when it ends, however it ends.

#include <chrono>
#include <cstddef>
#include <expected>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/contract/progress_hooks.hpp"
#include "core/json/value.hpp"

namespace sorvelt::report::world {

// What the worker answered: its JSON line and, when that line announces
// them, the raw bytes that followed it.
struct WorkerAnswer {
    json::Value line;
    std::string bytes;

    // The line's member of that key when it is a text.
    std::optional<std::string> text(std::string_view key) const;
};

class TypesetterProcess {
public:
    TypesetterProcess() = default;
    ~TypesetterProcess();
    TypesetterProcess(const TypesetterProcess&) = delete;
    TypesetterProcess& operator=(const TypesetterProcess&) = delete;

    // Sends one request line (compact JSON, no line break) and waits for the
    // answer while the worker has spent less than limit of processor time on
    // it and has not gone limit of wall time without any, and while
    // cancelled (when set) answers false: it is asked between slices of the
    // wait, and a cancelled request ends the worker, as an overrun does. The
    // error is a rendered sentence: the worker could not be started (and
    // why), stopped, did not answer in time, stopped working, or was
    // stopped.
    std::expected<WorkerAnswer, std::string> ask(std::string_view request,
                                                 std::chrono::milliseconds limit,
                                                 const CancelCheck& cancelled = {});

    // Ends the worker (a test's way to simulate its death); the next request
    // starts a new one.
    void kill_worker();

    // The process id of the running worker, or -1.
    int pid() const { return pid_; }

private:
    // Starts a worker and proves its world dateless, or ends it and says
    // why it cannot be used.
    std::expected<void, std::string> start();
    // ask with a worker that runs.
    std::expected<WorkerAnswer, std::string> exchange(std::string_view request, std::chrono::milliseconds limit,
                                                      const CancelCheck& cancelled);
    void stop();
    bool alive();

    int pid_ = -1;
    int socket_ = -1;
    std::string pending_;  // bytes read past the last answer
};

// The process's typesetter and the lock that gives it to one caller at a time.
struct SharedTypesetter {
    std::mutex lock;
    TypesetterProcess process;
};
SharedTypesetter& typesetter();

}  // namespace sorvelt::report::world
