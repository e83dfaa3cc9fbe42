/*
 * Turns a time point into text: floored to whole seconds, split into UTC or local fields, then
 * formatted by strftime.
 */
#include "apps/desktop/project/clock_texts.hpp"

#include <ctime>

namespace sorvelt::shell {
namespace {

std::string formatted(const std::tm& time, const char* format) {
    // A text that does not fit here with its ending null makes strftime return 0, and so an empty
    // string.
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, format, &time);
    return std::string(text, length);
}

std::time_t seconds_of(Clock::time_point at) {
    // floor rounds towards the past: half a second before 1970 becomes -1, not 0.
    return Clock::to_time_t(std::chrono::floor<std::chrono::seconds>(at));
}

std::string local_text(Clock::time_point at, const char* format) {
    const std::time_t seconds = seconds_of(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    return formatted(local, format);
}

}  // namespace

std::string utc_text(Clock::time_point at) {
    const std::time_t seconds = seconds_of(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return formatted(utc, "%Y-%m-%dT%H:%M:%SZ");
}

std::string local_minute_text(Clock::time_point at) { return local_text(at, "%Y-%m-%d %H:%M"); }

std::string local_date_text(Clock::time_point at) { return local_text(at, "%Y-%m-%d"); }

std::string today() { return local_date_text(Clock::now()); }

}  // namespace sorvelt::shell
