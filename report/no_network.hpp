#pragma once
// A process without network: a seccomp filter under which a socket can be
// made only of the local family (AF_UNIX, the typesetter's own channel to
// its parent), so that no address, name lookup included, is ever reached.
// The filter is inherited across exec and cannot be lifted.

namespace sorvelt::report::world {

// Installs the filter on the calling thread, after setting no_new_privs
// (which the kernel asks of a process that is not privileged). Returns 0,
// or the errno of the call that failed. Makes only system calls and
// allocates nothing, so it is safe between fork and exec in a process
// with other threads.
int forbid_network();

}  // namespace sorvelt::report::world
