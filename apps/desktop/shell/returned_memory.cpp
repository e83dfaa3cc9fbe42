#include "apps/desktop/shell/returned_memory.hpp"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

namespace sorvelt::shell {

ReturnedMemory::ReturnedMemory()
    : statm_(::open("/proc/self/statm", O_RDONLY | O_CLOEXEC)), settled_(resident()) {
    // The C library raises its threshold for mapping a block of its own to
    // the size of each large block freed, up to 32 MiB, so that after the
    // first open of a large file its bytes, and the entries unpacked from
    // it, were taken from the arenas, where a trim could not give them all
    // back: each refusal of a bundle of 32 MiB kept 16 MB more, eight of
    // them 135 MB. A fixed threshold keeps such blocks mapped on their own,
    // returned as they are freed.
    ::mallopt(M_MMAP_THRESHOLD, mapped_block);
}

ReturnedMemory::~ReturnedMemory() {
    if (statm_ >= 0) ::close(statm_);
}

std::uint64_t ReturnedMemory::resident() const {
    // "size resident shared text lib data dt", in pages, read afresh from
    // the start of the file each time.
    char text[128];
    const ssize_t n = statm_ < 0 ? -1 : ::pread(statm_, text, sizeof text, 0);
    if (n <= 0) return 0;
    const char* end = text + n;
    const char* at = std::find(static_cast<const char*>(text), end, ' ');
    std::uint64_t pages = 0;
    if (at == end || std::from_chars(at + 1, end, pages).ec != std::errc()) return 0;
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

void ReturnedMemory::after_work() {
    // A thread that finds another returning memory leaves it to that one.
    std::unique_lock lock(lock_, std::try_to_lock);
    if (!lock) return;
    const std::uint64_t now = resident();
    if (now == 0) return;
    if (now <= settled_ + slack) {
        settled_ = std::min(settled_, now);
        return;
    }
    ::malloc_trim(0);
    settled_ = resident();
}

}  // namespace sorvelt::shell
