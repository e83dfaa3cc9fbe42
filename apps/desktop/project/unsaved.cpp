/*
 * Defines the one process-wide flag, clear until something sets it.
 */
#include "apps/desktop/project/unsaved.hpp"

namespace sorvelt::shell::unsaved {

std::atomic<bool> DIRTY{false};

}  // namespace sorvelt::shell::unsaved
