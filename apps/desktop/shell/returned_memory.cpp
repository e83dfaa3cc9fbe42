#include "apps/desktop/shell/returned_memory.hpp"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

namespace sorvelt::shell {

ReturnedMemory::ReturnedMemory()
    : statm_(::open("/proc/self/statm", O_RDONLY | O_CLOEXEC)), settled_(resident()) {}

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
