// What the chi-square designs and the carryover test cost: through the
// catalogue facade, a whole sample-size computation of each from its
// published example (Ruda's blood pressure from two distributions, 104;
// PASS's 3 × 3 table at w 0.1, 1194; Ruda's shift table, 103; the carryover,
// 110 per sequence; PASS's proportional-odds example at an odds ratio of
// 1.5, 451 per group; Machin's rounded percentages by the Mann–Whitney test,
// 4171 per group), each search calling the noncentral chi-square or the
// normal law a few dozen times; and one chi-square power at a noncentrality
// of 10⁴, beyond the law's switch to its integral over the Poisson index.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/catalogue.hpp"
#include "methods/categorical/chi_square_power.hpp"

namespace {

using namespace sorvelt;
using bench::sample_size;
using bench::size_of;

RawValues& count(RawValues& values, const std::string& id, std::int64_t n) {
    values.values.insert_or_assign(id, ParamValue::integer(n));
    return values;
}

void BM_GoodnessOfFitSizeFromDistributions(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("power_target", 0.8)
                      .set_vector("null_probability", std::vector{0.25, 0.45, 0.30})
                      .set_vector("alternative_probability", std::vector{0.20, 0.60, 0.20})
                      .select_variant("effect", "distributions");
    size_of(state, sample_size("categorical-chi-square-goodness-of-fit", count(v, "categories", 3)),
            "participants");
}
BENCHMARK(BM_GoodnessOfFitSizeFromDistributions)->Unit(benchmark::kMicrosecond);

void BM_IndependenceSize(benchmark::State& state) {
    RawValues v = RawValues().set("effect_size_w", 0.1).set("power_target", 0.8);
    count(v, "rows", 3);
    size_of(state, sample_size("categorical-chi-square-independence", count(v, "columns", 3)),
            "participants_total");
}
BENCHMARK(BM_IndependenceSize)->Unit(benchmark::kMicrosecond);

void BM_MarginalHomogeneitySize(benchmark::State& state) {
    RawValues v = RawValues().set("shift_discrepancy", 0.32 / 3).set("power_target", 0.8);
    size_of(state, sample_size("categorical-marginal-homogeneity", count(v, "categories", 3)),
            "participants_total");
}
BENCHMARK(BM_MarginalHomogeneitySize)->Unit(benchmark::kMicrosecond);

void BM_CarryoverSize(benchmark::State& state) {
    size_of(state,
            sample_size("categorical-carryover-crossover", RawValues()
                                                               .set("carryover_contrast", 0.89)
                                                               .set("sd_sequence_1", 2.3)
                                                               .set("sd_sequence_2", 2.4)
                                                               .set("power_target", 0.8)),
            "participants_per_sequence");
}
BENCHMARK(BM_CarryoverSize)->Unit(benchmark::kMicrosecond);

void BM_ProportionalOddsSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("power_target", 0.9)
                      .set("odds_ratio", 1.5)
                      .set_vector("control_probability", std::vector{2.0, 5.0, 2.0, 1.0})
                      .select_variant("effect", "odds_ratio");
    size_of(state, sample_size("ordinal-proportional-odds", count(v, "categories", 4)),
            "participants_per_group");
}
BENCHMARK(BM_ProportionalOddsSize)->Unit(benchmark::kMicrosecond);

void BM_OrdinalMannWhitneySize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("power_target", 0.8)
                      .set_vector("control_probability", std::vector{66.0, 15.0, 19.0})
                      .set_vector("treatment_probability", std::vector{61.0, 23.0, 16.0});
    size_of(state, sample_size("ordinal-mann-whitney", count(v, "categories", 3)),
            "participants_per_group");
}
BENCHMARK(BM_OrdinalMannWhitneySize)->Unit(benchmark::kMicrosecond);

void BM_ChiSquarePowerAtAVastNoncentrality(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(categorical::chi_square_power(1e4, 63, 0.05));
}
BENCHMARK(BM_ChiSquarePowerAtAVastNoncentrality)->Unit(benchmark::kMicrosecond);

}  // namespace
