#pragma once
// The clause the tolerance-interval sentences end on when they were sized to
// a bound on the exceedance probability.

#include <string>

#include "core/contract/views.hpp"

namespace sorvelt::variances {

// ", against the 0.1 at most asked for" (1 − power_target) for a result solved
// for its sample size with a power target among the values; otherwise empty.
std::string tolerance_asked(const Reported& reported, const Values& values);

}  // namespace sorvelt::variances
