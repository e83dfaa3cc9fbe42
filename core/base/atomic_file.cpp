#include "core/base/atomic_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <chrono>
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

// The process id in a name of the temporary files' pattern
// "<name>.<pid>.<16 hexadecimal digits>.tmp", or none for another name.
std::optional<pid_t> temporary_owner(std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    constexpr std::size_t digits = 16;
    if (!name.ends_with(suffix)) return std::nullopt;
    name.remove_suffix(suffix.size());
    if (name.size() < digits + 1 || name[name.size() - digits - 1] != '.') return std::nullopt;
    for (const char c : name.substr(name.size() - digits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    name.remove_suffix(digits + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
    const std::string_view pid_text = name.substr(dot + 1);
    pid_t pid = 0;
    const auto [end, failed] = std::from_chars(pid_text.data(), pid_text.data() + pid_text.size(), pid);
    if (failed != std::errc{} || end != pid_text.data() + pid_text.size() || pid <= 0) return std::nullopt;
    return pid;
}

// Removes the temporary files of writes that were killed before their rename:
// files of the pattern, this user's, untouched for a minute, whose process
// no longer runs. A process that runs (or a number now given to another
// process) keeps its file; so does a file that may belong to a write on
// another computer of a shared folder, being recent.
void remove_stale_temporaries(const fs::path& folder) {
    std::error_code failed;
    fs::directory_iterator entries(folder, failed);
    if (failed) return;
    const auto a_minute_ago = std::chrono::system_clock::now() - std::chrono::minutes(1);
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        const auto pid = temporary_owner(name);
        if (!pid || *pid == ::getpid()) continue;
        struct stat st {};
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (std::chrono::system_clock::from_time_t(st.st_mtime) > a_minute_ago) continue;
        if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;
        ::unlink(entry.path().c_str());
    }
}

// Gives the temporary file the permissions (and, where the system allows it,
// the owner and group) of the regular file it will replace, so that saving
// over a file keeps who may read it. Without such a file it keeps those it
// was created with.
void take_attributes_of(const fs::path& target, int fd) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    // Only an owner the process may give takes: its own, or any when
    // privileged; otherwise the file stays the process's.
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
    }
    ::fchmod(fd, st.st_mode & 0777);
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

    remove_stale_temporaries(folder);
    auto created = create_temporary(folder, stem, access);
    if (!created) return std::unexpected(created.error());
    const fs::path temporary = std::move(created->first);
    Descriptor file(created->second);
    if (access == FileAccess::usual) take_attributes_of(target, file.get());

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
