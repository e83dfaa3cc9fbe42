// What the dependent and rank correlations cost: the engine's size search
// for Steiger's tests with a variable in common and without one, at PASS's
// examples, and its precision search for a rank coefficient's interval.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/correlation/pearson_two_dependent_common/pearson_two_dependent_common.hpp"
#include "methods/correlation/pearson_two_dependent_none/pearson_two_dependent_none.hpp"
#include "methods/correlation/rank/rank.hpp"

namespace {

using namespace sorvelt;

// Calls the engine directly with a ready method and its numbers, so no catalogue request is built
// or timed. Both Steiger benchmarks share the two-sided-style equality frame, the 0.05 level and
// the 0.9 power target fixed here, and differ only in method and nums.
void search(benchmark::State& state, const Method& method, const IdMap<double>& nums) {
    const IdMap<std::string> choices;
    const IdMap<std::vector<double>> vectors;
    const IdMap<double> sizes;
    const SizeAxis axis = SizeAxis::participants("participants", "Subjects");
    const Analysis analysis{Frame::equality(), 0.05, Direction::higher_better};
    // Built once, before the loop, so the timing covers the search alone.
    const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
    std::int64_t whole = 0;
    for (auto _ : state) {
        const auto solved = engine::solve_size(at, 0.9, sizes, axis, "sample_size");
        // A search without a solution gives −1, which then shows in the counter instead of a size.
        whole = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(whole);
    }
    // Holds the last iteration's size, to be compared with the published 1333 or 535.
    state.counters["subjects"] = static_cast<double>(whole);
}

// PASS 838 Example 2: ρ_ab 0.4, ρ_ac 0.5, ρ_bc 0.1, 90%: 1333.
void BM_SteigerCommonSizeSearch(benchmark::State& state) {
    // ρ_ac is not passed itself: it enters as the difference from ρ_ab, 0.4 + 0.1 = 0.5.
    search(state, correlation::PearsonTwoDependentCommon{},
           {{"correlation_ab", 0.4}, {"difference", 0.1}, {"correlation_bc", 0.1}});
}
BENCHMARK(BM_SteigerCommonSizeSearch)->Unit(benchmark::kMicrosecond);

// PASS 839 Example 2: ρ_ab 0.5, ρ_cd 0.6, 90%: 535.
void BM_SteigerNoneSizeSearch(benchmark::State& state) {
    // Here too ρ_cd is given as a difference, 0.5 + 0.1 = 0.6; the other four are the correlations
    // across the two pairs.
    search(state, correlation::PearsonTwoDependentNone{},
           {{"correlation_ab", 0.5},
            {"difference", 0.1},
            {"correlation_ac", 0.7},
            {"correlation_ad", 0.5},
            {"correlation_bc", 0.5},
            {"correlation_bd", 0.8}});
}
BENCHMARK(BM_SteigerNoneSizeSearch)->Unit(benchmark::kMicrosecond);

// PASS 808 Example 1 at ρ 0: a 95% interval of half-width 0.03, 4269 pairs.
void BM_SpearmanPrecisionSearch(benchmark::State& state) {
    const correlation::Rank method(VariantFlag::first);
    const IdMap<double> nums{{"correlation_null", 0}, {"difference", 0}};
    const IdMap<std::string> choices;
    const IdMap<std::vector<double>> vectors;
    // The 0.05 here is what makes the interval a 95% one.
    const Analysis analysis{Frame::equality(), 0.05, Direction::higher_better};
    const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
    std::int64_t whole = 0;
    for (auto _ : state) {
        // Made anew in each iteration, so its construction is timed and nothing it holds passes to
        // the next search. The goal is a half-width of 0.03, an interval 0.06 wide in all, rather
        // than a power.
        engine::AxisObjective width(at, {}, "participants", engine::AxisQuantity::half_width, 0.03);
        whole = engine::search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                             std::nullopt, "precision", "Pairs")
                    ->whole;
        benchmark::DoNotOptimize(whole);
    }
    state.counters["pairs"] = static_cast<double>(whole);
}
BENCHMARK(BM_SpearmanPrecisionSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
