// What the parallel cluster designs cost: through the catalogue facade, a
// whole sample-size computation on each size axis. The clusters per arm of
// Campbell and Walters's uneven clusters (33 per arm, a noncentral t power at
// every step of the search) and of Ruda's surgical-site infections (303
// hospitals); the participants per cluster of PASS 230's second example
// (281 at 25 clusters per arm), whose search first asks the ceiling. The
// hospitals of Ruda's room cleaning (54 per arm) and the person-time each of
// 60 must contribute, a continuous root on the duration route; Gao's
// clusters of two for a log-rank test (82 per arm) and the cluster size at
// 20 clusters per arm. PASS 491's pairs with Hayes and Moulton's correction
// (191 at a within-pair CV of 0.5) and Ruda's hospitals per pair at 200
// pairs; Riredezu and Wong's controls against 15 groups of 5 (67) and the
// groups against 146 controls (23), whose searches first ask the ceiling.
#include <cmath>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

void BM_ClusterMeansClusters(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("difference", 0.3247)
                      .set("sd", 1)
                      .set("icc", 0.05)
                      .set("cluster_size_cv", 0.725)
                      .set("cluster_size", 10)
                      .set("power_target", 0.9);
    bench::size_of(state, bench::sample_size("cluster-parallel-means", v), "clusters_per_arm");
}
BENCHMARK(BM_ClusterMeansClusters)->Unit(benchmark::kMicrosecond);

void BM_ClusterMeansClusterSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("difference", 0.3247)
                      .set("sd", 1)
                      .set("icc", 0.05)
                      .set("cluster_size_cv", 0.725)
                      .set("clusters_per_arm", 40)
                      .set("power_target", 0.9);
    bench::size_of(state, bench::sample_size("cluster-parallel-means", v), "cluster_size");
}
BENCHMARK(BM_ClusterMeansClusterSize)->Unit(benchmark::kMicrosecond);

void BM_ClusterProportionsClusters(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("p_control", 0.01)
                      .set("difference", -0.0025)
                      .set("icc", 0.01)
                      .set("cluster_size", 2750)
                      .set("power_target", 0.9);
    bench::size_of(state, bench::sample_size("cluster-parallel-proportions", v),
                   "clusters_per_arm");
}
BENCHMARK(BM_ClusterProportionsClusters)->Unit(benchmark::kMicrosecond);

void BM_ClusterProportionsClusterSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("p_control", 0.44)
                      .set("difference", 0.07)
                      .set("icc", 0.02)
                      .set("clusters_per_arm", 25)
                      .set("power_target", 0.9);
    bench::size_of(state, bench::sample_size("cluster-parallel-proportions", v), "cluster_size");
}
BENCHMARK(BM_ClusterProportionsClusterSize)->Unit(benchmark::kMicrosecond);

RawValues room_cleaning() {
    RawValues v = RawValues()
                      .set("rate_control", 4.5)
                      .set("rate_treatment", 3.6)
                      .set("rate_cv", 0.4)
                      .set("power_target", 0.8);
    return std::move(bench::choose(v, "denominator", "ruda"));
}

void BM_ClusterRatesClusters(benchmark::State& state) {
    bench::size_of(state,
                   bench::sample_size("cluster-parallel-rates",
                                      room_cleaning().set("person_years_per_cluster", 50)),
                   "clusters_per_arm");
}
BENCHMARK(BM_ClusterRatesClusters)->Unit(benchmark::kMicrosecond);

void BM_ClusterRatesPersonTime(benchmark::State& state) {
    bench::size_of(
        state,
        bench::sample_size("cluster-parallel-rates", room_cleaning().set("clusters_per_arm", 60)),
        "person_years_per_cluster");
}
BENCHMARK(BM_ClusterRatesPersonTime)->Unit(benchmark::kMicrosecond);

RawValues gao() {
    RawValues v = RawValues()
                      .set("survival_control", 0.75)
                      .set("survival_treatment", 0.6)
                      .set("icc", 0.05)
                      .set("power_target", 0.8);
    v.select_variant("effect", "survival");
    return v;
}

void BM_ClusterSurvivalClusters(benchmark::State& state) {
    bench::size_of(state,
                   bench::sample_size("cluster-parallel-survival", gao().set("cluster_size", 2)),
                   "clusters_per_arm");
}
BENCHMARK(BM_ClusterSurvivalClusters)->Unit(benchmark::kMicrosecond);

void BM_ClusterSurvivalClusterSize(benchmark::State& state) {
    bench::size_of(
        state, bench::sample_size("cluster-parallel-survival", gao().set("clusters_per_arm", 20)),
        "cluster_size");
}
BENCHMARK(BM_ClusterSurvivalClusterSize)->Unit(benchmark::kMicrosecond);

void BM_ClusterMatchedPairs(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("difference", 8.4 - 7.1)
                      .set("sd_within", 2.8)
                      .set("sd_between_pair", 0.5 * std::sqrt((8.4 * 8.4 + 7.1 * 7.1) / 2))
                      .set("cluster_size", 120)
                      .set("power_target", 0.9);
    bench::choose(v, "pair_correction", "hayes_moulton");
    bench::size_of(state, bench::sample_size("cluster-matched-means", v), "cluster_pairs");
}
BENCHMARK(BM_ClusterMatchedPairs)->Unit(benchmark::kMicrosecond);

void BM_ClusterMatchedClusterSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("p_control", 0.01)
                      .set("difference", -0.0025)
                      .set("sd_between_pair", 0.0075)
                      .set("cluster_pairs", 200)
                      .set("power_target", 0.9);
    bench::size_of(state, bench::sample_size("cluster-matched-proportions", v), "cluster_size");
}
BENCHMARK(BM_ClusterMatchedClusterSize)->Unit(benchmark::kMicrosecond);

RawValues riredezu_wong() {
    return RawValues()
        .set("difference", 0.5)
        .set("variance_ratio", 0.9)
        .set("icc", 0.1)
        .set("cluster_size", 5)
        .set("power_target", 0.8);
}

void BM_ClusterNestedIndividuals(benchmark::State& state) {
    bench::size_of(
        state,
        bench::sample_size("cluster-partially-nested-means", riredezu_wong().set("clusters", 15)),
        "individuals");
}
BENCHMARK(BM_ClusterNestedIndividuals)->Unit(benchmark::kMicrosecond);

void BM_ClusterNestedClusters(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("p_control", 0.243)
                      .set("difference", 0.154)
                      .set("icc", 0.05)
                      .set("cluster_size", 8)
                      .set("individuals", 146)
                      .set("power_target", 0.8);
    bench::size_of(state, bench::sample_size("cluster-partially-nested-proportions", v),
                   "clusters");
}
BENCHMARK(BM_ClusterNestedClusters)->Unit(benchmark::kMicrosecond);

}  // namespace
