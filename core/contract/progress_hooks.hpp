#pragma once
// What a running job lends a computation for the length of one call: where to
// send progress and how to learn that it is to stop. The shell fills both
// for its calculation commands; the validation of published examples passes
// none, so it reports nothing and is never cancelled.

#include <functional>

#include "core/values/simulation_records.hpp"

namespace sorvelt {

// Answers true once the job is to stop; never waits. An empty function is a
// job that cannot be cancelled.
using CancelCheck = std::function<bool()>;

struct ProgressHooks {
    // Called by the engine and the simulations whenever there is progress to
    // report; empty when nobody listens.
    std::function<void(const Progress&)> progress;
    CancelCheck cancelled;
};

}  // namespace sorvelt
