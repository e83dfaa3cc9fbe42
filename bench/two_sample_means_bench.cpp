// What the pooled-variance t test costs through the catalogue facade: one
// computation for sample size (the defaults, 64 per arm, and the hypertension
// example, 527 per arm), the design curve drawn under the defaults' result,
// and a 20 × 20 sensitivity grid over the standard deviation and the
// difference (401 computations).
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;
using bench::facade;

ComputeRequest pooled(RawValues values = {}) {
    ComputeRequest r;
    r.method_id = "means-two-sample-pooled";
    r.target = InferenceTarget::sample_size;
    r.values = std::move(values);
    return r;
}

void size_of(benchmark::State& state, const ComputeRequest& request) {
    bench::size_of(state, request, "participants_per_arm", "per_arm");
}

void BM_PooledSampleSizeDefaults(benchmark::State& state) {
    size_of(state, pooled());
}
BENCHMARK(BM_PooledSampleSizeDefaults)->Unit(benchmark::kMicrosecond);

void BM_PooledSampleSizeHypertension(benchmark::State& state) {
    RawValues v;
    v.set("difference", 8).set("sd", 40).set("power_target", 0.9);
    size_of(state, pooled(v));
}
BENCHMARK(BM_PooledSampleSizeHypertension)->Unit(benchmark::kMicrosecond);

void BM_PooledDesignCurve(benchmark::State& state) {
    std::size_t points = 0;
    for (auto _ : state) {
        const auto curve =
            facade().design_curve_over("means-two-sample-pooled", {}, InferenceTarget::sample_size,
                                       {}, std::nullopt, std::nullopt, std::nullopt, {});
        points = curve ? curve->points.size() : 0;
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_PooledDesignCurve)->Unit(benchmark::kMillisecond);

void BM_PooledGrid20x20(benchmark::State& state) {
    GridAxis sd{"sd", {}};
    GridAxis difference{"difference", {}};
    for (int i = 0; i < 20; ++i) {
        sd.values.push_back(0.05 + 0.005 * i);
        difference.values.push_back(0.02 + 0.003 * i);
    }
    std::size_t cells = 0;
    for (auto _ : state) {
        const auto grid = facade().design_grid_with(pooled(), sd, difference, {});
        cells = grid ? grid->cells.size() : 0;
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_PooledGrid20x20)->Unit(benchmark::kMillisecond);

}  // namespace
