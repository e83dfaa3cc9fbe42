// Two diagnostic tests compared: on the same participants, McNemar's exact
// search for a design needing about 4,500 pairs (Se₁ 0.7, difference
// 0.0265, discordance 0.3, 90% power), every stratum scanned in turn, with
// the conditional-probability memo emptied first and already warm, and
// Connor's approximation of the same design for comparison; in separate
// groups, the enumerated z-test's search for about 1,500 per group (Se₁ 0.8
// against 0.84, 80% power), which keeps no memo, and one enumerated power
// at the limit of 2,000 per group.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "methods/diagnostic/two_independent/two_independent.hpp"
#include "methods/shared/mcnemar_exact.hpp"

namespace {

using namespace sorvelt;

ComputeRequest paired_4500(std::string_view test) {
    RawValues v = RawValues()
                      .set("value_1", 0.7)
                      .set("difference", 0.0265)
                      .set("proportion_discordant", 0.3)
                      .set("power_target", 0.9)
                      .select_variant("effect", "difference");
    bench::choose(v, "test", test);
    return bench::sample_size("diagnostic-paired-sensitivities", std::move(v));
}

void paired_exact_4500_cold_memo(benchmark::State& state) {
    const ComputeRequest r = paired_4500("exact");
    std::int64_t size = 0;
    for (auto _ : state) {
        mcnemar_exact::conditional_memo().clear();
        const auto result = bench::facade().compute(r);
        size = result ? result->size.analysed("diseased").value_or(-1) : -1;
        benchmark::DoNotOptimize(size);
    }
    state.counters["size"] = static_cast<double>(size);
}
BENCHMARK(paired_exact_4500_cold_memo)->Unit(benchmark::kMillisecond);

void paired_exact_4500_warm_memo(benchmark::State& state) {
    const ComputeRequest r = paired_4500("exact");
    (void)bench::facade().compute(r);
    bench::size_of(state, r, "diseased");
}
BENCHMARK(paired_exact_4500_warm_memo)->Unit(benchmark::kMillisecond);

void paired_connor_of_the_same_design(benchmark::State& state) {
    bench::size_of(state, paired_4500("connor"), "diseased");
}
BENCHMARK(paired_connor_of_the_same_design)->Unit(benchmark::kMicrosecond);

void two_groups_enumerated_near_1500(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("value_1", 0.8)
                      .set("difference", 0.04)
                      .set("power_target", 0.8)
                      .select_variant("effect", "difference");
    bench::size_of(state, bench::sample_size("diagnostic-two-sensitivities", std::move(v)),
                   "diseased_per_group");
}
BENCHMARK(two_groups_enumerated_near_1500)->Unit(benchmark::kMillisecond);

void two_groups_enumerated_power_at_2000(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            diagnostic::two_independent::enumerated(2000, 2000, true, true, 0.8, 0.84, 1, 0.05));
    }
}
BENCHMARK(two_groups_enumerated_power_at_2000)->Unit(benchmark::kMicrosecond);

}  // namespace
