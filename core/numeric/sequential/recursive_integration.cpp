// Recursive integration over the looks on panels of 64-point Gauss–Legendre
// nodes (accuracy in the header).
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

// A panel spans at most this many standard deviations of the narrowest step
// its layer meets.
constexpr double panel_span = 32.0;

// A step of standard deviation d from a layer of several panels skips the
// panels that lie more than this many d away: each node's term there is
// below φ(10) = 7.7e-23 of its mass.
constexpr double step_reach = 10.0;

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
// (or above it), each step starting at its node plus `shift`: the nodes'
// terms added in their order, a panel's distribution functions taken first,
// back to back. Inlined, so that it runs in the vectors of its caller.
template <bool above>
[[gnu::always_inline]] inline double tail_mass(const Layer& previous, double shift, double limit,
                                               double d) {
    double mass = 0.0;
    for (std::size_t first = 0; first < previous.size(); first += Layer::grid) {
        Grid tail;
        for (std::size_t j = 0; j < Layer::grid; ++j) {
            const double from = previous.nodes[first + j] + shift;
            tail[j] = above ? z_above(limit, from, d) : z_below(limit, from, d);
        }
        for (std::size_t j = 0; j < Layer::grid; ++j)
            tail[j] = dist::norm_cdf(tail[j]);
        for (std::size_t j = 0; j < Layer::grid; ++j)
            mass += previous.mass[first + j] * tail[j];
    }
    return mass;
}

// The number of panels of a layer over [lower, upper] whose steps in and out
// have `finest` as the smaller standard deviation.
std::size_t panels_over(double lower, double upper, double finest) {
    const double wanted = std::ceil((upper - lower) / (panel_span * finest));
    return static_cast<std::size_t>(
        std::clamp(wanted, 1.0, static_cast<double>(Layer::most_panels)));
}

// Whether a step of mean `shift` and standard deviation d from panel q of a
// layer of several panels reaches [low, high] only beyond step_reach·d.
bool out_of_reach(const Layer& previous, std::size_t q, double shift, double d, double low,
                  double high) {
    if (previous.panels() < 2) return false;
    const double from = previous.start + static_cast<double>(q) * previous.panel_width + shift;
    const double to = from + previous.panel_width;
    return low - to > step_reach * d || from - high > step_reach * d;
}

}  // namespace

SEQUENTIAL_VECTOR_CLONES
Layer layer(const Layer* previous, double mean, double spread, double step_mean, double step_sd,
            double next_sd, double lower, double upper) {
    if (!std::isfinite(lower)) lower = mean - tail_width * spread;
    if (!std::isfinite(upper)) upper = mean + tail_width * spread;
    Layer out;
    if (upper <= lower) return out;
    const double finest = std::min(step_sd, next_sd);
    std::size_t panels = 1;
    if (upper - lower > panel_span * finest) {
        // Beyond the score's mean ± tail_width spreads the sub-density,
        // at most the score's own normal density, carries nothing.
        lower = std::max(lower, mean - tail_width * spread);
        upper = std::min(upper, mean + tail_width * spread);
        if (upper <= lower) return out;
        panels = panels_over(lower, upper, finest);
    }
    const double width = (upper - lower) / static_cast<double>(panels);
    out.start = lower;
    out.panel_width = width;
    out.nodes.resize(panels * Layer::grid);
    out.mass.resize(panels * Layer::grid);

    const auto& rule = dist::gauss_legendre_64();
    const double d = step_sd;
    for (std::size_t p = 0; p < panels; ++p) {
        const double low = p == 0 ? lower : lower + static_cast<double>(p) * width;
        const double high = p + 1 == panels ? upper : lower + static_cast<double>(p + 1) * width;
        const double centre = (low + high) / 2;
        const double half = (high - low) / 2;
        Grid nodes;
        for (std::size_t i = 0; i < Layer::grid; ++i)
            nodes[i] = centre + half * rule.nodes[i];

        Grid density{};
        if (previous == nullptr) {
            for (std::size_t i = 0; i < Layer::grid; ++i)
                density[i] = exponent_of((nodes[i] - mean) / d);
            exponentiate(density);
            for (double& q : density)
                q *= inv_sqrt_two_pi;
        } else {
            // Each node's density adds the previous nodes' terms in their
            // order, as one node at a time would; taking all the panel's
            // nodes together for each previous node lets the exponentials
            // run back to back.
            Grid kernel;
            for (std::size_t q = 0; q < previous->panels(); ++q) {
                if (out_of_reach(*previous, q, step_mean, d, low, high)) continue;
                for (std::size_t j = q * Layer::grid; j < (q + 1) * Layer::grid; ++j) {
                    const double from = previous->nodes[j];
                    for (std::size_t i = 0; i < Layer::grid; ++i)
                        kernel[i] = exponent_of((nodes[i] - from - step_mean) / d);
                    exponentiate(kernel);
                    const double m = previous->mass[j];
                    for (std::size_t i = 0; i < Layer::grid; ++i)
                        density[i] += kernel[i] * inv_sqrt_two_pi * m;
                }
            }
        }
        for (std::size_t i = 0; i < Layer::grid; ++i) {
            out.nodes[p * Layer::grid + i] = nodes[i];
            out.mass[p * Layer::grid + i] = density[i] / d * (rule.weights[i] * half);
        }
    }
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
    if (std::isfinite(lower)) out.below = tail_mass<false>(*previous, step_mean, lower, d);
    if (std::isfinite(upper)) out.above = tail_mass<true>(*previous, step_mean, upper, d);
    return out;
}

SEQUENTIAL_VECTOR_CLONES
double density_at(const Layer* previous, double mean, double step_mean, double step_sd,
                  double limit) {
    const double d = step_sd;
    if (previous == nullptr) return std::exp(exponent_of((limit - mean) / d)) * inv_sqrt_two_pi / d;
    double density = 0.0;
    for (std::size_t first = 0; first < previous->size(); first += Layer::grid) {
        Grid kernel;
        for (std::size_t j = 0; j < Layer::grid; ++j)
            kernel[j] = exponent_of((limit - previous->nodes[first + j] - step_mean) / d);
        exponentiate(kernel);
        for (std::size_t j = 0; j < Layer::grid; ++j)
            density += previous->mass[first + j] * kernel[j];
    }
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
            const double next_sd = std::sqrt(design.fractions[k + 1] - t);
            current = layer(previous, mean, spread, step_mean, step_sd, next_sd, lower, upper);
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
