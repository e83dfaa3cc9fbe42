// What a dose-proportionality study costs: the engine's size search by the
// exact two one-sided t tests on each design (every probe a TOST power), and
// by the normal approximation on the crossover.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/engine/size_search.hpp"
#include "methods/pharma/dose_proportionality/dose_proportionality.hpp"

namespace {

using namespace sorvelt;

void search(benchmark::State& state, std::string design, std::string route,
            std::vector<double> doses, IdMap<double> nums, double target) {
    const pharma::DoseProportionality method;
    const IdMap<std::string> choices{{"design", design}, {"power_computed_by", route}};
    const IdMap<std::vector<double>> vectors{{"doses", std::move(doses)}};
    const IdMap<double> sizes;
    const SizeAxis axis = method.schema().size_axes.front();
    const Analysis analysis{Frame::equality(), 0.05, Direction::higher_better};
    const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
    std::int64_t whole = 0;
    for (auto _ : state) {
        const auto solved = engine::solve_size(at, target, sizes, axis, "sample_size");
        whole = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(whole);
    }
    state.counters["size"] = static_cast<double>(whole);
}

const std::vector<double> sethuraman = {5, 25, 50, 100, 200};

// Sethuraman et al.'s crossover: goal post 1.06, σ 0.198, 80%: 14.
void BM_DoseProportionalityCrossoverExact(benchmark::State& state) {
    search(state, "crossover", "exact_t", sethuraman,
           {{"log_ratio_limit", 0.06 * std::log(40.0)}, {"slope", 1}, {"sd_log", 0.198}}, 0.8);
}
BENCHMARK(BM_DoseProportionalityCrossoverExact)->Unit(benchmark::kMicrosecond);

// Their incomplete block, 3 of 5 doses, each set twice, ω² 0.8, 90%: 4.
void BM_DoseProportionalityBlockExact(benchmark::State& state) {
    search(state, "incomplete_block", "exact_t", sethuraman,
           {{"log_ratio_limit", 0.06 * std::log(40.0)},
            {"slope", 1},
            {"sd_log", 0.198},
            {"doses_per_participant", 3},
            {"sequences_per_set", 2},
            {"between_variance_log", 0.8}},
           0.9);
}
BENCHMARK(BM_DoseProportionalityBlockExact)->Unit(benchmark::kMicrosecond);

// PASS 744 Example 2: log doses 0 and 2, slope limits 0.8 to 1.2, σ 0.6,
// true slope 0.9, 90%: 155 per dose.
void BM_DoseProportionalityParallelExact(benchmark::State& state) {
    search(state, "parallel", "exact_t", {1, 7.3890560989306495},
           {{"log_ratio_limit", 0.4}, {"slope", 0.9}, {"sd_log", 0.6}}, 0.9);
}
BENCHMARK(BM_DoseProportionalityParallelExact)->Unit(benchmark::kMicrosecond);

void BM_DoseProportionalityCrossoverNormal(benchmark::State& state) {
    search(state, "crossover", "normal", sethuraman,
           {{"log_ratio_limit", 0.06 * std::log(40.0)}, {"slope", 1}, {"sd_log", 0.198}}, 0.9);
}
BENCHMARK(BM_DoseProportionalityCrossoverNormal)->Unit(benchmark::kMicrosecond);

}  // namespace
