// What the rank tests, the Welch test, the co-primary endpoints and the ratio
// crossover cost through the catalogue facade: one computation for sample
// size each (the published designs named below), a design curve under the
// heaviest of them, and the rerun of each method's published examples.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

using bench::choose;
using bench::facade;
using bench::sample_size;
using bench::size_of;

// Noether's route at P = 0.58: 274 per arm.
void BM_MannWhitneyNoether(benchmark::State& state) {
    RawValues v;
    v.set("p_exceed", 0.58).set("power_target", 0.9).select_variant("effect", "exceedance");
    size_of(state, sample_size("means-mann-whitney", v), "participants_per_arm");
}
BENCHMARK(BM_MannWhitneyNoether)->Unit(benchmark::kMicrosecond);

// The efficiency route under the normal at Ruda's design: 67 per arm.
void BM_MannWhitneyEfficiency(benchmark::State& state) {
    RawValues v;
    v.set("difference", 0.05).set("sd", 0.1);
    choose(v, "method", "efficiency");
    size_of(state, sample_size("means-mann-whitney", v), "participants_per_arm");
}
BENCHMARK(BM_MannWhitneyEfficiency)->Unit(benchmark::kMicrosecond);

// Machin's design under the double exponential: 133.
void BM_SignedRankEfficiency(benchmark::State& state) {
    RawValues v;
    v.set("difference", 0.2);
    choose(v, "method", "efficiency");
    choose(v, "family", "double_exponential");
    size_of(state, sample_size("means-wilcoxon-signed-rank", v), "participants");
}
BENCHMARK(BM_SignedRankEfficiency)->Unit(benchmark::kMicrosecond);

// Zhao's Method B at 0.6334: 74 per arm.
void BM_VanElteren(benchmark::State& state) {
    RawValues v;
    v.set("p_exceed_weighted", 0.6334);
    size_of(state, sample_size("means-van-elteren", v), "participants_per_arm");
}
BENCHMARK(BM_VanElteren)->Unit(benchmark::kMicrosecond);

// Standard deviations 4 and 2.5 at 0.01: 85 per arm.
void BM_Welch(benchmark::State& state) {
    RawValues v;
    v.set("difference", 2).set("sd_treatment", 4).set("sd_control", 2.5);
    v.set("alpha", 0.01).set("power_target", 0.9);
    size_of(state, sample_size("means-two-sample-welch", v), "participants_per_arm");
}
BENCHMARK(BM_Welch)->Unit(benchmark::kMicrosecond);

// Four endpoints of 0.2 correlated at 0.4: 597 per group.
RawValues four_endpoints() {
    RawValues v;
    v.set_vector("standardised_effect", std::vector{0.2, 0.2, 0.2, 0.2});
    v.values.insert_or_assign("endpoints", ParamValue::integer(4));
    v.set("endpoint_correlation", 0.4).set("alpha", 0.025);
    choose(v, "tails", "one_sided");
    return v;
}

void BM_CoPrimaryFourEndpoints(benchmark::State& state) {
    size_of(state, sample_size("means-co-primary-endpoints", four_endpoints()),
            "participants_per_group");
}
BENCHMARK(BM_CoPrimaryFourEndpoints)->Unit(benchmark::kMicrosecond);

void BM_CoPrimaryDesignCurve(benchmark::State& state) {
    std::size_t points = 0;
    for (auto _ : state) {
        const auto curve = facade().design_curve_over(
            "means-co-primary-endpoints", {}, InferenceTarget::sample_size, four_endpoints(),
            std::nullopt, std::nullopt, std::nullopt, {});
        points = curve ? curve->points.size() : 0;
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_CoPrimaryDesignCurve)->Unit(benchmark::kMillisecond);

// The equality test of a ratio of 1.05 at a CV of 0.3 (the defaults).
void BM_RatioCrossover(benchmark::State& state) {
    size_of(state, sample_size("means-crossover-2x2-ratio", {}), "participants_per_sequence");
}
BENCHMARK(BM_RatioCrossover)->Unit(benchmark::kMicrosecond);

// The rerun of every published example (without the modifiers, whose
// examples then fail fast).
void BM_PublishedExamples(benchmark::State& state, std::string_view method) {
    std::size_t examples = 0;
    for (auto _ : state) {
        const auto reports = facade().method_validation(method);
        examples = reports ? reports->size() : 0;
        benchmark::DoNotOptimize(examples);
    }
    state.counters["examples"] = static_cast<double>(examples);
}
BENCHMARK_CAPTURE(BM_PublishedExamples, mann_whitney, "means-mann-whitney")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PublishedExamples, welch, "means-two-sample-welch")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PublishedExamples, co_primary, "means-co-primary-endpoints")
    ->Unit(benchmark::kMillisecond);

}  // namespace
