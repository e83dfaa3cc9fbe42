// Group-sequential designs: building the boundaries of a design (done once per
// design) and walking them for one power (done at every evaluation of a size
// search), for 5 and 10 equally spaced looks with and without β-spending
// futility. O'Brien–Fleming-type α spending, Pocock-type β spending,
// one-sided α = 0.025, power 0.9. And the same looks with two of them
// close together, just above the closest the construction takes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/numeric/sequential/construction.hpp"

namespace {

using sorvelt::sequential::boundaries;
using sorvelt::sequential::BoundarySpec;
using sorvelt::sequential::FutilityRule;
using sorvelt::sequential::look_drifts;
using sorvelt::sequential::Spending;

std::vector<double> equal_looks(std::int64_t looks) {
    std::vector<double> t;
    for (std::int64_t k = 1; k <= looks; ++k)
        t.push_back(static_cast<double>(k) / static_cast<double>(looks));
    return t;
}

// The equal looks with the one before the middle moved up to 2.1e-5 of the
// middle one's information below it: the layers beside the pair take some
// 120 panels of nodes where the others take one.
std::vector<double> close_pair(std::int64_t looks) {
    std::vector<double> t = equal_looks(looks);
    const std::size_t middle = static_cast<std::size_t>(looks / 2);
    t[middle - 1] = t[middle] * (1 - 2.1e-5);
    return t;
}

const Spending alpha_spending = Spending::obrien_fleming();
const Spending beta_spending = Spending::pocock();

BoundarySpec spec(const std::vector<double>& t, FutilityRule rule) {
    return {t, 0.025, 0.1, rule == FutilityRule::none ? nullptr : &beta_spending, alpha_spending,
            rule, false};
}

void construct(benchmark::State& state, FutilityRule rule, bool close = false) {
    const std::vector<double> t = close ? close_pair(state.range(0)) : equal_looks(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(boundaries(spec(t, rule)));
}

void BM_boundaries_efficacy_only(benchmark::State& state) {
    construct(state, FutilityRule::none);
}
void BM_boundaries_non_binding_futility(benchmark::State& state) {
    construct(state, FutilityRule::non_binding);
}
void BM_boundaries_binding_futility(benchmark::State& state) {
    construct(state, FutilityRule::binding);
}

void BM_boundaries_binding_futility_close_pair(benchmark::State& state) {
    construct(state, FutilityRule::binding, true);
}

// One power of a kept design at another drift: what a size search pays per
// evaluation once the design is built.
void walk(benchmark::State& state, bool close) {
    const std::vector<double> t = close ? close_pair(state.range(0)) : equal_looks(state.range(0));
    const auto design = boundaries(spec(t, FutilityRule::non_binding));
    const std::vector<double> drifts = look_drifts(t, 0.9 * design->drift);
    for (auto _ : state) benchmark::DoNotOptimize(design->power(drifts));
}

void BM_power_walk(benchmark::State& state) {
    walk(state, false);
}
void BM_power_walk_close_pair(benchmark::State& state) {
    walk(state, true);
}

}  // namespace

BENCHMARK(BM_boundaries_efficacy_only)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_boundaries_non_binding_futility)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_boundaries_binding_futility)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_boundaries_binding_futility_close_pair)
    ->Arg(5)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_power_walk)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_power_walk_close_pair)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);
