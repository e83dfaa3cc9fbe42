// What a detectable-effect search costs through the engine: the two-sample
// comparisons of the engine's tests at the sizes a published example found
// (527 per arm by t, 526 by z, for a difference of 8 with sd 40 at 90%
// power; 338 per arm for non-inferiority within 10 at 80%), beside the same
// designs entered in units a trillion times finer (sd 4e-11), and a
// one-sided target 1e-10 above its level at sd 1: both effects lie below the
// search's first step, 1e-9 (a search that cannot start below it reports an
// effect of -1 here). Beside them the t test in units a quadrillion times
// coarser (sd 4e16), whose effect lies beyond the first walk's widest
// departure, 1e15, and a target out of reach of a power that levels off at
// 0.5, which the search refuses without looking beyond it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/engine/effect_search.hpp"
#include "core/engine/tests/test_kernels.hpp"

namespace {

using namespace sorvelt;
using namespace sorvelt::engine;
using testing::Inputs;
using testing::Statistic;
using testing::TwoSampleMeans;

void detect(benchmark::State& state, Statistic statistic, Analysis analysis, double per_arm,
            double sd, double target) {
    const TwoSampleMeans kernel(statistic);
    Inputs in;
    in.nums = {{"difference", 1.0}, {"sd", sd}};
    in.sizes = {{"n", per_arm}};
    const EffectPlan plan = effect_search({}, kernel, analysis.direction);
    double effect = 0;
    for (auto _ : state) {
        const auto solved = solve_effect(in.over(kernel, analysis), target, in.sizes, plan);
        effect = solved ? *solved : -1;
        benchmark::DoNotOptimize(effect);
    }
    state.counters["effect_per_sd"] = effect / sd;
    state.counters["evaluations"] =
        static_cast<double>(kernel.power_calls) / static_cast<double>(state.iterations());
}

void BM_PooledTEffectSearch(benchmark::State& state) {
    detect(state, Statistic::t, {Frame::equality(), 0.05}, 527, 40, 0.9);
}
BENCHMARK(BM_PooledTEffectSearch);

void BM_PooledTNonInferiorityEffectSearch(benchmark::State& state) {
    detect(state, Statistic::t, {Frame::non_inferiority(10), 0.025}, 338, 40, 0.8);
}
BENCHMARK(BM_PooledTNonInferiorityEffectSearch);

void BM_ZEffectSearch(benchmark::State& state) {
    detect(state, Statistic::z, {Frame::equality(), 0.05}, 526, 40, 0.9);
}
BENCHMARK(BM_ZEffectSearch);

void BM_PooledTEffectSearchInFinerUnits(benchmark::State& state) {
    detect(state, Statistic::t, {Frame::equality(), 0.05}, 527, 4e-11, 0.9);
}
BENCHMARK(BM_PooledTEffectSearchInFinerUnits);

void BM_PooledTNonInferiorityEffectSearchInFinerUnits(benchmark::State& state) {
    detect(state, Statistic::t, {Frame::non_inferiority(1e-11), 0.025}, 338, 4e-11, 0.8);
}
BENCHMARK(BM_PooledTNonInferiorityEffectSearchInFinerUnits);

void BM_PooledTEffectSearchInCoarserUnits(benchmark::State& state) {
    detect(state, Statistic::t, {Frame::equality(), 0.05}, 527, 4e16, 0.9);
}
BENCHMARK(BM_PooledTEffectSearchInCoarserUnits);

void BM_ZEffectSearchJustAboveAOneSidedLevel(benchmark::State& state) {
    detect(state, Statistic::z, {Frame::superiority(0), 0.025}, 526, 1, 0.025 + 1e-10);
}
BENCHMARK(BM_ZEffectSearchJustAboveAOneSidedLevel);

// The power 0.05 + 0.45 (1 − e^−effect), refused at a target of 0.9.
void BM_UnreachableTargetOfALevellingPower(benchmark::State& state) {
    testing::ScriptedKernel kernel;
    kernel.power_fn = [](const PowerContext& ctx) -> testing::Answer {
        return 0.05 + 0.45 * (1 - std::exp(-ctx.nums.at("difference")));
    };
    const Inputs in;
    const EffectPlan plan = effect_search({}, kernel, Direction::higher_better);
    bool refused = false;
    for (auto _ : state) {
        refused = !solve_effect(in.over(kernel), 0.9, in.sizes, plan).has_value();
        benchmark::DoNotOptimize(refused);
    }
    state.counters["refused"] = refused ? 1 : 0;
    state.counters["evaluations"] =
        static_cast<double>(kernel.power_calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UnreachableTargetOfALevellingPower);

}  // namespace
