/*
 * A ticker thread draws the line and sleeps on the condition variable between redraws; the
 * destructor sets the flag, wakes and joins that thread, then erases the line.
 */
#include "apps/desktop/commands/progress_line.hpp"

#include <unistd.h>

#include <chrono>

namespace sorvelt::shell {

bool ProgressLine::is_terminal(std::FILE* stream) {
    return stream != nullptr && ::isatty(::fileno(stream)) == 1;
}

ProgressLine::ProgressLine(std::FILE* terminal, std::function<std::string(long)> text)
    : terminal_(is_terminal(terminal) ? terminal : nullptr),
      text_(std::move(text)),
      lang_(i18n::current()) {
    // Without a terminal no thread starts, and the destructor returns early on the same test.
    if (terminal_ == nullptr) return;
    ticker_ = std::thread([this] {
        const auto language = i18n::scope(lang_);
        const auto start = std::chrono::steady_clock::now();
        std::unique_lock lock(mutex_);
        while (!done_) {
            const auto elapsed = std::chrono::steady_clock::now() - start;
            draw(text_(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count()));
            // Waiting releases the mutex, which lets the destructor set done_; the predicate also
            // catches a flag set before the wait began.
            wake_.wait_for(lock, std::chrono::milliseconds(250), [this] { return done_; });
        }
    });
}

ProgressLine::~ProgressLine() {
    if (terminal_ == nullptr) return;
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    wake_.notify_one();
    // Joined before the erase, so that no late redraw brings the line back.
    ticker_.join();
    // Back to the start of the line, which is then cleared to its end.
    std::fputs("\r\x1b[K", terminal_);
    std::fflush(terminal_);
}

void ProgressLine::draw(const std::string& line) {
    std::fputs("\r\x1b[K", terminal_);
    std::fputs(line.c_str(), terminal_);
    std::fflush(terminal_);
}

}  // namespace sorvelt::shell
