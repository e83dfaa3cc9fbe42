// What the multi-arm designs of means cost through the catalogue facade: one
// computation for sample size each, at the published designs named below.
#include <benchmark/benchmark.h>

#include "bench/catalogue_sizes.hpp"

namespace {

using namespace sorvelt;

using bench::choose;
using bench::sample_size;
using bench::size_of;

RawValues& whole(RawValues& values, const std::string& id, std::int64_t n) {
    values.values.insert_or_assign(id, ParamValue::integer(n));
    return values;
}

// The 2x3x4 factorial at f 0.2, 90% power on a term of 6 degrees of freedom:
// 19 per cell.
void BM_FactorialAnova(benchmark::State& state) {
    RawValues v;
    v.set("effect_f", 0.2).set("power_target", 0.9).select_variant("effect", "standardised");
    whole(v, "cells", 24);
    whole(v, "term_df", 6).select_variant("term", "degrees_of_freedom");
    size_of(state, sample_size("anova-factorial", v), "participants_per_cell");
}
BENCHMARK(BM_FactorialAnova)->Unit(benchmark::kMicrosecond);

// Ruda's worked cell on the exact t: three arms, σ* 1.25, Δ 1.5, 80% power.
void BM_RepeatedMeasuresExact(benchmark::State& state) {
    RawValues v;
    whole(v, "groups", 3);
    size_of(state, sample_size("anova-repeated-measures", v), "participants_per_group");
}
BENCHMARK(BM_RepeatedMeasuresExact)->Unit(benchmark::kMicrosecond);

// Two treatments at 0.5, one-sided 0.025, 80% any-pair power: 55 per group.
void BM_DunnettAnyPair(benchmark::State& state) {
    RawValues v;
    v.set("alpha", 0.025);
    whole(v, "treatments", 2);
    choose(v, "tails", "one_sided");
    choose(v, "power_definition", "any_pair");
    size_of(state, sample_size("means-dunnett-vs-control", v), "participants_per_group");
}
BENCHMARK(BM_DunnettAnyPair)->Unit(benchmark::kMillisecond);

// Five treatments at 1.095445, one-sided 0.05, 80% all-pairs power.
void BM_DunnettAllPairsFiveArms(benchmark::State& state) {
    RawValues v;
    v.set("mean_difference", 1.095445);
    whole(v, "treatments", 5);
    choose(v, "tails", "one_sided");
    choose(v, "power_definition", "all_pairs");
    size_of(state, sample_size("means-dunnett-vs-control", v), "participants_per_group");
}
BENCHMARK(BM_DunnettAllPairsFiveArms)->Unit(benchmark::kMillisecond);

}  // namespace
