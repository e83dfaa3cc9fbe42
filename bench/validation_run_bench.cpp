// The full validation run of the registered catalogue (every published
// example, methods in parallel on the worker pool) and its digest, and the
// catalogue listing the front end asks for.
#include <benchmark/benchmark.h>

#include "methods/registration.hpp"
#include "modifiers/all.hpp"

namespace {

using namespace sorvelt;

const Ulvarn& facade() {
    static const Ulvarn registered = methods::ulvarn(modifiers::all());
    return registered;
}

void validation_run(benchmark::State& state) {
    for (auto _ : state) {
        const ValidationRun run = facade().validation_run();
        benchmark::DoNotOptimize(run.digest());
        state.counters["examples"] = static_cast<double>(run.fixture_count());
    }
    state.counters["methods"] = static_cast<double>(facade().methods().size());
}
BENCHMARK(validation_run)->Unit(benchmark::kMillisecond)->UseRealTime();

void catalogue_rows(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(facade().catalogue());
}
BENCHMARK(catalogue_rows)->Unit(benchmark::kMicrosecond);

}  // namespace
