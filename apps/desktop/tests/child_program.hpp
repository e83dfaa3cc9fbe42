#pragma once
// The ulvarn program run as a user runs it: a child process with its
// arguments, its standard input written whole and its two output streams
// read until it ends, or killed once a time limit passes; or a server left
// running until a signal ends it. Each tells the processor time the child
// used, which a busy machine does not stretch, where the time limits are
// ceilings for a child that never ends.

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

namespace sorvelt::shell::testing {

struct ChildOutcome {
    // The exit status, or -1 when the child was killed (at the time limit
    // or by a signal).
    int status = -1;
    std::string out;
    std::string err;
    bool timed_out = false;
    // The child's processor time, user and system over all its threads.
    double processor_seconds = 0;
};

// Runs the program built beside the tests (ULVARN_PROGRAM) with args.
ChildOutcome run_ulvarn(const std::vector<std::string>& args, const std::string& input,
                        std::chrono::milliseconds limit = std::chrono::seconds(60));
// run_ulvarn with its standard input opened from path, as `ulvarn … < path`
// opens it (a folder included).
ChildOutcome run_ulvarn_reading(const std::vector<std::string>& args, const std::string& path,
                                std::chrono::milliseconds limit = std::chrono::seconds(60));

// Where a `ulvarn serve` serves, read from the address it prints first,
// "http://127.0.0.1:<port>/?token=<token>": port -1 when the line is not
// such an address.
struct ServedAt {
    std::string address;
    int port = -1;
    std::string token;
};

// The program started with args and the environment's entries "NAME=value"
// added (or replaced), running until stop; killed when left running.
class RunningUlvarn {
public:
    RunningUlvarn(const std::vector<std::string>& args,
                  const std::vector<std::string>& environment);
    ~RunningUlvarn();
    RunningUlvarn(const RunningUlvarn&) = delete;
    RunningUlvarn& operator=(const RunningUlvarn&) = delete;

    // The first line it writes on its standard output, without the line
    // break; empty when none comes within the time.
    std::string first_line(std::chrono::milliseconds within);
    // The first line read as a server's address.
    ServedAt served_at(std::chrono::milliseconds within);
    // Sends the signal and waits for the end: the exit status, or -1 when
    // it did not exit by itself within the time (it is then killed).
    int stop(int signal, std::chrono::milliseconds within);
    // The process's id, -1 when it did not start.
    int pid() const { return pid_; }
    // The processor time it has used so far, user and system over all its
    // threads; once stopped, all it used.
    double processor_seconds() const;

private:
    int pid_ = -1;
    int out_ = -1;
    double ended_processor_seconds_ = 0;
};

}  // namespace sorvelt::shell::testing
