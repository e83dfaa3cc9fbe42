#pragma once
// The recursive numerical integration of a group-sequential statistic over its
// looks (Armitage, McPherson and Rowe; Jennison and Turnbull, ch. 19). On the
// score scale S_k = Z_k·√t_k the increments S_k − S_{k−1} are independent
// normals with mean μ_k − μ_{k−1} and standard deviation √(t_k − t_{k−1}); the
// sub-density of the paths still running after look k is carried to the next
// look on a grid of 64-point Gauss–Legendre panels over the continuation
// interval (an infinite limit replaced by the score's mean ± 8.5 of its
// standard deviations).
//
// A layer is one panel unless the interval is wider than 32 standard
// deviations of the step that reaches it or of the step that leaves it: a
// step's normal density is then too narrow for one panel's nodes (two looks
// 0.002 of the information apart, at 0.3, put stopping probabilities 3.6e-3
// off). Such a layer is cut to the score's mean ± 8.5 of its standard
// deviations, where every path is (the sub-density is at most the score's
// normal density), and split into equal panels, each at most 32 standard
// deviations of the narrower step wide, at most most_panels of them; a step
// reaches only the panels within 10 of its standard deviations.
//
// Accuracy: for up to ten looks at least 0.1 apart in information the
// stopping probabilities agree with mvtnorm's multivariate normal
// probabilities to about 1e-10 absolute; for two looks down to 2e-5 of the
// information at the later one apart (the construction's floor,
// construction.hpp), early or late, one- or two-sided, with futility or
// with a look that cannot stop, they agree with exact trivariate normal
// probabilities to 4e-15 (tests/reference), where a single panel was up to
// 6 off (0.38 for looks 0.001 apart at 0.3). Against a grid of panels three
// times finer, panels of 32 standard deviations are 1e-15 off, of 40 1e-10
// and of 56 3e-6.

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
// node of the grid carries (sub-density × quadrature weight), panel after
// panel from the lowest up, each panel's nodes in the rule's order. No node
// when no path continues.
struct Layer {
    static constexpr std::size_t grid = 64;  // nodes of one panel
    static constexpr std::size_t most_panels = 128;
    std::vector<double> nodes;
    std::vector<double> mass;
    double start = 0.0;        // the lower end of the first panel
    double panel_width = 0.0;  // the width of each panel

    std::size_t size() const { return nodes.size(); }
    std::size_t panels() const { return nodes.size() / grid; }
};

// Probabilities of ending a step below and above a pair of limits.
struct Crossing {
    double below = 0.0;
    double above = 0.0;
};

// The layer of this look from the previous one (nullptr at the first look):
// score mean `mean` with spread `spread` = √t_k, step mean `step_mean` and
// step standard deviation `step_sd`, continuation interval [lower, upper] on
// the score scale (either limit may be infinite); `next_sd` is the standard
// deviation of the step to the next look, which the grid must resolve too
// (+∞ where none follows). An empty interval gives an empty layer.
Layer layer(const Layer* previous, double mean, double spread, double step_mean, double step_sd,
            double next_sd, double lower, double upper);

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
