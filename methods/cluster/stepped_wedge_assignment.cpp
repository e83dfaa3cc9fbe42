/*
 * Spreads clusters over steps as evenly as whole numbers allow and finds which steps should take
 * the leftover ones. When the division is exact there is a single pattern to evaluate; otherwise
 * the search walks through the subsets of steps, calls the caller's variance function on each and
 * keeps the smallest. An error from that function ends the search at once.
 */
#include "methods/cluster/stepped_wedge_assignment.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/base/programming_error.hpp"
#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::cluster::stepped_wedge {

using i18n::Arg;

// The smallest count is taken as the size of the complete sets, and a step above it adds just one
// more entry, so the counts may differ by at most one. For {2, 3, 2} the result is 2, 2, 3, 3, 4,
// 4, then 3.
std::vector<unsigned> Pattern::starts() const {
    std::vector<unsigned> out;
    if (per_step.empty()) return out;
    const std::uint64_t q = *std::ranges::min_element(per_step);
    for (unsigned step = 1; step <= per_step.size(); ++step)
        out.insert(out.end(), q, step + 1);
    for (unsigned step = 1; step <= per_step.size(); ++step)
        if (per_step[step - 1] > q) out.push_back(step + 1);
    return out;
}

// Uses the symmetry C(S, r) = C(S, S − r) to shorten the product: 5 steps with 2 extras give 5/1 ·
// 4/2 = 10. `extras` must not exceed `steps`, or the unsigned subtraction wraps.
double arrangement_count(unsigned steps, unsigned extras) {
    double count = 1;
    const unsigned last = std::min(extras, steps - extras);
    for (unsigned i = 1; i <= last; ++i)
        count *= static_cast<double>(steps - i + 1) / static_cast<double>(i);
    return count;
}

std::expected<BestPattern, ComputeError> best_design_with(std::uint64_t k, unsigned s,
                                                          const PatternVariance& variance,
                                                          Arrangements arrangements) {
    // For example, 23 clusters over 4 steps give q = 5 and r = 3. `s` must not be 0.
    const std::uint64_t q = k / s;
    const auto r = static_cast<unsigned>(k - s * q);
    Pattern candidate{std::vector<std::uint64_t>(s, q), s + 1};
    if (r == 0) {
        auto v = variance(candidate);
        if (!v) return std::unexpected(std::move(v).error());
        return BestPattern{std::move(candidate), *v};
    }
    if (arrangements == Arrangements::capped && arrangement_count(s, r) > assignment_cap) {
        return std::unexpected(ComputeError::invalid_parameter(
            "clusters",
            i18n::render(
                "methods.cluster.stepped_wedge.refusal.clusters.assignment_cap",
                "{clusters} cluster{clusters||s} over {steps} step{steps||s} leave {extras} extra "
                "cluster{extras||s}, "
                "whose balanced assignment has more than {combinations} "
                "arrangement{combinations||s} to "
                "search (PASS's cap); use a number of clusters that is a multiple of the "
                "steps, or fewer steps",
                {{"clusters", Arg::integer(static_cast<std::int64_t>(k))},
                 {"steps", Arg::integer(s)},
                 {"extras", Arg::integer(r)},
                 {"combinations", Arg::integer(saturate_cast<std::int64_t>(assignment_cap))}})));
    }

    // The chosen steps (0-based), from (0, 1, …, r − 1) in lexicographic order.
    std::vector<unsigned> chosen(r);
    for (unsigned i = 0; i < r; ++i)
        chosen[i] = i;
    std::optional<BestPattern> best;
    while (true) {
        // The candidate is reused between rounds, so it must go back to q everywhere or earlier
        // extras would pile up.
        std::ranges::fill(candidate.per_step, q);
        for (const unsigned step : chosen)
            ++candidate.per_step[step];
        auto v = variance(candidate);
        if (!v) return std::unexpected(std::move(v).error());
        if (!best) {
            best = BestPattern{candidate, *v};
        } else if (*v < best->variance - 1e-15 * std::fabs(best->variance)) {
            best->pattern.per_step = candidate.per_step;
            best->variance = *v;
        }

        // The rightmost position that can still move up, then consecutive
        // steps after it.
        unsigned i = r;
        // Position i − 1 can go no higher than i − 1 + s − r, which leaves room for the positions
        // after it. With s = 4 and r = 2, {0, 3} has its last position at the limit, so the first
        // moves up and the next subset is {1, 2}.
        while (i > 0 && chosen[i - 1] >= i - 1 + s - r)
            --i;
        // Every position is at its limit, so the last subset has been evaluated.
        if (i == 0) break;
        ++chosen[i - 1];
        for (unsigned j = i; j < r; ++j)
            chosen[j] = chosen[j - 1] + 1;
    }
    if (!best) throw ProgrammingError("at least one arrangement was evaluated");
    return std::move(*best);
}

}  // namespace sorvelt::cluster::stepped_wedge
