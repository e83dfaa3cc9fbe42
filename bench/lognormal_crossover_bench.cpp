// What the log-normal ratio and the crossovers of means cost through the
// catalogue facade with the modifiers: one sample-size computation each for
// the parallel bioequivalence design (CV 80%, ratio 1.05, 282 per arm, the
// two one-sided tests), the two-period crossover under equivalence (76 per
// sequence) and under two-sided equality (44 per sequence), the Ruzaduda
// crossover of three treatments with Bonferroni over its three comparisons,
// and the design curve under the bioequivalence result.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

ComputeRequest sized(std::string_view method, std::vector<std::string> modifiers,
                     RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    for (std::string& id : modifiers)
        r.modifiers.push_back(ModifierSpec::make(std::move(id)));
    r.target = InferenceTarget::sample_size;
    r.values = std::move(values);
    return r;
}

using bench::choose;

ComputeRequest bioequivalence() {
    RawValues v;
    v.set("mean_ratio", 1.05).set("cv", 0.8).set("power_target", 0.9).set("margin", 1.25);
    return sized("means-ratio-lognormal", {"frame"}, choose(v, "frame", "equivalence"));
}

void size_of(benchmark::State& state, const ComputeRequest& request, std::string_view axis) {
    bench::size_of(state, request, axis, "size", bench::facade_with_modifiers());
}

void BM_LognormalBioequivalenceSize(benchmark::State& state) {
    size_of(state, bioequivalence(), "participants_per_arm");
}
BENCHMARK(BM_LognormalBioequivalenceSize)->Unit(benchmark::kMicrosecond);

void BM_CrossoverEquivalenceSize(benchmark::State& state) {
    RawValues v;
    v.set("mean_difference", -15).set("sd_within", 20).set("power_target", 0.7).set("margin", 20);
    size_of(state, sized("means-crossover-2x2", {"frame"}, choose(v, "frame", "equivalence")),
            "participants_per_sequence");
}
BENCHMARK(BM_CrossoverEquivalenceSize)->Unit(benchmark::kMicrosecond);

void BM_CrossoverEqualitySize(benchmark::State& state) {
    RawValues v;
    v.set("mean_difference", 10).set("sd_within", 20).set("power_target", 0.9);
    size_of(state, sized("means-crossover-2x2", {}, v), "participants_per_sequence");
}
BENCHMARK(BM_CrossoverEqualitySize)->Unit(benchmark::kMicrosecond);

void BM_RuzadudaBonferroniSize(benchmark::State& state) {
    RawValues v;
    v.set("mean_difference", 0.5).set("sd_paired_differences", 3.5).set("power_target", 0.9);
    v.values.insert_or_assign("treatments", ParamValue::integer(3));
    v.values.insert_or_assign("tests", ParamValue::integer(3));
    size_of(
        state,
        sized("means-crossover-williams", {"multiplicity"}, choose(v, "procedure", "bonferroni")),
        "participants_per_sequence");
}
BENCHMARK(BM_RuzadudaBonferroniSize)->Unit(benchmark::kMicrosecond);

void BM_LognormalBioequivalenceCurve(benchmark::State& state) {
    const ComputeRequest request = bioequivalence();
    std::size_t points = 0;
    for (auto _ : state) {
        const auto curve = bench::facade_with_modifiers().design_curve_over(
            request.method_id, request.modifiers, request.target, request.values, std::nullopt,
            std::nullopt, std::nullopt, {});
        points = curve ? curve->points.size() : 0;
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_LognormalBioequivalenceCurve)->Unit(benchmark::kMillisecond);

}  // namespace
