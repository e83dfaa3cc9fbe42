#pragma once
// Starting the typesetter's worker: `node` running the embedded
// report/typst/worker.js in a process of its own, in the closed world the
// typesetter promises. Its standard input and output are one end of a
// socket pair, its standard error /dev/null, and it holds no other
// descriptor of the program's, inherited with close-on-exec or not. It sees
// only the fonts the compiler embeds (its FONTCONFIG_FILE names a
// configuration whose one font folder is empty); it has no network
// (no_network.hpp); its home and data folders, where the compiler looks for
// packages, lie in its world's folder, which does not exist; and its clock
// is libfaketime's, set past the end of the compiler's calendar, so that
// asking for the date fails as in a world without one. The compiler's own
// interface offers no way to withhold the date: its options set fonts, the
// workspace and sys.inputs, and its one time option dates the PDF.

#include <expected>
#include <string>

namespace sorvelt::report::world {

struct Worker {
    int pid;
    int socket;  // the program's end of the pair
};

// The worker, or why it cannot be started, said in the calling thread's
// language and naming what is missing.
std::expected<Worker, std::string> spawn_worker();

// The file of the clock library the worker preloads: SORVELT_FAKETIME_LIBRARY
// when set, else the one the program was built with.
std::string clock_library();

// Removes the names under which the worker's clock library shares its
// clock, a shared memory object and a semaphore in /dev/shm named by the
// worker's process id, which the library removes only when the worker ends
// normally. The worker keeps what it has open; no other process needs the
// names. Called while pid is still the worker's: before it is reaped.
void forget_clock_files(int pid);

}  // namespace sorvelt::report::world
