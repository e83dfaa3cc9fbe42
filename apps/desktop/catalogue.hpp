#pragma once
// The program's catalogue: the facade in the process-wide one-time cell,
// built on first use by the registration list.

#include "core/catalogue/ulvarn.hpp"

namespace sorvelt::shell {

// Every command that needs the catalogue asks here, just before it first
// uses it; the first call builds it, every later one answers the same facade.
const Ulvarn& catalogue();

}  // namespace sorvelt::shell
