#pragma once
// A root search started where the root is expected to be: the searches of a
// design's construction are repeated at drift after drift, and each bound,
// like the drift itself, moves little from one trial to the next. From the
// seed and a point a Newton step away (f's slope given), or a step away
// where the slope gives no Newton step inside [lo, hi] (a slope of 0),
// secant steps while each at least halves |f|,
// as they do near a simple root, until two points change sign; then secant
// steps kept inside that bracket (its midpoint whenever a step leaves it, or
// the bracket has not halved in three steps). It stops by
// solver::brent's tests: |f| below 1e-12 at the latest point, or a bracket
// narrower than 1e-9 (its end of smaller |f| returned), so a root it returns
// is placed as Brent's would be, though not the same double.
//
// It gives nothing, for the caller's full search, when the points leave
// [lo, hi], when f does not move between two points, or when a step before
// any sign change fails to halve |f|; its evaluations then count for nothing.

#include <cmath>
#include <expected>
#include <optional>
#include <string_view>
#include <utility>

#include "core/numeric/solver/failures.hpp"
#include "core/numeric/solver/objective.hpp"

namespace sorvelt::sequential {

inline constexpr int seeded_root_max_points = 200;

template <solver::Objective F, class Slope>
std::expected<std::optional<double>, ComputeError> seeded_root(F&& f, std::string_view what,
                                                               double seed, double step, double lo,
                                                               double hi, Slope&& slope) {
    auto in_range = [&](double x) { return std::isfinite(x) && x >= lo && x <= hi; };
    if (!in_range(seed) || step == 0) return std::nullopt;

    double x0 = seed;
    const auto f0_value = solver::evaluate(f, what, x0);
    if (!f0_value) return std::unexpected(f0_value.error());
    double f0 = *f0_value;
    if (std::abs(f0) < 1e-12) return x0;
    // The Newton step where the slope gives one inside the range.
    const double newton = -f0 / slope(seed);
    if (std::isfinite(newton) && newton != 0 && in_range(seed + newton)) {
        step = newton;
    } else {
        if (!in_range(seed + step)) step = -step;
        if (!in_range(seed + step)) return std::nullopt;
    }
    double x1 = seed + step;
    const auto f1_value = solver::evaluate(f, what, x1);
    if (!f1_value) return std::unexpected(f1_value.error());
    double f1 = *f1_value;

    // The bracket, once two points change sign: a where f has f0's first sign.
    bool bracketed = false;
    double a = 0, fa = 0, b = 0, fb = 0;
    double width_before = INFINITY;
    int since_halved = 0;
    auto note_bracket = [&](double x, double fx, double y, double fy) {
        if ((fx > 0) != (fy > 0)) {
            bracketed = true;
            a = x, fa = fx, b = y, fb = fy;
        }
    };
    note_bracket(x0, f0, x1, f1);

    for (int points = 2; points < seeded_root_max_points; ++points) {
        if (std::abs(f1) < 1e-12) return x1;
        if (bracketed && std::abs(b - a) < 1e-9) return std::abs(fa) < std::abs(fb) ? a : b;
        if (!bracketed && (f1 == f0 || (points > 2 && !(std::abs(f1) <= 0.5 * std::abs(f0)))))
            return std::nullopt;
        double s = f1 != f0 ? x1 - f1 * (x1 - x0) / (f1 - f0) : NAN;
        if (bracketed) {
            const double low = std::min(a, b);
            const double high = std::max(a, b);
            const double width = high - low;
            if (width <= 0.5 * width_before) {
                width_before = width;
                since_halved = 0;
            } else {
                ++since_halved;
            }
            if (!(s > low && s < high) || since_halved >= 3) {
                s = low + 0.5 * width;
                if (since_halved >= 3) {
                    width_before = width;
                    since_halved = 0;
                }
            }
        } else if (!in_range(s)) {
            return std::nullopt;
        }
        const auto fs_value = solver::evaluate(f, what, s);
        if (!fs_value) return std::unexpected(fs_value.error());
        const double fs = *fs_value;
        if (bracketed) {
            if ((fs > 0) == (fa > 0)) {
                a = s, fa = fs;
            } else {
                b = s, fb = fs;
            }
        } else {
            note_bracket(x1, f1, s, fs);
        }
        x0 = x1, f0 = f1;
        x1 = s, f1 = fs;
    }
    return std::unexpected(solver::no_convergence(what, seeded_root_max_points));
}

}  // namespace sorvelt::sequential
