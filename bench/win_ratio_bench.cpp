// What the win ratio costs: a whole sample-size computation through the
// catalogue facade by Yu & Ganju's and by Mao's variance, the power at 200
// per arm from 10,000 simulated hierarchical trials (40,000 pair
// comparisons each) on 8 threads, and the sample size by simulation at the
// schema's defaults as the window asks for it (10,000 trials of the default
// seed, its size search reading one pass of nested trials per budget).
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

ComputeRequest request(InferenceTarget target) {
    ComputeRequest r;
    r.method_id = "composite-win-ratio";
    r.target = target;
    r.values.set("win_ratio", 1.5).set("p_tie", 0.1).set("alpha", 0.05);
    return r;
}

void BM_WinRatioSizeSearch(benchmark::State& state) {
    ComputeRequest r = request(InferenceTarget::sample_size);
    r.values.set("power_target", 0.9);
    if (state.range(0) == 1) {
        r.values.set("rank_deviation_squared", 0.313).set("null_win_probability", 0.411);
        r.values.values.insert_or_assign("dispersion", ParamValue::choice("mao"));
    }
    bench::size_of(state, r, "participants_per_arm", "per_arm");
    state.SetLabel(state.range(0) == 1 ? "mao" : "yu_ganju");
}
BENCHMARK(BM_WinRatioSizeSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WinRatioSimulatedPower(benchmark::State& state) {
    ComputeRequest r = request(InferenceTarget::power);
    r.values.set("participants_per_arm", 200);
    bench::simulated_power_of(state, std::move(r));
}
BENCHMARK(BM_WinRatioSimulatedPower)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

void BM_WinRatioSimulatedSizeSearchAtTheDefaults(benchmark::State& state) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    ComputeRequest r;
    r.method_id = "composite-win-ratio";
    r.target = InferenceTarget::sample_size;
    r.values.values.insert_or_assign("route", ParamValue::choice("simulation"));
    bench::size_of(state, r, "participants_per_arm", "per_arm");
}
BENCHMARK(BM_WinRatioSimulatedSizeSearchAtTheDefaults)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
