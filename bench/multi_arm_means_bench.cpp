// What the multi-arm designs of means cost through the catalogue facade: one
// computation for sample size each, at the published designs named below.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/catalogue.hpp"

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

// Eight groups, one of them a difference of 1 SD from the other seven, 90%
// any-pair power at Tukey's critical value.
void BM_TukeyAnyPairEightGroups(benchmark::State& state) {
    RawValues v;
    v.set("mean_difference", 1).set("power_target", 0.9);
    whole(v, "groups", 8);
    choose(v, "power_definition", "any_pair");
    size_of(state, sample_size("means-tukey-all-pairs", v), "participants_per_group");
}
BENCHMARK(BM_TukeyAnyPairEightGroups)->Unit(benchmark::kMillisecond);

// Hsu's eight groups: difference 10000 psi, SD 3000 psi, 90% power: 10 per group.
void BM_TukeyHsuEightGroups(benchmark::State& state) {
    RawValues v;
    v.set("mean_difference", 10000).set("sd", 3000).set("power_target", 0.9);
    whole(v, "groups", 8);
    choose(v, "power_definition", "coverage_and_narrowness");
    size_of(state, sample_size("means-tukey-all-pairs", v), "participants_per_group");
}
BENCHMARK(BM_TukeyHsuEightGroups)->Unit(benchmark::kMillisecond);

// Vezazez's two groups as the contrast (1, -1): 527 per group.
void BM_PlannedContrast(benchmark::State& state) {
    RawValues v;
    v.set("contrast_value", 8).set("coefficient_ss", 2).set("sd", 40).set("power_target", 0.9);
    whole(v, "groups", 2);
    size_of(state, sample_size("means-planned-contrast", v), "participants_per_group");
}
BENCHMARK(BM_PlannedContrast)->Unit(benchmark::kMicrosecond);

// Ruda's four arms entered as their means, sd 3.5, 80% power: 12 per arm.
void BM_OneWayAnova(benchmark::State& state) {
    RawValues v;
    v.set("sd", 3.5).set_vector("arm_means", std::vector{8.25, 11.75, 12.0, 13.0});
    whole(v, "groups", 4).select_variant("effect", "means");
    size_of(state, sample_size("anova-one-way-f", v), "participants_per_arm");
}
BENCHMARK(BM_OneWayAnova)->Unit(benchmark::kMicrosecond);

// Borm's two arms, one covariate at R² 0.25: 49 per arm.
void BM_AncovaOneCovariate(benchmark::State& state) {
    RawValues v;
    v.set("sd_of_means", 0.3).set("sd", 1.2).set("r_squared", 0.25);
    whole(v, "groups", 2);
    size_of(state, sample_size("ancova", v), "participants_per_group");
}
BENCHMARK(BM_AncovaOneCovariate)->Unit(benchmark::kMillisecond);

// Shieh's Table 6 design (three arms, ten covariates) sized for 80% power.
void BM_AncovaTenCovariates(benchmark::State& state) {
    RawValues v;
    v.set("effect_f", std::sqrt(1066.6666666666667 / 1900)).select_variant("effect", "standardised");
    whole(v, "groups", 3);
    whole(v, "covariates", 10);
    size_of(state, sample_size("ancova", v), "participants_per_group");
}
BENCHMARK(BM_AncovaTenCovariates)->Unit(benchmark::kMillisecond);

// Fan's three groups at Λ 0.074331, 80% power: 44 per group.
void BM_KruskalWallis(benchmark::State& state) {
    RawValues v;
    v.set("noncentrality_per_participant", 0.074331).select_variant("effect", "noncentrality");
    whole(v, "groups", 3);
    size_of(state, sample_size("anova-kruskal-wallis", v), "participants_per_group");
}
BENCHMARK(BM_KruskalWallis)->Unit(benchmark::kMicrosecond);

}  // namespace
