/*
 * Submitters and workers meet at one queue under mutex_; each worker loops in serve(), asleep on
 * wake_ until work arrives or the destructor sets stopping_.
 */
#include "apps/desktop/shell/blocking_pool.hpp"

#include <algorithm>

namespace sorvelt::shell {

BlockingPool::BlockingPool(std::size_t threads) {
    threads_.reserve(std::max<std::size_t>(threads, 1));
    for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i)
        threads_.emplace_back([this] { serve(); });
}

BlockingPool::~BlockingPool() {
    {
        // Set under the mutex, so a worker between its predicate check and its sleep cannot miss
        // the notification.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void BlockingPool::submit(Work work) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

std::size_t BlockingPool::default_threads() {
    // hardware_concurrency() may return 0 when the count is unknown; that gives 4.
    return std::max<std::size_t>(std::thread::hardware_concurrency(), 4);
}

void BlockingPool::serve() {
    for (;;) {
        Work work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left to run
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // The lock is released by now, so long work blocks neither submit() nor other workers.
        work();
        memory_.after_work();
    }
}

}  // namespace sorvelt::shell
