#pragma once
// Where a power search along whole sizes enters the doubling points from its
// floor. The probit of the power, Φ⁻¹(power), is close to a line in √n for
// the usual tests (exactly so for a z test), and at no size the power is the
// test's level on the side it aims at. The line through that level and the
// floor's power predicts a size; the search probes the doubling point one
// below it, where a test whose power climbs slowly at its smallest sizes (a t
// test on 2 degrees of freedom) is still short of the target or just past it.
// The line through the floor and that probe then picks the doubling point
// the bracket search probes first, walking from there along the same points,
// so the bracket is the plain doubling's. Without a level, or without a probe
// beyond twice the floor, the line goes through the floor and twice the
// floor instead.

#include <optional>

#include "core/engine/size_objective.hpp"

namespace sorvelt::engine {

// The exponent j of the doubling point floor·2^j nearest, by ratio, to the
// size the probit line through (floor, power_at_floor) and (2·floor,
// power_at_twice) predicts for the target power; 1, the plain doubling, when
// the two powers give no rising line or the prediction is not beyond twice
// the floor. At most 62.
int doubling_entry(double floor, double power_at_floor, double power_at_twice, double target_power);

// The exponent j of the doubling point nearest, by ratio, to the size the
// probit line through (0, power_at_no_size) and (floor, power_at_floor)
// predicts for the target power; 0 when the floor's power is not between the
// level and the target. At most 62.
int floor_line_exponent(double floor, double power_at_floor, double power_at_no_size,
                        double target_power);

// The exponent of the doubling point nearest, by ratio, to the size the
// probit line through (floor, power_at_floor) and the probe at
// floor·2^probe_exponent predicts: above the probe when the probe is short
// of the target, at most the probe's own when it meets it, at least 1.
// 0 when the two powers give no rising line or the floor already meets the
// target.
int entry_beside_probe(double floor, double power_at_floor, int probe_exponent,
                       double power_at_probe, double target_power);

// The entry for f = power − target, its value at the floor given: the probe
// one doubling below floor_line_exponent when power_at_no_size is known, that
// probe lies within the cap, f has a value there and entry_beside_probe gives
// one; otherwise doubling_entry with the power at twice the floor, which the
// plain doubling would probe first anyway; 1 when the floor's power is not
// a probability short of the target, twice the floor passes the cap or f
// gives no value there.
int doubling_entry(SizeObjective f, double floor, double at_floor, double target_power,
                   std::optional<double> power_at_no_size, double cap);

}  // namespace sorvelt::engine
