// What the F-based designs pay for their laws: the central F quantile at the
// 95% level on fresh degrees of freedom (each iteration a denominator never
// asked before, as a continuous size search visits them) and on remembered
// ones (as a whole-number search asks again), the noncentral F at a
// four-arm design's critical value, and the one-way ANOVA with four arms
// (Ruda's means 8.25, 11.75, 12 and 13, sd 3.5, 80% power: 12 per arm)
// sized through the catalogue holding every modifier, as the program runs it,
// once as asked again and once with the significance level moved each call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/catalogue.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/noncentral_f.hpp"

namespace {

using namespace sorvelt;

void BM_FQuantileFreshDegrees(benchmark::State& state) {
    double df2 = 40.0;
    for (auto _ : state) {
        df2 += 1.0 / 1024;
        benchmark::DoNotOptimize(dist::f_quantile(0.95, 3, df2));
    }
}
BENCHMARK(BM_FQuantileFreshDegrees)->Unit(benchmark::kMicrosecond);

void BM_FQuantileRemembered(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(dist::f_quantile(0.95, 3, 44));
}
BENCHMARK(BM_FQuantileRemembered);

void BM_NoncentralFAtTheCriticalValue(benchmark::State& state) {
    const double critical = dist::f_quantile(0.95, 3, 44);
    for (auto _ : state) benchmark::DoNotOptimize(dist::ncf_cdf(critical, 3, 44, 12.63));
}
BENCHMARK(BM_NoncentralFAtTheCriticalValue)->Unit(benchmark::kMicrosecond);

RawValues four_arms() {
    RawValues v;
    v.set("sd", 3.5).set_vector("arm_means", std::vector{8.25, 11.75, 12.0, 13.0});
    v.values.insert_or_assign("groups", ParamValue::integer(4));
    v.select_variant("effect", "means");
    return v;
}

void BM_OneWayAnovaFourArmsEveryModifierRegistered(benchmark::State& state) {
    bench::size_of(state, bench::sample_size("anova-one-way-f", four_arms()),
                   "participants_per_arm", "per_arm", bench::facade_with_modifiers());
}
BENCHMARK(BM_OneWayAnovaFourArmsEveryModifierRegistered)->Unit(benchmark::kMicrosecond);

// The same with the significance level moved before each call, so that no F
// quantile or size remembered from the call before answers it.
void BM_OneWayAnovaFourArmsAlphaMovedEveryModifierRegistered(benchmark::State& state) {
    bench::size_with_alpha_moved(state, bench::sample_size("anova-one-way-f", four_arms()),
                                 "participants_per_arm", "per_arm",
                                 bench::facade_with_modifiers());
}
BENCHMARK(BM_OneWayAnovaFourArmsAlphaMovedEveryModifierRegistered)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
