#pragma once
// The processor time this process has used, in seconds, summed over its
// threads, or the calling thread alone, or another process's: what a
// computation costs, however busy the machine that runs it.

#include <ctime>

namespace sorvelt {

inline double processor_seconds_of(clockid_t clock) {
    std::timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

inline double processor_seconds() { return processor_seconds_of(CLOCK_PROCESS_CPUTIME_ID); }

inline double thread_processor_seconds() { return processor_seconds_of(CLOCK_THREAD_CPUTIME_ID); }

// The processor time the process pid has used so far, user and system over
// all its threads, read from /proc in the system's clock ticks (10 ms
// apiece); 0 when it cannot be read.
double processor_seconds_of_process(int pid);

// The processors this process may run on, over which its pools spread their
// work: what such work spends while a cancel is on its way grows with their
// number.
int processors_at_hand();

}  // namespace sorvelt
