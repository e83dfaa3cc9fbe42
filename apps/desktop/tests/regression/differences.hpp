#pragma once
// Two regression readings compared request by request, each difference put
// in its class ("size moved", "row added as derived", "refusal
// invalid_parameter → no_solution", …) so that a reviewer reads what moved
// class by class, with the requests of each.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/desktop/tests/regression/reading.hpp"

namespace sorvelt::shell::regression {

struct DifferenceClass {
    // The keys of the requests in the class, each with what moved in it,
    // "old → new".
    std::map<std::string, std::string> requests;
    std::set<std::string> methods;
};

// By class name.
using Differences = std::map<std::string, DifferenceClass>;

// Every difference of the new reading from the old. A request the old
// reading could not read (an input, variant or modifier that program did
// not know) is put in a class of its own and no other. None when the two
// agree.
Differences compare(const Reading& old_reading, const Reading& new_reading);

// Whether the program that answered could not read the request: the
// request itself, or an input, variant or modifier it did not know.
bool not_readable(const std::string& line);

// The classes, the largest first: "<n> requests in <m> methods: <class>",
// then up to `shown` of its requests, a method's first before any method's
// second, "  <key>: <what moved>".
std::string describe(const Differences& differences, std::size_t shown);

}  // namespace sorvelt::shell::regression
