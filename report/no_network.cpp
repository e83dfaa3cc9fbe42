#include "report/no_network.hpp"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace sorvelt::report::world {
namespace {

#if defined(__x86_64__)
constexpr std::uint32_t native_arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t native_arch = AUDIT_ARCH_AARCH64;
#else
#error "the typesetter's network filter knows no system call table for this architecture"
#endif

// System call numbers from here up are another ABI's (x32 on x86-64).
constexpr std::uint32_t foreign_calls = 0x40000000;

constexpr std::uint32_t field(std::size_t offset) {
    return static_cast<std::uint32_t>(offset);
}

// A socket() of any family but AF_UNIX fails with EACCES, and so does any
// call of another ABI; io_uring, which can make sockets of its own, is
// absent (ENOSYS), so that its users fall back to ordinary calls.
const sock_filter program[] = {
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, field(offsetof(seccomp_data, arch))),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, native_arch, 0, 7),  // else refuse
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, field(offsetof(seccomp_data, nr))),
    BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, foreign_calls, 5, 0),        // refuse
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_io_uring_setup, 5, 0),  // absent
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_socket, 0, 2),          // else allow
    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, field(offsetof(seccomp_data, args[0]))),
    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_UNIX, 0, 1),  // else refuse
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EACCES & SECCOMP_RET_DATA)),
    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
};

}  // namespace

int forbid_network() {
    sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]),
                      const_cast<sock_filter*>(program)};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return errno;
    if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) return errno;
    return 0;
}

}  // namespace sorvelt::report::world
