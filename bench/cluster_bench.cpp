// What the parallel cluster designs cost: through the catalogue facade, a
// whole sample-size computation on each size axis. The clusters per arm of
// Campbell and Walters's uneven clusters (33 per arm, a noncentral t power at
// every step of the search) and of Ruda's surgical-site infections (303
// hospitals); the participants per cluster of PASS 230's second example
// (281 at 25 clusters per arm), whose search first asks the ceiling.
#include "bench/catalogue_sizes.hpp"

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

}  // namespace
