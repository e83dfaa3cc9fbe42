// The exact single-arm phase II designs through the catalogue: PASS's first
// two-stage setting (p₀ 0.1, p₁ 0.25, one-sided 0.05, 80%) under each
// criterion, and the search that finds no two-stage design up to 500
// participants (0.45 against 0.5), which enumerates every size to the cap;
// the published three-stage settings (PASS's Example 1, Chen's application
// and Table I, Ensign et al.'s Table 5.10 at 75 participants) and a free
// three-stage search just under the long-enumeration guard (p₀ 0.3 against
// 0.4 at 86%: a single-stage size w² of 164.6, the guard being 170).
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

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
BENCHMARK(simon_no_design_up_to_500)->Unit(benchmark::kSecond)->Iterations(1);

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
BENCHMARK(three_stage_free_search_under_the_guard)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
