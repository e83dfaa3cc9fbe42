// What the rate methods cost: through the catalogue facade, a whole
// sample-size computation of the two rate-ratio methods (Gu's W5 at PASS
// 437's first example, 29737 per group; Zhu and Lakkis's Table I at 1275 per
// group), of the Andersen–Gill design (PASS 660's first example at a rate
// ratio of 0.8, 824 per group, its expected events from incomplete gamma
// integrals) and of the difference of two rates (PASS 436, 2207 per group), each
// search calling a closed-form power a few dozen times; and the exact test of
// one rate, whose exhaustive search evaluates every size from 2 up, at about
// 10 expected events per unit (a size near 10,000 units), with one power of
// it at a reference count of 10⁶.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"
#include "methods/rates/one_poisson/one_poisson.hpp"

namespace {

using namespace sorvelt;

void size_of(benchmark::State& state, std::string method, RawValues values,
             std::string axis = "participants_per_group") {
    bench::size_of(state, bench::sample_size(method, std::move(values)), axis);
}

using bench::choose;

void BM_TwoPoissonRatioSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("rate_control", 0.0005)
                      .set("rate_ratio", 2)
                      .set("exposure_control", 2)
                      .set("exposure_treatment", 2)
                      .set("power_target", 0.9);
    size_of(state, "rates-two-poisson-ratio", choose(v, "tails", "one_sided"));
}
BENCHMARK(BM_TwoPoissonRatioSize)->Unit(benchmark::kMicrosecond);

void BM_NegativeBinomialRatioSize(benchmark::State& state) {
    size_of(state, "rates-negative-binomial-ratio",
            RawValues()
                .set("rate_control", 1)
                .set("rate_ratio", 0.85)
                .set("dispersion", 0.7)
                .set("mean_exposure", 0.75)
                .set("power_target", 0.8));
}
BENCHMARK(BM_NegativeBinomialRatioSize)->Unit(benchmark::kMicrosecond);

void BM_AndersenGillSize(benchmark::State& state) {
    size_of(state, "rates-andersen-gill",
            RawValues()
                .set("rate_ratio", 0.8)
                .set("weibull_shape", 0.9)
                .set("weibull_scale", 1.2)
                .set("loss_rate", 0.43)
                .set("accrual_time", 0.5)
                .set("follow_up_time", 1)
                .set("dispersion_control", 0.83)
                .set("dispersion_treatment", 0.83)
                .set("power_target", 0.9));
}
BENCHMARK(BM_AndersenGillSize)->Unit(benchmark::kMicrosecond);

void BM_TwoPoissonDifferenceSize(benchmark::State& state) {
    size_of(state, "rates-two-poisson-difference",
            RawValues()
                .set("rate_control", 1)
                .set("rate_treatment", 1.1)
                .set("power_target", 0.9)
                .select_variant("effect", "rate_treatment"));
}
BENCHMARK(BM_TwoPoissonDifferenceSize)->Unit(benchmark::kMicrosecond);

// Reference 10 events per unit against 10.1, two-sided 0.05, 90% power.
void BM_OnePoissonTwoSidedSize(benchmark::State& state) {
    size_of(state, "rates-one-poisson",
            RawValues().set("rate_null", 10).set("rate", 10.1).set("power_target", 0.9),
            "participants");
}
BENCHMARK(BM_OnePoissonTwoSidedSize)->Unit(benchmark::kMillisecond);

// One two-sided power at 100,000 units of 10 events each: μ₀ = 10⁶.
void BM_OnePoissonPowerAtAMillionEvents(benchmark::State& state) {
    const rates::OnePoissonRate method;
    const IdMap<double> nums{{"rate_null", 10}, {"rate_difference", 0.01}};
    const IdMap<std::string> choices;
    const IdMap<std::vector<double>> vectors;
    const IdMap<double> sizes{{"participants", 100000}};
    const PowerContext ctx{nums, choices, vectors, sizes, Analysis{}};
    double power = 0;
    for (auto _ : state) {
        power = method.power(ctx).value_or(-1);
        benchmark::DoNotOptimize(power);
    }
    state.counters["power"] = power;
}
BENCHMARK(BM_OnePoissonPowerAtAMillionEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
