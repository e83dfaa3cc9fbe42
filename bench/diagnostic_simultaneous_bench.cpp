// One test's sensitivity and specificity sized together by the exact test on
// each stratum: Li & Fine's 13,100 screened at a prevalence of 0.01 (Table
// II, Method 0), the exhaustive search scanning every total up to it, with
// the exact-power memo emptied first and already warm; then a likelihood
// ratio's size by the continuous search, from its threshold.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "methods/diagnostic/stratum_power.hpp"

namespace {

using namespace sorvelt;
using diagnostic::stratum_power::exact_power_memo;

ComputeRequest li_fine_13100() {
    RawValues v = RawValues()
                      .set("sensitivity_null", 0.8)
                      .set("sensitivity", 0.9)
                      .set("specificity_null", 0.85)
                      .set("specificity", 0.95)
                      .set("prevalence", 0.01)
                      .set("alpha", 0.0253)
                      .set("power_target", 0.894);
    bench::choose(v, "tails", "one_sided");
    return bench::sample_size("diagnostic-sensitivity-and-specificity", std::move(v));
}

void screened_13100_cold_memo(benchmark::State& state) {
    const ComputeRequest r = li_fine_13100();
    std::int64_t size = 0;
    for (auto _ : state) {
        exact_power_memo().clear();
        const auto result = bench::facade().compute(r);
        size = result ? result->size.analysed("participants").value_or(-1) : -1;
        benchmark::DoNotOptimize(size);
    }
    state.counters["size"] = static_cast<double>(size);
}
BENCHMARK(screened_13100_cold_memo)->Unit(benchmark::kMillisecond);

void screened_13100_warm_memo(benchmark::State& state) {
    const ComputeRequest r = li_fine_13100();
    (void)bench::facade().compute(r);
    bench::size_of(state, r, "participants");
}
BENCHMARK(screened_13100_warm_memo)->Unit(benchmark::kMillisecond);

// Simel's Problem 1: LR⁺ 2.96 whose lower limit must clear 2.
void likelihood_ratio_from_threshold(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("sensitivity", 0.8)
                      .set("specificity", 0.73)
                      .set("threshold", 2)
                      .select_variant("precision", "threshold");
    ComputeRequest r = bench::sample_size("diagnostic-likelihood-ratio", std::move(v));
    r.target = InferenceTarget::precision;
    bench::size_of(state, r, "diseased");
}
BENCHMARK(likelihood_ratio_from_threshold)->Unit(benchmark::kMicrosecond);

}  // namespace
