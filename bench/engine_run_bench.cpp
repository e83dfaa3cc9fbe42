// What one whole computation costs beside its search: the two-sample z
// comparison of the engine's tests (Ruda's difference of 0.05, sd 0.1)
// solved for the size per arm through run — canonical values, search, final
// evaluation, assumption rows, sentence and fingerprint — and evaluated for
// power at an entered size, where the pipeline is nearly all of the cost;
// beside the form's derived values for the same entries.
#include <benchmark/benchmark.h>

#include "core/engine/derived_values.hpp"
#include "core/engine/run.hpp"
#include "core/engine/tests/run_kernel.hpp"
#include "core/i18n/lang.hpp"

namespace {

using namespace sorvelt;
using namespace sorvelt::engine;

void compute(benchmark::State& state, InferenceTarget target, i18n::Lang lang) {
    const i18n::Scope language(lang);
    testing::Scenario s = testing::ruda(target);
    s.values.set("mean_control", 1.25);
    if (target == InferenceTarget::power) s.values.set("n", 63);
    const EffectiveSchema schema = s.schema();
    std::int64_t per_arm = 0;
    for (auto _ : state) {
        const auto result =
            run(s.kernel, s.modifiers, schema, target, s.values, s.seed, s.simulation);
        per_arm = result ? result->size.analysed("n").value_or(-1) : -1;
        benchmark::DoNotOptimize(per_arm);
    }
    state.counters["per_arm"] = static_cast<double>(per_arm);
}

void BM_RunSampleSize(benchmark::State& state) {
    compute(state, InferenceTarget::sample_size, i18n::Lang::En);
}
BENCHMARK(BM_RunSampleSize);

void BM_RunSampleSizeInFrench(benchmark::State& state) {
    compute(state, InferenceTarget::sample_size, i18n::Lang::Fr);
}
BENCHMARK(BM_RunSampleSizeInFrench);

void BM_RunPower(benchmark::State& state) {
    compute(state, InferenceTarget::power, i18n::Lang::En);
}
BENCHMARK(BM_RunPower);

void BM_DerivedPass(benchmark::State& state) {
    testing::Scenario s = testing::ruda();
    s.values.set("mean_control", 1.25);
    const EffectiveSchema schema = s.schema();
    for (auto _ : state) {
        benchmark::DoNotOptimize(derived_pass(s.kernel, s.modifiers, schema, s.values));
    }
}
BENCHMARK(BM_DerivedPass);

}  // namespace
