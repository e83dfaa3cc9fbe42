#pragma once
// What the aggregate bioequivalence criteria share (population, individual
// and in vitro population bioequivalence): each combines a mean difference
// and variances into one linearised criterion that must be negative, and
// claims equivalence when a one-sided upper confidence bound of it falls
// below zero. Here: the power that a sample-size equation of the form
// point value + √U(α) + √U(β) ≤ 0 certifies, the search for the smallest
// whole size meeting such an equation, the one-sided level, the targets, the
// total row and the regulatory reference. Pure functions, no state.

#include <algorithm>
#include <cstdint>
#include <expected>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/numeric/solver/brent.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/reference.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::pharma::aggregate {

// The level range of the certified power: the power is never reported as 1.
inline constexpr double least_level = 1e-10;
inline constexpr double highest_certified = 1 - least_level;

// The power 1 − β* that a bound certifies, β* the level in [1e-10, 0.5] at
// which bound(β) (the equation's left-hand side with its power term taken at
// level β, falling as β grows) is zero. Nothing when even β = 0.5 is not
// certified (the bound is above zero there, or not a number); 0.9999999999
// when the bound is already at or below zero at β = 1e-10; otherwise the
// root found by Brent's method under the label "power", whose failures (and a
// bound that is not finite) come back unchanged.
template <class Bound>
std::expected<std::optional<double>, ComputeError> certified_power(Bound&& bound) {
    const double at_half = bound(0.5);
    if (!(at_half <= 0)) return std::nullopt;
    if (bound(least_level) <= 0) return highest_certified;
    const auto root = solver::brent(bound, "power", least_level, 0.5);
    if (!root) return std::unexpected(root.error());
    return 1 - *root;
}

// Whether a size certifies a power of at least 1 − β: its bound is at or
// below zero at level β, and at β = 0.5, where the certified power starts.
// The bound need not fall all the way to 0.5 (a reference's variance term
// takes the upper quantile, which crosses its degrees of freedom below 0.5),
// so a size whose equation holds at β may still certify nothing: a size the
// search must pass over, as it is below the target.
template <class Bound>
bool certifies(Bound&& bound, double beta) {
    return bound(beta) <= 0 && bound(0.5) <= 0;
}

// The smallest whole size from start to cap at which the monotone predicate
// holds (once true, true for every larger size), or nothing when none up to
// cap does. Tests start (returned even above cap), doubles, tests the cap
// itself once when the doubling overshoots it, then bisects between the last
// failing probe and the first passing one: a few dozen evaluations at most.
template <class Meets>
std::optional<std::uint64_t> smallest_whole(std::uint64_t start, std::uint64_t cap, Meets&& meets) {
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    const auto doubled = [](std::uint64_t n) { return n > largest / 2 ? largest : 2 * n; };
    if (meets(start)) return start;
    std::uint64_t last_fail = start;
    std::uint64_t probe = std::max(start == largest ? largest : start + 1, doubled(start));
    std::uint64_t pass = 0;
    for (;;) {
        if (probe > cap) {
            if (last_fail < cap && meets(cap)) {
                pass = cap;
                break;
            }
            return std::nullopt;
        }
        if (meets(probe)) {
            pass = probe;
            break;
        }
        last_fail = probe;
        probe = doubled(probe);
    }
    std::uint64_t width = pass - last_fail;
    if (width <= 1) return pass;
    for (;;) {
        const std::uint64_t mid = last_fail + width / 2;
        if (meets(mid)) {
            if (width < 4) return mid;
            pass = mid;
            width /= 2;
        } else {
            width = pass - mid;
            if (width == 1) return pass;
            last_fail = mid;
        }
    }
}

// "alpha" as the shared level, its label and help saying that the level is
// one-sided: equivalence is claimed when the criterion phrase falls below 0.
ParamSpec one_sided_alpha(std::string_view criterion_phrase);

// "mean_difference": the difference of the formulation means on the log
// scale, which every aggregate criterion counts squared; default 0.
ParamSpec mean_difference_param();

// The duration reason of the two crossover criteria.
inline constexpr std::string_view crossover_duration_reason =
    "A crossover has periods, not calendar time: the washouts and the treatment periods fix the "
    "study's length by protocol, and no part of the criterion depends on it.";

// Sample size and power offered; the detectable effect, the precision, the
// assurance and the duration refused (the last with the caller's reason).
std::vector<TargetAvailability> targets(std::string_view criterion_name,
                                        std::string_view duration_reason);

// "participants_total": 2⌈n − 1e-9⌉ for n subjects per sequence.
DerivedExtra total_row(double per_sequence);

// The regulatory guidance every aggregate criterion cites second.
Reference fda2026_reference();

}  // namespace sorvelt::pharma::aggregate
