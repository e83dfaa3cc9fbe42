#pragma once
// Gives back to the system the memory that the pool's work has freed.
//
// The C library keeps what a thread frees in that thread's own arena, for
// that thread's next allocations, and gives little of it back by itself;
// the pool's threads take work in turn, so each large piece of work left
// most of its peak in an arena of its own.
// A bundle refused near its 256 MiB limit holds some 660 MB while it is
// read, and ten refusals of it kept 3.2 GB (320 MB more each) in
// `ulvarn serve` and in the window alike. After each piece of work its
// thread asks here: once the process is resident for `slack` bytes more
// than it was after the last return, the free memory of every arena goes
// back, so that repeated large work levels off at the peak of one.

#include <cstdint>
#include <mutex>

namespace sorvelt::shell {

class ReturnedMemory {
public:
    // Well above what a computation or a project of ordinary size leaves,
    // so that the arenas are not emptied after work that will soon take
    // back the same memory.
    static constexpr std::uint64_t slack = 64ull << 20;

    ReturnedMemory();
    ~ReturnedMemory();
    ReturnedMemory(const ReturnedMemory&) = delete;
    ReturnedMemory& operator=(const ReturnedMemory&) = delete;

    // After a piece of work, on the thread that did it: a few microseconds
    // while there is nothing to return, some 50 ms to return 320 MB.
    void after_work();

private:
    // The process's resident bytes; 0 when the system does not say.
    std::uint64_t resident() const;

    // The system's account of the process's memory, kept open.
    int statm_;
    std::mutex lock_;
    // Resident bytes after the last return, or lower when the process has
    // since shrunk.
    std::uint64_t settled_;
};

}  // namespace sorvelt::shell
