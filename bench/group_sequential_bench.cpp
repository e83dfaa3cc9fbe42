// What the group-sequential modifier costs through the catalogue facade: the
// four-look O'Brien–Fleming design of PASS chapter 475 (415 per arm), a
// twenty-look design with binding futility (its boundaries rebuilt at every
// trial drift), and the 670 published examples of the modifier, source by
// source, each rerun as the validation reruns it.
#include <benchmark/benchmark.h>

#include <tbb/parallel_for.h>

#include <algorithm>

#include "bench/catalogue.hpp"
#include "methods/means/group_sequential_examples.hpp"

namespace {

using namespace sorvelt;

constexpr std::string_view method_id = "means-two-sample-known-variance";

const Method& method() {
    return *bench::facade_with_modifiers().find_method(method_id);
}

void size_of(benchmark::State& state, const Fixture& example) {
    double n = 0;
    for (auto _ : state) {
        const FixtureOutcome outcome =
            bench::facade_with_modifiers().run_fixture(method(), example);
        n = outcome.actual.value_or(-1);
        benchmark::DoNotOptimize(n);
    }
    state.counters["value"] = n;
}

void BM_FourLookObrienFlemingSize(benchmark::State& state) {
    // PASS's difference 10 with sd 44, as a standardised difference.
    const gsd_sources::Gs design{.family = "obrien_fleming", .looks = 4};
    size_of(state, design.fixture("pass-475", "", "", 10.0 / 44, 0, 0, "participants_per_arm"));
}
BENCHMARK(BM_FourLookObrienFlemingSize)->Unit(benchmark::kMicrosecond);

void BM_TwentyLookBindingFutilitySize(benchmark::State& state) {
    const gsd_sources::Gs design{.family = "kim_demets",
                                 .parameter = std::pair{"alpha_spending_rho", 2.0},
                                 .alpha = 0.025,
                                 .looks = 20,
                                 .futility = "binding",
                                 .one_sided = true};
    size_of(state, design.fixture("binding-20", "", "", 1, 0, 0, "participants_per_arm"));
}
BENCHMARK(BM_TwentyLookBindingFutilitySize)->Unit(benchmark::kMillisecond);

// Five equally spaced looks, one-sided α 0.025 spent by the O'Brien–Fleming
// family, non-binding futility spending β 0.1 by the Pocock family, a
// standardised difference of 0.5: the design rpact's getDesignGroupSequential
// (asOF, bsP, bindingFutility = FALSE) and getSampleSizeMeans size.
ComputeRequest five_looks_non_binding() {
    const gsd_sources::Gs design{.family = "obrien_fleming",
                                 .alpha = 0.025,
                                 .looks = 5,
                                 .futility = "non_binding",
                                 .one_sided = true};
    const Fixture example = design.fixture("five-looks", "", "", 0.5, 0, 0, "participants_per_arm");
    ComputeRequest r = bench::sample_size(method_id, example.values);
    bench::choose(r.values, "beta_spending", "pocock");
    for (const std::string& id : example.modifiers) r.modifiers.push_back(ModifierSpec::make(id));
    return r;
}

void BM_FiveLookNonBindingFutilitySize(benchmark::State& state) {
    bench::size_of(state, five_looks_non_binding(), "participants_per_arm", "per_arm",
                   bench::facade_with_modifiers());
}
BENCHMARK(BM_FiveLookNonBindingFutilitySize)->Unit(benchmark::kMillisecond);

// The published examples whose ids begin with the prefix, one after another
// (as one method's examples run in the validation), or all of them on the
// pool.
void run_examples(benchmark::State& state, std::string_view prefix, bool parallel) {
    std::vector<Fixture> examples = gsd_sources::fixtures();
    std::erase_if(examples, [prefix](const Fixture& f) { return !f.id.starts_with(prefix); });
    std::size_t failed = 0;
    for (auto _ : state) {
        std::vector<char> passed(examples.size());
        const auto run = [&](std::size_t i) {
            passed[i] = bench::facade_with_modifiers().run_fixture(method(), examples[i]).passed;
        };
        if (parallel) {
            tbb::parallel_for(std::size_t{0}, examples.size(), run);
        } else {
            for (std::size_t i = 0; i < examples.size(); ++i)
                run(i);
        }
        failed = static_cast<std::size_t>(std::ranges::count(passed, 0));
    }
    state.counters["examples"] = static_cast<double>(examples.size());
    state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK_CAPTURE(run_examples, lan_demets_1983, "lan-demets-1983", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_examples, kim_demets_1987, "kim-demets-1987", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_examples, hwang_1990_boundaries, "hwang-1990-table-2", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_examples, hwang_1990_expected_sizes, "hwang-1990-table-3", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_examples, jennison_turnbull_2000, "jennison-turnbull-2000", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_examples, reboussin_2000, "reboussin-2000", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(run_examples, all_one_after_another, "", false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(run_examples, all_on_the_pool, "", true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
