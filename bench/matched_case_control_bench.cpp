// What the matched case-control designs cost, through the catalogue facade:
// Dupont's size search at 50 controls a case (ψ 1.5, p₀ 0.3, φ 0.2, 80%
// power), each power evaluation 80 halvings for the cases' exposure and 50
// terms of the set counts; the same at one control a case; and Lachin's
// closed form for a binary exposure (761 matched sets).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

RawValues dupont_inputs(std::int64_t controls) {
    RawValues v = RawValues()
                      .set("odds_ratio", 1.5)
                      .set("exposure_control", 0.3)
                      .set("correlation", 0.2)
                      .set("power_target", 0.8);
    v.values.insert_or_assign("controls_per_case", ParamValue::integer(controls));
    return v;
}

void BM_DupontSizeFiftyControls(benchmark::State& state) {
    bench::size_of(state, bench::sample_size("epi-matched-case-control-dupont", dupont_inputs(50)),
                   "cases");
}
BENCHMARK(BM_DupontSizeFiftyControls)->Unit(benchmark::kMicrosecond);

void BM_DupontSizeOneControl(benchmark::State& state) {
    bench::size_of(state, bench::sample_size("epi-matched-case-control-dupont", dupont_inputs(1)),
                   "cases");
}
BENCHMARK(BM_DupontSizeOneControl)->Unit(benchmark::kMicrosecond);

void BM_LachinBinarySize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("odds_ratio", 1.5)
                      .set("exposure_prevalence", 0.3)
                      .set("r_squared_covariates", 0.2)
                      .set("power_target", 0.9);
    v.values.insert_or_assign("cases_per_set", ParamValue::integer(1));
    v.values.insert_or_assign("controls_per_set", ParamValue::integer(1));
    bench::size_of(state, bench::sample_size("epi-matched-case-control-binary", std::move(v)),
                   "matched_sets");
}
BENCHMARK(BM_LachinBinarySize)->Unit(benchmark::kMicrosecond);

}  // namespace
