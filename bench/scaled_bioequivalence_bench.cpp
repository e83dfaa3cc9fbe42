// What the simulated replicate-crossover bioequivalence methods cost: one
// power from 10,000 simulated studies on the worker pool and one whole
// sample-size search of each method, and the replicates one thread runs per
// second under the EMA's rule (a study's draw and its test, the generator
// made afresh as the harness does).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench/catalogue.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/sim/rng.hpp"
#include "methods/pharma/abel_ema/abel_ema.hpp"
#include "methods/pharma/scaled_be.hpp"

namespace {

using namespace sorvelt;

// Participants are left out on purpose: the power benchmark sets them itself, while the size
// search sets a power target and solves for them.
RawValues abel_values(std::string_view analysis) {
    RawValues v;
    v.set("mean_ratio", 0.9).set("cv_within", 0.4).set("alpha", 0.05);
    return bench::choose(v, "analysis", analysis);
}

// The fixed seed gives every call the same random streams, so timings compare like with like. The
// specification has to be assigned before its replications are set through the arrow.
ComputeRequest seeded(ComputeRequest r) {
    r.seed = 20261227;
    r.simulation = SimulationSpec{};
    r.simulation->replications = 10000;
    return r;
}

// Argument 0 runs the anova analysis and any other value the contrasts one; the label repeats the
// choice in the output.
void BM_AbelEmaPower(benchmark::State& state) {
    ComputeRequest r;
    r.method_id = "pharma-abel-ema";
    r.target = InferenceTarget::power;
    r.values = abel_values(state.range(0) == 0 ? "anova" : "contrasts");
    r.values.set("participants", 36);
    bench::power_of(state, seeded(std::move(r)));
    state.SetLabel(state.range(0) == 0 ? "anova" : "contrasts");
}
// Wall time is the measure because the studies run on the worker pool, whose processor time the
// calling thread's clock would miss.
BENCHMARK(BM_AbelEmaPower)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AbelEmaSizeSearch(benchmark::State& state) {
    RawValues v = abel_values(state.range(0) == 0 ? "anova" : "contrasts");
    v.set("power_target", 0.8);
    bench::size_of(state, seeded(bench::sample_size("pharma-abel-ema", std::move(v))),
                   "participants");
    state.SetLabel(state.range(0) == 0 ? "anova" : "contrasts");
}
BENCHMARK(BM_AbelEmaSizeSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AbelEmaReplicatesOnOneThread(benchmark::State& state) {
    const auto layout = pharma::scaled_be::Layout::make("trtr_rtrt", 36);
    // The log-scale standard deviation for a coefficient of variation of 0.4, as in abel_values:
    // sqrt(ln(1 + 0.16)) = 0.385.
    const double sd = std::sqrt(std::log1p(0.16));
    const auto anova = pharma::abel_ema::AnovaModel::make(*layout, std::log(0.9), sd);
    const auto contrasts =
        pharma::scaled_be::ContrastModel::make(*layout, false, std::log(0.9), sd, sd, 0);
    // The last value is the log-scale standard deviation at a coefficient of variation of 0.5,
    // sqrt(ln 1.25) = 0.472. With the factor 0.76 it gives exp(0.359) = 1.432, the EMA's widest
    // upper limit.
    const pharma::abel_ema::WideningRule rule{0.76, 0.3, std::sqrt(std::log1p(0.25))};
    const double t = dist::t_quantile(0.95, anova.df);
    std::uint64_t i = 0;
    std::uint64_t passed = 0;
    for (auto _ : state) {
        // The stream is keyed by seed and study index, so each iteration draws a different study
        // and pays for setting up its generator.
        sim::Rng rng(20261227, i++);
        const auto d = state.range(0) == 0 ? anova.draw(rng) : contrasts.draw(rng);
        passed += pharma::abel_ema::passes(d, t, rule) ? 1 : 0;
    }
    // Using the count after the loop keeps the compiler from dropping the draws and tests that
    // feed it.
    benchmark::DoNotOptimize(passed);
    // The index has advanced once per iteration, so items per second are studies per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(i));
    state.SetLabel(state.range(0) == 0 ? "anova" : "contrasts");
}
BENCHMARK(BM_AbelEmaReplicatesOnOneThread)->Arg(0)->Arg(1);

RawValues rsabe_values() {
    RawValues v;
    v.set("mean_ratio", 0.9).set("cv_reference", 0.4).set("alpha", 0.05);
    return v;
}

void BM_RsabeFdaPower(benchmark::State& state) {
    ComputeRequest r;
    r.method_id = "pharma-rsabe-fda";
    r.target = InferenceTarget::power;
    r.values = rsabe_values();
    r.values.set("participants", 24);
    bench::power_of(state, seeded(std::move(r)));
}
BENCHMARK(BM_RsabeFdaPower)->Unit(benchmark::kMillisecond)->UseRealTime();

// Same inputs as the power benchmark, with the target 0.8 in place of the 24 participants.
void BM_RsabeFdaSizeSearch(benchmark::State& state) {
    RawValues v = rsabe_values();
    v.set("power_target", 0.8);
    bench::size_of(state, seeded(bench::sample_size("pharma-rsabe-fda", std::move(v))),
                   "participants");
}
BENCHMARK(BM_RsabeFdaSizeSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NtiFdaPower(benchmark::State& state) {
    ComputeRequest r;
    r.method_id = "pharma-nti-fda";
    r.target = InferenceTarget::power;
    r.values.set("mean_ratio", 0.95).set("cv_reference", 0.1).set("alpha", 0.05);
    r.values.set("participants", 24);
    bench::power_of(state, seeded(std::move(r)));
}
BENCHMARK(BM_NtiFdaPower)->Unit(benchmark::kMillisecond)->UseRealTime();

// These inputs repeat those of BM_NtiFdaPower by hand, so change both together to keep power and
// search comparable.
void BM_NtiFdaSizeSearch(benchmark::State& state) {
    RawValues v;
    v.set("mean_ratio", 0.95).set("cv_reference", 0.1).set("alpha", 0.05).set("power_target", 0.8);
    bench::size_of(state, seeded(bench::sample_size("pharma-nti-fda", std::move(v))),
                   "participants");
}
BENCHMARK(BM_NtiFdaSizeSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
