// What the event-driven survival methods cost: the engine's size search
// alone on each method's canonical values, and through the catalogue facade
// a whole sample-size computation, of Schoenfeld's and Freedman's log-rank
// methods with the events from the exponential model (PASS 877's and 876's
// first examples at an accrual of 2) and of Cox regression (PASS 850's
// Hsieh–Lavori example), each search calling a closed-form power.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/catalogue.hpp"
#include "core/engine/size_search.hpp"
#include "methods/survival/cox_regression/cox_regression.hpp"
#include "methods/survival/logrank_freedman/logrank_freedman.hpp"
#include "methods/survival/logrank_schoenfeld/logrank_schoenfeld.hpp"

namespace {

using namespace sorvelt;

// Fixes the counter's name for the three facade benchmarks. The axis decides what it counts:
// participants per arm for the two log-rank methods, but all participants for Cox regression.
void size_of(benchmark::State& state, std::string method, RawValues values, std::string axis) {
    bench::size_of(state, bench::sample_size(method, std::move(values)), axis, "participants");
}

// Times solve_size alone on values already in canonical form, with no other size given. The axis
// is built here from the id passed in, so each caller has to name the axis its method works on.
// The callers pass the method as a temporary, which lives until this function returns.
void search_of(benchmark::State& state, const Method& method, const IdMap<double>& nums,
               const IdMap<std::string>& choices, std::string_view axis_id, double goal) {
    const IdMap<std::vector<double>> vectors;
    const SizeAxis axis = SizeAxis::participants(axis_id, "Participants");
    // The default analysis applies to all three searches; the level is not set here, while the
    // facade benchmarks enter 0.05.
    const engine::Evaluation at{method, nums, choices, vectors, 1.0, Analysis{}};
    std::int64_t whole = 0;
    for (auto _ : state) {
        const auto solved = engine::solve_size(at, goal, {}, axis, "sample_size");
        // No solution is reported as -1 in the counter.
        whole = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(whole);
    }
    state.counters["participants"] = static_cast<double>(whole);
}

// HR 0.51457 with Ψ 0.5 pooled.
const IdMap<double> event_inputs{{"log_hazard_reduction", -std::log(0.5145731728297583)},
                                 {"event_probability", 0.5}};

// The reduction is minus the log of the ratio, so a hazard ratio below 1 enters as a positive
// number, here about 0.664. The Freedman search uses the same inputs, so the two timings differ
// only by method.
void BM_SchoenfeldSizeSearch(benchmark::State& state) {
    search_of(state, survival::LogrankSchoenfeld{}, event_inputs, {}, "participants_per_arm", 0.9);
}
BENCHMARK(BM_SchoenfeldSizeSearch)->Unit(benchmark::kMicrosecond);

void BM_FreedmanSizeSearch(benchmark::State& state) {
    search_of(state, survival::LogrankFreedman{}, event_inputs, {}, "participants_per_arm", 0.9);
}
BENCHMARK(BM_FreedmanSizeSearch)->Unit(benchmark::kMicrosecond);

void BM_CoxRegressionSizeSearch(benchmark::State& state) {
    // Cox regression takes the log hazard ratio itself, with its sign, and not the reduction the
    // log-rank searches use.
    search_of(state, survival::CoxRegression{},
              {{"log_hazard_ratio", 1}, {"covariate_sd", 0.3126}, {"event_rate", 0.738},
               {"r_squared", 0.1837}},
              {{"tails", "one_sided"}}, "participants", 0.8);
}
BENCHMARK(BM_CoxRegressionSizeSearch)->Unit(benchmark::kMicrosecond);

RawValues exponential_events() {
    return RawValues()
        .set("hazard_ratio", 0.5145731728297583)
        .set("hazard_control", 0.34657359027997264)
        .set("accrual_duration", 2)
        .set("follow_up_duration", 2)
        .set("alpha", 0.05)
        .set("power_target", 0.9)
        .select_variant("events", "exponential");
}

void BM_SchoenfeldSize(benchmark::State& state) {
    size_of(state, "survival-logrank-schoenfeld", exponential_events(), "participants_per_arm");
}
BENCHMARK(BM_SchoenfeldSize)->Unit(benchmark::kMicrosecond);

void BM_FreedmanSize(benchmark::State& state) {
    size_of(state, "survival-logrank-freedman", exponential_events(), "participants_per_arm");
}
BENCHMARK(BM_FreedmanSize)->Unit(benchmark::kMicrosecond);

void BM_CoxRegressionSize(benchmark::State& state) {
    // The same design as the Cox search, with the level and the power now part of the entries. The
    // variant tells the form that the effect is entered as a log hazard ratio.
    RawValues v = RawValues()
                      .set("log_hazard_ratio", 1)
                      .set("covariate_sd", 0.3126)
                      .set("event_rate", 0.738)
                      .set("r_squared", 0.1837)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .select_variant("effect", "log_hazard_ratio");
    // The tails are a choice and not a number, so they are stored as a choice value instead of
    // going through set. This has to come before the entries are moved into the request.
    v.values.insert_or_assign("tails", ParamValue::choice("one_sided"));
    size_of(state, "survival-cox-regression", std::move(v), "participants");
}
BENCHMARK(BM_CoxRegressionSize)->Unit(benchmark::kMicrosecond);

}  // namespace
