// Several binary comparisons at once: Dunnett's many-to-one sample size for
// five treatment arms (the critical value bisected afresh at every power the
// search asks for), one such power alone, and co-primary sizing for four
// endpoints with unequal rates (the two-factor product rule), each through
// the catalogue as a user's request runs.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "methods/shared/published_example.hpp"

namespace {

using namespace sorvelt;

// Control 0.5, five treatments from 0.6 to 0.68, one-sided FWER 0.025.
RawValues five_arms() {
    RawValues v = RawValues().set("p_control", 0.5).set("alpha", 0.025);
    example::count(v, "treatments", 5);
    v.set_vector("p_treatment", std::vector<double>{0.6, 0.62, 0.64, 0.66, 0.68});
    return v;
}

void dunnett_size_five_arms(benchmark::State& state) {
    ComputeRequest r;
    r.method_id = "proportions-dunnett-vs-control";
    r.target = InferenceTarget::sample_size;
    r.values = five_arms().set("power_target", 0.8);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::facade_with_modifiers().compute(r));
}
BENCHMARK(dunnett_size_five_arms)->Unit(benchmark::kMillisecond);

void dunnett_power_five_arms(benchmark::State& state) {
    ComputeRequest r;
    r.method_id = "proportions-dunnett-vs-control";
    r.target = InferenceTarget::power;
    r.values = five_arms().set("participants_control", 150);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::facade_with_modifiers().compute(r));
}
BENCHMARK(dunnett_power_five_arms)->Unit(benchmark::kMillisecond);

void co_primary_size_four_unequal(benchmark::State& state) {
    ComputeRequest r;
    r.method_id = "proportions-co-primary-endpoints";
    r.target = InferenceTarget::sample_size;
    r.values =
        RawValues().set("alpha", 0.025).set("power_target", 0.8).set("endpoint_correlation", 0.5);
    example::count(r.values, "endpoints", 4);
    r.values.set_vector("p_treatment", std::vector<double>{0.6, 0.45, 0.8, 0.35});
    r.values.set_vector("p_control", std::vector<double>{0.4, 0.3, 0.6, 0.2});
    example::choose(r.values, "tails", "one_sided");
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::facade_with_modifiers().compute(r));
}
BENCHMARK(co_primary_size_four_unequal)->Unit(benchmark::kMillisecond);

}  // namespace
