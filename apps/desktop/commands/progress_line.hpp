#pragma once
// A line on a terminal that shows a long command is still at work: redrawn
// in place every quarter of a second with the seconds elapsed, and erased
// when the work ends. Nothing is written to a stream that is not a terminal,
// so piped output stays clean.

#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "core/i18n/lang.hpp"

namespace sorvelt::shell {

class ProgressLine {
public:
    // text gives the line for the seconds elapsed; it is called on the
    // line's own thread, in the language of the thread that made the line.
    ProgressLine(std::FILE* terminal, std::function<std::string(long seconds)> text);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Whether the stream is a terminal, so that a line is drawn on it.
    static bool is_terminal(std::FILE* stream);

private:
    void draw(const std::string& line);

    std::FILE* terminal_;
    std::function<std::string(long)> text_;
    i18n::Lang lang_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread ticker_;
};

}  // namespace sorvelt::shell
