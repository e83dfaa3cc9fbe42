#pragma once
// The resident memory of a process, now and at its peak, as the system
// accounts for it in /proc/PID/status.

#include <cstdint>
#include <fstream>
#include <string>

namespace sorvelt::shell::testing {

// Its resident memory now and at its peak, in bytes.
struct ResidentMemory {
    std::uint64_t now = 0;
    std::uint64_t peak = 0;
};

inline std::uint64_t megabytes(std::uint64_t bytes) {
    return bytes >> 20;
}

inline ResidentMemory resident_memory(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    ResidentMemory memory;
    std::string key;
    std::uint64_t kib = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kib)
            memory.now = kib << 10;
        else if (key == "VmHWM:" && status >> kib)
            memory.peak = kib << 10;
    }
    return memory;
}

}  // namespace sorvelt::shell::testing
