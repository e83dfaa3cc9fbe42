// What a request pays before and around its search when the catalogue holds
// every modifier, as the program registers it: the pooled-variance t test
// sized under its defaults (64 per arm) and for the hypertension example (527
// per arm) through Ulvarn::compute, in English and in French, beside the
// same requests through the catalogue without modifiers; the defaults with
// the significance level moved before each call, so that nothing remembered
// answers it; and the effective schema alone, as the form asks for it.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "core/i18n/lang.hpp"

namespace {

using namespace sorvelt;

ComputeRequest pooled(RawValues values = {}) {
    return bench::sample_size("means-two-sample-pooled", std::move(values));
}

RawValues hypertension() {
    RawValues v;
    v.set("difference", 8).set("sd", 40).set("power_target", 0.9);
    return v;
}

void size_of(benchmark::State& state, const ComputeRequest& request, const Ulvarn& catalogue,
             i18n::Lang lang) {
    const i18n::Scope language(lang);
    bench::size_of(state, request, "participants_per_arm", "per_arm", catalogue);
}

void BM_PooledDefaultsEveryModifierRegistered(benchmark::State& state) {
    size_of(state, pooled(), bench::facade_with_modifiers(), i18n::Lang::En);
}
BENCHMARK(BM_PooledDefaultsEveryModifierRegistered)->Unit(benchmark::kMicrosecond);

void BM_PooledDefaultsAlphaMovedEveryModifierRegistered(benchmark::State& state) {
    bench::size_with_alpha_moved(state, pooled(), "participants_per_arm", "per_arm",
                                 bench::facade_with_modifiers());
}
BENCHMARK(BM_PooledDefaultsAlphaMovedEveryModifierRegistered)->Unit(benchmark::kMicrosecond);

void BM_PooledDefaultsEveryModifierRegisteredInFrench(benchmark::State& state) {
    size_of(state, pooled(), bench::facade_with_modifiers(), i18n::Lang::Fr);
}
BENCHMARK(BM_PooledDefaultsEveryModifierRegisteredInFrench)->Unit(benchmark::kMicrosecond);

void BM_PooledHypertensionEveryModifierRegistered(benchmark::State& state) {
    size_of(state, pooled(hypertension()), bench::facade_with_modifiers(), i18n::Lang::En);
}
BENCHMARK(BM_PooledHypertensionEveryModifierRegistered)->Unit(benchmark::kMicrosecond);

void BM_PooledDefaultsNoModifierRegistered(benchmark::State& state) {
    size_of(state, pooled(), bench::facade(), i18n::Lang::En);
}
BENCHMARK(BM_PooledDefaultsNoModifierRegistered)->Unit(benchmark::kMicrosecond);

void BM_PooledEffectiveSchemaEveryModifierRegistered(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            bench::facade_with_modifiers().effective_schema("means-two-sample-pooled", {}));
    }
}
BENCHMARK(BM_PooledEffectiveSchemaEveryModifierRegistered)->Unit(benchmark::kMicrosecond);

}  // namespace
