#pragma once
// The threads that answer the preview server's requests, up to a cap; past
// it a request waits for one of them to be free. Only a request that has
// arrived takes a thread (request_waiter.hpp). A request may keep its thread
// waiting on its client: one whose body is still to come, and one whose
// client takes its answer more slowly than it is written. Such requests
// hold at most a share of the threads, and the others stay free for
// requests that came whole and whose clients read: a request whose body is
// to come waits for its place in the share before it takes a thread, and
// one whose answer finds no room takes a place then, or is given up. A
// thread that finds no request for a while ends, so that a burst leaves no
// threads behind.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace sorvelt::preview {

class ConnectionThreads {
public:
    // At most max_threads at once, max_waiting_on_clients of them for
    // requests that wait on their clients.
    ConnectionThreads(std::size_t max_threads, std::size_t max_waiting_on_clients)
        : max_threads_(max_threads), max_in_share_(max_waiting_on_clients) {}
    ~ConnectionThreads() { shutdown(); }
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    // Runs the task on a free thread, a new one below the cap, or the first
    // to be free; reading marks a request whose body is still to come, which
    // runs in the share.
    void run(std::function<void()> task, bool reading);
    // Takes a place in the share for the task running on the calling
    // thread, which is about to wait on its client; false when the share is
    // full. A task that runs in the share already has its place.
    bool wait_on_client();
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
    const std::size_t max_in_share_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable ended_;
    std::deque<std::function<void()>> arrived_;
    std::deque<std::function<void()>> reading_;
    std::size_t threads_ = 0;
    std::size_t idle_ = 0;
    std::size_t running_in_share_ = 0;
    bool stopping_ = false;
};

}  // namespace sorvelt::preview
