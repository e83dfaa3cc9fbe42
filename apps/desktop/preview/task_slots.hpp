#pragma once
// The long commands (those the command table runs as tasks: computations,
// reports, project files) that the preview server answers at once. Each
// holds one of the server's request threads while it waits for its work,
// so that, unbounded, enough of them would leave no thread for anything
// else, cancel_compute included; and work beyond what the pool for
// blocking work can run or keep waiting would only queue. A long command
// past the capacity is refused at once, and the threads beyond the capacity
// stay free for the cheap commands.

#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>

namespace sorvelt::preview {

class TaskSlots {
public:
    // A place taken, given back when it ends.
    class Held {
    public:
        explicit Held(TaskSlots& slots) : slots_(&slots) {}
        Held(Held&& other) noexcept : slots_(std::exchange(other.slots_, nullptr)) {}
        Held& operator=(Held&&) = delete;
        ~Held() {
            if (slots_ == nullptr) return;
            const std::lock_guard lock(slots_->mutex_);
            --slots_->taken_;
        }

    private:
        TaskSlots* slots_;
    };

    explicit TaskSlots(std::size_t capacity) : capacity_(capacity) {}

    // A place, or none when all of them are taken.
    std::optional<Held> take() {
        const std::lock_guard lock(mutex_);
        if (taken_ >= capacity_) return std::nullopt;
        ++taken_;
        return std::optional<Held>(std::in_place, *this);
    }

    std::size_t capacity() const { return capacity_; }

private:
    const std::size_t capacity_;
    std::mutex mutex_;
    std::size_t taken_ = 0;
};

}  // namespace sorvelt::preview
