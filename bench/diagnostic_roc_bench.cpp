// ROC areas: PASS chapter 260's third example, one test's area over
// false-positive rates 0 to 0.2 sized for 90% power (each power of the
// search bisects two binormal intercepts over 80 quadratures of 512 points),
// beside the same over the whole curve, where the indexes are closed forms.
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

}  // namespace
