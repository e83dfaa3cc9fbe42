#pragma once
// A folder the program may not write into, as a user meets one. The tests
// may run as root, whom permission bits do not stop; a thread that gives up
// its capability to override them is stopped like anyone, and so is every
// thread it starts afterwards (capabilities are per thread on Linux).

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/base/tests/scratch_dir.hpp"

namespace sorvelt::preview::testing {

// Made before the server, so that the server's threads inherit it: the
// calling thread's effective capabilities without those that override file
// permissions, restored at the end.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &=
            ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
        changed_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutPermissionOverride() {
        if (changed_) ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool changed_ = false;
};

// The folder made with the given files in it, then closed to writing
// (r-x for everyone); opened again at the end so that it can be removed.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(std::filesystem::path path, const std::map<std::string, std::string>& files)
        : path_(std::move(path)) {
        std::filesystem::create_directories(path_);
        for (const auto& [name, bytes] : files)
            std::ofstream(path_ / name, std::ios::binary) << bytes;
        std::filesystem::permissions(path_, std::filesystem::perms(0555));
    }
    ~ReadOnlyFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms(0755), ignored);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace sorvelt::preview::testing
