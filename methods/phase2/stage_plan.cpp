/*
 * Follows the cumulative response count from look to look and adds up where the trial stops.
 * operating holds in current the probability of each count with the trial still running, spreads
 * it over the new participants' binomial row into next, takes out the mass that stops at this
 * look, then swaps the two buffers. Only counts in [lo, hi) are live, so an interim look narrows
 * that range before the next convolution reads it.
 */
#include "methods/phase2/stage_plan.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "methods/phase2/binom_table.hpp"

namespace sorvelt::phase2 {

StagePlan StagePlan::futility_only(std::vector<std::uint64_t> sizes,
                                   std::vector<std::int64_t> futility) {
    StagePlan plan{std::move(sizes), std::move(futility), {}};
    // Counted from plan.sizes because the parameter sizes has already been moved from.
    plan.efficacy.assign(plan.sizes.size(), std::nullopt);
    return plan;
}

StageOperating StagePlan::operating(double p) const {
    StageOperating out;
    if (sizes.empty()) return out;
    const std::uint64_t total = sizes.back();
    std::vector<double> current(total + 1, 0.0);
    std::vector<double> next(total + 1, 0.0);
    current[0] = 1.0;
    // The counts that can still carry mass.
    std::uint64_t lo = 0;
    std::uint64_t hi = 1;
    std::uint64_t previous = 0;
    std::uint64_t increment = 0;
    std::vector<double> row;
    double stopped = 0.0;
    double early = 0.0;
    double accepted = 0.0;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const std::uint64_t m = sizes[k] - previous;
        // Equally spaced looks share one row: sizes 15, 30, 45 build it once.
        if (row.empty() || m != increment) {
            row = binom_row(m, p);
            increment = m;
        }
        const std::uint64_t top = std::min(sizes[k] + 1, hi + m);
        // After the swap next holds an earlier look's masses, and the convolution below adds to
        // what it finds.
        std::fill(next.begin() + static_cast<std::ptrdiff_t>(lo),
                  next.begin() + static_cast<std::ptrdiff_t>(top), 0.0);
        for (std::uint64_t x = lo; x < hi; ++x) {
            const double w = current[x];
            if (w == 0.0) continue;
            for (std::uint64_t j = 0; j <= m; ++j)
                next[x + j] += w * row[j];
        }
        const std::int64_t bound = futility[k];
        // The first count above the futility bound (0 when it is negative).
        const std::uint64_t above = bound < 0 ? 0 : static_cast<std::uint64_t>(bound) + 1;
        double removed = 0.0;
        const bool last = k + 1 == sizes.size();
        if (last) {
            for (std::uint64_t x = lo; x < top; ++x) {
                removed += next[x];
                if (x >= above) accepted += next[x];
            }
        } else {
            for (std::uint64_t x = lo; x < std::min(above, top); ++x)
                removed += next[x];
            std::uint64_t live_top = top;
            if (const std::optional<std::uint64_t> efficacious = efficacy[k]) {
                live_top = std::min(top, *efficacious);
                // Starting no lower than above lets futility win where the two bounds overlap, so
                // no count is removed twice.
                for (std::uint64_t x = std::max(lo, std::max(*efficacious, above)); x < top; ++x) {
                    removed += next[x];
                    accepted += next[x];
                }
            }
            // With sizes {10, 29} and futility {1, 5}, the first look removes counts 0 and 1 and
            // leaves [2, 11) live.
            lo = std::min(std::max(lo, above), live_top);
            hi = live_top;
            early += removed;
        }
        stopped += removed;
        out.stopped_by_stage.push_back(stopped);
        out.expected_size += removed * static_cast<double>(sizes[k]);
        previous = sizes[k];
        std::swap(current, next);
    }
    out.reject = std::min(accepted, 1.0);
    out.early_stop = std::min(early, 1.0);
    return out;
}

}  // namespace sorvelt::phase2
