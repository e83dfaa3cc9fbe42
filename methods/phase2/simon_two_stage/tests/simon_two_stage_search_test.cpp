// The bounded two-stage search against the plain enumeration it replaces:
// every (n, n₁, r₁) in order with the final count by bisection and the
// stopping rule of the lowest expected size at each n. Both must keep the
// same frontier, entry for entry (the admissible designs are chosen from all
// of it), for the published settings, a spread of rates, levels and powers,
// rates of a quarter and a half (whose probabilities are sums of powers of
// two, so that expected sizes tie exactly), and fixed sizes with and without
// a design; and the free search that finds no design up to 500.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "methods/phase2/simon_two_stage/simon_two_stage.hpp"

namespace sorvelt::phase2 {
namespace {

using simon_two_stage::Entry;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double tie = 1e-12;

// The enumeration as first written, kept here as the reference.
std::optional<std::vector<Entry>> plain_frontier(std::optional<std::uint64_t> fixed_n,
                                                 std::optional<std::uint64_t> fixed_n1, Rates rates,
                                                 double alpha, double beta) {
    const std::uint64_t start = fixed_n && *fixed_n >= 3 ? *fixed_n : 2;
    const std::uint64_t end = fixed_n && *fixed_n < 500 ? *fixed_n : 500;
    if (start > end) return std::nullopt;
    const BinomTable poor(end, rates.poor);
    const BinomTable good(end, rates.good);
    double best = inf;
    std::vector<Entry> frontier;
    for (std::uint64_t n = start; n <= end; ++n) {
        if (fixed_n1 && n <= *fixed_n1) continue;
        const std::uint64_t first_n1 = fixed_n1 ? *fixed_n1 : 1;
        const std::uint64_t last_n1 = fixed_n1 ? *fixed_n1 : n - 1;
        const double comparison = fixed_n ? inf : best;
        double lower = inf;
        std::optional<Entry> found;
        for (std::uint64_t n1 = first_n1; n1 <= last_n1; ++n1) {
            for (std::int64_t r1 = 0; good.cdf_at(n1, r1) <= beta; ++r1) {
                const double pet = poor.cdf_at(n1, r1);
                const double expected =
                    static_cast<double>(n1) + (1.0 - pet) * static_cast<double>(n - n1);
                lower = std::min(lower, expected);
                const double level = found ? found->expected_size : comparison;
                if (!(expected < level - tie)) continue;
                std::int64_t r = r1;
                if (r1 < static_cast<std::int64_t>(n)) {
                    std::int64_t lo = r1;
                    std::int64_t hi = static_cast<std::int64_t>(n);
                    while (lo < hi) {
                        const std::int64_t mid = lo + (hi - lo + 1) / 2;
                        if (simon_two_stage::reject_probability(good, n1, r1, n, mid) <= beta)
                            lo = mid;
                        else
                            hi = mid - 1;
                    }
                    r = lo;
                }
                if (simon_two_stage::reject_probability(poor, n1, r1, n, r) >= 1.0 - alpha)
                    found = Entry{{n, n1, r1, r}, expected, pet};
            }
        }
        if (found) {
            best = std::min(best, found->expected_size);
            frontier.push_back(*found);
        }
        if (!fixed_n && !frontier.empty() && lower >= best - tie && frontier.front().design.n < n)
            return frontier;
    }
    if (frontier.empty()) return std::nullopt;
    return frontier;
}

struct Setting {
    double p0, p1, alpha, power;
    std::optional<std::uint64_t> fixed_n;
    std::optional<std::uint64_t> fixed_n1;
};

std::string label(const Setting& s) {
    return std::to_string(s.p0) + " " + std::to_string(s.p1) + " " + std::to_string(s.alpha) + " " +
           std::to_string(s.power) + (s.fixed_n ? " n " + std::to_string(*s.fixed_n) : "") +
           (s.fixed_n1 ? " n1 " + std::to_string(*s.fixed_n1) : "");
}

TEST(SimonTwoStageSearch, TheBoundedSearchKeepsThePlainEnumerationsFrontier) {
    const std::vector<Setting> settings = {
        // PASS chapter 125's three examples and some of Simon's tables.
        {0.1, 0.25, 0.05, 0.8, {}, {}},
        {0.05, 0.25, 0.1, 0.9, {}, {}},
        {0.7, 0.9, 0.05, 0.8, {}, {}},
        {0.3, 0.5, 0.1, 0.9, {}, {}},
        {0.2, 0.35, 0.05, 0.8, {}, {}},
        {0.8, 0.95, 0.05, 0.9, {}, {}},
        {0.5, 0.7, 0.05, 0.9, {}, {}},
        // A spread of rates, levels and powers, some with long frontiers.
        {0.05, 0.15, 0.05, 0.8, {}, {}},
        {0.1, 0.2, 0.1, 0.9, {}, {}},
        {0.4, 0.55, 0.05, 0.85, {}, {}},
        {0.6, 0.75, 0.025, 0.8, {}, {}},
        {0.15, 0.25, 0.05, 0.9, {}, {}},
        // Rates of a quarter and a half: exact ties in the expected size.
        {0.25, 0.5, 0.05, 0.8, {}, {}},
        {0.5, 0.75, 0.1, 0.9, {}, {}},
        {0.25, 0.5, 0.05, 0.95, {}, {}},
        // Fixed sizes, with and without a design, and a fixed first stage.
        {0.1, 0.25, 0.05, 0.8, 43, {}},
        {0.1, 0.25, 0.05, 0.8, 39, {}},
        {0.45, 0.5, 0.05, 0.8, 300, {}},
        {0.1, 0.25, 0.05, 0.8, {}, 18},
        {0.1, 0.25, 0.05, 0.8, 43, 18},
    };
    for (const Setting& s : settings) {
        const Rates rates{s.p0, s.p1};
        const double beta = 1.0 - s.power;
        const auto want = plain_frontier(s.fixed_n, s.fixed_n1, rates, s.alpha, beta);
        const auto got =
            simon_two_stage::candidates_until(s.fixed_n, s.fixed_n1, {}, rates, s.alpha, beta);
        ASSERT_EQ(got.has_value(), want.has_value()) << label(s);
        if (!want) {
            EXPECT_EQ(got.error().kind_name(), "no_solution") << label(s);
            continue;
        }
        ASSERT_EQ(got->size(), want->size()) << label(s);
        for (std::size_t i = 0; i < want->size(); ++i) {
            EXPECT_EQ((*got)[i].design, (*want)[i].design) << label(s) << " entry " << i;
            EXPECT_EQ((*got)[i].expected_size, (*want)[i].expected_size) << label(s) << " " << i;
            EXPECT_EQ((*got)[i].early_stop, (*want)[i].early_stop) << label(s) << " " << i;
        }
    }
}

TEST(SimonTwoStageSearch, AFreeSearchWithNoDesignUpToTheCapIsRefusedNamingTheCap) {
    // A single stage needs some 614 participants for 0.45 against 0.5 at
    // these errors, so no size up to 500 holds a design (each is passed over
    // on the bound of a single look).
    const auto got =
        simon_two_stage::candidates_until(std::nullopt, std::nullopt, {}, {0.45, 0.5}, 0.05, 0.2);
    ASSERT_FALSE(got);
    const auto* none = std::get_if<ComputeError::NoSolution>(&got.error().kind);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->detail,
              "no two-stage design with a maximum size up to 500 meets a type I error of 0.05 "
              "and a type II error of 0.2 for p₀ 0.45 against p₁ 0.5");
}

}  // namespace
}  // namespace sorvelt::phase2
