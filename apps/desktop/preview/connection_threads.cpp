#include "apps/desktop/preview/connection_threads.hpp"

#include <algorithm>
#include <thread>

namespace sorvelt::preview {
namespace {

// Whether the task running on this thread holds a place in the share.
thread_local bool in_share = false;

}  // namespace

std::size_t ConnectionThreads::takeable() const {
    return arrived_.size() + std::min(reading_.size(), max_in_share_ - running_in_share_);
}

void ConnectionThreads::run(std::function<void()> task, bool reading) {
    const std::lock_guard lock(mutex_);
    (reading ? reading_ : arrived_).push_back(std::move(task));
    call_thread();
}

bool ConnectionThreads::wait_on_client() {
    if (in_share) return true;
    const std::lock_guard lock(mutex_);
    if (running_in_share_ >= max_in_share_) return false;
    ++running_in_share_;
    in_share = true;
    return true;
}

void ConnectionThreads::call_thread() {
    // Each task a thread may take needs a thread of its own: an idle one
    // not yet called for, or a new one.
    const std::size_t waiting = takeable();
    if (waiting == 0) return;
    if (waiting <= idle_) {
        queued_.notify_one();
    } else if (threads_ < max_threads_) {
        ++threads_;
        std::thread([this] { work(); }).detach();
    }
}

void ConnectionThreads::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool reading = arrived_.empty() && !reading_.empty() && running_in_share_ < max_in_share_;
        if (!arrived_.empty() || reading) {
            auto& tasks = reading ? reading_ : arrived_;
            std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            running_in_share_ += reading;
            in_share = reading;
            lock.unlock();
            task();
            lock.lock();
            running_in_share_ -= in_share;
            // A request waiting for a share of the threads may take one now,
            // beside the task this thread takes next.
            if (in_share && !reading_.empty() && !arrived_.empty()) call_thread();
            in_share = false;
            continue;
        }
        if (stopping_) break;
        ++idle_;
        const bool woken = queued_.wait_for(lock, linger, [this] { return takeable() > 0 || stopping_; });
        --idle_;
        if (!woken) break;
    }
    --threads_;
    ended_.notify_all();
}

void ConnectionThreads::shutdown() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    queued_.notify_all();
    ended_.wait(lock, [this] { return threads_ == 0; });
}

}  // namespace sorvelt::preview
