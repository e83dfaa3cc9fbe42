// What the stepped-wedge designs cost: through the catalogue facade, a whole
// clusters search, every evaluation repeating the search of the assignment
// of least variance. PASS 489's third example at two steps (85 clusters,
// scanned from 2 by the exhaustive search over whole sizes); a decaying
// correlation at 12 steps, where every arrangement of the leftover clusters
// is solved by generalised least squares (15 clusters, 3 left over: C(12, 3)
// = 220 arrangements); the form's defaults at 16 and at 20 steps, where the
// closed form searches every arrangement (7 clusters, C(16, 7) = 11440
// arrangements, and C(16, 8) = 12870 on the way; 6 at 20 steps, C(20, 6) =
// 38760, and C(20, 8) = 125970 on the way); and the one power of most
// arrangements, 30 clusters over 20 steps (C(20, 10) = 184756), and the
// power curve of the 20-step search.
#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

RawValues design(std::int64_t steps, double icc, double m) {
    RawValues v = RawValues()
                      .set("difference", 0.2)
                      .set("sd", 1)
                      .set("icc", icc)
                      .set("participants_per_cluster_period", m)
                      .set("power_target", 0.8);
    v.values.insert_or_assign("steps", ParamValue::integer(steps));
    return v;
}

void BM_SteppedWedgeMeansTwoSteps(benchmark::State& state) {
    bench::size_of(state, bench::sample_size("cluster-stepped-wedge-means", design(2, 0.01, 10)),
                   "clusters");
}
BENCHMARK(BM_SteppedWedgeMeansTwoSteps)->Unit(benchmark::kMicrosecond);

void BM_SteppedWedgeMeansDecayTwelveSteps(benchmark::State& state) {
    RawValues v = design(12, 0.05, 20).set("cluster_autocorrelation", 0.8);
    bench::choose(v, "correlation_structure", "exponential_decay");
    bench::size_of(state, bench::sample_size("cluster-stepped-wedge-means", v), "clusters");
}
BENCHMARK(BM_SteppedWedgeMeansDecayTwelveSteps)->Unit(benchmark::kMicrosecond);

void BM_SteppedWedgeMeansSixteenSteps(benchmark::State& state) {
    bench::size_of(state, bench::sample_size("cluster-stepped-wedge-means", design(16, 0.05, 20)),
                   "clusters");
}
BENCHMARK(BM_SteppedWedgeMeansSixteenSteps)->Unit(benchmark::kMillisecond);

void BM_SteppedWedgeMeansTwentySteps(benchmark::State& state) {
    bench::size_of(state, bench::sample_size("cluster-stepped-wedge-means", design(20, 0.05, 20)),
                   "clusters");
}
BENCHMARK(BM_SteppedWedgeMeansTwentySteps)->Unit(benchmark::kMillisecond);

void BM_SteppedWedgeMeansPowerMostArrangements(benchmark::State& state) {
    ComputeRequest r =
        bench::sample_size("cluster-stepped-wedge-means", design(20, 0.05, 20).set("clusters", 30));
    r.target = InferenceTarget::power;
    bench::power_of(state, r);
}
BENCHMARK(BM_SteppedWedgeMeansPowerMostArrangements)->Unit(benchmark::kMillisecond);

void BM_SteppedWedgeMeansCurveTwentySteps(benchmark::State& state) {
    std::size_t points = 0;
    for (auto _ : state) {
        const auto curve = bench::facade().design_curve_over(
            "cluster-stepped-wedge-means", {}, InferenceTarget::sample_size, design(20, 0.05, 20),
            std::nullopt, std::nullopt, std::nullopt, {});
        points = curve ? curve->points.size() : 0;
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_SteppedWedgeMeansCurveTwentySteps)->Unit(benchmark::kMillisecond);

}  // namespace
