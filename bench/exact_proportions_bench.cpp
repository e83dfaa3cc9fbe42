// The exact and rare-event proportion designs through the catalogue facade:
// Fisher's exact test searched to PASS's 546 per arm (the engine's doubling,
// then every whole size from the proven start), one Fisher power at the limit of
// 1,000 per arm, the exact binomial test searched to Machin's 93
// participants and to a design near 9,000, a Clopper–Pearson interval size,
// and the rule of three's Poisson size and exact-bound size.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "methods/proportions/fisher_exact.hpp"
#include "methods/shared/clopper_pearson.hpp"

namespace {

using namespace sorvelt;
using bench::choose;
using bench::sample_size;
using bench::size_of;

// The treated proportion follows from the difference: 0.44 + 0.1 = 0.54, the same pair of
// proportions as in the single-power benchmark below.
void BM_FisherSize546PerArm(benchmark::State& state) {
    const ComputeRequest r =
        sample_size("proportions-two-sample-fisher", RawValues()
                                                         .set("p_control", 0.44)
                                                         .set("difference", 0.1)
                                                         .set("alpha", 0.05)
                                                         .set("power_target", 0.9));
    size_of(state, r, "participants_per_arm");
}
BENCHMARK(BM_FisherSize546PerArm)->Unit(benchmark::kMillisecond);

void BM_FisherPowerAt1000PerArm(benchmark::State& state) {
    // Calls the power function directly, with no request, search or report around it, so this is
    // the cost of a single evaluation at 1,000 per arm.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            proportions::fisher::fisher_power(1000, 1000, false, 0.54, 0.44, 0.05));
}
BENCHMARK(BM_FisherPowerAt1000PerArm)->Unit(benchmark::kMillisecond);

// Describes the alternative by its distance from the reference: 0.5 with 0.15 tests against 0.65,
// and 0.3 with 0.015 against 0.315.
RawValues exact_one_sided(double p0, double delta, double alpha, double power) {
    RawValues v = RawValues()
                      .set("p_reference", p0)
                      .set("difference", delta)
                      .set("alpha", alpha)
                      .set("power_target", power);
    return choose(v, "tails", "one_sided");
}

void BM_ExactBinomialSizeMachin93(benchmark::State& state) {
    size_of(state,
            sample_size("proportions-one-sample-exact", exact_one_sided(0.5, 0.15, 0.05, 0.9)),
            "participants");
}
BENCHMARK(BM_ExactBinomialSizeMachin93)->Unit(benchmark::kMicrosecond);

// The size needed grows roughly with the inverse square of the difference, so a difference ten
// times smaller than in the benchmark above takes the search to sizes of the order of a hundred
// times larger.
void BM_ExactBinomialSizeNear9000(benchmark::State& state) {
    size_of(state,
            sample_size("proportions-one-sample-exact", exact_one_sided(0.3, 0.015, 0.05, 0.9)),
            "participants");
}
BENCHMARK(BM_ExactBinomialSizeNear9000)->Unit(benchmark::kMillisecond);

void BM_ClopperPearsonSize2449ColdMemo(benchmark::State& state) {
    // A half-width takes the place of a power here. The normal approximation would give 1.96² ×
    // 0.25 / 0.02² = about 2,401 participants; the exact interval is wider and needs the 2,449 of
    // the benchmark's name.
    ComputeRequest r =
        sample_size("proportions-one-sample-exact", RawValues()
                                                        .set("p_reference", 0.5)
                                                        .set("p_treatment", 0.5)
                                                        .set("alpha", 0.05)
                                                        .set("half_width_target", 0.02)
                                                        .select_variant("effect", "proportion"));
    // Switches the request from a power to a half-width as its goal, which is why no power is
    // entered. It is set before the loop, since every iteration reuses the same request.
    r.target = InferenceTarget::precision;
    std::int64_t n = 0;
    for (auto _ : state) {
        // The memo outlives a single computation, so without this every iteration after the first
        // could be answered from remembered results. That is also why the benchmark writes its own
        // loop instead of calling size_of.
        precision::clopper_pearson_memo().clear();
        const auto result = bench::facade().compute(r);
        // Gives -1 both when the computation fails and when its result has no size for this axis.
        n = result ? result->size.analysed("participants").value_or(-1) : -1;
        benchmark::DoNotOptimize(n);
    }
    state.counters["size"] = static_cast<double>(n);
}
BENCHMARK(BM_ClopperPearsonSize2449ColdMemo)->Unit(benchmark::kMicrosecond);

void BM_RuleOfThreePoissonSize(benchmark::State& state) {
    // At a rate of 0.0001 it takes 30,000 participants to expect even three events, so the answer
    // lies far beyond the other sizes here.
    RawValues v =
        RawValues().set("event_rate", 0.0001).set("alpha", 0.05).set("power_target", 0.99);
    // The number of events is a count, so it is stored as an integer value and not through set,
    // which the rates use.
    v.values.insert_or_assign("events_required", ParamValue::integer(3));
    size_of(state, sample_size("proportions-rule-of-three", choose(v, "model", "poisson")),
            "participants");
}
BENCHMARK(BM_RuleOfThreePoissonSize)->Unit(benchmark::kMicrosecond);

void BM_RuleOfThreeBinomialBoundSize(benchmark::State& state) {
    RawValues v =
        RawValues().set("event_rate", 0.01).set("alpha", 0.05).set("half_width_target", 0.1);
    v.values.insert_or_assign("events_required", ParamValue::integer(5));
    ComputeRequest r = sample_size("proportions-rule-of-three", std::move(v));
    // As with the Clopper–Pearson size, the goal is the half-width entered above, so the target
    // has to be changed before the request is run. No model is chosen here, unlike in the Poisson
    // benchmark.
    r.target = InferenceTarget::precision;
    size_of(state, r, "participants");
}
BENCHMARK(BM_RuleOfThreeBinomialBoundSize)->Unit(benchmark::kMicrosecond);

}  // namespace
