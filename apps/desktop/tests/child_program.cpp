/*
 * Spawns the program with its streams redirected and takes its processor time from the rusage that
 * wait4 gives on reaping it. run_child feeds the input and drains both outputs in one poll loop,
 * then reaps the child before it returns. RunningUlvarn keeps the process id and the output pipe
 * between calls: served_at and first_line consume the pipe, while stop reaps the child and sets
 * pid_ to -1, which tells the destructor and processor_seconds that it has ended.
 */
#include "apps/desktop/tests/child_program.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <thread>

#include "core/base/processor_time.hpp"

extern char** environ;

namespace sorvelt::shell::testing {
namespace {

// The program, then its arguments.
std::vector<std::string> command_line(const std::vector<std::string>& args) {
    std::vector<std::string> words{ULVARN_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

// The processor time of an ended child, as its rusage gives it.
double processor_seconds_in(const rusage& usage) {
    const auto seconds = [](const timeval& t) {
        // tv_usec counts millionths of a second, so 1 s and 500000 µs give 1.5.
        return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The words as a spawned program takes them: pointers, then a null one.
std::vector<char*> pointers_to(std::vector<std::string>& words) {
    // The pointers lead into words, which must stay alive and unchanged until the spawn has been
    // made.
    std::vector<char*> out;
    for (std::string& word : words)
        out.push_back(word.data());
    out.push_back(nullptr);
    return out;
}

// The child's standard input: the input written through a socket, or the
// file at path when one is given.
ChildOutcome run_child(const std::vector<std::string>& args, const std::string& input, const std::string* path,
                       std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    // The input goes through a socket, so that a child that ends before
    // reading it all costs a failed send rather than a SIGPIPE.
    int in[2], out[2], err[2];
    // Close-on-exec keeps the parent's ends out of the child, while the copies made by adddup2
    // stay open. A child that inherited in[1] would hold its own input open and never read its
    // end.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
        pipe2(err, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (path != nullptr) posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, path->c_str(), O_RDONLY, 0);
    else posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::vector<std::string> words = command_line(args);
    std::vector<char*> argv = pointers_to(words);
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, ULVARN_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop the child's ends: while it held out[1] or err[1], the reads below would
    // never meet end of file and the loop would run to the deadline.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    ChildOutcome outcome;
    if (spawned != 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        return outcome;
    }
    std::size_t written = 0;
    // With nothing to send, closing at once gives the child its end of input; this also covers
    // input from a file, where the socket goes unused.
    if (input.empty()) close(in[1]);
    int writing = input.empty() ? -1 : in[1];
    int reading_out = out[0];
    int reading_err = err[0];
    const Clock::time_point deadline = Clock::now() + limit;
    // Input and outputs take turns in one loop, so a child blocked on a full output pipe cannot
    // stall the sending. The loop ends when both outputs are closed, whether or not all the input
    // was taken.
    while (reading_out >= 0 || reading_err >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            outcome.timed_out = true;
            break;
        }
        // poll skips an entry whose descriptor is -1, so finished streams can stay in the array.
        pollfd watched[3] = {
            {writing, POLLOUT, 0}, {reading_out, POLLIN, 0}, {reading_err, POLLIN, 0}};
        // An interrupted poll falls through with revents still zero: the round does nothing and
        // the time left is worked out anew.
        if (poll(watched, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        if (writing >= 0 && (watched[0].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            // Sends what fits without blocking: if 200000 of 300000 bytes are taken, the next
            // round goes on from byte 200000.
            const ssize_t n = send(writing, input.data() + written, input.size() - written,
                                   MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) written += static_cast<std::size_t>(n);
            // A lasting error, such as a child that closed its input, counts as everything
            // written: the socket is closed and the outputs are still collected.
            if (n < 0 && errno != EAGAIN && errno != EINTR) written = input.size();
            if (written == input.size()) {
                close(writing);
                writing = -1;
            }
        }
        const auto drain = [](int& fd, short revents, std::string& into) {
            if (fd < 0 || (revents & (POLLIN | POLLHUP | POLLERR)) == 0) return;
            char chunk[65536];
            // A hang-up can be reported with bytes still in the pipe, so the descriptor is closed
            // only once read gives 0 or a lasting error.
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n > 0) {
                into.append(chunk, static_cast<std::size_t>(n));
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                close(fd);
                fd = -1;
            }
        };
        drain(reading_out, watched[1].revents, outcome.out);
        drain(reading_err, watched[2].revents, outcome.err);
    }
    for (int fd : {writing, reading_out, reading_err})
        if (fd >= 0) close(fd);
    // The wait4 below has no time limit, so a child past its deadline has to be killed first.
    if (outcome.timed_out) kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.processor_seconds = processor_seconds_in(usage);
    return outcome;
}

}  // namespace

ChildOutcome run_ulvarn(const std::vector<std::string>& args, const std::string& input,
                        std::chrono::milliseconds limit) {
    return run_child(args, input, nullptr, limit);
}

ChildOutcome run_ulvarn_reading(const std::vector<std::string>& args, const std::string& path,
                                std::chrono::milliseconds limit) {
    return run_child(args, "", &path, limit);
}

RunningUlvarn::RunningUlvarn(const std::vector<std::string>& args,
                             const std::vector<std::string>& environment) {
    int out[2];
    // A failure here or in the spawn leaves pid_ and out_ at -1, and the other methods then answer
    // with an empty line or -1.
    if (pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<std::string> words = command_line(args);
    std::vector<char*> argv = pointers_to(words);
    std::vector<std::string> entries = environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry = *e;
        // Compares names up to and including '=': a given "PATH=/x" drops the inherited
        // "PATH=/usr/bin" but keeps "PATHS=1". Each given entry must therefore contain an '='.
        const bool replaced =
            std::any_of(entries.begin(), entries.end(), [&](const std::string& given) {
                return entry.starts_with(given.substr(0, given.find('=') + 1));
            });
        if (!replaced) entries.emplace_back(entry);
    }
    std::vector<char*> envp = pointers_to(entries);
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, ULVARN_PROGRAM, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return;
    }
    pid_ = child;
    out_ = out[0];
}

RunningUlvarn::~RunningUlvarn() {
    // SIGKILL cannot be caught, and going through stop also reaps the child, so no zombie is left.
    if (pid_ > 0) stop(SIGKILL, std::chrono::seconds(10));
    if (out_ >= 0) close(out_);
}

ServedAt RunningUlvarn::served_at(std::chrono::milliseconds within) {
    ServedAt served;
    served.address = first_line(within);
    const std::string_view start = "http://127.0.0.1:";
    const std::size_t slash = served.address.find('/', start.size());
    const std::size_t token = served.address.find("?token=");
    if (!served.address.starts_with(start) || slash == std::string::npos || token == std::string::npos)
        return served;
    served.port = std::stoi(served.address.substr(start.size(), slash - start.size()));
    served.token = served.address.substr(token + 7);
    return served;
}

std::string RunningUlvarn::first_line(std::chrono::milliseconds within) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (out_ >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd watched{out_, POLLIN, 0};
        if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) return {};
        char c = 0;
        // Reads one byte at a time so that nothing after the line break is taken from the pipe. A
        // line cut short by the deadline or the end of the stream is given up as empty.
        if (read(out_, &c, 1) != 1) return {};
        if (c == '\n') return line;
        line += c;
    }
    return {};
}

int RunningUlvarn::stop(int signal, std::chrono::milliseconds within) {
    if (pid_ <= 0) return -1;
    kill(pid_, signal);
    const auto deadline = std::chrono::steady_clock::now() + within;
    int status = 0;
    rusage usage{};
    bool exited = true;
    // WNOHANG gives 0 while the child still runs, so its end is looked for about every 20 ms until
    // the deadline.
    while (wait4(pid_, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid_, SIGKILL);
            wait4(pid_, &status, 0, &usage);
            exited = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Once reaped, the id may be given to another process, so it must not be signalled or measured
    // again; the processor time is kept from usage instead.
    pid_ = -1;
    ended_processor_seconds_ = processor_seconds_in(usage);
    // A child ended by the signal itself, rather than exiting on it, also gives -1.
    return exited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double RunningUlvarn::processor_seconds() const {
    return pid_ > 0 ? processor_seconds_of_process(pid_) : ended_processor_seconds_;
}

}  // namespace sorvelt::shell::testing
