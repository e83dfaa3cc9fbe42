#pragma once
// Where a power search along whole sizes enters the doubling points from its
// floor. The probit of the power, Φ⁻¹(power), is close to a line in √n for
// the usual tests (exactly so for a z test), so the line through the powers
// at the floor and at twice the floor predicts the size at which the target
// power is met; the bracket search probes the doubling point nearest to that
// first, and walks from there along the same points.

#include "core/engine/size_objective.hpp"

namespace sorvelt::engine {

// The exponent j of the doubling point floor·2^j nearest, by ratio, to the
// size the probit line through (floor, power_at_floor) and (2·floor,
// power_at_twice) predicts for the target power; 1, the plain doubling, when
// the two powers give no rising line or the prediction is not beyond twice
// the floor. At most 62.
int doubling_entry(double floor, double power_at_floor, double power_at_twice, double target_power);

// doubling_entry with the powers read off f = power − target at the floor
// (its value there given) and at twice the floor, which the plain doubling
// would probe first anyway; 1 when twice the floor passes the cap or f
// gives no value there.
int doubling_entry(SizeObjective f, double floor, double at_floor, double target_power, double cap);

}  // namespace sorvelt::engine
