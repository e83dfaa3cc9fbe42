#pragma once
// The process's one catalogue facade, built on first use and kept until the
// process ends. The core cannot name the methods, so the cell does not know
// how to build the facade: every get-or-initialise call passes the
// registration that builds it (the methods layer's registration list), and
// only the first call runs it.

#include <mutex>
#include <optional>

#include "core/catalogue/ulvarn.hpp"

namespace sorvelt::ulvarn {

class Cell {
public:
    // The stored facade; the first call builds it with build (a callable
    // answering an Ulvarn). Threads that ask while it is being built wait for
    // that one construction and all receive the same facade. Should build
    // throw, nothing is stored and the next call tries again.
    template <class Build>
    const Ulvarn& get_or_init(Build&& build) {
        std::call_once(once_, [&] { value_.emplace(build()); });
        return *value_;
    }

private:
    std::once_flag once_;
    std::optional<Ulvarn> value_;
};

// The cell the desktop shell and the command-line commands share. It is
// never destroyed: a process ends without taking its catalogue apart, which
// would only spend time at exit (half a millisecond of a whole
// `ulvarn compute`).
extern Cell& ULVARN;

}  // namespace sorvelt::ulvarn
