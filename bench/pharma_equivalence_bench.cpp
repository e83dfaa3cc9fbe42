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

// Potvin's method C at a stage 1 of 24 (12 per sequence), true ratio 0.95:
// one simulated power at the default 10,000 replications and seed, at CV 0.3
// and at CV 1.0 (where most studies go on to a large second stage).
ComputeRequest two_stage(double cv, InferenceTarget target) {
    ComputeRequest r;
    r.method_id = "pharma-two-stage-be";
    r.target = target;
    r.values = RawValues().set("mean_ratio", 0.95).set("cv", cv);
    if (target == InferenceTarget::power) r.values.set("stage_1_per_sequence", 12);
    if (target == InferenceTarget::sample_size) r.values.set("power_target", 0.8);
    return r;
}

void BM_TwoStagePowerCv30(benchmark::State& state) {
    bench::power_of(state, two_stage(0.3, InferenceTarget::power));
}
BENCHMARK(BM_TwoStagePowerCv30)->Unit(benchmark::kMillisecond);

void BM_TwoStagePowerCv100(benchmark::State& state) {
    bench::power_of(state, two_stage(1.0, InferenceTarget::power));
}
BENCHMARK(BM_TwoStagePowerCv100)->Unit(benchmark::kMillisecond);

// The smallest stage 1 reaching 80% at CV 0.3 by the Monte Carlo search.
void BM_TwoStageSizeSearch(benchmark::State& state) {
    bench::size_of(state, two_stage(0.3, InferenceTarget::sample_size), "stage_1_per_sequence");
}
BENCHMARK(BM_TwoStageSizeSearch)->Unit(benchmark::kMillisecond);

void BM_TwoStageValidation(benchmark::State& state) {
    validate(state, "pharma-two-stage-be");
}
BENCHMARK(BM_TwoStageValidation)->Unit(benchmark::kMillisecond);

}  // namespace
