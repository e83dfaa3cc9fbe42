// What the exponential log-rank method costs: the engine's size search on
// the formula route (Lachin and Foulkes's design, 189 per arm), and through
// the catalogue facade a whole sample-size computation (that design and the
// schema's defaults) and the simulated power of a
// 200-participant trial with 10,000 replicates on 1 and on 8 threads
// ("items" are simulated trials).
#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include "bench/catalogue.hpp"
#include "core/engine/size_search.hpp"
#include "methods/survival/logrank_exponential/logrank_exponential.hpp"

namespace {

using namespace sorvelt;

ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "survival-logrank-exponential";
    r.target = target;
    r.values = std::move(values);
    return r;
}

void size_of(benchmark::State& state, const ComputeRequest& request) {
    bench::size_of(state, request, "participants_per_arm", "per_arm");
}

// The search alone: about ten power evaluations of the closed form.
void BM_FormulaSizeSearch(benchmark::State& state) {
    const survival::LogrankExponential method;
    const IdMap<double> nums{{"hazard_control", 0.3},    {"hazard_difference", 0.1},
                             {"accrual_duration", 3},    {"accrual_shape", 0},
                             {"loss_hazard_control", 0}, {"loss_hazard_treatment", 0}};
    const IdMap<std::string> choices{{"tails", "one_sided"}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<double> sizes{{"follow_up_duration", 2}};
    const SizeAxis axis = SizeAxis::participants("participants_per_arm", "Participants per arm");
    const engine::Evaluation at{method, nums, choices, vectors, 1.0, Analysis{}};
    std::int64_t whole = 0;
    for (auto _ : state) {
        const auto solved = engine::solve_size(at, 0.9, sizes, axis, "sample_size");
        whole = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(whole);
    }
    state.counters["per_arm"] = static_cast<double>(whole);
}
BENCHMARK(BM_FormulaSizeSearch)->Unit(benchmark::kMicrosecond);

void BM_FormulaSampleSizeLachinFoulkes(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("accrual_duration", 3)
                      .set("follow_up_duration", 2)
                      .set("hazard_control", 0.3)
                      .set("hazard_treatment", 0.2)
                      .set("power_target", 0.9)
                      .select_variant("effect", "hazard");
    v.values.insert_or_assign("tails", ParamValue::choice("one_sided"));
    size_of(state, request(InferenceTarget::sample_size, v));
}
BENCHMARK(BM_FormulaSampleSizeLachinFoulkes)->Unit(benchmark::kMicrosecond);

void BM_FormulaSampleSizeDefaults(benchmark::State& state) {
    size_of(state, request(InferenceTarget::sample_size, {}));
}
BENCHMARK(BM_FormulaSampleSizeDefaults)->Unit(benchmark::kMicrosecond);

// Hazards 0.1 and 0.065, losses 0.01, uniform entry over 12, follow-up 18,
// 100 per arm.
void BM_SimulatedPower200(benchmark::State& state) {
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism,
                                    static_cast<std::size_t>(state.range(0)));
    RawValues v = RawValues()
                      .set("accrual_duration", 12)
                      .set("follow_up_duration", 18)
                      .set("hazard_control", 0.1)
                      .set("hazard_treatment", 0.065)
                      .set("loss_hazard_control", 0.01)
                      .set("loss_hazard_treatment", 0.01)
                      .set("participants_per_arm", 100)
                      .select_variant("effect", "hazard");
    v.values.insert_or_assign("route", ParamValue::choice("simulation"));
    ComputeRequest r = request(InferenceTarget::power, v);
    r.seed = 20260915;
    r.simulation = SimulationSpec{10000, std::nullopt};
    bench::power_of(state, r);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SimulatedPower200)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
