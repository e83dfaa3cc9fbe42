#pragma once
// What `ulvarn validate` prints for a finished validation run, in the
// calling thread's language.

#include <string>

#include "core/catalogue/validation_run.hpp"

namespace sorvelt::shell {

// Per module, in run order, the examples passed over those run, then each of
// its methods with its own counts; then each failure (method, example,
// expected value, and the value reached or the refusal); then the total and
// the digest line. Numbers are written with the shortest digits that read
// back, so that a failure shows exactly what was computed.
std::string validation_text(const ValidationRun& run);

}  // namespace sorvelt::shell
