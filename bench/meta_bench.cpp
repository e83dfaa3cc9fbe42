// The reviews of two-group studies through the catalogue, each solved by the
// engine's continuous search from the request: for the odds ratio, the
// number of studies of PASS 633's random-effects example (R 0.667, 35
// studies) and the average size per group of ten studies under τ² 0.05 (52
// per group); for the standardised difference, PASS 644's studies under I²
// 0.75 (46) and the size per group of ten studies at δ 0.3 under τ² 0.02;
// for correlations, PASS 637's studies under R 1 (55) and the participants
// per study of ten studies at ρ 0.2; for paired means, PASS 639's studies
// under R 0.667 (26) and the pairs per study of ten studies at δ 0.2.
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

void BM_MetaMeanDifferenceStudies46(benchmark::State& state) {
    RawValues values = RawValues()
                           .set("standardised_difference", 0.15)
                           .set("participants_per_group", 150)
                           .set("alpha", 0.05)
                           .set("power_target", 0.9);
    values.select_variant("clustering", "cluster")
        .set("icc", 0.04)
        .set("cluster_size", 15)
        .set("cluster_size_cv", 0.65);
    values.select_variant("heterogeneity", "i_squared").set("i_squared", 0.75);
    bench::size_of(state, bench::sample_size("meta-mean-difference", values), "studies");
}
BENCHMARK(BM_MetaMeanDifferenceStudies46)->Unit(benchmark::kMicrosecond);

void BM_MetaMeanDifferencePerGroup(benchmark::State& state) {
    const RawValues values = RawValues()
                                 .set("standardised_difference", 0.3)
                                 .set("studies", 10)
                                 .set("tau_squared", 0.02)
                                 .set("alpha", 0.05);
    bench::size_of(state, bench::sample_size("meta-mean-difference", values),
                   "participants_per_group");
}
BENCHMARK(BM_MetaMeanDifferencePerGroup)->Unit(benchmark::kMicrosecond);

void BM_MetaCorrelationStudies55(benchmark::State& state) {
    RawValues values = RawValues()
                           .set("correlation", 0.2)
                           .set("participants_per_study", 10)
                           .set("alpha", 0.05)
                           .set("power_target", 0.8);
    values.select_variant("heterogeneity", "heterogeneity_ratio").set("heterogeneity_ratio", 1);
    bench::size_of(state, bench::sample_size("meta-correlation", values), "studies");
}
BENCHMARK(BM_MetaCorrelationStudies55)->Unit(benchmark::kMicrosecond);

void BM_MetaCorrelationPerStudy(benchmark::State& state) {
    const RawValues values = RawValues()
                                 .set("correlation", 0.2)
                                 .set("studies", 10)
                                 .set("alpha", 0.05)
                                 .set("power_target", 0.8);
    bench::size_of(state, bench::sample_size("meta-correlation", values), "participants_per_study");
}
BENCHMARK(BM_MetaCorrelationPerStudy)->Unit(benchmark::kMicrosecond);

void BM_MetaPairedMeansStudies26(benchmark::State& state) {
    RawValues values = RawValues()
                           .set("standardised_difference", 0.2)
                           .set("pairs_per_study", 25)
                           .set("correlation", 0.3)
                           .set("alpha", 0.05)
                           .set("power_target", 0.9);
    values.select_variant("heterogeneity", "heterogeneity_ratio").set("heterogeneity_ratio", 0.667);
    bench::size_of(state, bench::sample_size("meta-paired-means", values), "studies");
}
BENCHMARK(BM_MetaPairedMeansStudies26)->Unit(benchmark::kMicrosecond);

void BM_MetaPairedMeansPerStudy(benchmark::State& state) {
    const RawValues values = RawValues()
                                 .set("standardised_difference", 0.2)
                                 .set("correlation", 0.3)
                                 .set("studies", 10)
                                 .set("alpha", 0.05)
                                 .set("power_target", 0.9);
    bench::size_of(state, bench::sample_size("meta-paired-means", values), "pairs_per_study");
}
BENCHMARK(BM_MetaPairedMeansPerStudy)->Unit(benchmark::kMicrosecond);

}  // namespace
