// Recursive integration over the looks on a fixed 64-point Gauss–Legendre
// grid (accuracy in the header).
#include "core/numeric/sequential/recursive_integration.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/base/programming_error.hpp"
#include "core/numeric/dist/exp_grid.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

// The loops around the exponentials and distribution functions run in AVX2
// vectors where the processor has them; each element goes through the same
// IEEE operations on either path, so both give the same doubles.
#if defined(__x86_64__)
#define SEQUENTIAL_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define SEQUENTIAL_VECTOR_CLONES
#endif

namespace sorvelt::sequential {
namespace {

// 1/√(2π), √(2π) taken as the square root of 6.283185307179586.
const double inv_sqrt_two_pi = 1 / std::sqrt(6.283185307179586);

// An infinite limit is replaced by the mean ± this many standard deviations.
constexpr double tail_width = 8.5;

using Grid = std::array<double, Layer::grid>;

// φ(z) = e^(−z²/2)/√(2π) is taken in three passes over a grid, so that the
// arithmetic runs on whole vectors and the exponentials back to back: the
// exponent, e^x of every entry (std::exp's doubles, four at a time where the
// processor allows, exp_grid.hpp), then the factor 1/√(2π).
double exponent_of(double z) {
    return -0.5 * z * z;
}
void exponentiate(Grid& v) {
    dist::exp_in_place(v);
}

// The standardised distance whose Φ is the probability that a step of mean
// `shift` and standard deviation d ends below the limit, or above it (1 − Φ(y)
// taken as Φ(−y), which keeps its far tail).
double z_below(double limit, double shift, double d) {
    return (limit - shift) / d;
}
double z_above(double limit, double shift, double d) {
    return -(limit - shift) / d;
}

// The mass of the previous layer's paths that end this step below the limit
// (or above it), each step starting at from[j]: the nodes' terms added in
// their order, the distribution functions of all the nodes taken first, back
// to back. Inlined, so that it runs in the vectors of its caller.
template <bool above>
[[gnu::always_inline]] inline double tail_mass(const Layer& previous, const Grid& from,
                                               double limit, double d) {
    const std::size_t n = previous.size;
    Grid tail;
    for (std::size_t j = 0; j < n; ++j)
        tail[j] = above ? z_above(limit, from[j], d) : z_below(limit, from[j], d);
    for (std::size_t j = 0; j < n; ++j)
        tail[j] = dist::norm_cdf(tail[j]);
    double mass = 0.0;
    for (std::size_t j = 0; j < n; ++j)
        mass += previous.mass[j] * tail[j];
    return mass;
}

}  // namespace

SEQUENTIAL_VECTOR_CLONES
Layer layer(const Layer* previous, double mean, double spread, double step_mean, double step_sd,
            double lower, double upper) {
    if (!std::isfinite(lower)) lower = mean - tail_width * spread;
    if (!std::isfinite(upper)) upper = mean + tail_width * spread;
    Layer out;
    if (upper <= lower) return out;
    out.size = Layer::grid;

    const auto& rule = dist::gauss_legendre_64();
    const double centre = (lower + upper) / 2;
    const double half = (upper - lower) / 2;
    const double d = step_sd;
    for (std::size_t i = 0; i < Layer::grid; ++i)
        out.nodes[i] = centre + half * rule.nodes[i];

    Grid density{};
    if (previous == nullptr) {
        for (std::size_t i = 0; i < Layer::grid; ++i)
            density[i] = exponent_of((out.nodes[i] - mean) / d);
        exponentiate(density);
        for (double& p : density)
            p *= inv_sqrt_two_pi;
    } else {
        // Each node's density adds the previous nodes' terms in their order,
        // as one node at a time would; taking all the nodes together for each
        // previous node lets the exponentials run back to back.
        Grid kernel;
        for (std::size_t j = 0; j < previous->size; ++j) {
            const double from = previous->nodes[j];
            for (std::size_t i = 0; i < Layer::grid; ++i)
                kernel[i] = exponent_of((out.nodes[i] - from - step_mean) / d);
            exponentiate(kernel);
            const double q = previous->mass[j];
            for (std::size_t i = 0; i < Layer::grid; ++i)
                density[i] += kernel[i] * inv_sqrt_two_pi * q;
        }
    }
    for (std::size_t i = 0; i < Layer::grid; ++i)
        out.mass[i] = density[i] / d * (rule.weights[i] * half);
    return out;
}

SEQUENTIAL_VECTOR_CLONES
Crossing cross(const Layer* previous, double mean, double step_mean, double step_sd, double lower,
               double upper) {
    Crossing out;
    const double d = step_sd;
    if (previous == nullptr) {
        if (std::isfinite(lower)) out.below = dist::norm_cdf(z_below(lower, mean, d));
        if (std::isfinite(upper)) out.above = dist::norm_cdf(z_above(upper, mean, d));
        return out;
    }
    Grid from;
    for (std::size_t j = 0; j < previous->size; ++j)
        from[j] = previous->nodes[j] + step_mean;
    if (std::isfinite(lower)) out.below = tail_mass<false>(*previous, from, lower, d);
    if (std::isfinite(upper)) out.above = tail_mass<true>(*previous, from, upper, d);
    return out;
}

SEQUENTIAL_VECTOR_CLONES
double density_at(const Layer* previous, double mean, double step_mean, double step_sd,
                  double limit) {
    const double d = step_sd;
    if (previous == nullptr) return std::exp(exponent_of((limit - mean) / d)) * inv_sqrt_two_pi / d;
    const std::size_t n = previous->size;
    Grid kernel;
    for (std::size_t j = 0; j < n; ++j)
        kernel[j] = exponent_of((limit - previous->nodes[j] - step_mean) / d);
    dist::exp_in_place(std::span<double>(kernel.data(), n));
    double density = 0.0;
    for (std::size_t j = 0; j < n; ++j)
        density += previous->mass[j] * kernel[j];
    return density * inv_sqrt_two_pi / d;
}

namespace {

// The walk itself. With `whole` it fills every stopping probability; without,
// only the reject, the same double, skipping the futility crossings it does
// not need (the futility bounds still truncate the paths carried on).
template <bool whole>
Operating walk_looks(const LookBounds& design, std::span<const double> drifts,
                     bool apply_futility) {
    const std::size_t looks = design.fractions.size();
    if (drifts.size() < looks) {
        throw ProgrammingError("sequential::walk requires a drift for each of the " +
                               std::to_string(looks) + " looks, got " +
                               std::to_string(drifts.size()));
    }
    const bool use_futility = apply_futility && design.futility.has_value();
    Operating out;
    if constexpr (whole) {
        out.upper.assign(looks, 0.0);
        out.lower.assign(looks, 0.0);
        out.futile.assign(looks, 0.0);
    }

    Layer current;
    const Layer* previous = nullptr;
    double t_before = 0.0;
    double mean_before = 0.0;
    for (std::size_t k = 0; k < looks; ++k) {
        const double t = design.fractions[k];
        const double spread = std::sqrt(t);
        const double step_sd = std::sqrt(t - t_before);
        const double mean = drifts[k] * spread;
        const double step_mean = mean - mean_before;

        const double e = design.efficacy[k];
        const double upper = std::isfinite(e) ? e * spread : INFINITY;
        double lower = -INFINITY;
        if (design.two_sided) {
            lower = -upper;
        } else if (use_futility) {
            const double f = (*design.futility)[k];
            if (std::isfinite(f)) lower = f * spread;
        }

        if constexpr (whole) {
            const Crossing p = cross(previous, mean, step_mean, step_sd, lower, upper);
            out.upper[k] = p.above;
            (design.two_sided ? out.lower : out.futile)[k] = p.below;
        } else {
            const Crossing p = cross(previous, mean, step_mean, step_sd,
                                     design.two_sided ? lower : -INFINITY, upper);
            out.reject += p.above;
            out.reject += design.two_sided ? p.below : 0.0;
        }

        if (k + 1 < looks) {
            current = layer(previous, mean, spread, step_mean, step_sd, lower, upper);
            previous = &current;
        }
        t_before = t;
        mean_before = mean;
    }
    if constexpr (!whole) return out;

    double stopped_early = 0.0;
    for (std::size_t k = 0; k < looks; ++k) {
        out.reject += out.upper[k];
        out.reject += out.lower[k];
    }
    for (std::size_t k = 0; k + 1 < looks; ++k) {
        const double stop = out.upper[k] + out.lower[k] + out.futile[k];
        out.expected_fraction += stop * design.fractions[k];
        stopped_early += stop;
    }
    if (looks > 0)
        out.expected_fraction += std::max(0.0, 1 - stopped_early) * design.fractions.back();
    return out;
}

}  // namespace

Operating walk(const LookBounds& design, std::span<const double> drifts, bool apply_futility) {
    return walk_looks<true>(design, drifts, apply_futility);
}

double walk_reject(const LookBounds& design, std::span<const double> drifts, bool apply_futility) {
    return walk_looks<false>(design, drifts, apply_futility).reject;
}

}  // namespace sorvelt::sequential
