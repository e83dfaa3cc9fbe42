#pragma once
// The processor time this process has used, in seconds, summed over its
// threads: what a computation costs, however busy the machine that runs it.

#include <ctime>

namespace sorvelt {

inline double processor_seconds() {
    std::timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

}  // namespace sorvelt
