// The model's grid passes in vectors against the same passes one node at a
// time, bit for bit: every stretch length and window position, so that each
// lane, the blocks of eight and four, and the short tail are all met.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/numeric/sim/rng.hpp"
#include "methods/pharma/dose_finding_grid_sums.hpp"

namespace sorvelt::pharma::dose_finding {
namespace {

// Four interleaved partial sums, node v in sum (v − first) mod 4, joined as
// (0 + 1) + (2 + 3).
GridSums one_at_a_time(const std::vector<double>& weights, const std::vector<double>& grid,
                       std::size_t first) {
    double s[4] = {0, 0, 0, 0};
    double t[4] = {0, 0, 0, 0};
    for (std::size_t v = first; v < weights.size(); ++v) {
        s[(v - first) % 4] += weights[v] * grid[v];
        t[(v - first) % 4] += weights[v];
    }
    return {(s[0] + s[1]) + (s[2] + s[3]), (t[0] + t[1]) + (t[2] + t[3])};
}

std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

// Weights spread over many binades, as a posterior's are; grid values of
// both signs; factors in (0, 1).
struct Stretch {
    std::vector<double> weights, grid, factors;
    std::vector<std::vector<double>> rows;

    Stretch(std::size_t n, sim::Rng& rng) : weights(n), grid(n), factors(n), rows(5) {
        for (std::size_t v = 0; v < n; ++v) {
            weights[v] = rng.uniform() * std::exp2(-300 * rng.uniform());
            grid[v] = 30 * rng.uniform() - 14;
            factors[v] = rng.uniform();
        }
        for (auto& row : rows) {
            row.resize(n);
            for (double& f : row)
                f = rng.uniform();
        }
    }
};

TEST(DoseFindingGridSums, MultiplyingAndSummingAsOneNodeAtATime) {
    sim::Rng rng(20261228, 1);
    for (std::size_t n = 0; n <= 40; ++n) {
        Stretch s(n, rng);
        std::vector<double> expected = s.weights;
        for (std::size_t v = 0; v < n; ++v)
            expected[v] *= s.factors[v];
        const GridSums want = one_at_a_time(expected, s.grid, 0);

        std::vector<double> got = s.weights;
        const GridSums sums = multiply_and_sum(got, s.factors, s.grid);
        EXPECT_EQ(bits(sums.weighted), bits(want.weighted)) << n;
        EXPECT_EQ(bits(sums.total), bits(want.total)) << n;
        EXPECT_EQ(got, expected) << n;

        std::vector<double> multiplied = s.weights;
        multiply_nodes(multiplied, s.factors);
        EXPECT_EQ(multiplied, expected) << n;

        std::vector<double> scaled = s.weights;
        scale_nodes(scaled, 0x1p500);
        for (std::size_t v = 0; v < n; ++v)
            EXPECT_EQ(bits(scaled[v]), bits(s.weights[v] * 0x1p500));

        const double largest =
            n == 0 ? 0.0 : *std::max_element(s.weights.begin(), s.weights.end());
        EXPECT_EQ(bits(largest_weight(s.weights)), bits(largest)) << n;
    }
}

TEST(DoseFindingGridSums, TheFirstAndTheLastNodeAboveAThreshold) {
    for (std::size_t n = 0; n <= 20; ++n) {
        for (std::size_t lo = 0; lo <= n; ++lo) {
            for (std::size_t hi = lo; hi < n; ++hi) {
                // Nodes lo and hi above 1, those between at 1 or above, the
                // rest below.
                std::vector<double> w(n, 0.5);
                for (std::size_t v = lo; v <= hi; ++v)
                    w[v] = v == lo || v == hi ? 2.0 : (v % 2 == 0 ? 1.0 : 3.0);
                EXPECT_EQ(first_above(w, 1.0), lo) << n << " " << lo << " " << hi;
                EXPECT_EQ(last_above(w, 1.0), hi) << n << " " << lo << " " << hi;
            }
        }
        const std::vector<double> none(n, 1.0);
        EXPECT_EQ(first_above(none, 1.0), n);
        EXPECT_EQ(last_above(none, 1.0), n);
    }
}

TEST(DoseFindingGridSums, PendingFactorsInTheirOrderOverAnyWindow) {
    sim::Rng rng(20261228, 2);
    for (std::size_t n = 1; n <= 45; ++n) {
        Stretch s(n, rng);
        for (std::size_t first = 0; first < n; first += 3) {
            for (std::size_t last = first; last < n; last += 2) {
                for (std::size_t pending = 0; pending <= s.rows.size(); pending += 2) {
                    std::vector<PendingRow> rows;
                    for (std::size_t j = 0; j < pending; ++j)
                        rows.push_back({s.rows[j].data(), 0.05 + 0.9 * rng.uniform()});
                    // The window copied, then each pending patient's factor
                    // multiplied into every node in turn.
                    std::vector<double> window(s.weights.begin() + first,
                                               s.weights.begin() + last + 1);
                    for (const PendingRow& p : rows)
                        for (std::size_t v = first; v <= last; ++v)
                            window[v - first] *= 1 - p.share * p.row[v];
                    std::vector<double> grid(s.grid.begin() + first, s.grid.begin() + last + 1);
                    const GridSums want = one_at_a_time(window, grid, 0);
                    const GridSums got = pending_sums(s.weights, s.grid, rows, first, last);
                    EXPECT_EQ(bits(got.weighted), bits(want.weighted))
                        << n << " " << first << " " << last << " " << pending;
                    EXPECT_EQ(bits(got.total), bits(want.total))
                        << n << " " << first << " " << last << " " << pending;
                }
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::pharma::dose_finding
