// Writing and reading a compute result, the record every compute answer and
// every scenario of a project file carries.
#include <benchmark/benchmark.h>

#include "core/values/compute_result.hpp"

namespace {

using namespace sorvelt;

// A simulated result with a typical assumption table of twenty rows.
ComputeResult sample_result() {
    ComputeResult r;
    r.method_id = "means-two-sample-t";
    r.engine_version = "2.0.1";
    // Each rounded size is the ceiling of the raw one beside it. The recruited row starts from the
    // whole 86, not from 85.03: 86 / 0.9 = 95.56, hence 96.
    r.size.components = {SizeComponent{"n", SizeStage::analysed, 86, 85.03, true},
                         SizeComponent{"n", SizeStage::recruited, 96, 95.56, true}};
    (void)r.achieved.set("power", 0.9012);
    (void)r.achieved.set("power_mc_se", 0.003);
    for (int i = 0; i < 20; ++i) {
        // Ids run from param_0 to param_19, and the warning below names one of them, so keep
        // param_3 if the count changes. std::to_string writes six decimals, so row 3 displays
        // 0.300000.
        const std::string id = "param_" + std::to_string(i);
        r.assumptions.push_back(AssumptionRow{id, "Parameter " + std::to_string(i), 0.1 * i,
                                              std::to_string(0.1 * i), "mg/dL", ParamRole::entered,
                                              ParamSource::kernel()});
    }
    r.warnings = {
        Warning::about("atypical_value", "param_3", "param_3 is outside its typical range")};
    r.justification = "A two-sample t test with 86 participants per arm has 90.1% power.";
    r.maturity_label = "Validated";
    // Parentheses matter here: braces would pick the initializer-list constructor and give two
    // characters instead of 64.
    r.fingerprint = std::string(64, 'f');
    r.simulation = SimulationDiagnostics{10000, 10000, 0.003, false, 42};
    return r;
}

void BM_ResultCompact(benchmark::State& state) {
    // Built before the loop, so only the writing is timed.
    const auto r = sample_result();
    for (auto _ : state)
        benchmark::DoNotOptimize(json::to_compact(r));
}
BENCHMARK(BM_ResultCompact);

void BM_ResultPretty(benchmark::State& state) {
    const auto r = sample_result();
    for (auto _ : state)
        benchmark::DoNotOptimize(json::to_pretty(r));
}
BENCHMARK(BM_ResultPretty);

void BM_ResultRead(benchmark::State& state) {
    // The text is written once, outside the timing. Each iteration then parses it and builds and
    // destroys a whole result, twenty assumption rows included.
    const std::string text = json::to_compact(sample_result());
    for (auto _ : state)
        benchmark::DoNotOptimize(json::from_text<ComputeResult>(text));
}
BENCHMARK(BM_ResultRead);

}  // namespace
