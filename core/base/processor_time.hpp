#pragma once
// The processor time this process has used, in seconds, summed over its
// threads, or the calling thread alone: what a computation costs, however
// busy the machine that runs it.

#include <ctime>

namespace sorvelt {

inline double processor_seconds_of(clockid_t clock) {
    std::timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

inline double processor_seconds() { return processor_seconds_of(CLOCK_PROCESS_CPUTIME_ID); }

inline double thread_processor_seconds() { return processor_seconds_of(CLOCK_THREAD_CPUTIME_ID); }

}  // namespace sorvelt
