// Correlated normal probabilities as the multi-endpoint and many-to-one
// designs call them: one bivariate value, rectangles in three and four
// dimensions (one-sided orthants and two-sided boxes), and the
// equicoordinate quantile computed afresh (the memo defeated by alternating
// levels) and repeated (a memo hit).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/numeric/dist/bivariate_normal.hpp"
#include "core/numeric/dist/equicoordinate_quantile.hpp"
#include "core/numeric/dist/multivariate_normal.hpp"

namespace {

using sorvelt::dist::mvn_equicoordinate_quantile;
using sorvelt::dist::mvn_probability;

// Times normal probabilities and quantiles on fixed inputs: two correlation matrices stored flat
// and a short cycle of limits. The rectangle and quantile helpers hold the loops, and thin
// wrappers bind them to a matrix, a dimension and a mode so that each case can be registered under
// its own name. A counter in each loop picks the input for the pass.
const std::vector<double> r3 = {1, 0.3, 0.5, 0.3, 1, -0.2, 0.5, -0.2, 1};
// Every pair correlates at 0.5, as comparisons with a shared control do when all groups are the
// same size.
const std::vector<double> r4 = {1, 0.5, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 1};
constexpr std::array<double, 4> limits = {1.2, 1.96, 2.3, 0.8};

void BM_bvn_cdf(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        // The second limit is the next in the cycle and wraps round, so the fourth pass pairs 0.8
        // with 1.2.
        benchmark::DoNotOptimize(sorvelt::dist::bvn_cdf(limits[i % 4], limits[(i + 1) % 4], 0.6));
        ++i;
    }
}

// D has to match the matrix passed in: 9 entries for 3, 16 for 4. The bound vectors are allocated
// once, outside the timing.
template <std::size_t D>
void rectangle(benchmark::State& state, const std::vector<double>& correlation, bool two_sided) {
    std::size_t i = 0;
    std::vector<double> lower(D), upper(D);
    for (auto _ : state) {
        const double c = limits[i % 4];
        for (std::size_t j = 0; j < D; ++j) {
            upper[j] = c;
            // For a limit of 1.96 the box runs from -1.96 to 1.96 on every axis, while the orthant
            // is unbounded below.
            lower[j] = two_sided ? -c : -INFINITY;
        }
        benchmark::DoNotOptimize(mvn_probability(lower, upper, correlation));
        ++i;
    }
}

void BM_mvn_probability_d3_one_sided(benchmark::State& state) { rectangle<3>(state, r3, false); }
void BM_mvn_probability_d3_two_sided(benchmark::State& state) { rectangle<3>(state, r3, true); }
void BM_mvn_probability_d4_one_sided(benchmark::State& state) { rectangle<4>(state, r4, false); }
void BM_mvn_probability_d4_two_sided(benchmark::State& state) { rectangle<4>(state, r4, true); }

void quantile(benchmark::State& state, const std::vector<double>& correlation, std::size_t d, bool fresh) {
    std::size_t i = 0;
    for (auto _ : state) {
        // When fresh, even passes ask for 0.975 and odd ones for 0.95; otherwise the level stays
        // at 0.975 and later passes repeat the first call.
        const double p = fresh && i % 2 == 1 ? 0.95 : 0.975;
        benchmark::DoNotOptimize(mvn_equicoordinate_quantile(correlation, d, true, std::nullopt, p));
        ++i;
    }
}

void BM_equicoordinate_quantile_d3(benchmark::State& state) { quantile(state, r3, 3, true); }
void BM_equicoordinate_quantile_d4(benchmark::State& state) { quantile(state, r4, 4, true); }
void BM_equicoordinate_quantile_d4_repeated(benchmark::State& state) { quantile(state, r4, 4, false); }

BENCHMARK(BM_bvn_cdf);
BENCHMARK(BM_mvn_probability_d3_one_sided)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_mvn_probability_d3_two_sided)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_mvn_probability_d4_one_sided)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_mvn_probability_d4_two_sided)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_equicoordinate_quantile_d3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_equicoordinate_quantile_d4)->Unit(benchmark::kMillisecond);
// Left in the library's default nanoseconds, since a memo hit is too short to read in
// milliseconds.
BENCHMARK(BM_equicoordinate_quantile_d4_repeated);

}  // namespace
