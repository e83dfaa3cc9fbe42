#pragma once
// The preview server's workers: a thread for each connection, up to a cap.
// A fixed pool lets connections that are open but send nothing (a
// browser's spare ones, a slow or stalled client) hold every worker while
// other requests wait in the queue; with a thread each, they hold only their
// own. Past the cap a connection waits for one of the threads to be free.

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace sorvelt::preview {

class ConnectionThreads : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(std::size_t max_threads) : max_threads_(max_threads) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> connection) override;
    // Waits until every connection taken has ended.
    void shutdown() override;

private:
    // Answers connection, then the waiting ones, on the calling thread.
    void serve(std::function<void()> connection);

    const std::size_t max_threads_;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::deque<std::function<void()>> waiting_;
    std::size_t running_ = 0;
};

}  // namespace sorvelt::preview
