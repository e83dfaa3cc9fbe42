// What the equivalence designs of pharmaceutical studies cost: the whole
// validation of each method's published examples through the catalogue (with
// the modifiers, which the examples that set a frame need), and the largest
// sizes their searches meet.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

void validate(benchmark::State& state, std::string_view method) {
    std::size_t passed = 0;
    for (auto _ : state) {
        const auto reports = bench::facade_with_modifiers().method_validation(method);
        passed = 0;
        if (reports) {
            for (const FixtureReport& report : *reports)
                passed += report.passed ? 1 : 0;
        }
        benchmark::DoNotOptimize(passed);
    }
    state.counters["passed"] = static_cast<double>(passed);
}

void BM_AbeReplicateValidation(benchmark::State& state) {
    validate(state, "pharma-abe-replicate");
}
BENCHMARK(BM_AbeReplicateValidation)->Unit(benchmark::kMillisecond);

void BM_BiosimilarValidation(benchmark::State& state) {
    validate(state, "pharma-biosimilar-analytical");
}
BENCHMARK(BM_BiosimilarValidation)->Unit(benchmark::kMillisecond);

// Vezazez's standardised limit 0.05 with a quarter of it as the true
// difference, one-sided 0.025, 90%: 14,960 test lots.
void BM_BiosimilarLargeSize(benchmark::State& state) {
    bench::size_of(state,
                   bench::sample_size("pharma-biosimilar-analytical",
                                      RawValues()
                                          .set("difference_multiple", 0.0125)
                                          .set("eac_multiple", 0.05)
                                          .set("sd_reference", 1)
                                          .set("reference_lots_per_test_lot", 1)
                                          .set("alpha", 0.025)
                                          .set("power_target", 0.9)),
                   "test_lots");
}
BENCHMARK(BM_BiosimilarLargeSize)->Unit(benchmark::kMillisecond);

void BM_QtParallelValidation(benchmark::State& state) {
    validate(state, "pharma-qt-parallel");
}
BENCHMARK(BM_QtParallelValidation)->Unit(benchmark::kMillisecond);

void BM_QtCrossoverValidation(benchmark::State& state) {
    validate(state, "pharma-qt-crossover");
}
BENCHMARK(BM_QtCrossoverValidation)->Unit(benchmark::kMillisecond);

}  // namespace
