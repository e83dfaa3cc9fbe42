// What the weighted log-rank method with a delayed effect costs: a whole
// sample-size computation by Hasegawa's recursion through the catalogue
// facade at 360 and at 10,000 sub-intervals per unit time (PASS chapter
// 878's design, four years), and the power at 400 participants from 10,000
// simulated trials on 8 threads.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

ComputeRequest pass_878(InferenceTarget target, std::int64_t intervals) {
    ComputeRequest r;
    r.method_id = "survival-weighted-logrank";
    r.target = target;
    r.values = RawValues()
                   .set("hazard_control", 0.34657)
                   .set("hazard_ratio", 0.5)
                   .set("delay", 0.25)
                   .set("accrual_duration", 3)
                   .set("follow_up_duration", 2)
                   .set("fh_rho", 0)
                   .set("fh_gamma", 1)
                   .set("alpha", 0.05)
                   .set("power_target", 0.9)
                   .set("participants_total", 400);
    r.values.values.insert_or_assign("intervals_per_unit", ParamValue::integer(intervals));
    return r;
}

void BM_DelayedEffectSizeSearch(benchmark::State& state) {
    const ComputeRequest r = pass_878(InferenceTarget::sample_size, state.range(0));
    bench::size_of(state, r, "participants_total", "participants");
}
BENCHMARK(BM_DelayedEffectSizeSearch)->Arg(360)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DelayedEffectSimulatedPower(benchmark::State& state) {
    bench::simulated_power_of(state, pass_878(InferenceTarget::power, 360));
}
BENCHMARK(BM_DelayedEffectSimulatedPower)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
