#pragma once
// Whether the open project has changes that are not saved. The front end
// reports every change; saving clears it; the recovery writer reads it only
// while it holds the recovery lock.

#include <atomic>

namespace sorvelt::shell::unsaved {

// False at start. Read and written with sequentially consistent operations.
extern std::atomic<bool> DIRTY;

}  // namespace sorvelt::shell::unsaved
