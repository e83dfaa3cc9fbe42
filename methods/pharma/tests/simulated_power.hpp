#pragma once
// For the tests of the simulated bioequivalence methods: the maps of one
// power evaluation with a seeded simulation of its own, and the power at
// them on a given number of replicates.

#include <cstdint>
#include <expected>

#include "core/contract/method.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/shared/tests/call_inputs.hpp"

namespace sorvelt::simulated_power {

struct Study {
    call_inputs::Inputs in;
    sim::Simulation simulation;

    std::expected<double, ComputeError> power(const Method& method,
                                              std::uint64_t replications = 2000) {
        simulation.spec.replications = replications;
        simulation.seed = 20261227;
        PowerContext ctx = in.context();
        ctx.simulation = &simulation;
        return method.power(ctx);
    }
};

}  // namespace sorvelt::simulated_power
