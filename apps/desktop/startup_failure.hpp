#pragma once
// How a program of ulvarn ends when it cannot start: one line on its error
// stream and this status.

#include <string>
#include <string_view>

namespace sorvelt::shell {

inline constexpr int startup_failure_status = 101;

// The text of a failure to run the application, in the calling thread's
// language (the one the command line asked for); the description is the
// system's or the framework's own.
std::string running_failure(std::string_view description);

}  // namespace sorvelt::shell
