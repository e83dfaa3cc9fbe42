#pragma once
// The most work one simulated evaluation may do, as a method whose trials
// grow with the size states it: simulated trials × the units one trial costs
// (the participants it draws, the pairs it compares). A power whose trials
// would exceed it is refused before it starts, and the method's size limit,
// the largest size whose full budget of trials stays within it, bounds its
// size searches; fewer replications leave room for a larger trial. A method
// sets it so that one evaluation at the bound takes a few seconds on eight
// cores.

#include <cmath>
#include <cstdint>

namespace sorvelt::sim {

struct WorkBound {
    // Simulated trials × units.
    double most = 0;

    // The most units one trial may cost when `trials` of them run.
    double per_trial(std::uint64_t trials) const {
        return std::floor(most / static_cast<double>(trials < 1 ? 1 : trials));
    }
    // Whether `trials` trials of `units` each stay within the bound; a count
    // that is not a number does not.
    bool admits(std::uint64_t trials, double units) const {
        return units * static_cast<double>(trials) <= most;
    }
};

}  // namespace sorvelt::sim
