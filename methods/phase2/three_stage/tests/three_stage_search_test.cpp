// The bounded three-stage search against the plain enumeration it replaces:
// every (n, n₁, r₁, n₂, r₂) in order with the final count by bisection,
// pruned only by the expected size through each look and by the power, and
// stopped by the coarse bound over B alone. Both must keep the same designs,
// entry for entry (the whole list, not only its minimax and optimal ends),
// for the published settings, a spread of rates, levels and powers with
// Ensign's first stage among them, rates of a quarter and a half (whose
// probabilities are sums of powers of two, so that expected sizes tie
// exactly), and fixed sizes with and without a design. Also the bounds'
// pieces: the lower-tail bound is the most any rule on the total count
// rejects, and a continuation that stops following its top counts keeps the
// others bit for bit.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "methods/phase2/stage_bounds.hpp"
#include "methods/phase2/three_stage/three_stage.hpp"

namespace sorvelt::phase2 {
namespace {

using three_stage::Candidate;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double tie = 1e-12;

// The enumeration as first written, kept here as the reference.
std::optional<std::vector<Candidate>> plain_candidates(std::optional<std::uint64_t> fixed_n,
                                                       bool ensign, Rates rates, double alpha,
                                                       double beta) {
    const std::uint64_t start = fixed_n && *fixed_n >= 4 ? *fixed_n : 3;
    const std::uint64_t end = fixed_n && *fixed_n < 500 ? *fixed_n : 500;
    if (start > end) return std::nullopt;
    const BinomTable poor(end, rates.poor);
    const BinomTable good(end, rates.good);
    const auto size = [](std::uint64_t m) { return static_cast<double>(m); };
    const std::uint64_t first_n1 = ensign ? 5 : 1;
    const auto largest_first = [&](std::uint64_t n1) -> std::optional<std::int64_t> {
        if (good.cdf_at(n1, 0) > beta) return std::nullopt;
        if (ensign) return 0;
        std::int64_t r1 = 0;
        while (good.cdf_at(n1, r1 + 1) <= beta)
            ++r1;
        return r1;
    };
    // Row m of a table convolved into the paths that go on, one participant
    // at a time, as the Part's recurrence does.
    struct Paths {
        double p;
        std::vector<double> mass;
        std::vector<double> cumulative;
        void add() {
            mass.push_back(0.0);
            for (std::size_t s = mass.size() - 1; s >= 1; --s)
                mass[s] = p * mass[s - 1] + (1.0 - p) * mass[s];
            mass[0] *= 1.0 - p;
            cumulative.resize(mass.size());
            double sum = 0.0;
            for (std::size_t s = 0; s < mass.size(); ++s)
                cumulative[s] = sum += mass[s];
        }
        double through(std::int64_t s) const { return cumulative[static_cast<std::size_t>(s)]; }
    };
    const auto reject = [](const Paths& c, const BinomTable& t, double stopped, std::uint64_t n2,
                           std::uint64_t rest, std::int64_t r2, std::int64_t r3) {
        double sum = stopped;
        for (std::int64_t s = r2 + 1; s <= std::min(static_cast<std::int64_t>(n2), r3); ++s)
            sum += c.mass[static_cast<std::size_t>(s)] * t.cdf_at(rest, r3 - s);
        return std::min(sum, 1.0);
    };
    std::vector<double> bound(end + 1);
    for (std::uint64_t m = 0; m <= end; ++m)
        bound[m] = lower_tail_bound(poor, good, m, beta);

    double best = inf;
    std::vector<Candidate> found;
    for (std::uint64_t n = start; n <= end; ++n) {
        double level = fixed_n ? inf : best;
        std::optional<Candidate> at_n;
        for (std::uint64_t n1 = first_n1; n1 + 2 <= n; ++n1) {
            const auto r1_max = largest_first(n1);
            if (!r1_max) continue;
            for (std::int64_t r1 = 0; r1 <= *r1_max; ++r1) {
                const double u = poor.cdf_at(n1, r1);
                if (!(size(n1) + (1.0 - u) < level - tie)) continue;
                const double s1 = good.cdf_at(n1, r1);
                Paths c0{rates.poor, three_stage::continuation_masses(poor, n1, r1), {}};
                Paths c1{rates.good, three_stage::continuation_masses(good, n1, r1), {}};
                for (std::uint64_t n2 = n1 + 1; n2 < n; ++n2) {
                    const double base = size(n1) + (1.0 - u) * size(n2 - n1);
                    if (base >= level - tie) break;
                    c0.add();
                    c1.add();
                    const std::uint64_t rest = n - n2;
                    for (std::int64_t r2 = r1; r2 <= static_cast<std::int64_t>(n2); ++r2) {
                        const double stop1 = s1 + c1.through(r2);
                        if (stop1 > beta) break;
                        const double stop0 = u + c0.through(r2);
                        const double expected = base + (1.0 - stop0) * size(rest);
                        if (!(expected < level - tie)) continue;
                        const auto within = [&](std::int64_t r) {
                            return reject(c1, good, stop1, n2, rest, r2, r) <= beta;
                        };
                        std::int64_t r3 = static_cast<std::int64_t>(n);
                        if (!within(r3)) {
                            std::int64_t lo = r2;
                            std::int64_t hi = static_cast<std::int64_t>(n) - 1;
                            while (lo < hi) {
                                const std::int64_t mid = lo + (hi - lo + 1) / 2;
                                if (within(mid))
                                    lo = mid;
                                else
                                    hi = mid - 1;
                            }
                            r3 = lo;
                        }
                        if (reject(c0, poor, stop0, n2, rest, r2, r3) >= 1.0 - alpha) {
                            at_n = Candidate{n, n1, n2, r1, r2, r3, expected};
                            level = expected;
                        }
                    }
                }
            }
        }
        if (at_n) {
            best = std::min(best, at_n->expected_size);
            found.push_back(*at_n);
        }
        if (!fixed_n && !found.empty() && found.front().n < n) {
            double lowest = inf;
            for (std::uint64_t n1 = first_n1; n1 + 2 <= n; ++n1) {
                const auto r1_max = largest_first(n1);
                if (!r1_max) continue;
                const double u = poor.cdf_at(n1, *r1_max);
                for (std::uint64_t n2 = n1 + 1; n2 < n; ++n2)
                    lowest = std::min(lowest, size(n1) + (1.0 - u) * size(n2 - n1) +
                                                  (1.0 - bound[n2]) * size(n - n2));
            }
            if (lowest >= best - tie) return found;
        }
    }
    if (found.empty()) return std::nullopt;
    return found;
}

struct Setting {
    double p0, p1, alpha, power;
    bool ensign;
    std::optional<std::uint64_t> fixed_n;
};

std::string label(const Setting& s) {
    return std::to_string(s.p0) + " " + std::to_string(s.p1) + " " + std::to_string(s.alpha) + " " +
           std::to_string(s.power) + (s.ensign ? " ensign" : "") +
           (s.fixed_n ? " n " + std::to_string(*s.fixed_n) : "");
}

TEST(ThreeStageSearch, TheBoundedSearchKeepsThePlainEnumerationsDesigns) {
    const std::vector<Setting> settings = {
        // Published settings: PASS chapter 130, Chen's application and his
        // tables, Ensign et al.'s two tables.
        {0.05, 0.25, 0.05, 0.8, false, {}},
        {0.1, 0.3, 0.1, 0.9, false, {}},
        {0.2, 0.4, 0.05, 0.8, false, {}},
        {0.05, 0.2, 0.05, 0.8, false, {}},
        {0.2, 0.4, 0.05, 0.8, true, {}},
        {0.25, 0.4, 0.05, 0.8, true, {}},
        // A spread of rates, levels and powers.
        {0.1, 0.25, 0.05, 0.8, false, {}},
        {0.05, 0.15, 0.1, 0.9, false, {}},
        {0.15, 0.3, 0.1, 0.8, false, {}},
        {0.2, 0.35, 0.1, 0.9, false, {}},
        {0.3, 0.5, 0.05, 0.85, false, {}},
        {0.4, 0.6, 0.05, 0.8, false, {}},
        {0.6, 0.8, 0.1, 0.9, false, {}},
        {0.7, 0.9, 0.05, 0.8, false, {}},
        {0.1, 0.4, 0.05, 0.8, true, {}},
        {0.5, 0.7, 0.1, 0.8, true, {}},
        // Rates of a quarter and a half: exact ties in the expected size.
        {0.25, 0.5, 0.05, 0.8, false, {}},
        {0.25, 0.5, 0.1, 0.9, false, {}},
        {0.5, 0.75, 0.05, 0.8, false, {}},
        {0.25, 0.5, 0.05, 0.8, true, {}},
        // Fixed sizes: above, at and below the smallest with a design, and
        // one far below any.
        {0.2, 0.4, 0.05, 0.8, false, 45},
        {0.2, 0.4, 0.05, 0.8, false, 33},
        {0.2, 0.4, 0.05, 0.8, false, 32},
        {0.45, 0.5, 0.05, 0.8, false, 40},
        {0.05, 0.25, 0.05, 0.8, true, 40},
    };
    for (const Setting& s : settings) {
        const Rates rates{s.p0, s.p1};
        const double beta = 1.0 - s.power;
        const auto want = plain_candidates(s.fixed_n, s.ensign, rates, s.alpha, beta);
        const auto got =
            three_stage::candidates_until(s.fixed_n, s.ensign, {}, rates, s.alpha, beta);
        ASSERT_EQ(got.has_value(), want.has_value()) << label(s);
        if (!want) {
            EXPECT_EQ(got.error().kind_name(), "no_solution") << label(s);
            continue;
        }
        ASSERT_EQ(got->size(), want->size()) << label(s);
        for (std::size_t i = 0; i < want->size(); ++i) {
            const Candidate& a = (*got)[i];
            const Candidate& b = (*want)[i];
            EXPECT_EQ(std::vector<std::int64_t>(
                          {static_cast<std::int64_t>(a.n), static_cast<std::int64_t>(a.n1),
                           static_cast<std::int64_t>(a.n2), a.r1, a.r2, a.r3}),
                      std::vector<std::int64_t>(
                          {static_cast<std::int64_t>(b.n), static_cast<std::int64_t>(b.n1),
                           static_cast<std::int64_t>(b.n2), b.r1, b.r2, b.r3}))
                << label(s) << " entry " << i;
            EXPECT_EQ(a.expected_size, b.expected_size) << label(s) << " entry " << i;
        }
    }
}

TEST(ThreeStageSearch, TheLowerTailBoundIsTheMostAnyRuleOnTheTotalRejects) {
    // Every rule on m responses that rejects on a set of totals, with any
    // share of one more total, rejects no more under p₀ within beta than the
    // lower tail does; the lower tail itself, last count in part, reaches it.
    for (const double beta : {0.1, 0.2, 0.3}) {
        for (std::uint64_t m = 0; m <= 11; ++m) {
            const BinomTable poor(m, 0.3);
            const BinomTable good(m, 0.55);
            const double bound = lower_tail_bound(poor, good, m, beta);
            double most = 0.0;
            for (std::uint32_t set = 0; set < (1u << (m + 1)); ++set) {
                double p0 = 0.0;
                double p1 = 0.0;
                for (std::uint64_t x = 0; x <= m; ++x) {
                    if (set & (1u << x)) {
                        p0 += poor.pmf_at(m, static_cast<std::int64_t>(x));
                        p1 += good.pmf_at(m, static_cast<std::int64_t>(x));
                    }
                }
                if (p1 > beta) continue;
                // The best share of one total outside the set.
                double extra = 0.0;
                for (std::uint64_t x = 0; x <= m; ++x) {
                    if (set & (1u << x)) continue;
                    const double g = good.pmf_at(m, static_cast<std::int64_t>(x));
                    const double share = g > 0.0 ? std::min(1.0, (beta - p1) / g) : 1.0;
                    extra = std::max(extra, share * poor.pmf_at(m, static_cast<std::int64_t>(x)));
                }
                most = std::max(most, p0 + extra);
            }
            EXPECT_LE(most, bound + 1e-14) << m << " " << beta;
            EXPECT_NEAR(most, bound, 1e-14) << m << " " << beta;
        }
    }
}

TEST(ThreeStageSearch, AContinuationThatStopsFollowingItsTopCountsKeepsTheOthers) {
    const BinomTable table(40, 0.35);
    three_stage::Continuing whole(table, 12, 3);
    three_stage::Continuing capped(table, 12, 3, 15);
    for (int added = 0; added < 25; ++added) {
        whole.add_participant();
        capped.add_participant();
        ASSERT_EQ(capped.mass().size(), std::min<std::size_t>(whole.mass().size(), 16));
        for (std::size_t s = 0; s < capped.mass().size(); ++s) {
            ASSERT_EQ(capped.mass()[s], whole.mass()[s]) << added << " " << s;
            ASSERT_EQ(capped.cumulative(s), whole.cumulative(s)) << added << " " << s;
        }
    }
}

}  // namespace
}  // namespace sorvelt::phase2
