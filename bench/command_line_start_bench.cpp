// What a whole `ulvarn compute` costs as a process, start to end: the pooled
// t test sized under its defaults (64 per arm), the request on standard
// input and the result read from standard output, the wall time of each
// run measured around spawning the program and waiting for it. Most of it is
// the start: mapping the program and its libraries.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

extern char** environ;

namespace {

constexpr std::string_view request =
    R"({"method_id":"means-two-sample-pooled","modifiers":[],"target":"sample_size","values":{}})";

// Runs `ulvarn compute` once on the request; the number of bytes it wrote
// (0 when it could not run or failed).
std::size_t compute_once() {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    for (const int fd : {input[0], input[1], output[0], output[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    char program[] = ULVARN_PROGRAM;
    char command[] = "compute";
    char* argv[] = {program, command, nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);
    if (started) {
        const ssize_t written = write(input[1], request.data(), request.size());
        benchmark::DoNotOptimize(written);
    }
    close(input[1]);
    std::size_t bytes = 0;
    std::array<char, 4096> buffer;
    for (ssize_t got; (got = read(output[0], buffer.data(), buffer.size())) > 0;)
        bytes += static_cast<std::size_t>(got);
    close(output[0]);
    int status = 0;
    if (started) waitpid(pid, &status, 0);
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? bytes : 0;
}

void BM_ComputeAsAProcess(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) bytes = compute_once();
    state.counters["result_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ComputeAsAProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
