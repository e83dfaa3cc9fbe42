// What the longitudinal and multisite designs of means cost: one power at a
// billion visits, the inflation factor at 64 visits, the engine's size search over the method
// alone, and one whole computation for sample size through the catalogue facade, at the published
// designs named below.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bench/catalogue.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/size_search.hpp"
#include "methods/means/mmrm_inflation.hpp"
#include "methods/means/multisite/multisite.hpp"
#include "methods/means/qol_time_series/qol_time_series.hpp"

namespace {

using namespace sorvelt;

const IdMap<std::string> no_choices;
const IdMap<std::vector<double>> no_vectors;

// PASS chapter 431's design (σ 9, difference 9.3) at 10⁹ visits, 10 a group.
void BM_QolPowerAtABillionVisits(benchmark::State& state) {
    const means::QolTimeSeries method;
    const IdMap<double> nums = {{"difference", 9.3},
                                {"sd_visit", 9},
                                {"autocorrelation", static_cast<double>(state.range(0)) / 1000},
                                {"visits", 1e9}};
    const IdMap<double> sizes = {{"participants_per_arm", 10}};
    const PowerContext ctx{nums, no_choices, no_vectors, sizes, Analysis{}};
    for (auto _ : state)
        benchmark::DoNotOptimize(method.power(ctx));
}
BENCHMARK(BM_QolPowerAtABillionVisits)
    ->Arg(700)
    ->Arg(999)
    ->Arg(-999)
    ->Unit(benchmark::kMicrosecond);

void search(benchmark::State& state, const Method& method, const IdMap<double>& nums,
            double target) {
    const engine::Evaluation at{method, nums, no_choices, no_vectors, 1.0, Analysis{}};
    const IdMap<double> start = {{"participants_per_arm", 1}};
    const SizeAxis axis = method.schema().size_axes.front();
    std::int64_t whole = 0;
    for (auto _ : state) {
        const auto solved = engine::solve_size(at, target, start, axis, "sample_size");
        whole = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(whole);
    }
    state.counters["size"] = static_cast<double>(whole);
}

// Ruda and Ki: γ 0.5, ψ 0.5, four visits, difference 0.25, 90% power: 87.
void BM_QolSizeSearch(benchmark::State& state) {
    search(state, means::QolTimeSeries(),
           {{"difference", 0.25},
            {"sd_visit", 0.7071067811865476},
            {"autocorrelation", 0.5},
            {"visits", 4}},
           0.9);
}
BENCHMARK(BM_QolSizeSearch)->Unit(benchmark::kMicrosecond);

// PASS chapter 481: difference 0.1, ICC 0.1, 90% power: 1892 per arm.
void BM_MultisiteSizeSearch(benchmark::State& state) {
    search(state, means::MultisiteMeans(), {{"difference", 0.1}, {"sd", 1}, {"icc", 0.1}}, 0.9);
}
BENCHMARK(BM_MultisiteSizeSearch)->Unit(benchmark::kMicrosecond);

void BM_QolSampleSize(benchmark::State& state) {
    RawValues v;
    v.set("difference", 0.25).set("variance_visit", 0.5).set("autocorrelation", 0.5);
    v.set("power_target", 0.9).select_variant("sd_visit", "variance");
    bench::size_of(state, bench::sample_size("means-qol-time-series", v), "participants_per_arm");
}
BENCHMARK(BM_QolSampleSize)->Unit(benchmark::kMicrosecond);

void BM_MultisiteSampleSize(benchmark::State& state) {
    RawValues v;
    v.set("difference", 0.1).set("icc", 0.1).set("power_target", 0.9);
    bench::size_of(state, bench::sample_size("means-multisite", v), "participants_per_arm");
}
BENCHMARK(BM_MultisiteSampleSize)->Unit(benchmark::kMicrosecond);

// Sixty-four visits with retention falling evenly from 1 to 0.7, AR(1) 0.6,
// standardised effect 0.3, t test, 90% power: φ afresh at every evaluation.
void BM_MmrmSampleSizeSixtyFourVisits(benchmark::State& state) {
    std::vector<double> retention(64);
    for (std::size_t k = 0; k < retention.size(); ++k)
        retention[k] = 1 - 0.3 * static_cast<double>(k) / 63;
    RawValues v;
    v.set("standardised_effect", 0.3).set("correlation", 0.6).set("power_target", 0.9);
    v.set_vector("retention", retention).select_variant("effect", "standardised");
    v.values.insert_or_assign("visits", ParamValue::integer(64));
    bench::size_of(state, bench::sample_size("means-mmrm-last-visit", v), "participants_total");
}
BENCHMARK(BM_MmrmSampleSizeSixtyFourVisits)->Unit(benchmark::kMillisecond);

// The inflation factor alone at 64 visits.
void BM_MmrmInflationSixtyFourVisits(benchmark::State& state) {
    std::vector<double> retention(64);
    for (std::size_t k = 0; k < retention.size(); ++k)
        retention[k] = 1 - 0.3 * static_cast<double>(k) / 63;
    for (auto _ : state)
        benchmark::DoNotOptimize(means::mmrm::inflation_factor(retention, "ar1", 0.6));
}
BENCHMARK(BM_MmrmInflationSixtyFourVisits)->Unit(benchmark::kMicrosecond);

// Machin's Example 10.4 at correlation 0.2, visits at 0, 2 and 5 years: 794.
void BM_RateOfChangeSampleSize(benchmark::State& state) {
    RawValues v;
    v.set("slope_difference", 0.5).set("sd", 10).set("correlation", 0.2).set("power_target", 0.8);
    v.set_vector("visit_time", std::vector<double>{0, 2, 5}).select_variant("schedule", "times");
    v.values.insert_or_assign("visits", ParamValue::integer(3));
    bench::size_of(state, bench::sample_size("means-rate-of-change", v), "participants_total");
}
BENCHMARK(BM_RateOfChangeSampleSize)->Unit(benchmark::kMicrosecond);

}  // namespace
