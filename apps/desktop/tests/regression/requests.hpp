#pragma once
// The requests of the regression reading, built from the catalogue alone so
// that any build of the program can be asked them again: every published
// example as the validation runs it, then a sweep of every method under
// every target it offers from the published example of that target (each
// variant of each group, its entries derived as the form derives them, each
// option of each choice, each optional value another example gives, each
// modifier it admits, the looks beside the dropout), and the edges where
// searches end (a target power at the level and just above it, precisions
// no size reaches, few looks at small sizes). Simulated requests of the
// sweep take the fewest replications and a fixed seed.

#include <string>
#include <vector>

#include "core/values/compute_request.hpp"

namespace sorvelt::shell::regression {

struct KeyedRequest {
    // "example <method> <example id>", "sweep <method> <target> …" or
    // "edge <method> <target> …": what the request is, and unique.
    std::string key;
    ComputeRequest request;
};

// In byte order of the keys.
std::vector<KeyedRequest> reading_requests();

}  // namespace sorvelt::shell::regression
