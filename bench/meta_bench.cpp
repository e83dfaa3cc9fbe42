// The reviews of two-group studies through the catalogue: the number of
// studies of PASS 633's random-effects example (R 0.667, 35 studies) and the
// average size per group of ten studies under τ² 0.05 (52 per group), each
// solved by the engine's continuous search from the request.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

RawValues review() {
    return RawValues().set("odds_ratio", 1.5).set("p_control", 0.4).set("alpha", 0.05);
}

void BM_MetaOddsRatioStudies35(benchmark::State& state) {
    RawValues values = review().set("participants_per_group", 25).set("power_target", 0.9);
    values.select_variant("heterogeneity", "heterogeneity_ratio").set("heterogeneity_ratio", 0.667);
    bench::size_of(state, bench::sample_size("meta-odds-ratio", values), "studies");
}
BENCHMARK(BM_MetaOddsRatioStudies35)->Unit(benchmark::kMicrosecond);

void BM_MetaOddsRatioPerGroup52(benchmark::State& state) {
    const RawValues values = review().set("studies", 10).set("tau_squared", 0.05);
    bench::size_of(state, bench::sample_size("meta-odds-ratio", values), "participants_per_group");
}
BENCHMARK(BM_MetaOddsRatioPerGroup52)->Unit(benchmark::kMicrosecond);

}  // namespace
