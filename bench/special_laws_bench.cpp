// The range, many-to-one and correlation laws as a size search calls them:
// building a law, its distribution function at one point and its critical
// value.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "core/numeric/dist/dunnett.hpp"
#include "core/numeric/dist/sample_correlation.hpp"
#include "core/numeric/dist/squared_multiple_correlation.hpp"
#include "core/numeric/dist/studentised_range.hpp"

namespace {

using sorvelt::dist::Dunnett;
using sorvelt::dist::StudentisedRange;

// Degrees of freedom of the kind a search over group sizes visits.
constexpr std::array<double, 4> degrees = {12, 27, 57, 117};

// The postfix increment walks the index through 0, 1, 2, 3 and back to 0, so successive passes
// build laws at 12, 27, 57 and 117 degrees of freedom and the reported time is an average over the
// four. The modulus must match the length of degrees, since operator[] does no range check.
void BM_studentised_range_new(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(StudentisedRange(4, degrees[i++ % 4]));
}
void BM_studentised_range_cdf(benchmark::State& state) {
    // Built once, outside the timed loop, so the figure covers the distribution function alone and
    // not the set-up.
    const StudentisedRange law(4, 20);
    for (auto _ : state) benchmark::DoNotOptimize(law.cdf(3.9));
    state.SetLabel("k = 4, df = 20");
}
void BM_studentised_range_quantile(benchmark::State& state) {
    std::size_t i = 0;
    // The law is a temporary rebuilt on every pass, so construction is part of this time;
    // BM_studentised_range_new gives that share separately for the same four laws.
    for (auto _ : state) benchmark::DoNotOptimize(StudentisedRange(4, degrees[i++ % 4]).quantile(0.95));
    state.SetLabel("k = 4, build and quantile");
}
void BM_dunnett_rejection_probs(benchmark::State& state) {
    const Dunnett law(3, 20);
    for (auto _ : state) benchmark::DoNotOptimize(law.rejection_probs(true, 2.54, 1.2));
    state.SetLabel("k = 3, df = 20, two-sided");
}
// Builds a new law on every pass, unlike BM_dunnett_rejection_probs, so no pass can reuse what an
// earlier law has worked out.
void BM_dunnett_critical_value(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Dunnett(3, degrees[i++ % 4]).critical_value(true, 0.05));
    state.SetLabel("k = 3, two-sided, build and search");
}
void BM_sample_correlation_cdf(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sorvelt::dist::sample_correlation_cdf(0.45, 40, 0.3));
}
void BM_sample_correlation_quantile(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sorvelt::dist::sample_correlation_quantile(0.975, 40, 0.3));
}
void BM_squared_multiple_correlation_cdf(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sorvelt::dist::squared_multiple_correlation_cdf(0.3, 0.2, 4, 60));
}

// With no Unit call this one reports in nanoseconds, the library's default, so convert before
// setting it against the rows below.
BENCHMARK(BM_studentised_range_new);
BENCHMARK(BM_studentised_range_cdf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_studentised_range_quantile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dunnett_rejection_probs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_dunnett_critical_value)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sample_correlation_cdf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_sample_correlation_quantile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_squared_multiple_correlation_cdf)->Unit(benchmark::kMicrosecond);

}  // namespace
