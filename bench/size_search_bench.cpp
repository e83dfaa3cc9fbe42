// What a sample-size search costs through the engine: the pooled two-sample
// t test of the engine's tests (df = 2n − 2, critical value t(1 − α/2, df),
// noncentral t power) solved per arm by the continuous search, beside one
// power evaluation through the gate and the same search under a z test.
#include <benchmark/benchmark.h>

#include "core/engine/size_search.hpp"
#include "core/engine/tests/test_kernels.hpp"

namespace {

using namespace sorvelt;
using namespace sorvelt::engine;
using testing::Inputs;
using testing::Statistic;
using testing::TwoSampleMeans;

// The published examples: d 8, sd 40 (527 per arm by t, 526 by z) and the
// equivalence of d 0 within 10, sd 50 (651 per arm by exact TOST).
Inputs example(double difference, double sd) {
    Inputs in;
    in.nums = {{"difference", difference}, {"sd", sd}};
    return in;
}

void solve(benchmark::State& state, Statistic statistic, Frame frame, double alpha,
           const Inputs& in) {
    const TwoSampleMeans kernel(statistic);
    const SizeAxis axis = SizeAxis::participants("n", "Participants per arm");
    const Analysis analysis{frame, alpha, Direction::higher_better};
    std::int64_t whole = 0;
    for (auto _ : state) {
        const auto solved = solve_size(in.over(kernel, analysis), 0.9, in.sizes, axis, "sample_size");
        whole = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(whole);
    }
    state.counters["per_arm"] = static_cast<double>(whole);
    state.counters["evaluations"] =
        static_cast<double>(kernel.power_calls) / static_cast<double>(state.iterations());
}

void BM_PooledTSizeSearch(benchmark::State& state) {
    solve(state, Statistic::t, Frame::equality(), 0.05, example(8, 40));
}
BENCHMARK(BM_PooledTSizeSearch);

void BM_PooledTEquivalenceSizeSearch(benchmark::State& state) {
    solve(state, Statistic::t, Frame::equivalence(10), 0.025, example(0, 50));
}
BENCHMARK(BM_PooledTEquivalenceSizeSearch);

void BM_ZSizeSearch(benchmark::State& state) {
    solve(state, Statistic::z, Frame::equality(), 0.05, example(8, 40));
}
BENCHMARK(BM_ZSizeSearch);

void BM_PooledTPowerThroughTheGate(benchmark::State& state) {
    const TwoSampleMeans kernel(Statistic::t);
    Inputs in = example(8, 40);
    in.sizes = {{"n", 527.0}};
    const Evaluation at = in.over(kernel);
    for (auto _ : state) {
        benchmark::DoNotOptimize(power_at(at, in.sizes));
    }
}
BENCHMARK(BM_PooledTPowerThroughTheGate);

}  // namespace
