// ROC areas: PASS chapter 260's third example, one test's area over
// false-positive rates 0 to 0.2 sized for 90% power (each power of the
// search bisects two binormal intercepts over 80 quadratures of 512 points),
// beside the same over the whole curve, where the indexes are closed forms;
// then PASS chapter 265's third, two tests' areas compared on the same
// participants over the same range.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

ComputeRequest one_area(double auc, double fpr_upper) {
    RawValues v = RawValues()
                      .set("auc_null", 0.8)
                      .set("auc", auc)
                      .set("non_diseased_ratio", 2)
                      .set("fpr_upper", fpr_upper)
                      .set("power_target", 0.9)
                      .select_variant("effect", "auc");
    return bench::sample_size("diagnostic-roc-auc-one", std::move(v));
}

// 645 diseased.
void one_area_partial_range(benchmark::State& state) {
    bench::size_of(state, one_area(0.85, 0.2), "diseased");
}
BENCHMARK(one_area_partial_range)->Unit(benchmark::kMillisecond);

// 2,663 diseased, the example's largest.
void one_area_partial_range_smallest_difference(benchmark::State& state) {
    bench::size_of(state, one_area(0.825, 0.2), "diseased");
}
BENCHMARK(one_area_partial_range_smallest_difference)->Unit(benchmark::kMillisecond);

// 381 diseased.
void one_area_whole_curve(benchmark::State& state) {
    bench::size_of(state, one_area(0.85, 1), "diseased");
}
BENCHMARK(one_area_whole_curve)->Unit(benchmark::kMicrosecond);

// Two areas on the same participants, correlations 0.6: 1,012 diseased.
void two_areas_paired_partial_range(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("auc_1", 0.8)
                      .set("auc_2", 0.85)
                      .set("non_diseased_ratio", 2)
                      .set("correlation_diseased", 0.6)
                      .set("correlation_non_diseased", 0.6)
                      .set("fpr_upper", 0.2)
                      .set("power_target", 0.9)
                      .select_variant("effect", "auc_2");
    bench::size_of(state, bench::sample_size("diagnostic-roc-auc-two-paired", std::move(v)),
                   "diseased");
}
BENCHMARK(two_areas_paired_partial_range)->Unit(benchmark::kMillisecond);

}  // namespace
