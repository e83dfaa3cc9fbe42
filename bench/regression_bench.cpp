// What the regression methods cost, through the catalogue facade: a whole
// sample-size computation of the logistic regression by Demidenko's
// variance-corrected power with a standard normal covariate (G*Power §29.4,
// 337 subjects), each evaluation integrating the Fisher information twice
// over 512 Gauss-Legendre nodes; the same with a binary covariate (closed
// form, 1437 subjects) and one power of the normal case at 337 subjects;
// the Poisson regression's swimmers by the corrected method (649); and the
// squared multiple correlation with random predictors by the exact law of R²:
// Shieh and Kung's size (153 observations, each power a quantile of 80
// halvings and a distribution value), one power at the size limit of a
// population R² of 0.999 (139 observations, a mixture of about 160,000
// terms), and the search that finds no size up to that limit at no effect;
// and the size solves of the noncentral-t regression tests: Dupont and
// Plummer's slope from the total spread (496 observations), their two slopes
// with unequal groups under the allocation modifier (163 in group 1), and
// PASS's coefficient adding R² 0.1 to four covariates (50); and the size
// solves of the noncentral-F R² tests, Vuvez's example 9.1 at 80% power (122
// observations) and his case 1 increase (242), and of the mediator in a Cox
// model, PASS's continuous mediator at β_M 0.2 (413 subjects).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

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

RawValues random_r2_inputs(double rho0, double delta) {
    return RawValues()
        .set("r_squared_null", rho0)
        .set("r_squared_difference", delta)
        .set("power_target", 0.9)
        .select_variant("effect", "difference");
}

void BM_MultipleR2RandomShiehKungSize(benchmark::State& state) {
    bench::size_of(
        state, bench::sample_size("regression-multiple-r2-random", random_r2_inputs(0.2, -0.15)),
        "participants");
}
BENCHMARK(BM_MultipleR2RandomShiehKungSize)->Unit(benchmark::kMillisecond);

// One power at 139 observations, the largest at which the law is summed at
// ρ² 0.999, with 0.999 as the reference and 0.99 as the alternative.
void BM_MultipleR2RandomPowerAtTheLimit(benchmark::State& state) {
    const Method* method = bench::facade().find_method("regression-multiple-r2-random");
    const IdMap<double> nums = {
        {"r_squared_null", 0.999}, {"r_squared_difference", -0.009}, {"predictors", 5}};
    const IdMap<std::string> choices;
    const IdMap<std::vector<double>> vectors;
    const IdMap<double> sizes = {{"participants", 139}};
    const PowerContext ctx{nums, choices, vectors, sizes, Analysis{}};
    double power = 0;
    for (auto _ : state) {
        power = method->power(ctx).value_or(-1);
        benchmark::DoNotOptimize(power);
    }
    state.counters["power"] = power;
}
BENCHMARK(BM_MultipleR2RandomPowerAtTheLimit)->Unit(benchmark::kMillisecond);

void BM_MultipleR2RandomUnreachedAtTheLimit(benchmark::State& state) {
    bench::size_of(state,
                   bench::sample_size("regression-multiple-r2-random", random_r2_inputs(0.999, 0)),
                   "participants");
}
BENCHMARK(BM_MultipleR2RandomUnreachedAtTheLimit)->Unit(benchmark::kMillisecond);

void BM_LinearSlopeDupontPlummerSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("slope", -0.0667)
                      .set("sd_x", 7.5)
                      .set("sd_y", 4)
                      .select_variant("effect", "slope")
                      .select_variant("variation", "total");
    bench::size_of(state, bench::sample_size("regression-linear-slope", v), "participants");
}
BENCHMARK(BM_LinearSlopeDupontPlummerSize)->Unit(benchmark::kMicrosecond);

void BM_LinearTwoSlopesDupontPlummerSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("slope_1", -0.04653)
                      .set("slope_2", -0.03061)
                      .set("sd_x_1", 9.02914)
                      .set("sd_x_2", 11.86779)
                      .set("sd_residual", 0.5578413)
                      .set("allocation_ratio", 1.571428)
                      .select_variant("effect", "slope_2");
    ComputeRequest request = bench::sample_size("regression-linear-two-slopes", v);
    request.modifiers.push_back(ModifierSpec::make("allocation"));
    bench::size_of(state, request, "participants_per_group", "size",
                   bench::facade_with_modifiers());
}
BENCHMARK(BM_LinearTwoSlopesDupontPlummerSize)->Unit(benchmark::kMicrosecond);

void BM_LinearCoefficientPassSize(benchmark::State& state) {
    RawValues v =
        RawValues().set("coefficient", std::sqrt(0.1 / 0.6)).set("sd_x", 1).set("sd_residual", 1);
    v.values.insert_or_assign("total_predictors", ParamValue::integer(5));
    bench::size_of(state, bench::sample_size("regression-linear-coefficient", v), "participants");
}
BENCHMARK(BM_LinearCoefficientPassSize)->Unit(benchmark::kMicrosecond);

void BM_MultipleR2VuvezSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("f_squared", 0.1 / 0.9)
                      .set("power_target", 0.8)
                      .select_variant("effect", "f_squared");
    v.values.insert_or_assign("predictors", ParamValue::integer(5));
    bench::size_of(state, bench::sample_size("regression-multiple-r2", v), "participants");
}
BENCHMARK(BM_MultipleR2VuvezSize)->Unit(benchmark::kMicrosecond);

void BM_MultipleR2IncreaseCase1Size(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("r_squared_reduced", 0.25)
                      .set("r_squared_full", 0.3)
                      .set("alpha", 0.01)
                      .set("power_target", 0.8)
                      .select_variant("effect", "r_squared_full");
    v.values.insert_or_assign("tested_predictors", ParamValue::integer(4));
    v.values.insert_or_assign("total_predictors", ParamValue::integer(9));
    bench::size_of(state, bench::sample_size("regression-multiple-r2-increase", v), "participants");
}
BENCHMARK(BM_MultipleR2IncreaseCase1Size)->Unit(benchmark::kMicrosecond);

void BM_MediationCoxContinuousSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("mediator_coefficient", 0.2)
                      .set("correlation_x_m", 0.3)
                      .set("mediator_sd", 1)
                      .set("probability_uncensored", 0.7)
                      .set("power_target", 0.9);
    bench::size_of(state, bench::sample_size("regression-mediation-cox", v), "participants");
}
BENCHMARK(BM_MediationCoxContinuousSize)->Unit(benchmark::kMicrosecond);

}  // namespace
