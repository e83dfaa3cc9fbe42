// The exact single-arm phase II designs through the catalogue: PASS's first
// two-stage setting (p₀ 0.1, p₁ 0.25, one-sided 0.05, 80%) under each
// criterion, and the search that finds no two-stage design up to 500
// participants (0.45 against 0.5), where no size can meet both errors; the
// published three-stage settings (PASS's Example 1, Chen's application and
// Table I, Ensign et al.'s Table 5.10 at 75 participants), a free
// three-stage search just under the long-enumeration guard (p₀ 0.3 against
// 0.4 at 86%: a single-stage size w² of 164.6, the guard being 170) and its
// size 168, which holds no design though no bound rules it out;
// Fleming's search that finds no design up to 500 in five equal stages
// (0.45 against 0.5), and one exact evaluation of a five-stage plan at 500;
// the selection design with an ambiguous zone at its cap and near it; the
// pick-the-winner selection of the best of 20 treatments at its cap; the
// predictive-probability search of Viz & Zov's Example 1, and one that
// examines its 2,000 candidates without a design (p₀ 0.2 against 0.3);
// the credible-interval mean's mixed average-coverage precision solve.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/catalogue.hpp"
#include "methods/phase2/fleming/fleming.hpp"
#include "methods/phase2/stage_plan.hpp"

namespace {

using namespace sorvelt;

ComputeRequest two_stage(double p0, double p1, double power, std::string_view criterion) {
    RawValues v = RawValues().set("p_poor", p0).set("p_good", p1).set("power_target", power);
    bench::choose(v, "criterion", criterion);
    return bench::sample_size("phase2-simon-two-stage", std::move(v));
}

void simon_pass_example_1_optimal(benchmark::State& state) {
    bench::size_of(state, two_stage(0.1, 0.25, 0.8, "optimal"), "participants");
}
BENCHMARK(simon_pass_example_1_optimal)->Unit(benchmark::kMillisecond);

void simon_pass_example_1_minimax(benchmark::State& state) {
    bench::size_of(state, two_stage(0.1, 0.25, 0.8, "minimax"), "participants");
}
BENCHMARK(simon_pass_example_1_minimax)->Unit(benchmark::kMillisecond);

void simon_no_design_up_to_500(benchmark::State& state) {
    bench::size_of(state, two_stage(0.45, 0.5, 0.8, "optimal"), "participants");
}
BENCHMARK(simon_no_design_up_to_500)->Unit(benchmark::kMillisecond);

ComputeRequest three_stage(double p0, double p1, double alpha, double power,
                           std::string_view criterion, std::string_view first_stage) {
    RawValues v = RawValues()
                      .set("p_poor", p0)
                      .set("p_good", p1)
                      .set("alpha", alpha)
                      .set("power_target", power);
    bench::choose(v, "criterion", criterion);
    bench::choose(v, "first_stage", first_stage);
    return bench::sample_size("phase2-three-stage", std::move(v));
}

void three_stage_pass_example_1_optimal(benchmark::State& state) {
    bench::size_of(state, three_stage(0.05, 0.25, 0.05, 0.8, "optimal", "chen"), "participants");
}
BENCHMARK(three_stage_pass_example_1_optimal)->Unit(benchmark::kMillisecond);

void three_stage_pass_example_1_minimax(benchmark::State& state) {
    bench::size_of(state, three_stage(0.05, 0.25, 0.05, 0.8, "minimax", "chen"), "participants");
}
BENCHMARK(three_stage_pass_example_1_minimax)->Unit(benchmark::kMillisecond);

void three_stage_chen_application_optimal(benchmark::State& state) {
    bench::size_of(state, three_stage(0.1, 0.3, 0.1, 0.9, "optimal", "chen"), "participants");
}
BENCHMARK(three_stage_chen_application_optimal)->Unit(benchmark::kMillisecond);

void three_stage_chen_table_1_optimal(benchmark::State& state) {
    bench::size_of(state, three_stage(0.2, 0.4, 0.05, 0.8, "optimal", "chen"), "participants");
}
BENCHMARK(three_stage_chen_table_1_optimal)->Unit(benchmark::kMillisecond);

void three_stage_ensign_table_5_10(benchmark::State& state) {
    bench::size_of(state, three_stage(0.25, 0.4, 0.05, 0.8, "optimal", "ensign"), "participants");
}
BENCHMARK(three_stage_ensign_table_5_10)->Unit(benchmark::kMillisecond);

void three_stage_free_search_under_the_guard(benchmark::State& state) {
    bench::size_of(state, three_stage(0.3, 0.4, 0.05, 0.86, "optimal", "chen"), "participants");
}
BENCHMARK(three_stage_free_search_under_the_guard)->Unit(benchmark::kMillisecond)->Iterations(1);

// The size counter is −1: the search refuses the size.
void three_stage_size_168_without_a_design(benchmark::State& state) {
    ComputeRequest r = three_stage(0.3, 0.4, 0.05, 0.86, "optimal", "chen");
    r.values.set("participants", 168);
    bench::size_of(state, r, "participants");
}
BENCHMARK(three_stage_size_168_without_a_design)->Unit(benchmark::kMillisecond)->Iterations(1);

void fleming_no_design_up_to_500_five_stages(benchmark::State& state) {
    RawValues v = RawValues().set("p_poor", 0.45).set("p_good", 0.5).set("power_target", 0.8);
    v.values.insert_or_assign("stages", ParamValue::integer(5));
    const std::vector<double> equal(5, 1.0);
    v.set_vector("stage_weights", equal);
    bench::size_of(state, bench::sample_size("phase2-fleming-multistage", std::move(v)),
                   "participants");
}
BENCHMARK(fleming_no_design_up_to_500_five_stages)->Unit(benchmark::kMillisecond);

void stage_plan_operating_at_500(benchmark::State& state) {
    const phase2::fleming::Boundaries b =
        phase2::fleming::boundaries({100, 200, 300, 400, 500}, 0.45, 0.05);
    double reject = 0.0;
    for (auto _ : state) {
        reject = b.plan.operating(0.5).reject;
        benchmark::DoNotOptimize(reject);
    }
    state.counters["power"] = reject;
}
BENCHMARK(stage_plan_operating_at_500)->Unit(benchmark::kMicrosecond);

// The selection design with an ambiguous zone: one power at the cap of
// 20,000 per arm, and the whole-size searches that find 17,784 per arm
// (p₁ 0.5, ε 0.01, δ 0, ρ 0, 97%), 17,584 with the whole credit for an
// ambiguous outcome, and 13,705 with a zone of 95% of the difference (ε 0.1,
// δ 0.095, 80%), each scan started where the method's bound shows that no
// smaller size reaches the target.
RawValues selection_values(double target, double difference = 0.01, double ambiguity = 0,
                           double credit = 0) {
    return RawValues()
        .set("p_poorer", 0.5)
        .set("difference", difference)
        .set("ambiguity", ambiguity)
        .set("ambiguity_credit", credit)
        .set("power_target", target);
}

void selection_ambiguity_power_at_20000(benchmark::State& state) {
    ComputeRequest r = bench::sample_size("phase2-selection-ambiguity", selection_values(0.97));
    r.target = InferenceTarget::power;
    r.values.set("participants_per_arm", 20000);
    bench::power_of(state, r);
}
BENCHMARK(selection_ambiguity_power_at_20000)->Unit(benchmark::kMillisecond);

void selection_ambiguity_search_near_17800(benchmark::State& state) {
    bench::size_of(state, bench::sample_size("phase2-selection-ambiguity", selection_values(0.97)),
                   "participants_per_arm");
}
BENCHMARK(selection_ambiguity_search_near_17800)->Unit(benchmark::kMillisecond);

void selection_ambiguity_search_whole_credit(benchmark::State& state) {
    bench::size_of(state,
                   bench::sample_size("phase2-selection-ambiguity",
                                      selection_values(0.97, 0.01, 0, 1)),
                   "participants_per_arm");
}
BENCHMARK(selection_ambiguity_search_whole_credit)->Unit(benchmark::kMillisecond);

void selection_ambiguity_search_wide_zone(benchmark::State& state) {
    bench::size_of(state,
                   bench::sample_size("phase2-selection-ambiguity",
                                      selection_values(0.8, 0.1, 0.095)),
                   "participants_per_arm");
}
BENCHMARK(selection_ambiguity_search_wide_zone)->Unit(benchmark::kMillisecond);

// The pick-the-winner design: one P_CS of 20 treatments at 20,000 each.
void selection_binary_power_20_treatments_at_20000(benchmark::State& state) {
    RawValues v = RawValues().set("p_worst", 0.2).set("difference", 0.01).set("power_target", 0.9);
    v.values.insert_or_assign("groups", ParamValue::integer(20));
    ComputeRequest r = bench::sample_size("phase2-selection-binary", v);
    r.target = InferenceTarget::power;
    r.values.set("participants_per_group", 20000);
    bench::power_of(state, r);
}
BENCHMARK(selection_binary_power_20_treatments_at_20000)->Unit(benchmark::kMillisecond);

// The predictive-probability design: Viz & Zov's Example 1 (N_max 36), and a
// search that reaches the candidate cap at a maximum size of about 100.
RawValues predictive_values(double p0, double p1, double alpha, double power) {
    RawValues v = RawValues()
                      .set("p_poor", p0)
                      .set("p_good", p1)
                      .set("prior_responses", p0)
                      .set("prior_nonresponses", 1 - p0)
                      .set("alpha", alpha)
                      .set("power_target", power);
    v.values.insert_or_assign("first_look", ParamValue::integer(10));
    v.values.insert_or_assign("cohort", ParamValue::integer(1));
    return v;
}

void predictive_probability_example_1(benchmark::State& state) {
    bench::size_of(
        state,
        bench::sample_size("phase2-predictive-probability", predictive_values(0.2, 0.4, 0.1, 0.9)),
        "participants");
}
BENCHMARK(predictive_probability_example_1)->Unit(benchmark::kMillisecond);

// The size counter is −1: the search refuses at its cap.
void predictive_probability_candidate_cap(benchmark::State& state) {
    bench::size_of(
        state,
        bench::sample_size("phase2-predictive-probability", predictive_values(0.2, 0.3, 0.05, 0.9)),
        "participants");
}
BENCHMARK(predictive_probability_candidate_cap)->Unit(benchmark::kMillisecond);

// Joseph & Bélisle's example 2 by the mixed approach's average coverage
// (printed 771 from a simulation): a 96-point quadrature and a Brent root at
// every size the engine's precision search tries.
void credible_mean_mixed_coverage_solve(benchmark::State& state) {
    ComputeRequest r =
        bench::sample_size("bayesian-mean-credible-interval", RawValues()
                                                                  .set("prior_shape", 2)
                                                                  .set("prior_rate", 2)
                                                                  .set("prior_n0", 10)
                                                                  .set("alpha", 0.05)
                                                                  .set("half_width_target", 0.1));
    r.target = InferenceTarget::precision;
    bench::choose(r.values, "approach", "mixed");
    bench::size_of(state, r, "participants");
}
BENCHMARK(credible_mean_mixed_coverage_solve)->Unit(benchmark::kMillisecond);

}  // namespace
