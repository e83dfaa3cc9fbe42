// Group-sequential designs: building the boundaries of a design (done once per
// design) and walking them for one power (done at every evaluation of a size
// search), for 5 and 10 equally spaced looks with and without β-spending
// futility. O'Brien–Fleming-type α spending, Pocock-type β spending,
// one-sided α = 0.025, power 0.9.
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

const Spending alpha_spending = Spending::obrien_fleming();
const Spending beta_spending = Spending::pocock();

BoundarySpec spec(const std::vector<double>& t, FutilityRule rule) {
    return {t, 0.025, 0.1, rule == FutilityRule::none ? nullptr : &beta_spending, alpha_spending,
            rule, false};
}

void construct(benchmark::State& state, FutilityRule rule) {
    const std::vector<double> t = equal_looks(state.range(0));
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

// One power of a kept design at another drift: what a size search pays per
// evaluation once the design is built.
void BM_power_walk(benchmark::State& state) {
    const std::vector<double> t = equal_looks(state.range(0));
    const auto design = boundaries(spec(t, FutilityRule::non_binding));
    const std::vector<double> drifts = look_drifts(t, 0.9 * design->drift);
    for (auto _ : state) benchmark::DoNotOptimize(design->power(drifts));
}

}  // namespace

BENCHMARK(BM_boundaries_efficacy_only)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_boundaries_non_binding_futility)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_boundaries_binding_futility)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_power_walk)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);
