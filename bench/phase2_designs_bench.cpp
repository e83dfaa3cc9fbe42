// The exact single-arm phase II designs through the catalogue: PASS's first
// two-stage setting (p₀ 0.1, p₁ 0.25, one-sided 0.05, 80%) under each
// criterion, and the search that finds no two-stage design up to 500
// participants (0.45 against 0.5), which enumerates every size to the cap.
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

}  // namespace
