// What the assurance modifier costs through the catalogue facade as the
// program registers it, on the pooled two-sample t test: the assurance at a
// given size over one normal prior on the difference, over two (PASS 2026
// chapter 267, Example 1), and over three parametric priors (both means and
// the SD, the effect entered as two means); the size for a target assurance
// of 0.9 (PASS 2026 chapter 123, Example 1, 173 per arm); and how soon a
// cancelled three-prior computation returns after its job is told to stop.
// Each computation integrates twice, for the result and for its derived row.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "bench/catalogue.hpp"
#include "methods/shared/priors.hpp"

namespace {

using namespace sorvelt;
using Clock = std::chrono::steady_clock;

ComputeRequest request(std::vector<std::string> modifiers, InferenceTarget target,
                       RawValues values) {
    ComputeRequest r;
    r.method_id = "means-two-sample-pooled";
    for (std::string& id : modifiers)
        r.modifiers.push_back(ModifierSpec::make(std::move(id)));
    r.target = target;
    r.values = std::move(values);
    return r;
}

RawValues& choose(RawValues& values, const std::string& id, std::string option) {
    values.values.insert_or_assign(id, ParamValue::choice(std::move(option)));
    return values;
}

RawValues pass_267(int n) {
    RawValues v = RawValues()
                      .set("difference", 10.2)
                      .set("sd", 17.5)
                      .set("participants_per_arm", n)
                      .set("alpha", 0.05);
    priors::normal(v, priors::Slot::effect(), std::nullopt, 10.2, 8);
    return v;
}

ComputeRequest one_prior() {
    return request({"assurance"}, InferenceTarget::power, pass_267(40));
}

ComputeRequest two_priors() {
    RawValues v = pass_267(40);
    priors::normal(v, priors::Slot::nuisance_of('a', "sd"), priors::Truncation{5.5, 29.5}, 17.5,
                   3);
    return request({"assurance"}, InferenceTarget::power, v);
}

ComputeRequest three_priors() {
    RawValues v = RawValues()
                      .set("mean_control", 100)
                      .set("mean_treatment", 110)
                      .set("sd", 17.5)
                      .set("participants_per_arm", 40)
                      .select_variant("effect", "means");
    priors::normal(v, priors::Slot::effect(), std::nullopt, 110, 6);
    priors::normal(v, priors::Slot::nuisance_of('a', "mean_control"), std::nullopt, 100, 4);
    choose(v, "nuisance_b", "sd");
    choose(v, "nuisance_b_prior", "gamma")
        .set("nuisance_b_prior_location", 34)
        .set("nuisance_b_prior_scale", 0.5);
    return request({"assurance"}, InferenceTarget::power, v);
}

void assurance_of(benchmark::State& state, const ComputeRequest& r) {
    double a = 0;
    for (auto _ : state) {
        const auto result = bench::facade_with_modifiers().compute(r);
        a = result ? *result->achieved.get("assurance") : -1;
        benchmark::DoNotOptimize(a);
    }
    state.counters["assurance"] = a;
}

void BM_AssuranceOneNormalPrior(benchmark::State& state) {
    assurance_of(state, one_prior());
}
BENCHMARK(BM_AssuranceOneNormalPrior)->Unit(benchmark::kMillisecond);

void BM_AssuranceTwoNormalPriors(benchmark::State& state) {
    assurance_of(state, two_priors());
}
BENCHMARK(BM_AssuranceTwoNormalPriors)->Unit(benchmark::kMillisecond);

void BM_AssuranceThreeParametricPriors(benchmark::State& state) {
    assurance_of(state, three_priors());
}
BENCHMARK(BM_AssuranceThreeParametricPriors)->Unit(benchmark::kMillisecond);

void BM_SizeForATargetAssurance(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("difference", 4.56)
                      .set("sd", 8.3)
                      .set("alpha", 0.025)
                      .set("margin", 1e-9)
                      .set("assurance_target", 0.9);
    choose(v, "frame", "superiority_margin");
    priors::normal(v, priors::Slot::effect(), std::nullopt, 4.56, 2);
    ComputeRequest r = request({"frame", "assurance"}, InferenceTarget::assurance, v);
    r.method_id = "means-two-sample-known-variance";
    bench::size_of(state, r, "participants_per_arm", "n", bench::facade_with_modifiers());
}
BENCHMARK(BM_SizeForATargetAssurance)->Unit(benchmark::kMillisecond);

// The job is told to stop 2 ms into a three-prior computation; the time
// from then until the computation returns `cancelled`.
void BM_CancelledThreePriorAssurance(benchmark::State& state) {
    const ComputeRequest r = three_priors();
    double worst_us = 0;
    double total_us = 0;
    bool all_cancelled = true;
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::atomic<Clock::rep> told{0};
        ProgressHooks hooks;
        hooks.cancelled = [&stop] { return stop.load(std::memory_order_relaxed); };
        std::thread timer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            told = Clock::now().time_since_epoch().count();
            stop = true;
        });
        const auto result = bench::facade_with_modifiers().compute_with(r, hooks);
        const auto returned = Clock::now().time_since_epoch().count();
        timer.join();
        all_cancelled = all_cancelled && !result.has_value() &&
                        std::holds_alternative<ComputeError::Cancelled>(result.error().kind);
        const double us = std::chrono::duration<double, std::micro>(
                              Clock::duration(returned - told.load()))
                              .count();
        worst_us = std::max(worst_us, us);
        total_us += us;
    }
    state.counters["stop_us_mean"] = total_us / static_cast<double>(state.iterations());
    state.counters["stop_us_worst"] = worst_us;
    state.counters["cancelled"] = all_cancelled ? 1 : 0;
}
BENCHMARK(BM_CancelledThreePriorAssurance)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
