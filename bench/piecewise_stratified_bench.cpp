// What the piecewise and stratified log-rank methods cost: one power of the
// piecewise method at the model's largest chain (64 periods of 1000
// sub-intervals, staggered entry and losses, without switching (0) and with
// drop-in and non-compliance (1), whose mixed states need the arms' hazard
// ratio afresh in every sub-interval), the whole
// sample-size computation of Wu's SHEP trial (24 quarterly periods of 25
// sub-intervals) through the catalogue facade, and the stratified method's
// size search alone and as a whole computation (Palta and Amini's example).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/catalogue.hpp"
#include "core/engine/size_search.hpp"
#include "methods/survival/logrank_piecewise/logrank_piecewise.hpp"
#include "methods/survival/logrank_stratified/logrank_stratified.hpp"

namespace {

using namespace sorvelt;

// The parentheses select the count-and-value constructor; braces would ask for a list of two
// elements.
std::vector<double> filled(std::size_t n, double value) {
    return std::vector<double>(n, value);
}

// Calls the method's power directly, without the facade, so no request handling or size search is
// timed. The chain has 64 × 1000 = 64,000 sub-intervals.
void BM_PiecewisePowerLargestChain(benchmark::State& state) {
    const survival::LogrankPiecewise method;
    // Argument 0 turns switching off; any other value puts 0.005 into both drop-in and
    // non-compliance in every period.
    const double switching = state.range(0) == 0 ? 0.0 : 0.005;
    // The method is given the effect as a log hazard reduction, positive when treatment lowers the
    // hazard: a ratio of 0.7 becomes -ln 0.7, about 0.357.
    const IdMap<double> nums{{"periods", 64},
                             {"accrual_periods", 12},
                             {"log_hazard_reduction", -std::log(0.7)},
                             {"intervals_per_period", 1000}};
    const IdMap<std::string> choices;
    // Vector lengths follow the counts above: 64 entries for the per-period inputs and 12 for the
    // accrual pattern. Change them together.
    const IdMap<std::vector<double>> vectors{
        {"hazard_control", filled(64, 0.05)},   {"effect_onset", filled(64, 1)},
        {"loss_control", filled(64, 0.01)},     {"loss_treatment", filled(64, 0.01)},
        {"dropin", filled(64, switching)},      {"noncompliance", filled(64, switching)},
        {"period_weights", filled(64, 1)},      {"accrual_pattern", filled(12, 1)}};
    const IdMap<double> sizes{{"participants_total", 800}};
    // Declared outside the loop because the counter reads the last result after timing ends.
    double power = 0;
    for (auto _ : state) {
        // A failed evaluation becomes -1, which no real power can be, so the counter shows the
        // failure instead of a plausible number.
        power = method.power({nums, choices, vectors, sizes, Analysis{}}).value_or(-1);
        benchmark::DoNotOptimize(power);
    }
    state.counters["power"] = power;
}
BENCHMARK(BM_PiecewisePowerLargestChain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Turns each yearly probability p into four equal quarterly ones, 1 - (1 - p)^(1/4), which
// compound back to p. A yearly 0.03 gives about 0.007586 per quarter, slightly more than 0.03 / 4
// = 0.0075. Using log1p and expm1 keeps the digits that subtracting from 1 would lose at small p.
// Six yearly values yield the 24 entries the SHEP benchmark needs.
std::vector<double> quarterly(std::initializer_list<double> yearly) {
    std::vector<double> out;
    for (const double p : yearly)
        out.insert(out.end(), 4, -std::expm1(std::log1p(-p) * 0.25));
    return out;
}

// Times the whole request, from raw inputs to the solved size. Here the effect is entered as a
// hazard ratio, not as the log reduction the direct power call uses.
void BM_PiecewiseShepSize(benchmark::State& state) {
    ComputeRequest r;
    r.method_id = "survival-logrank-piecewise";
    r.target = InferenceTarget::sample_size;
    r.values = RawValues()
                   .set_vector("accrual_pattern", std::vector<double>{2, 4, 5, 5, 5, 5, 5, 5})
                   .set_vector("hazard_control", filled(24, 0.004032345482470911))
                   .set_vector("effect_onset", filled(24, 1))
                   .set_vector("period_weights", filled(24, 1))
                   .set_vector("loss_control", quarterly({0.03, 0.032, 0.034, 0.036, 0.038, 0.04}))
                   .set_vector("loss_treatment", quarterly({0.03, 0.032, 0.034, 0.036, 0.038, 0.04}))
                   .set_vector("dropin", quarterly({0.09, 0.045, 0.05, 0.055, 0.06, 0.065}))
                   .set_vector("noncompliance", quarterly({0.07, 0.035, 0.035, 0.035, 0.035, 0.035}))
                   .set("hazard_ratio", 0.5981)
                   .set("alpha", 0.05)
                   .set("power_target", 0.9);
    // The counts are stored as integer parameters, and they match the vectors: 24 periods for the
    // per-period inputs and 8 for the accrual pattern.
    r.values.values.insert_or_assign("periods", ParamValue::integer(24));
    r.values.values.insert_or_assign("accrual_periods", ParamValue::integer(8));
    r.values.values.insert_or_assign("intervals_per_period", ParamValue::integer(25));
    bench::size_of(state, r, "participants_total", "participants");
}
BENCHMARK(BM_PiecewiseShepSize)->Unit(benchmark::kMillisecond);

// Times the engine's search by itself, with inputs already in the form the method works on.
void BM_StratifiedSizeSearch(benchmark::State& state) {
    const survival::LogrankStratified method;
    // Under proportional hazards the ratio is the quotient of the log survivals: ln 0.3 / ln 0.1
    // is about 0.523, so the reduction is about 0.648. It restates a survival of 0.1 raised to 0.3
    // in the first stratum.
    const IdMap<double> nums{{"survival_time", 1},
                             {"accrual_duration", 1},
                             {"log_hazard_reduction", -std::log(std::log(0.3) / std::log(0.1))}};
    const IdMap<std::string> choices{{"tails", "one_sided"}};
    const IdMap<std::vector<double>> vectors{{"stratum_share", {1, 1}},
                                             {"stratum_survival_control", {0.1, 0.32}}};
    // Follow-up travels with the sizes although it stays fixed at 0.25; the axis below names the
    // total number of participants as the quantity solved for.
    const IdMap<double> sizes{{"follow_up_duration", 0.25}};
    const SizeAxis axis = SizeAxis::participants("participants_total", "Participants");
    const engine::Evaluation at{method, nums, choices, vectors, 1.0, Analysis{}};
    std::int64_t whole = 0;
    for (auto _ : state) {
        const auto solved = engine::solve_size(at, 0.9, sizes, axis, "sample_size");
        // The result is tested before it is read, and a search without a solution is reported as
        // -1.
        whole = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(whole);
    }
    state.counters["participants"] = static_cast<double>(whole);
}
BENCHMARK(BM_StratifiedSizeSearch)->Unit(benchmark::kMicrosecond);

// The same example as the search above, entered as a user would. Keep the shares, survivals,
// durations, tails and 0.9 target equal in both, so that the difference in time is the cost of the
// work around the search.
void BM_StratifiedSize(benchmark::State& state) {
    ComputeRequest r;
    r.method_id = "survival-logrank-stratified";
    r.target = InferenceTarget::sample_size;
    r.values = RawValues()
                   .set_vector("stratum_share", std::vector<double>{1, 1})
                   .set_vector("stratum_survival_control", std::vector<double>{0.1, 0.32})
                   .set("survival_time", 1)
                   .set("accrual_duration", 1)
                   .set("follow_up_duration", 0.25)
                   .set("survival_treatment_stratum_1", 0.3)
                   .set("alpha", 0.05)
                   .set("power_target", 0.9)
                   .select_variant("effect", "survival_treatment_stratum_1");
    // The number of strata matches the two entries in each stratum vector.
    r.values.values.insert_or_assign("strata", ParamValue::integer(2));
    r.values.values.insert_or_assign("tails", ParamValue::choice("one_sided"));
    bench::size_of(state, r, "participants_total", "participants");
}
BENCHMARK(BM_StratifiedSize)->Unit(benchmark::kMicrosecond);

}  // namespace
