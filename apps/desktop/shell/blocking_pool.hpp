#pragma once
// The pool for blocking work: a fixed number of threads that run the long
// part of the task commands (a computation, a curve, a grid, the scenarios of
// a project, a validation) so that neither the main thread nor a bridge's
// own threads are held by it. Work waits in arrival order while every thread
// is busy; the main thread only ever hands work over, it never waits for it.
// Monte Carlo replicates inside a piece of work still run on the shared
// data-parallel pool. After each piece of work its thread gives back the
// memory the work freed, once there is much of it (returned_memory.hpp).

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "apps/desktop/shell/returned_memory.hpp"

namespace sorvelt::shell {

class BlockingPool {
public:
    using Work = std::move_only_function<void()>;

    // threads: at least one.
    explicit BlockingPool(std::size_t threads);
    // Runs the work still waiting, then joins the threads: every command
    // handed over is answered.
    ~BlockingPool();
    BlockingPool(const BlockingPool&) = delete;
    BlockingPool& operator=(const BlockingPool&) = delete;

    // Queues one piece of work; it must not throw (the commands' closures
    // turn every failure into their answer).
    void submit(Work work);

    std::size_t threads() const { return threads_.size(); }

    // The default size: the hardware's threads, at least four, so that a
    // few long simulations never hold back every other computation.
    static std::size_t default_threads();

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Work> queue_;
    bool stopping_ = false;
    ReturnedMemory memory_;
    std::vector<std::thread> threads_;
};

}  // namespace sorvelt::shell
