// What the log-rank test under a mixture cure model costs through the
// catalogue facade: a whole sample-size computation by the formula on Vazu,
// Vodir & Lu's first scenario under each entry pattern, a whole follow-up
// computation for 221 participants (and two near the peak of its power), and the power at 500 participants from
// 10,000 simulated trials on 8 threads.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

const char* const shapes[] = {"uniform", "increasing", "decreasing"};

ComputeRequest scenario(InferenceTarget target, const char* shape) {
    ComputeRequest r;
    r.method_id = "survival-cure-logrank";
    r.target = target;
    r.values = RawValues()
                   .set("hazard_control", 0.5)
                   .set("cure_rate_control", 0.1)
                   .set("cure_rate_treatment", 0.2)
                   .set("hazard_ratio", 2.0 / 3)
                   .set("accrual_duration", 3)
                   .set("alpha", 0.05)
                   .set("power_target", 0.85);
    r.values.values.insert_or_assign("accrual_shape", ParamValue::choice(shape));
    if (target == InferenceTarget::duration)
        r.values.set("participants_total", 221);
    else
        r.values.set("follow_up_duration", 4);
    return r;
}

void BM_CureLogrankSizeSearch(benchmark::State& state) {
    const ComputeRequest r = scenario(InferenceTarget::sample_size, shapes[state.range(0)]);
    bench::size_of(state, r, "participants_total", "participants");
}
BENCHMARK(BM_CureLogrankSizeSearch)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The whole follow-up computation of r, timed; the follow-up found is the
// counter, −1 when out of reach.
void follow_up_of(benchmark::State& state, const ComputeRequest& r) {
    double follow_up = 0;
    for (auto _ : state) {
        const auto result = bench::facade().compute(r);
        const SizeComponent* f =
            result ? result->size.get("follow_up_duration", SizeStage::analysed) : nullptr;
        follow_up = f != nullptr ? f->exact : -1;
        benchmark::DoNotOptimize(follow_up);
    }
    state.counters["follow_up"] = follow_up;
}

void BM_CureLogrankFollowUpSearch(benchmark::State& state) {
    follow_up_of(state, scenario(InferenceTarget::duration, "uniform"));
}
BENCHMARK(BM_CureLogrankFollowUpSearch)->Unit(benchmark::kMicrosecond);

// At 221 participants the power peaks at 0.900915 near a follow-up of 4.1:
// 0.9009 is met between two doubling probes, so the axis is scanned and the
// hump climbed (arg 0); 0.901 is out of reach, found so by the whole scan
// (arg 1).
void BM_CureLogrankFollowUpNearThePeak(benchmark::State& state) {
    ComputeRequest r = scenario(InferenceTarget::duration, "uniform");
    r.values.set("power_target", state.range(0) == 0 ? 0.9009 : 0.901);
    follow_up_of(state, r);
}
BENCHMARK(BM_CureLogrankFollowUpNearThePeak)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_CureLogrankSimulatedPower(benchmark::State& state) {
    ComputeRequest r = scenario(InferenceTarget::power, "uniform");
    r.values.set("participants_total", 500);
    bench::simulated_power_of(state, std::move(r));
}
BENCHMARK(BM_CureLogrankSimulatedPower)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
