// What the single-arm survival methods cost through the catalogue facade: a
// whole sample-size computation of the exponential hazard test (PASS 712's
// first example, 221 subjects) and of Wu's two tests (the Weibull entry at
// PASS 714's 495 participants, the cure entry at PASS 713's 972), each
// search calling a power made of four fixed-rule integrals.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

void size_of(benchmark::State& state, std::string method, RawValues values) {
    bench::size_of(state, bench::sample_size(method, std::move(values)), "participants",
                   "participants");
}

RawValues pass_example(double hr) {
    return RawValues()
        .set("weibull_shape", 1.67)
        .set("follow_up_duration", 1)
        .set("alpha", 0.05)
        .set("median_control", 1.54)
        .set("hazard_ratio", hr)
        .set("power_target", 0.9)
        .select_variant("baseline", "median");
}

void BM_OneSampleExponentialSize(benchmark::State& state) {
    size_of(state, "survival-one-sample-exponential",
            RawValues()
                .set("median_control", 1.54)
                .set("hazard_ratio", 0.7)
                .set("accrual_duration", 1)
                .set("follow_up_duration", 1)
                .set("power_target", 0.9)
                .select_variant("baseline", "median"));
}
BENCHMARK(BM_OneSampleExponentialSize)->Unit(benchmark::kMicrosecond);

void BM_WuWeibullSize(benchmark::State& state) {
    size_of(state, "survival-one-sample-weibull", pass_example(0.8).set("accrual_duration", 1));
}
BENCHMARK(BM_WuWeibullSize)->Unit(benchmark::kMillisecond);

void BM_WuCureSize(benchmark::State& state) {
    size_of(state, "survival-one-sample-cure",
            pass_example(0.8)
                .set("accrual_duration", 3)
                .set("cure_rate_control", 0.32)
                .set("cure_rate_treatment", 0.32));
}
BENCHMARK(BM_WuCureSize)->Unit(benchmark::kMillisecond);

}  // namespace
