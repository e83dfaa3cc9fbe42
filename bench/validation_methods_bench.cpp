// What the validation run costs method by method and family by family: each
// method's published examples rerun as `ulvarn validate` reruns them, on
// the worker pool of up to 8 threads. The process's CPU time is the cost a
// method adds to the whole run; the wall time is what it takes alone.
//
//   build/bench/validation_methods_bench --benchmark_filter='family/'
//   build/bench/validation_methods_bench --benchmark_filter='method/pharma-dose'
#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/catalogue.hpp"
#include "methods/catalogue_plan.hpp"

namespace {

using namespace sorvelt;

// Reruns the examples of every method id given; the counter "examples" is how
// many there were, "failed" how many did not pass.
void validate_methods(benchmark::State& state, const std::vector<std::string_view>& ids) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    std::size_t examples = 0;
    std::size_t failed = 0;
    for (auto _ : state) {
        examples = 0;
        failed = 0;
        for (const std::string_view id : ids) {
            const auto reports = bench::facade_with_modifiers().method_validation(id);
            if (!reports) continue;
            for (const FixtureReport& report : *reports) {
                ++examples;
                if (!report.passed) ++failed;
            }
        }
        benchmark::DoNotOptimize(examples);
    }
    state.counters["examples"] = static_cast<double>(examples);
    state.counters["failed"] = static_cast<double>(failed);
}

// One benchmark per method and one per family, registered before main.
const bool registered = [] {
    std::vector<std::vector<std::string_view>> by_family(16);
    for (const methods::PlannedMethod& m : methods::catalogue_plan()) {
        by_family.at(static_cast<std::size_t>(m.family)).push_back(m.id);
        benchmark::RegisterBenchmark(("method/" + std::string(m.id)).c_str(), validate_methods,
                                     std::vector<std::string_view>{m.id})
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    for (std::size_t f = 0; f < by_family.size(); ++f) {
        const auto family = static_cast<methods::Family>(f);
        benchmark::RegisterBenchmark(
            ("family/" + std::string(methods::family_folder(family))).c_str(), validate_methods,
            by_family[f])
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
