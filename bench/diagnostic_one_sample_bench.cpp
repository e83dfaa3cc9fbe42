// One test's sensitivity by the exact binomial test: PASS's 401-diseased
// design searched with the exact-power memo emptied first and already warm,
// the search that scans up to 30,180 diseased (Se₀ 0.90 against 0.905,
// one-sided 0.05, 90% power) cold and warm, one exact power at the
// enumeration's limit of 50,000, and the normal approximation's size of the
// same design for comparison; then the 215 published examples of the two ids.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "methods/diagnostic/stratum_power.hpp"

namespace {

using namespace sorvelt;
using diagnostic::stratum_power::exact_power;
using diagnostic::stratum_power::exact_power_memo;

ComputeRequest sensitivity(double p0, double p1, double power, std::string_view tails) {
    RawValues v = RawValues()
                      .set("null_value", p0)
                      .set("alternative_value", p1)
                      .set("power_target", power)
                      .select_variant("effect", "alternative_value");
    bench::choose(v, "tails", tails);
    return bench::sample_size("diagnostic-sensitivity", std::move(v));
}

// PASS chapter 270, Example 2: Se₀ 0.71, Se₁ 0.781, two-sided 0.05, 90%.
ComputeRequest pass_401() {
    return sensitivity(0.71, 0.781, 0.9, "two_sided");
}

ComputeRequest near_30000() {
    return sensitivity(0.9, 0.905, 0.9, "one_sided");
}

void size_cold(benchmark::State& state, const ComputeRequest& r) {
    std::int64_t size = 0;
    for (auto _ : state) {
        exact_power_memo().clear();
        const auto result = bench::facade().compute(r);
        size = result ? result->size.analysed("diseased").value_or(-1) : -1;
        benchmark::DoNotOptimize(size);
    }
    state.counters["size"] = static_cast<double>(size);
}

void size_warm(benchmark::State& state, const ComputeRequest& r) {
    (void)bench::facade().compute(r);
    bench::size_of(state, r, "diseased");
}

void exact_401_cold_memo(benchmark::State& state) {
    size_cold(state, pass_401());
}
BENCHMARK(exact_401_cold_memo)->Unit(benchmark::kMillisecond);

void exact_401_warm_memo(benchmark::State& state) {
    size_warm(state, pass_401());
}
BENCHMARK(exact_401_warm_memo)->Unit(benchmark::kMillisecond);

void exact_30180_cold_memo(benchmark::State& state) {
    size_cold(state, near_30000());
}
BENCHMARK(exact_30180_cold_memo)->Unit(benchmark::kMillisecond);

void exact_30180_warm_memo(benchmark::State& state) {
    size_warm(state, near_30000());
}
BENCHMARK(exact_30180_warm_memo)->Unit(benchmark::kMillisecond);

void exact_power_at_50000_cold(benchmark::State& state) {
    for (auto _ : state) {
        exact_power_memo().clear();
        benchmark::DoNotOptimize(exact_power(50000, true, 0.9, 0.905, 0.05));
    }
}
BENCHMARK(exact_power_at_50000_cold)->Unit(benchmark::kMicrosecond);

void normal_size_of_the_401_design(benchmark::State& state) {
    ComputeRequest r = pass_401();
    bench::choose(r.values, "test", "normal");
    bench::size_of(state, r, "diseased");
}
BENCHMARK(normal_size_of_the_401_design)->Unit(benchmark::kMicrosecond);

void examples_validated_cold(benchmark::State& state) {
    for (auto _ : state) {
        exact_power_memo().clear();
        benchmark::DoNotOptimize(bench::facade().method_validation("diagnostic-sensitivity"));
        benchmark::DoNotOptimize(bench::facade().method_validation("diagnostic-specificity"));
    }
}
BENCHMARK(examples_validated_cold)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
