// What the one-sample t test and the modifiers cost through the catalogue
// facade as the program registers it: one-sample sizes for a target power
// (the paired example, 86), a half-width (123) and an equivalence margin by
// two one-sided tests (36), the pooled t test sized with six modifiers
// switched on at once (39 in the control arm), and designs under a
// false-discovery rate, whose every power is a fixed point over the level
// each test runs at: the pooled t sized for an average power (58 per group),
// its average power at 16 per group, the one-sample t's detectable
// difference at 14 pairs and Vare's one-sided z design (34 per group).
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "methods/means/fdr_examples.hpp"

namespace {

using namespace sorvelt;

// Builds catalogue requests and times how long the facade takes to compute each one. A benchmark
// fills in the raw values, chooses frames and procedures where a modifier needs them, passes the
// values through fdr() for the false-discovery designs, and lets request() join them to a method,
// its modifiers and a target. The timing loop is then a shared bench helper, except for the
// detectable difference, which has to be read out of the result's assumptions.
ComputeRequest request(std::string_view method, std::vector<std::string> modifiers,
                       InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    for (std::string& id : modifiers)
        r.modifiers.push_back(ModifierSpec::make(std::move(id)));
    r.target = target;
    r.values = std::move(values);
    return r;
}

using bench::choose;

// Fixes the label and the facade that knows the modifiers, leaving callers to name only the size
// axis to read.
void size_of(benchmark::State& state, const ComputeRequest& request, std::string_view axis) {
    bench::size_of(state, request, axis, "n", bench::facade_with_modifiers());
}

// At a two-sided 0.05 the normal approximation gives (1.960 + 1.282)² / (10/28.28)² ≈ 84; the t
// distribution's heavier tails raise it to the 86 expected here.
void BM_OneSamplePairedSize(benchmark::State& state) {
    size_of(state,
            request("means-one-sample", {}, InferenceTarget::sample_size,
                    RawValues().set("difference", 10).set("sd", 28.28).set("power_target", 0.9)),
            "participants");
}
BENCHMARK(BM_OneSamplePairedSize)->Unit(benchmark::kMicrosecond);

void BM_OneSampleIntervalSize(benchmark::State& state) {
    size_of(state,
            request("means-one-sample", {}, InferenceTarget::precision,
                    RawValues().set("sd", 28).set("half_width_target", 5)),
            "participants");
}
BENCHMARK(BM_OneSampleIntervalSize)->Unit(benchmark::kMicrosecond);

// With a true difference of zero both margins are equally near, so each test may miss with half of
// beta. At 5% per test and 80% power that is (1.645 + 1.282)² / (0.05/0.1)² ≈ 34.3 before the t
// correction.
void BM_OneSampleEquivalenceSize(benchmark::State& state) {
    RawValues values = RawValues().set("difference", 0).set("sd", 0.1).set("margin", 0.05);
    choose(values, "frame", "equivalence");
    size_of(state, request("means-one-sample", {"frame"}, InferenceTarget::sample_size, values),
            "participants");
}
BENCHMARK(BM_OneSampleEquivalenceSize)->Unit(benchmark::kMicrosecond);

void BM_PooledSizeWithEveryModifier(benchmark::State& state) {
    RawValues values = RawValues()
                           .set("difference", -0.5)
                           .set("sd", 1)
                           .set("margin", 0.2)
                           .set("allocation_ratio", 2)
                           .set("drop_in_rate", 0.05)
                           .set("drop_out_rate", 0.1)
                           .set("dropout_rate", 0.15);
    choose(values, "frame", "non_inferiority");
    // Under this direction the difference of -0.5 is a benefit, so it lies 0.7 SD from a
    // non-inferiority margin of 0.2.
    choose(values, "direction", "lower_better");
    choose(values, "procedure", "holm");
    // Holm holds the smallest of three p-values to a third of the level, so this count tightens
    // the test being sized.
    values.values.insert_or_assign("tests", ParamValue::integer(3));
    size_of(state,
            request("means-two-sample-pooled",
                    {"posterior_error", "frame", "multiplicity", "allocation", "nonadherence",
                     "dropout"},
                    InferenceTarget::sample_size, values),
            "participants_per_arm");
}
BENCHMARK(BM_PooledSizeWithEveryModifier)->Unit(benchmark::kMicrosecond);

using means::fdr_sources::fdr;

// For scale, a single two-sided 0.05 test of a 1 SD difference needs 17 per group for 80% power;
// the much stricter level reached here takes that to 58.
void BM_PooledSizeUnderFdr(benchmark::State& state) {
    RawValues values = RawValues().set("difference", 1).set("sd", 1).set("power_target", 0.8);
    size_of(state,
            request("means-two-sample-pooled", {"fdr"}, InferenceTarget::sample_size,
                    fdr(values, 22452, 10, 0.05)),
            "participants_per_arm");
}
BENCHMARK(BM_PooledSizeUnderFdr)->Unit(benchmark::kMicrosecond);

// The size is an input and power the answer, so no power target is set. The noncentrality is 1 /
// (0.6 · √(2/16)) ≈ 4.71.
void BM_PooledAveragePowerUnderFdr(benchmark::State& state) {
    RawValues values =
        RawValues().set("difference", 1).set("sd", 0.6).set("participants_per_arm", 16);
    const ComputeRequest r = request("means-two-sample-pooled", {"fdr"}, InferenceTarget::power,
                                     fdr(values, 5000, 10, 0.05));
    bench::power_of(state, r, bench::facade_with_modifiers());
}
BENCHMARK(BM_PooledAveragePowerUnderFdr)->Unit(benchmark::kMicrosecond);

void BM_OneSampleDetectableDifferenceUnderFdr(benchmark::State& state) {
    RawValues values = RawValues().set("sd", 1).set("participants", 14).set("power_target", 0.9);
    // The difference is the unknown, so no value is set for it; the variant alone says which form
    // of the effect to solve for.
    values.select_variant("effect", "difference");
    const ComputeRequest r = request("means-one-sample", {"fdr"},
                                     InferenceTarget::detectable_effect,
                                     fdr(values, 5438, 10, 0.05));
    double delta = 0;
    for (auto _ : state) {
        const auto result = bench::facade_with_modifiers().compute(r);
        // Reset on every pass so that a failed computation, or a result without the row, reports
        // -1 and not the previous pass's difference.
        delta = -1;
        if (result) {
            for (const AssumptionRow& row : result->assumptions)
                if (row.param_id == "difference") delta = row.value.value_or(-1);
        }
        benchmark::DoNotOptimize(delta);
    }
    state.counters["difference"] = delta;
}
BENCHMARK(BM_OneSampleDetectableDifferenceUnderFdr)->Unit(benchmark::kMicrosecond);

// A margin of 1e-9 is negligible beside a difference of 1, so it leaves the size unmoved. At 34
// per group the shift is √(34/2) ≈ 4.12, and 60% power takes off 0.25, which puts the critical
// value near 3.87.
void BM_OneSidedZSizeUnderFdr(benchmark::State& state) {
    RawValues values = RawValues()
                           .set("difference", 1)
                           .set("sd", 1)
                           .set("power_target", 0.6)
                           .set("margin", 1e-9);
    choose(values, "frame", "superiority_margin");
    size_of(state,
            request("means-two-sample-known-variance", {"frame", "fdr"},
                    InferenceTarget::sample_size, fdr(values, 4000, 40, 0.01)),
            "participants_per_arm");
}
BENCHMARK(BM_OneSidedZSizeUnderFdr)->Unit(benchmark::kMicrosecond);

}  // namespace
