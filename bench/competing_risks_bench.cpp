// What the competing-risks method costs through the catalogue facade: a
// whole sample-size computation and a whole follow-up computation on
// Latouche and Porcher's 4D trial, on the cause-specific and on the
// subdistribution hazard.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;
using bench::facade;

// The target picks which quantity is left open, so one builder serves both benchmarks. Everything
// else about the trial stays the same between them.
ComputeRequest trial_4d(InferenceTarget target, bool subdistribution) {
    ComputeRequest r;
    r.method_id = "survival-competing-risks";
    r.target = target;
    // The hazard ratio has to match the approach chosen below: 0.19 / 0.26, about 0.731, for the
    // cause-specific hazard and 0.7494 for the subdistribution hazard.
    r.values = RawValues()
                   .set("hazard_event_control", 0.26)
                   .set("hazard_competing_control", 0.14)
                   .set("hazard_ratio", subdistribution ? 0.7494 : 0.19 / 0.26)
                   .set("accrual_duration", 1.5)
                   .set("alpha", 0.05)
                   .set("power_target", 0.9);
    r.values.values.insert_or_assign(
        "approach", ParamValue::choice(subdistribution ? "subdistribution" : "cause_specific"));
    // Exactly one of the two is given and the other is the unknown: 2.5 of follow-up when the size
    // is sought, 1200 participants when the duration is.
    if (target == InferenceTarget::sample_size)
        r.values.set("follow_up_duration", 2.5);
    else
        r.values.set("participants_total", 1200);
    return r;
}

void BM_CompetingRisksSizeSearch(benchmark::State& state) {
    // Argument 0 runs the cause-specific approach and 1 the subdistribution one.
    const ComputeRequest r = trial_4d(InferenceTarget::sample_size, state.range(0) == 1);
    bench::size_of(state, r, "participants_total", "participants");
}
BENCHMARK(BM_CompetingRisksSizeSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CompetingRisksFollowUpSearch(benchmark::State& state) {
    const ComputeRequest r = trial_4d(InferenceTarget::duration, state.range(0) == 1);
    double follow_up = 0;
    for (auto _ : state) {
        const auto result = facade().compute(r);
        // A failed computation and a result without this component both end in a null pointer,
        // which becomes −1 in the counter.
        const SizeComponent* f =
            result ? result->size.get("follow_up_duration", SizeStage::analysed) : nullptr;
        follow_up = f != nullptr ? f->exact : -1;
        benchmark::DoNotOptimize(follow_up);
    }
    state.counters["follow_up"] = follow_up;
}
BENCHMARK(BM_CompetingRisksFollowUpSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
