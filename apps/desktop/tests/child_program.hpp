#pragma once
// The ulvarn program run as a user runs it: a child process with its
// arguments, its standard input written whole and its two output streams
// read until it ends, or killed once a time limit passes.

#include <chrono>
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
};

// Runs the program built beside the tests (ULVARN_PROGRAM) with args.
ChildOutcome run_ulvarn(const std::vector<std::string>& args, const std::string& input,
                        std::chrono::milliseconds limit = std::chrono::seconds(60));

}  // namespace sorvelt::shell::testing
