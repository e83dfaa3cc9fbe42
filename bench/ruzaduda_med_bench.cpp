// What Ruzaduda' test costs: a cold critical value with the table of its dose
// count built afresh (ten doses, the largest table), a warm lookup from the
// process-wide memo, and the engine's size search with the memo emptied
// before each search (each probe its own critical value) and kept.
#include <benchmark/benchmark.h>

#include "core/engine/size_search.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_med.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_null.hpp"

namespace {

using namespace sorvelt;

void BM_RuzadudaColdCriticalValue(benchmark::State& state) {
    double df = 11;
    for (auto _ : state) {
        const auto table = pharma::ruzaduda_med::detail::build_h_table(10);
        benchmark::DoNotOptimize(table);
        // A new df each time, so nothing is remembered between iterations.
        df += 0.001;
        benchmark::DoNotOptimize(pharma::RuzadudaNull(10, df).critical_value(0.005));
    }
}
BENCHMARK(BM_RuzadudaColdCriticalValue)->Unit(benchmark::kMillisecond);

void BM_RuzadudaWarmLookup(benchmark::State& state) {
    pharma::ruzaduda_med::critical_value(3, 0.05, 212);
    for (auto _ : state)
        benchmark::DoNotOptimize(pharma::ruzaduda_med::critical_value(3, 0.05, 212));
}
BENCHMARK(BM_RuzadudaWarmLookup)->Unit(benchmark::kNanosecond);

// PASS chapter 595, Example 1: four doses, σ 25, Δ 10, one-sided 0.05, 90%:
// 116 per group.
void search(benchmark::State& state, bool cold) {
    const pharma::RuzadudaMed method;
    const IdMap<double> nums{{"doses", 4}, {"difference", 10}, {"sd", 25}};
    const IdMap<std::string> choices;
    const IdMap<std::vector<double>> vectors;
    const IdMap<double> sizes;
    const SizeAxis axis =
        SizeAxis::participants("participants_per_group", "Participants per group");
    const Analysis analysis{Frame::equality(), 0.05, Direction::higher_better};
    const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
    std::int64_t whole = 0;
    for (auto _ : state) {
        if (cold) pharma::ruzaduda_med::critical_memo().clear();
        const auto solved = engine::solve_size(at, 0.9, sizes, axis, "sample_size");
        whole = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(whole);
    }
    state.counters["per_group"] = static_cast<double>(whole);
}

void BM_RuzadudaSizeSearchColdMemo(benchmark::State& state) {
    search(state, true);
}
BENCHMARK(BM_RuzadudaSizeSearchColdMemo)->Unit(benchmark::kMillisecond);

void BM_RuzadudaSizeSearchWarmMemo(benchmark::State& state) {
    search(state, false);
}
BENCHMARK(BM_RuzadudaSizeSearchWarmMemo)->Unit(benchmark::kMicrosecond);

}  // namespace
