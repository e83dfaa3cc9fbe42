// What the regression methods cost, through the catalogue facade: a whole
// sample-size computation of the logistic regression by Demidenko's
// variance-corrected power with a standard normal covariate (G*Power §29.4,
// 337 subjects), each evaluation integrating the Fisher information twice
// over 512 Gauss-Legendre nodes; the same with a binary covariate (closed
// form, 1437 subjects) and one power of the normal case at 337 subjects;
// and the Poisson regression's swimmers by the corrected method (649).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

RawValues logistic_inputs(std::string_view covariate) {
    RawValues v = RawValues()
                      .set("event_probability_null", covariate == "binary" ? 0.05 : 0.5)
                      .set("binary_prevalence", 0.5)
                      .set("power_target", 0.95);
    if (covariate == "binary")
        v.set("event_probability", 0.1).select_variant("effect", "probability");
    else
        v.set("odds_ratio", 1.5).select_variant("effect", "odds_ratio");
    bench::choose(v, "covariate", covariate);
    return bench::choose(v, "method", "demidenko_corrected");
}

void BM_LogisticDemidenkoNormalSize(benchmark::State& state) {
    bench::size_of(state,
                   bench::sample_size("regression-logistic", logistic_inputs("continuous_normal")),
                   "participants");
}
BENCHMARK(BM_LogisticDemidenkoNormalSize)->Unit(benchmark::kMicrosecond);

void BM_LogisticDemidenkoBinarySize(benchmark::State& state) {
    bench::size_of(state, bench::sample_size("regression-logistic", logistic_inputs("binary")),
                   "participants");
}
BENCHMARK(BM_LogisticDemidenkoBinarySize)->Unit(benchmark::kMicrosecond);

void BM_LogisticDemidenkoNormalPower(benchmark::State& state) {
    ComputeRequest request = bench::sample_size(
        "regression-logistic", logistic_inputs("continuous_normal").set("participants", 337));
    request.values.values.erase("power_target");
    request.target = InferenceTarget::power;
    bench::power_of(state, request);
}
BENCHMARK(BM_LogisticDemidenkoNormalPower)->Unit(benchmark::kMicrosecond);

void BM_PoissonSwimmersSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("base_rate", 0.85)
                      .set("rate_ratio", 1.3)
                      .set("binary_prevalence", 0.5)
                      .set("power_target", 0.95)
                      .select_variant("effect", "rate_ratio");
    bench::choose(v, "covariate", "binary");
    bench::choose(v, "method", "demidenko_corrected");
    bench::size_of(state,
                   bench::sample_size("regression-poisson", bench::choose(v, "tails", "one_sided")),
                   "participants");
}
BENCHMARK(BM_PoissonSwimmersSize)->Unit(benchmark::kMicrosecond);

}  // namespace
