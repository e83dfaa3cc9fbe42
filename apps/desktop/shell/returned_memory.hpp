#pragma once
// Gives back to the system the memory that the pool's work has freed.
//
// The C library keeps what a thread frees in that thread's own arena, for
// that thread's next allocations, and gives little of it back by itself;
// the pool's threads take work in turn, so each large piece of work left
// most of its peak in an arena of its own.
// Ten refusals of a bundle of 256 MiB, which held some 660 MB while it was
// read, kept 3.2 GB (320 MB more each) in `ulvarn serve` and in the window
// alike. After each piece of work its thread asks here: once the process is
// resident for `slack` bytes more than it was after the last return, the
// free memory of every arena goes back, so that repeated large work levels
// off at the peak of one.

#include <cstdint>
#include <mutex>

namespace sorvelt::shell {

class ReturnedMemory {
public:
    // Above what a computation of ordinary size leaves, so that the arenas
    // are not emptied after work that will soon take back the same memory,
    // and well below what opening a large project takes: each pool thread
    // keeps an arena of its own, and with 64 MB of slack the refusals of a
    // bundle of 32 MiB, each on another thread, kept 16 MB more apiece until
    // 64 MB had gathered.
    static constexpr std::uint64_t slack = 16ull << 20;
    // The smallest block the C library maps on its own rather than taking
    // from an arena: above the blocks a computation takes again and again,
    // below a file's bytes and its unpacked entries.
    static constexpr int mapped_block = 4 << 20;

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
