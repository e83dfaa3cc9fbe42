// The full validation run of the registered catalogue (every published
// example, methods in parallel on the worker pool) and its digest, and the
// catalogue listing the front end asks for.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

void validation_run(benchmark::State& state) {
    for (auto _ : state) {
        const ValidationRun run = bench::facade_with_modifiers().validation_run();
        benchmark::DoNotOptimize(run.digest());
        state.counters["examples"] = static_cast<double>(run.fixture_count());
    }
    state.counters["methods"] =
        static_cast<double>(bench::facade_with_modifiers().methods().size());
}
BENCHMARK(validation_run)->Unit(benchmark::kMillisecond)->UseRealTime();

void catalogue_rows(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::facade_with_modifiers().catalogue());
}
BENCHMARK(catalogue_rows)->Unit(benchmark::kMicrosecond);

}  // namespace
