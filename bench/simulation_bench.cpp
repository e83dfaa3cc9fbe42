// Monte Carlo throughput: the random stream alone, the weighted log-rank pass,
// one 200-subject survival trial on one thread, whole harness runs of that
// trial on every core ("items" are replicates), a million trials of one draw
// each, and the survival trials a minute on 8 threads with how busy they stay.
#include <benchmark/benchmark.h>

#include <tbb/global_control.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/rng.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "core/numeric/sim/survival/survival_trial.hpp"

namespace {

using namespace sorvelt::sim;
using namespace sorvelt::sim::survival;

// An exponential log-rank design of 100 per arm: hazards 0.1 and 0.065,
// small losses, uniform entry over 12 and follow-up of 18.
SurvivalTrial trial_of_200() {
    SurvivalTrial t;
    t.control = PiecewiseHazard::constant(0.1).value();
    t.treatment = PiecewiseHazard::constant(0.065).value();
    t.loss_control = PiecewiseHazard::constant(0.01).value();
    t.loss_treatment = PiecewiseHazard::constant(0.01).value();
    t.accrual = Accrual::uniform(12).value();
    t.follow_up = 18;
    t.n_control = 100;
    t.n_treatment = 100;
    return t;
}

void BM_rng_new_and_uniform(benchmark::State& state) {
    std::uint64_t i = 0;
    for (auto _ : state) {
        Rng rng(42, i++);
        benchmark::DoNotOptimize(rng.uniform());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_rng_new_and_uniform);

void BM_rng_uniform(benchmark::State& state) {
    Rng rng(42, 0);
    for (auto _ : state) benchmark::DoNotOptimize(rng.uniform());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_rng_uniform);

void BM_weighted_logrank_200(benchmark::State& state) {
    const SurvivalTrial t = trial_of_200();
    Rng rng(1, 1);
    std::vector<Subject> drawn;
    t.draw(rng, drawn);
    std::vector<Subject> work;
    const Weight weights[] = {Weight::logrank()};
    for (auto _ : state) {
        work = drawn;  // unsorted again each time
        benchmark::DoNotOptimize(weighted_logrank(work, weights));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_weighted_logrank_200);

void BM_survival_replicate_200(benchmark::State& state) {
    const SurvivalTrial t = trial_of_200();
    const double c = sorvelt::dist::norm_quantile(0.975);
    std::uint64_t i = 0;
    for (auto _ : state) {
        Rng rng(7, i++);
        benchmark::DoNotOptimize(t.rejects(rng, Weight::logrank(), false, c));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_survival_replicate_200);

// 10000 replicates through Simulation::run on all cores, or on as many
// threads as the argument says.
void BM_survival_run_10000(benchmark::State& state) {
    std::optional<tbb::global_control> limit;
    if (state.range(0) > 0)
        limit.emplace(tbb::global_control::max_allowed_parallelism, state.range(0));
    const SurvivalTrial t = trial_of_200();
    const double c = sorvelt::dist::norm_quantile(0.975);
    for (auto _ : state) {
        Simulation sim;
        sim.spec.replications = 10000;
        sim.seed = 20260915;
        benchmark::DoNotOptimize(
            sim.run([&](Rng& rng) { return t.rejects(rng, Weight::logrank(), false, c); }));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["threads"] = static_cast<double>(
        tbb::global_control::active_value(tbb::global_control::max_allowed_parallelism));
}
BENCHMARK(BM_survival_run_10000)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The harness's own cost per replicate: a million trials of one uniform
// draw each through Simulation::run, on one thread and on 8, where keying the
// replicate's stream and counting its verdict are most of the work.
void BM_cheap_run_1000000(benchmark::State& state) {
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism,
                                    static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Simulation sim;
        sim.spec.replications = 1000000;
        sim.seed = 20260915;
        benchmark::DoNotOptimize(sim.run([](Rng& rng) { return rng.uniform() < 0.3; }));
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_cheap_run_1000000)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The throughput the simulated designs see: 100,000 replicates of the trial
// of 200 through Simulation::run on 8 threads, as trials a minute, and how
// busy the 8 threads were: the time spent inside the replicates, summed over
// the threads, over 8 times the wall time; beside it the processor time the
// whole program was given over the same, which on a shared machine says how
// much of 8 processors there was to be busy on.
void BM_survival_trials_per_minute_on_8_threads(benchmark::State& state) {
    const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, 8);
    const SurvivalTrial t = trial_of_200();
    const double c = sorvelt::dist::norm_quantile(0.975);
    std::atomic<std::int64_t> inside{0};
    double wall = 0;
    double processor = 0;
    for (auto _ : state) {
        Simulation sim;
        sim.spec.replications = 100000;
        sim.seed = 20260915;
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t processor_start = std::clock();
        benchmark::DoNotOptimize(sim.run([&](Rng& rng) {
            const auto begin = std::chrono::steady_clock::now();
            const Verdict rejected = t.rejects(rng, Weight::logrank(), false, c);
            inside += (std::chrono::steady_clock::now() - begin).count();
            return rejected;
        }));
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        processor += static_cast<double>(std::clock() - processor_start) / CLOCKS_PER_SEC;
    }
    const double trials = static_cast<double>(state.iterations()) * 100000;
    state.counters["trials_per_minute"] = trials / wall * 60;
    state.counters["busy"] = static_cast<double>(inside.load()) * 1e-9 / (8 * wall);
    state.counters["processor_given"] = processor / (8 * wall);
}
BENCHMARK(BM_survival_trials_per_minute_on_8_threads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
