// What the period-model survival methods cost: a whole sample-size
// computation through the catalogue facade of the restricted mean (horizon
// 24), milestone survival (month 24), the average hazard ratio and the
// MaxCombo test by its formula (Dod et al.'s four weights) on Zhao et al.'s
// 36-period six-month-delay design; one power evaluation of the first two;
// the MaxCombo power at 698 participants from 10,000 simulated trials on 8
// threads; the MaxCombo sample size by simulation at the schema's defaults,
// as the window asks for it; and the MaxCombo detectable effect by its
// formula at the 164 participants its defaults are sized to (every step of
// the search solves the critical value of another correlation).
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "methods/survival/nph/scenario.hpp"

namespace {

using namespace sorvelt;

constexpr const char* methods_by_arg[] = {"survival-rmst", "survival-milestone",
                                          "survival-average-hazard-ratio", "survival-maxcombo"};

ComputeRequest delayed(const char* method, InferenceTarget target) {
    ComputeRequest r;
    r.method_id = method;
    r.target = target;
    r.values = survival::nph::zhao_scenario("delay6");
    const std::string_view id = method;
    if (id == "survival-rmst") r.values.set("horizon", 24);
    if (id == "survival-milestone") r.values.set("milestone", 24);
    if (target == InferenceTarget::sample_size) r.values.set("power_target", 0.8);
    return r;
}

void BM_NphSizeSearch(benchmark::State& state) {
    const char* method = methods_by_arg[state.range(0)];
    const ComputeRequest r = delayed(method, InferenceTarget::sample_size);
    bench::size_of(state, r, "participants_total", "participants");
    state.SetLabel(method);
}
BENCHMARK(BM_NphSizeSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_MaxComboSimulatedPower(benchmark::State& state) {
    bench::simulated_power_of(state, delayed("survival-maxcombo", InferenceTarget::power));
}
BENCHMARK(BM_MaxComboSimulatedPower)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

void BM_MaxComboSimulatedSizeSearchAtTheDefaults(benchmark::State& state) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    ComputeRequest r;
    r.method_id = "survival-maxcombo";
    r.target = InferenceTarget::sample_size;
    r.values.values.insert_or_assign("route", ParamValue::choice("simulation"));
    bench::size_of(state, r, "participants_total", "participants");
}
BENCHMARK(BM_MaxComboSimulatedSizeSearchAtTheDefaults)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_MaxComboDetectableEffectAt164(benchmark::State& state) {
    ComputeRequest r;
    r.method_id = "survival-maxcombo";
    r.target = InferenceTarget::detectable_effect;
    r.values.values.insert_or_assign("participants_total", ParamValue::integer(164));
    double effect = 0;
    for (auto _ : state) {
        const auto result = bench::facade().compute(r);
        effect = result ? result->achieved.get("detectable_effect").value_or(-1) : -1;
        benchmark::DoNotOptimize(effect);
    }
    state.counters["effect"] = effect;
}
BENCHMARK(BM_MaxComboDetectableEffectAt164)->Unit(benchmark::kMillisecond);

void BM_NphPower(benchmark::State& state) {
    const char* method = state.range(0) == 0 ? "survival-rmst" : "survival-milestone";
    const Method* kernel = bench::facade().kernel(method);
    const IdMap<double> nums{{"periods", 36},      {"accrual_periods", 12},
                             {"horizon", 24},      {"milestone", 24},
                             {"alpha", 0.025},     {"log_hazard_reduction", 0.2780045}};
    std::vector<double> hazards(36, 0.01925408834888737);
    std::fill_n(hazards.begin(), 24, 0.057762265046662105);
    std::vector<double> onset(36, 1.0);
    std::fill_n(onset.begin(), 6, 0.0);
    std::fill(onset.begin() + 6, onset.begin() + 24, 1.4063960267400382);
    const IdMap<std::vector<double>> vectors{{"hazard_control", hazards},
                                             {"effect_onset", onset},
                                             {"accrual_pattern", std::vector<double>(12, 1.0)},
                                             {"loss_control", std::vector<double>(36, 0.001)},
                                             {"loss_treatment", std::vector<double>(36, 0.001)}};
    const IdMap<std::string> choices{{"tails", "one_sided"}};
    const IdMap<double> sizes{{"participants_total", 698}};
    Analysis analysis;
    analysis.alpha = 0.025;
    double power = 0;
    for (auto _ : state) {
        power = kernel->power({nums, choices, vectors, sizes, analysis}).value_or(-1);
        benchmark::DoNotOptimize(power);
    }
    state.SetLabel(method);
    state.counters["power"] = power;
}
BENCHMARK(BM_NphPower)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
