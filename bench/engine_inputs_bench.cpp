// What every computation does before it solves: the effective schema of a
// method with two modifiers, the canonical values of a complete request, and
// the fingerprint of the result.
#include <benchmark/benchmark.h>

#include "core/engine/assemble.hpp"
#include "core/engine/canonicalise.hpp"
#include "core/engine/fingerprint.hpp"
#include "core/engine/tests/canonical_form.hpp"
#include "core/i18n/lang.hpp"

namespace {

using namespace sorvelt;
using namespace sorvelt::engine;

// Turns the finished test form back into a kernel that declares it, so that assemble has a
// realistic set of parameters, groups and axes to work from. Only the assembly benchmarks use it;
// the other two take the form directly.
testing::TestKernel form_kernel() {
    testing::TestKernel kernel;
    const EffectiveSchema form = testing::canonical_form();
    for (const ParamSpec& spec : form.params) {
        // Parameters that come from a size axis are skipped because the axes themselves are copied
        // below; otherwise the kernel would declare the same entry both as a parameter and as an
        // axis.
        if (!spec.source.axis_id()) kernel.declared.params.push_back(spec);
    }
    kernel.declared.groups = form.groups;
    kernel.declared.size_axes = form.size_axes;
    kernel.declared.targets = {{InferenceTarget::sample_size, true, std::nullopt},
                               {InferenceTarget::power, true, std::nullopt}};
    return kernel;
}

void assemble_in(benchmark::State& state, i18n::Lang lang) {
    // Taken before the kernel and the modifiers are built and held to the end of the function, so
    // that the setup and every timed assembly run in the same language.
    const auto guard = i18n::scope(lang);
    const testing::TestKernel kernel = form_kernel();
    testing::TestModifier frame("frame");
    frame.params = {ParamSpec::on_kernel_scale("margin", "Margin", "", Bounds{})};
    testing::TestModifier dropout("dropout");
    dropout.params = {
        ParamSpec::real("dropout_rate", "Dropout", "", Dimension::probability, Bounds{})};
    // Holds pointers to the two local modifiers, which therefore have to outlive the loop.
    const std::vector<const Modifier*> active = {&frame, &dropout};
    for (auto _ : state)
        benchmark::DoNotOptimize(assemble(kernel, {}, active));
}

void BM_AssembleEnglish(benchmark::State& state) {
    assemble_in(state, i18n::Lang::En);
}
BENCHMARK(BM_AssembleEnglish);

void BM_AssembleFrench(benchmark::State& state) {
    assemble_in(state, i18n::Lang::Fr);
}
BENCHMARK(BM_AssembleFrench);

// Replaces some of the complete entries with a mix of kinds: plain numbers, a value with a unit,
// and a vector.
RawValues request_values() {
    RawValues raw = testing::complete_entries();
    raw.set("alpha", 2.5).set("power_target", 0.9).set("n", 40.0).set("margin", 0.5);
    // The level is entered as 2.5 per cent, that is 0.025, so the request carries a unit as well
    // as a number.
    raw.units["alpha"] = "percent";
    raw.set_vector("weights", std::vector<double>{0.4, 0.6});
    return raw;
}

void BM_Canonicalise(benchmark::State& state) {
    const EffectiveSchema schema = testing::canonical_form();
    const testing::TestKernel kernel;
    const RawValues raw = request_values();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            canonicalise(schema, kernel, raw, false, InferenceTarget::sample_size));
        // Empties what the shared kernel has gathered, so that it does not build up from one
        // iteration to the next. The clearing is part of the measured time.
        kernel.conversions.clear();
    }
}
BENCHMARK(BM_Canonicalise);

void BM_Fingerprint(benchmark::State& state) {
    const testing::TestKernel kernel;
    // Done once outside the loop, so only the fingerprint itself is timed.
    const auto canonical = canonicalise(testing::canonical_form(), kernel, request_values(), false,
                                        InferenceTarget::sample_size);
    const std::vector<std::string> modifiers = {"frame", "dropout"};
    const std::optional<SimulationSpec> simulation;
    const FingerprintInput input{"test-kernel",     modifiers, InferenceTarget::sample_size,
                                 canonical->values, 42,        simulation};
    for (auto _ : state)
        benchmark::DoNotOptimize(fingerprint(input));
}
BENCHMARK(BM_Fingerprint);

}  // namespace
