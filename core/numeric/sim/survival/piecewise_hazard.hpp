#pragma once
// A hazard that is constant on consecutive pieces of time from 0 to infinity,
// and the inverse of its cumulative hazard, by which event times are drawn
// (exact up to the rounding of one subtraction per piece passed and one
// division).

#include <expected>
#include <span>
#include <vector>

#include "core/values/compute_error.hpp"

namespace sorvelt::sim::survival {

struct PiecewiseHazard {
    // 0, then the cut points in increasing order; one hazard per start. The
    // last piece runs to infinity; a hazard of 0 has no events on its piece.
    std::vector<double> starts;
    std::vector<double> hazards;

    // One more hazard than cut points, cut points finite, positive and
    // increasing, hazards finite and not negative; invalid_parameter on
    // "hazards" or "cut_points" otherwise, checked in that order.
    static std::expected<PiecewiseHazard, ComputeError> make(std::span<const double> cut_points,
                                                             std::span<const double> hazards);
    // One piece with this hazard.
    static std::expected<PiecewiseHazard, ComputeError> constant(double rate);

    // The time at which the cumulative hazard reaches x ≥ 0; +∞ when it never
    // does (a last hazard of 0 with x beyond the earlier pieces' mass).
    double invert(double x) const;

    // The cumulative hazard at t ≥ 0; +∞ at t = +∞ when a piece there has a
    // hazard, NaN for t NaN.
    double cumulative(double t) const;

    // True when some piece has a positive hazard, i.e. events can happen.
    bool any_positive() const;
};

}  // namespace sorvelt::sim::survival
