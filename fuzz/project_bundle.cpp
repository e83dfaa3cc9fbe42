// Any bytes as a project bundle, opened as a file is opened: the answer is a
// project or a project error, within the bundle limits, never a crash, a
// hang or memory beyond them. A project that opens has its plan content
// written and sealed, as a report or a seal check would.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "project/load.hpp"
#include "project/seal.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One file in memory, rewritten for each input and opened by its name.
    static const int file = memfd_create("bundle", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(file);
    if (file < 0 || ftruncate(file, 0) != 0) std::abort();
    for (std::size_t written = 0; written < size;) {
        const ssize_t n = pwrite(file, data + written, size - written, static_cast<off_t>(written));
        if (n <= 0) std::abort();
        written += static_cast<std::size_t>(n);
    }
    const auto project = sorvelt::project::load(path);
    if (!project) {
        (void)project.error().text();
        return 0;
    }
    if (const auto sealed = sorvelt::project::seal(*project, "t", "2.0.1", "2.0.1")) {
        if (!sealed->document_intact() || !sorvelt::project::seal_matches(*sealed, *project)) std::abort();
    }
    return 0;
}
