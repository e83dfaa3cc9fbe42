// The main trial sized on a pilot's SD by the non-central t, and on the SD's
// upper confidence limit: the derived rows (dominated by Whitehead's
// optimal-pilot search, up to 1,999 pilot sizes each with a doubling and a
// bisection over the control arm) at the defaults (d 0.5, a two-arm pilot of
// 24, 90%), at a difference of 0.2, where every main trial is six times
// larger, and for the non-central t at 0.05; the counter is the last row (the
// stepped rule, or the upper-limit method's optimal overall total). Then one
// sample-size solve through the catalogue, rows included, and the engine's
// search alone.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/size_search.hpp"
#include "methods/phase2/pilot_nct/pilot_nct.hpp"
#include "methods/phase2/pilot_ucl/pilot_ucl.hpp"

namespace {

using namespace sorvelt;

const phase2::PilotMainTrialNct method;
const phase2::PilotMainTrialUcl ucl;

void derived_rows_at(benchmark::State& state, double difference, const Method& on = method) {
    const IdMap<double> nums = {{"difference", difference}, {"pilot_sd", 1},
                                {"pilot_df", 22},           {"alpha", 0.05},
                                {"power_target", 0.9},      {"confidence_level", 0.8}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    const Values values{nums, vectors, Selection{none, none}};
    double overall = 0;
    for (auto _ : state) {
        const auto rows = on.derived_extras(values, {});
        overall = rows.empty() ? -1 : rows.back().value;
        benchmark::DoNotOptimize(overall);
    }
    state.counters["last_row"] = overall;
}

void derived_rows_at_the_defaults(benchmark::State& state) {
    derived_rows_at(state, 0.5);
}
BENCHMARK(derived_rows_at_the_defaults)->Unit(benchmark::kMillisecond);

void derived_rows_at_a_difference_of_0_2(benchmark::State& state) {
    derived_rows_at(state, 0.2);
}
BENCHMARK(derived_rows_at_a_difference_of_0_2)->Unit(benchmark::kMillisecond);

// An extra-small effect: main trials of about 8,400 per arm, and an optimum
// far out among the pilot sizes.
void derived_rows_at_a_difference_of_0_05(benchmark::State& state) {
    derived_rows_at(state, 0.05);
}
BENCHMARK(derived_rows_at_a_difference_of_0_05)->Unit(benchmark::kMillisecond);

// The upper-limit method's rows at its defaults (the exact t) and at 0.2.
void ucl_derived_rows_at_the_defaults(benchmark::State& state) {
    derived_rows_at(state, 0.5, ucl);
}
BENCHMARK(ucl_derived_rows_at_the_defaults)->Unit(benchmark::kMillisecond);

void ucl_derived_rows_at_a_difference_of_0_2(benchmark::State& state) {
    derived_rows_at(state, 0.2, ucl);
}
BENCHMARK(ucl_derived_rows_at_a_difference_of_0_2)->Unit(benchmark::kMillisecond);

void sample_size_through_the_catalogue(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("difference", 0.5)
                      .set("pilot_sd", 1)
                      .set("pilot_participants_two_arm", 24)
                      .set("power_target", 0.9)
                      .select_variant("pilot", "two_arm");
    bench::size_of(state, bench::sample_size("pilot-main-trial-nct", std::move(v)),
                   "participants_per_arm");
}
BENCHMARK(sample_size_through_the_catalogue)->Unit(benchmark::kMillisecond);

void sample_size_search_alone(benchmark::State& state) {
    const IdMap<double> nums = {{"difference", 0.5}, {"pilot_sd", 1}, {"pilot_df", 22}};
    const IdMap<std::string> choices;
    const IdMap<std::vector<double>> vectors;
    const IdMap<double> sizes;
    const engine::Evaluation at{method, nums, choices, vectors, 1.0, Analysis{}};
    const SizeAxis axis = method.schema().size_axes.front();
    std::int64_t n = 0;
    for (auto _ : state) {
        const auto solved = engine::solve_size(at, 0.9, sizes, axis, "sample_size");
        n = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(n);
    }
    state.counters["size"] = static_cast<double>(n);
}
BENCHMARK(sample_size_search_alone)->Unit(benchmark::kMicrosecond);

}  // namespace
