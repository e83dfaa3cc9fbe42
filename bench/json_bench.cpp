// Writing and reading the records that cross every command.
#include <benchmark/benchmark.h>

#include "core/values/compute_request.hpp"

namespace {

// Both benchmarks below use this one record, so writing and reading are measured on the same
// content.
sorvelt::ComputeRequest sample_request() {
    sorvelt::ComputeRequest r;
    r.method_id = "means-two-sample-t";
    r.values.set("alpha", 0.05).set("delta", 8).set("sd", 40).set("power", 0.9);
    r.seed = 12345;
    return r;
}

void BM_RequestCompact(benchmark::State& state) {
    const auto r = sample_request();
    for (auto _ : state) benchmark::DoNotOptimize(sorvelt::json::to_compact(r));
}
BENCHMARK(BM_RequestCompact);

void BM_RequestRead(benchmark::State& state) {
    // The input is the writer's own compact output, made once before the loop so that only reading
    // is timed.
    const std::string text = sorvelt::json::to_compact(sample_request());
    for (auto _ : state) benchmark::DoNotOptimize(sorvelt::json::from_text<sorvelt::ComputeRequest>(text));
}
BENCHMARK(BM_RequestRead);

}  // namespace
