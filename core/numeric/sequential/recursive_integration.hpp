#pragma once
// The recursive numerical integration of a group-sequential statistic over its
// looks (Armitage, McPherson and Rowe; Jennison and Turnbull, ch. 19). On the
// score scale S_k = Z_k·√t_k the increments S_k − S_{k−1} are independent
// normals with mean μ_k − μ_{k−1} and standard deviation √(t_k − t_{k−1}); the
// sub-density of the paths still running after look k is carried to the next
// look on a 64-point Gauss–Legendre grid over the continuation interval (an
// infinite limit replaced by the score's mean ± 8.5 of its standard
// deviations).
//
// Accuracy: the grid has exactly 64 nodes whatever the looks. For up to ten
// looks at least 0.1 apart in information the stopping probabilities agree
// with mvtnorm's multivariate normal probabilities to about 1e-10 absolute
// (tests/reference); closer looks, whose step density is narrow against the
// node spacing, lose accuracy.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace sorvelt::sequential {

// The bounds of the looks that a walk follows, on the standardised z scale,
// one entry per look: a view of a design's boundaries (Boundaries in
// boundaries.hpp), which must outlive it.
struct LookBounds {
    std::span<const double> fractions;  // information fractions t_1 < … < t_K = 1
    std::span<const double> efficacy;   // e_k, +∞ where look k cannot stop for efficacy
    // f_k, −∞ where look k cannot stop for futility; none without futility bounds
    std::optional<std::span<const double>> futility;
    bool two_sided = false;
};

// Stopping probabilities of one walk through the looks.
struct Operating {
    std::vector<double> upper;       // crossing the efficacy bound e_k at look k
    std::vector<double> lower;       // crossing −e_k (two-sided designs only; zeros otherwise)
    std::vector<double> futile;      // stopping for futility at look k (zeros when not applied)
    double reject = 0.0;             // Σ upper + Σ lower
    double expected_fraction = 0.0;  // expected information fraction at stopping
};

// The continuation sub-density at one look: the probability mass that each
// node of the grid carries (sub-density × quadrature weight). `size` is 64,
// or 0 when no path continues.
struct Layer {
    static constexpr std::size_t grid = 64;
    std::array<double, grid> nodes{};
    std::array<double, grid> mass{};
    std::size_t size = 0;
};

// Probabilities of ending a step below and above a pair of limits.
struct Crossing {
    double below = 0.0;
    double above = 0.0;
};

// The layer of this look from the previous one (nullptr at the first look):
// score mean `mean` with spread `spread` = √t_k, step mean `step_mean` and
// step standard deviation `step_sd`, continuation interval [lower, upper] on
// the score scale (either limit may be infinite). An empty interval gives an
// empty layer.
Layer layer(const Layer* previous, double mean, double spread, double step_mean, double step_sd,
            double lower, double upper);

// The probabilities of ending this look below `lower` and above `upper` (score
// scale; an infinite limit contributes 0), from the previous layer (nullptr
// at the first look, where the step is the whole score with mean `mean`).
Crossing cross(const Layer* previous, double mean, double step_mean, double step_sd, double lower,
               double upper);

// The density of the score at `limit` at this look, of the paths that reach
// it from the previous layer (nullptr at the first look): the rate at which
// cross's probability below `limit` grows with it. For the searches that
// place a bound, whose Newton step it gives.
double density_at(const Layer* previous, double mean, double step_mean, double step_sd,
                  double limit);

// The stopping probabilities of the design under the drifts of the looks (at
// least K entries), with its futility bounds applied or not.
Operating walk(const LookBounds& design, std::span<const double> drifts, bool apply_futility);

// walk(design, drifts, apply_futility).reject, the same double, without the
// futility stopping probabilities (and the expected fraction) it does not need.
double walk_reject(const LookBounds& design, std::span<const double> drifts, bool apply_futility);

}  // namespace sorvelt::sequential
