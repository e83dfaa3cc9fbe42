#pragma once
// The time texts the project commands store: UTC in RFC 3339 with whole
// seconds for projects and seals, local wall-clock time to the minute for the
// recovery record; and the local date of reports and their file names.

#include <chrono>
#include <string>

namespace sorvelt::shell {

using Clock = std::chrono::system_clock;

// "2025-03-04T09:15:02Z": UTC, whole seconds (the fraction dropped).
std::string utc_text(Clock::time_point at);
// "2025-03-04 14:07": the computer's local time, to the minute.
std::string local_minute_text(Clock::time_point at);
// "2025-03-04": the computer's local date, in the local time zone's offset
// of that moment.
std::string local_date_text(Clock::time_point at);
// local_date_text of now: the date reports print and put in file names.
std::string today();

}  // namespace sorvelt::shell
