#include "core/base/atomic_file.hpp"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace sorvelt {
namespace {

namespace fs = std::filesystem;

std::error_code last_error() { return std::error_code(errno, std::generic_category()); }

// 16 hexadecimal digits from the kernel's random source.
std::expected<std::string, std::error_code> random_suffix() {
    unsigned char bytes[8];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(last_error());
        }
        got += static_cast<std::size_t>(n);
    }
    constexpr char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 0x0F];
    }
    return out;
}

// Closes a descriptor when the scope ends, unless it was closed on purpose.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // The close's own error counts: some file systems report a failed write
    // only there.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Creates the temporary file exclusively; a name already taken (by an
// overlapping write, or planted) gives way to another random suffix.
std::expected<std::pair<fs::path, int>, std::error_code> create_temporary(const fs::path& folder,
                                                                          const std::string& stem,
                                                                          FileAccess access) {
    const mode_t mode = access == FileAccess::owner_only ? 0600 : 0666;
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto suffix = random_suffix();
        if (!suffix) return std::unexpected(suffix.error());
        fs::path path = folder / (stem + "." + std::to_string(::getpid()) + "." + *suffix + ".tmp");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) return std::pair{std::move(path), fd};
        if (errno != EEXIST) return std::unexpected(last_error());
    }
    return std::unexpected(std::make_error_code(std::errc::file_exists));
}

void sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::expected<void, std::error_code> replace_file(const fs::path& target, std::string_view bytes,
                                                  std::string_view fallback_name, FileAccess access) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string stem = target.has_filename() ? target.filename().string() : std::string(fallback_name);

    auto created = create_temporary(folder, stem, access);
    if (!created) return std::unexpected(created.error());
    const fs::path temporary = std::move(created->first);
    Descriptor file(created->second);

    std::error_code failure;
    if (!write_all(file.get(), bytes) || ::fsync(file.get()) != 0) failure = last_error();
    if (!file.close() && !failure) failure = last_error();
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) failure = last_error();
    if (failure) {
        ::unlink(temporary.c_str());
        return std::unexpected(failure);
    }
    sync_folder(folder);
    return {};
}

}  // namespace sorvelt
