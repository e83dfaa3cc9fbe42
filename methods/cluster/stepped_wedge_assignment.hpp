#pragma once
// The assignment of clusters to the steps of a stepped-wedge design: K
// clusters over S steps and T = S + 1 periods, every cluster under control in
// period 1 and under treatment from its start period (s + 1 for a cluster
// crossing at step s) to the end. ⌊K/S⌋ clusters cross at each step, and the
// K − S⌊K/S⌋ left over go to distinct steps, chosen among every arrangement
// for the smallest variance of the treatment effect.

#include <cstdint>
#include <expected>
#include <functional>
#include <vector>

#include "core/values/compute_error.hpp"

namespace sorvelt::cluster::stepped_wedge {

// One assignment of clusters to steps, held as the clusters crossing at each
// step: the variances need no more, and a candidate costs O(S) whatever the
// number of clusters.
struct Pattern {
    // Clusters crossing at steps 1 … S (start periods 2 … S + 1).
    std::vector<std::uint64_t> per_step;
    // T = S + 1.
    unsigned periods = 0;

    // The start period of every cluster in the order the search lays them
    // out: the complete sets step by step, then one leftover cluster at each
    // step that holds one more than the others.
    std::vector<unsigned> starts() const;

    bool operator==(const Pattern&) const = default;
};

// The variance of the treatment effect under a pattern, or the refusal that
// stops the search.
using PatternVariance = std::function<std::expected<double, ComputeError>(const Pattern&)>;

// The most arrangements of the leftover clusters the capped search examines.
inline constexpr double assignment_cap = 10000;

// Whether the search refuses more than assignment_cap arrangements. A
// variance that costs O(S) per arrangement searches them all.
enum class Arrangements { capped, all };

struct BestPattern {
    Pattern pattern;
    double variance = 0.0;
};

// C(S, r) as the floating-point product over i = 1 … min(r, S − r) of
// (S − i + 1)/i.
double arrangement_count(unsigned steps, unsigned extras);

// The pattern of smallest variance for k clusters over s ≥ 1 steps. The
// leftover clusters' r-subsets of steps are visited in lexicographic order
// from the first; a later one replaces the best only when its variance is
// below v_best − 1e-15·|v_best|, so ties keep the first. With more than
// assignment_cap arrangements a capped search is refused on "clusters",
// naming the clusters, steps and extras; a refusal of the variance stops the
// search and is returned.
std::expected<BestPattern, ComputeError> best_design_with(std::uint64_t k, unsigned s,
                                                          const PatternVariance& variance,
                                                          Arrangements arrangements);

}  // namespace sorvelt::cluster::stepped_wedge
