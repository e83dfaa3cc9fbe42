#include "core/base/atomic_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

#include "core/base/owner_folder.hpp"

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

// Takes the lock that tells that a write holds the file, or answers false
// when the file system keeps no locks; a lock held elsewhere (a sweep about
// to remove the file) is waited for.
bool lock_for_writing(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool same_file(int fd, const fs::path& path) {
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// Creates a new file named head, 16 random hexadecimal digits and tail in
// folder, exclusively, and locks it for its writer's whole life; a name
// already taken (by an overlapping write, or planted) gives way to another
// random suffix, and so does a file a sweep removed before the lock was
// taken.
std::expected<std::pair<fs::path, int>, std::error_code> create_locked(const fs::path& folder,
                                                                       const std::string& head,
                                                                       std::string_view tail, mode_t mode) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto suffix = random_suffix();
        if (!suffix) return std::unexpected(suffix.error());
        fs::path path = folder / (head + *suffix + std::string(tail));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno != EEXIST) return std::unexpected(last_error());
            continue;
        }
        if (!lock_for_writing(fd) || same_file(fd, path)) return std::pair{std::move(path), fd};
        ::close(fd);
    }
    return std::unexpected(std::make_error_code(std::errc::file_exists));
}

// Whether a name is of the temporary files' pattern
// "<name>.<pid>.<16 hexadecimal digits>.tmp".
bool temporary_name(std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    constexpr std::size_t digits = 16;
    if (!name.ends_with(suffix)) return false;
    name.remove_suffix(suffix.size());
    if (name.size() < digits + 1 || name[name.size() - digits - 1] != '.') return false;
    for (const char c : name.substr(name.size() - digits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    name.remove_suffix(digits + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    const std::string_view pid_text = name.substr(dot + 1);
    pid_t pid = 0;
    const auto [end, failed] = std::from_chars(pid_text.data(), pid_text.data() + pid_text.size(), pid);
    return failed == std::errc{} && end == pid_text.data() + pid_text.size() && pid > 0;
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

// The file at path opened with its lock taken when it is a regular file of
// this user's whose lock nobody held: the write that made it has ended
// without renaming or removing it. Holding the lock while the file is
// removed makes a write that created it a moment ago, and waits for its
// lock, find it gone and make another. -1 for any other file.
int open_abandoned(const fs::path& path) {
    struct stat st {};
    // A device or a pipe planted under such a name is not even opened.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && same_file(fd, path)) {
        return fd;
    }
    ::close(fd);
    return -1;
}

}  // namespace

void remove_unfinished_temporaries(const fs::path& folder) {
    std::error_code failed;
    fs::directory_iterator entries(folder, failed);
    if (failed) return;
    for (const fs::directory_entry& entry : entries) {
        if (!temporary_name(entry.path().filename().string())) continue;
        const int fd = open_abandoned(entry.path());
        if (fd < 0) continue;
        ::unlink(entry.path().c_str());
        ::close(fd);
    }
}

std::expected<void, std::error_code> replace_file(const fs::path& target, std::string_view bytes,
                                                  std::string_view fallback_name, FileAccess access) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string stem = target.has_filename() ? target.filename().string() : std::string(fallback_name);

    remove_unfinished_temporaries(folder);
    auto created = create_locked(folder, stem + "." + std::to_string(::getpid()) + ".", ".tmp",
                                 access == FileAccess::owner_only ? 0600 : 0666);
    if (!created) return std::unexpected(created.error());
    const fs::path temporary = std::move(created->first);
    Descriptor file(created->second);
    if (access == FileAccess::usual) take_attributes_of(target, file.get());

    // The lock goes with the last descriptor of the file: a copy keeps it
    // past the close, until the file has its target's name.
    const Descriptor lock(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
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

WriteNote::WriteNote(const fs::path& notes, const fs::path& target) {
    if (notes.empty() || !create_owner_folder(notes)) return;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code failed;
    const std::string named = fs::absolute(folder, failed).string();
    if (failed) return;
    auto created = create_locked(notes, "", ".note", 0600);
    if (!created) return;
    if (!write_all(created->second, named)) {
        ::unlink(created->first.c_str());
        ::close(created->second);
        return;
    }
    path_ = std::move(created->first);
    fd_ = created->second;
}

WriteNote::~WriteNote() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
}

void clear_after_ended_writes(const fs::path& notes) {
    std::error_code failed;
    fs::directory_iterator entries(notes, failed);
    if (failed) return;
    for (const fs::directory_entry& entry : entries) {
        if (entry.path().extension() != ".note") continue;
        const int fd = open_abandoned(entry.path());
        if (fd < 0) continue;
        std::string folder(1 << 16, '\0');
        const ssize_t got = ::pread(fd, folder.data(), folder.size(), 0);
        if (got > 0) remove_unfinished_temporaries(folder.substr(0, static_cast<std::size_t>(got)));
        ::unlink(entry.path().c_str());
        ::close(fd);
    }
}

}  // namespace sorvelt
