// McNemar's exact test: PASS's 1,606-pair design searched with the memo of
// conditional rejection probabilities emptied first and already warm, one
// power at the enumeration's limit of 5,000 pairs, and the method's sixteen
// published examples validated on the pool; beside them the normal
// approximation's size and the crossover's.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "methods/shared/mcnemar_exact.hpp"

namespace {

using namespace sorvelt;

// The values are taken by value and moved in, so a caller can pass a freshly built chain of set
// calls. Inputs that are not set stay absent from the request, and the method has to supply them.
ComputeRequest request(std::string_view method, InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    r.target = target;
    r.values = std::move(values);
    return r;
}

// π_D 0.5, difference 0.05, two-sided 0.05, power 0.8: 1,606 pairs.
ComputeRequest pass_1606() {
    // Only the discordant proportion and the difference are given. The level, the sides and the
    // power named above rest on the method's defaults, so changing a default changes the design
    // that both search benchmarks time.
    return request("proportions-paired-mcnemar-exact", InferenceTarget::sample_size,
                   RawValues().set("p_discordant", 0.5).set("difference", 0.05));
}

void exact_search_cold_memo(benchmark::State& state) {
    const ComputeRequest r = pass_1606();
    for (auto _ : state) {
        // The memo outlives a call, so it is emptied in every iteration; cleared once before the
        // loop, it would leave only the first iteration cold. The clearing itself falls inside the
        // timed region.
        mcnemar_exact::conditional_memo().clear();
        benchmark::DoNotOptimize(bench::facade_with_modifiers().compute(r));
    }
}
BENCHMARK(exact_search_cold_memo)->Unit(benchmark::kMillisecond);

void exact_search_warm_memo(benchmark::State& state) {
    // The request is built and computed once before the loop, so the memo is already filled when
    // timing starts, whichever benchmark ran before.
    const ComputeRequest r = pass_1606();
    (void)bench::facade_with_modifiers().compute(r);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::facade_with_modifiers().compute(r));
}
BENCHMARK(exact_search_warm_memo)->Unit(benchmark::kMillisecond);

void exact_power_at_5000_cold(benchmark::State& state) {
    for (auto _ : state) {
        mcnemar_exact::conditional_memo().clear();
        benchmark::DoNotOptimize(mcnemar_exact::unconditional(5000, true, true, 0.5, 0.525, 0.05));
    }
}
BENCHMARK(exact_power_at_5000_cold)->Unit(benchmark::kMillisecond);

// The untimed call has the same arguments as the timed one. Keep the two in step with each other
// and with the cold benchmark, or the memo is warmed for another case and the pair stops being
// comparable.
void exact_power_at_5000_warm(benchmark::State& state) {
    (void)mcnemar_exact::unconditional(5000, true, true, 0.5, 0.525, 0.05);
    for (auto _ : state)
        benchmark::DoNotOptimize(mcnemar_exact::unconditional(5000, true, true, 0.5, 0.525, 0.05));
}
BENCHMARK(exact_power_at_5000_warm)->Unit(benchmark::kMicrosecond);

void exact_examples_validated_cold(benchmark::State& state) {
    for (auto _ : state) {
        mcnemar_exact::conditional_memo().clear();
        benchmark::DoNotOptimize(
            bench::facade_with_modifiers().method_validation("proportions-paired-mcnemar-exact"));
    }
}
// The examples run on the pool, so wall-clock time is used: the CPU time of the benchmark's own
// thread would miss work done on the others.
BENCHMARK(exact_examples_validated_cold)->Unit(benchmark::kMillisecond)->UseRealTime();

void exact_examples_validated_warm(benchmark::State& state) {
    (void)bench::facade_with_modifiers().method_validation("proportions-paired-mcnemar-exact");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            bench::facade_with_modifiers().method_validation("proportions-paired-mcnemar-exact"));
}
BENCHMARK(exact_examples_validated_warm)->Unit(benchmark::kMillisecond)->UseRealTime();

void normal_approximation_size(benchmark::State& state) {
    // Built outside the loop, so only the computation is timed; the memo is neither cleared nor
    // warmed here.
    const ComputeRequest r = request(
        "proportions-paired-mcnemar-z", InferenceTarget::sample_size,
        RawValues().set("p_discordant", 0.48).set("difference", 0.16).set("power_target", 0.9));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::facade_with_modifiers().compute(r));
}
BENCHMARK(normal_approximation_size)->Unit(benchmark::kMicrosecond);

void crossover_size(benchmark::State& state) {
    const ComputeRequest r = request(
        "proportions-crossover-2x2", InferenceTarget::sample_size,
        RawValues().set("sd_difference", 0.5917).set("difference", -0.15).set("power_target", 0.9));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::facade_with_modifiers().compute(r));
}
BENCHMARK(crossover_size)->Unit(benchmark::kMicrosecond);

}  // namespace
