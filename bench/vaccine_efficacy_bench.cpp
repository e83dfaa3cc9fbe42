// The vaccine efficacy designs: the cohort's size for the test of no
// efficacy and for Katz's interval, and the case-control study's size for a
// width on the efficacy scale.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

// Builds the request once, before the loop, so the timing covers the compute call and fetching the
// facade. The result is only kept from being optimised away: no size is published as a counter,
// unlike in benchmarks that go through size_of.
void run(benchmark::State& state, std::string_view method, InferenceTarget target,
         RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    r.target = target;
    r.values = std::move(values);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::facade_with_modifiers().compute(r));
}

void cohort_test_size(benchmark::State& state) {
    // Efficacy is one minus the risk ratio, so 0.5 on a control risk of 0.002 means a vaccinated
    // risk of 0.001.
    run(state, "proportions-vaccine-efficacy-cohort", InferenceTarget::sample_size,
        RawValues().set("p_control", 0.002).set("vaccine_efficacy", 0.5));
}
BENCHMARK(cohort_test_size)->Unit(benchmark::kMicrosecond);

void cohort_interval_size(benchmark::State& state) {
    // Here both risks are given, and the efficacy follows as 1 - 0.001 / 0.005 = 0.8.
    run(state, "proportions-vaccine-efficacy-cohort", InferenceTarget::precision,
        RawValues()
            .set("p_control", 0.005)
            .set("p_treatment", 0.001)
            .set("efficacy_interval_width", 0.24)
            .select_variant("effect", "proportion")
            .select_variant("precision", "efficacy_width"));
}
BENCHMARK(cohort_interval_size)->Unit(benchmark::kMicrosecond);

// An odds ratio of 0.8 corresponds to an efficacy of 1 - 0.8 = 0.2.
void case_control_interval_size(benchmark::State& state) {
    run(state, "proportions-vaccine-efficacy-case-control", InferenceTarget::precision,
        RawValues()
            .set("p_controls", 0.06)
            .set("odds_ratio", 0.8)
            .set("controls_per_case", 4)
            .set("efficacy_interval_width", 0.15)
            .select_variant("effect", "odds_ratio"));
}
BENCHMARK(case_control_interval_size)->Unit(benchmark::kMicrosecond);

}  // namespace
