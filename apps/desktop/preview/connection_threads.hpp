#pragma once
// The threads that answer the preview server's requests, up to a cap; past
// it a request waits for one of them to be free. Only a request that has
// arrived takes a thread (request_waiter.hpp); one whose body is still to
// come may keep its thread waiting on its client, so such requests hold at
// most a share of the threads, and the others stay free for requests that
// came whole. A thread that finds no request for a while ends, so that a
// burst leaves no threads behind.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace sorvelt::preview {

class ConnectionThreads {
public:
    // At most max_threads at once, max_reading of them for requests whose
    // body is still to come.
    ConnectionThreads(std::size_t max_threads, std::size_t max_reading)
        : max_threads_(max_threads), max_reading_(max_reading) {}
    ~ConnectionThreads() { shutdown(); }
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    // Runs the task on a free thread, a new one below the cap, or the first
    // to be free; reading marks a request whose body is still to come.
    void run(std::function<void()> task, bool reading);
    // Waits until every task taken has ended and its thread with it.
    void shutdown();

private:
    static constexpr std::chrono::seconds linger{10};

    // The tasks a free thread may take now.
    std::size_t takeable() const;
    // Wakes or starts a thread for a task that may be taken; under the lock.
    void call_thread();
    void work();

    const std::size_t max_threads_;
    const std::size_t max_reading_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable ended_;
    std::deque<std::function<void()>> arrived_;
    std::deque<std::function<void()>> reading_;
    std::size_t threads_ = 0;
    std::size_t idle_ = 0;
    std::size_t running_reading_ = 0;
    bool stopping_ = false;
};

}  // namespace sorvelt::preview
