/*
 * Runs posted tasks one at a time, in posting order, on the thread that called run.
 */
#include "apps/desktop/shell/main_loop.hpp"

namespace sorvelt::shell {

void MainLoop::post(Task task) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void MainLoop::quit() {
    {
        const std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_one();
}

void MainLoop::run() {
    for (;;) {
        Task task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quitting_ || !queue_.empty(); });
            // Quitting waits for an empty queue, so tasks already posted still run; clearing the
            // flag lets run be called again.
            if (queue_.empty()) {
                quitting_ = false;
                return;
            }
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        // Called without the lock, so a task may itself post or quit.
        task();
    }
}

}  // namespace sorvelt::shell
