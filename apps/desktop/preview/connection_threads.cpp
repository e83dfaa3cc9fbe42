#include "apps/desktop/preview/connection_threads.hpp"

#include <thread>

namespace sorvelt::preview {

void ConnectionThreads::enqueue(std::function<void()> connection) {
    {
        const std::lock_guard lock(mutex_);
        if (running_ >= max_threads_) {
            waiting_.push_back(std::move(connection));
            return;
        }
        ++running_;
    }
    std::thread([this, connection = std::move(connection)]() mutable {
        serve(std::move(connection));
    }).detach();
}

void ConnectionThreads::serve(std::function<void()> connection) {
    for (;;) {
        connection();
        const std::lock_guard lock(mutex_);
        if (waiting_.empty()) {
            --running_;
            ended_.notify_all();
            return;
        }
        connection = std::move(waiting_.front());
        waiting_.pop_front();
    }
}

void ConnectionThreads::shutdown() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return running_ == 0 && waiting_.empty(); });
}

}  // namespace sorvelt::preview
