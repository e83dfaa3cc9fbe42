// What the aggregate bioequivalence criteria cost: the individual criterion's
// design search at the defaults (13 per sequence in the 2×4 crossover) and at
// Table 10.3's row 13 (91 in the 2×3 design), the in vitro procedure's
// searches that run to their caps (canisters to 100000, replicates to
// 10000) and one that stops at Table 10.4's row 1, a search near a target of
// one half that passes over a size certifying nothing, and the certified
// power.
// Each thread remembers its recent t and χ² quantiles: the "Cold" runs move
// the level and the target by a few ulps at every iteration, so that every
// quantile is computed afresh, as in a first request.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/catalogue.hpp"
#include "methods/pharma/in_vitro_be/in_vitro_be.hpp"
#include "methods/pharma/individual_be/individual_be.hpp"

namespace {

using namespace sorvelt;

// A level and a target that differ in their last digits at every call.
struct Drift {
    std::uint64_t step = 0;
    bool cold;
    double next(double x) {
        return cold ? x * (1 + 1e-15 * static_cast<double>(++step % 4096)) : x;
    }
};

void design_loop(benchmark::State& state, const Method& method, const IdMap<double>& nums,
                 const IdMap<std::string>& choices, double goal, bool cold,
                 const std::string& axis) {
    const IdMap<std::vector<double>> vectors;
    const IdMap<double> sizes;
    Drift drift{0, cold};
    double found = 0;
    for (auto _ : state) {
        const Analysis analysis{Frame::equality(), drift.next(0.05), Direction::higher_better};
        const PowerContext ctx{nums, choices, vectors, sizes, analysis};
        const auto design = method.design(ctx, drift.next(goal));
        found = design ? design->sizes.at(axis) : -1;
        benchmark::DoNotOptimize(found);
    }
    state.counters[axis] = found;
}

const IdMap<double> ibe_defaults{{"mean_difference", 0},  {"sd_interaction", 0},
                                 {"sd_within_test", 0.2}, {"sd_within_reference", 0.2},
                                 {"theta_ibe", 2.4948},   {"sigma_0", 0.2}};
const IdMap<double> ibe_row_13{{"mean_difference", 0},  {"sd_interaction", 0},
                               {"sd_within_test", 0.3}, {"sd_within_reference", 0.2},
                               {"theta_ibe", 2.4948},   {"sigma_0", 0.2}};

void BM_IndividualDesignSearch(benchmark::State& state) {
    design_loop(state, pharma::IndividualBioequivalence(), ibe_defaults,
                {{"design", "crossover_2x4"}}, 0.8, false, "participants_per_sequence");
}
BENCHMARK(BM_IndividualDesignSearch)->Unit(benchmark::kMicrosecond);

void BM_IndividualDesignSearchCold(benchmark::State& state) {
    design_loop(state, pharma::IndividualBioequivalence(), ibe_defaults,
                {{"design", "crossover_2x4"}}, 0.8, true, "participants_per_sequence");
}
BENCHMARK(BM_IndividualDesignSearchCold)->Unit(benchmark::kMicrosecond);

// A target of 0.55 at the defaults: 7 per sequence meets Equation 10.18 and
// certifies nothing, and the search goes on to 8.
void BM_IndividualDesignSearchNearHalfCold(benchmark::State& state) {
    design_loop(state, pharma::IndividualBioequivalence(), ibe_defaults,
                {{"design", "crossover_2x4"}}, 0.55, true, "participants_per_sequence");
}
BENCHMARK(BM_IndividualDesignSearchNearHalfCold)->Unit(benchmark::kMicrosecond);

void BM_IndividualDesignSearchRow13Cold(benchmark::State& state) {
    design_loop(state, pharma::IndividualBioequivalence(), ibe_row_13,
                {{"design", "extra_reference_2x3"}}, 0.8, true, "participants_per_sequence");
}
BENCHMARK(BM_IndividualDesignSearchRow13Cold)->Unit(benchmark::kMicrosecond);

void BM_IndividualCertifiedPowerCold(benchmark::State& state) {
    const pharma::IndividualBioequivalence method;
    const IdMap<std::string> choices{{"design", "crossover_2x4"}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<double> sizes{{"participants_per_sequence", 13}};
    Drift drift{0, true};
    double power = 0;
    for (auto _ : state) {
        const Analysis analysis{Frame::equality(), drift.next(0.05), Direction::higher_better};
        power = method.power({ibe_defaults, choices, vectors, sizes, analysis}).value_or(-1);
        benchmark::DoNotOptimize(power);
    }
    state.counters["power"] = power;
}
BENCHMARK(BM_IndividualCertifiedPowerCold)->Unit(benchmark::kMicrosecond);

IdMap<double> in_vitro(double sbt, double sbr, double swt, double swr, double delta) {
    return {{"mean_difference", delta}, {"sd_between_test", sbt},     {"sd_between_reference", sbr},
            {"sd_within_test", swt},    {"sd_within_reference", swr}, {"theta_be", 1.125},
            {"sigma_0", 0.1},           {"minimum_canisters", 30}};
}

// ζ = −0.000015: no number of canisters up to 100000 meets the equation.
void BM_InVitroCanistersToTheCapCold(benchmark::State& state) {
    design_loop(state, pharma::InVitroBioequivalence(), in_vitro(0.5, 0.5, 0.5, 0.5, 0.74999),
                {{"procedure", "more_canisters"}}, 0.8, true, "canisters_per_product");
}
BENCHMARK(BM_InVitroCanistersToTheCapCold)->Unit(benchmark::kMicrosecond);

// Between-canister SDs 0.5: replicates from 30 canisters never suffice.
void BM_InVitroReplicatesToTheCapCold(benchmark::State& state) {
    design_loop(state, pharma::InVitroBioequivalence(), in_vitro(0.5, 0.5, 0.25, 0.25, 0.3),
                {{"procedure", "more_replicates"}}, 0.8, true, "replicates_per_canister");
}
BENCHMARK(BM_InVitroReplicatesToTheCapCold)->Unit(benchmark::kMicrosecond);

// Table 10.4's row 1: Step 2 needs 55 canisters.
void BM_InVitroRow1Cold(benchmark::State& state) {
    design_loop(state, pharma::InVitroBioequivalence(), in_vitro(0, 0, 0.25, 0.25, 0.053),
                {{"procedure", "more_canisters"}}, 0.8, true, "canisters_per_product");
}
BENCHMARK(BM_InVitroRow1Cold)->Unit(benchmark::kMicrosecond);

// The whole computation through the catalogue, rows and sentence included:
// Table 10.3's row 1 in the 2×4 crossover (4 per sequence), and the worked
// example of in vitro bioequivalence (47 canisters).
void BM_IndividualSampleSize(benchmark::State& state) {
    bench::size_of(
        state,
        bench::sample_size("pharma-individual-be",
                           pharma::individual_be::values(0, 0.15, 0.15, 0, "crossover_2x4")),
        "participants_per_sequence", "per_sequence");
}
BENCHMARK(BM_IndividualSampleSize)->Unit(benchmark::kMicrosecond);

void BM_InVitroSampleSize(benchmark::State& state) {
    bench::size_of(
        state,
        bench::sample_size("pharma-in-vitro-be",
                           pharma::in_vitro_be::values(0.5, 0.5, 0.5, 0.5, 0, "more_canisters")),
        "canisters_per_product", "canisters");
}
BENCHMARK(BM_InVitroSampleSize)->Unit(benchmark::kMicrosecond);

// Population bioequivalence through the catalogue: the worked example, 12 per
// sequence by the engine's continuous search.
void BM_PopulationSampleSize(benchmark::State& state) {
    RawValues v;
    v.set("mean_difference", 0)
        .set("sd_between_test", 0.4)
        .set("sd_between_reference", 0.4)
        .set("sd_within_test", 0.1)
        .set("sd_within_reference", 0.1);
    bench::size_of(state, bench::sample_size("pharma-population-be", std::move(v)),
                   "participants_per_sequence", "per_sequence");
}
BENCHMARK(BM_PopulationSampleSize)->Unit(benchmark::kMicrosecond);

}  // namespace
