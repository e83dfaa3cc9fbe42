#pragma once
// The main thread's event loop where no window runs one (the browser
// preview, the tests): calls posted from any thread run one at a time, in
// the order posted, on the thread that runs the loop. The window's own event
// loop takes its place in the desktop program.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace sorvelt::shell {

// Where the synchronous commands run: one thread, one call at a time.
class MainThread {
public:
    using Task = std::move_only_function<void()>;
    virtual ~MainThread() = default;
    // Runs task on the main thread after the calls posted before it; may be
    // called from any thread, the main thread included.
    virtual void post(Task task) = 0;
};

class MainLoop final : public MainThread {
public:
    void post(Task task) override;
    // Runs posted calls on the calling thread until quit; calls still queued
    // when it ends are run first.
    void run();
    // Ends run once no posted call is left waiting; any thread.
    void quit();

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> queue_;
    bool quitting_ = false;
};

}  // namespace sorvelt::shell
