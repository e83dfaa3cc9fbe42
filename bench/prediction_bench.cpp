// The prediction-model family: a full computation through the catalogue
// (the precision solve over the criteria index, the derived rows with every
// criterion's own size, the sentence) of the first published example of
// each development method, and of the binary validation under each
// description of its linear predictor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <string_view>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

ComputeRequest precision(std::string_view method, RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    r.target = InferenceTarget::precision;
    r.values = std::move(values);
    return r;
}

RawValues riley(std::int64_t p, double r2) {
    RawValues v = RawValues()
                      .set("r_squared", r2)
                      .set("shrinkage_target", 0.9)
                      .set("optimism_target", 0.05)
                      .set("margin_target", 0.05)
                      .set("alpha", 0.05)
                      .set("half_width_target", 1);
    v.values.insert_or_assign("predictor_parameters", ParamValue::integer(p));
    v.select_variant("fit", "cox_snell");
    return v;
}

// Riley et al. 2019, §2.3: 20 parameters, R² 0.1, φ 0.3 => 1699.
void BM_DevelopmentBinaryRiley1699(benchmark::State& state) {
    const ComputeRequest request =
        precision("prediction-development-binary",
                  riley(20, 0.1).set("outcome_proportion", 0.3).set("mape_target", 0.05));
    bench::size_of(state, request, "participants");
}
BENCHMARK(BM_DevelopmentBinaryRiley1699)->Unit(benchmark::kMicrosecond);

// Riley et al. 2019, §5.2: recurrent VTE, 25 parameters => 4286.
void BM_DevelopmentSurvivalVte4286(benchmark::State& state) {
    const ComputeRequest request = precision(
        "prediction-development-survival",
        riley(25, 0.051).set("event_rate", 0.065).set("mean_follow_up", 2.07).set("time_point", 2));
    bench::size_of(state, request, "participants");
}
BENCHMARK(BM_DevelopmentSurvivalVte4286)->Unit(benchmark::kMicrosecond);

RawValues lung_function(double sd_mmoe) {
    RawValues v = RawValues()
                      .set("r_squared", 0.2)
                      .set("mean_outcome", 1.9)
                      .set("sd_outcome", 0.6)
                      .set("shrinkage_target", 0.9)
                      .set("optimism_target", 0.05)
                      .set("sd_mmoe", sd_mmoe)
                      .set("intercept_mmoe", 1.1)
                      .set("alpha", 0.05)
                      .set("half_width_target", 1);
    v.values.insert_or_assign("predictor_parameters", ParamValue::integer(25));
    return v;
}

// Riley et al. 2019, Part I, §4: FEV1, 25 parameters, R² 0.2 => 918.
void BM_DevelopmentContinuousLungFunction918(benchmark::State& state) {
    bench::size_of(state, precision("prediction-development-continuous", lung_function(1.1)),
                   "participants");
}
BENCHMARK(BM_DevelopmentContinuousLungFunction918)->Unit(benchmark::kMicrosecond);

// The same with the residual SD within 0.1%: about 1.9 million participants,
// every step two chi-square quantiles on as many degrees of freedom.
void BM_DevelopmentContinuousResidualSdMargin1001(benchmark::State& state) {
    bench::size_of(state, precision("prediction-development-continuous", lung_function(1.001)),
                   "participants");
}
BENCHMARK(BM_DevelopmentContinuousResidualSdMargin1001)->Unit(benchmark::kMillisecond);

// Archer et al. 2021, Table 1: fat-free mass at R² 0.9 => 235, the
// residual variances binding.
void BM_ValidationContinuousFatFreeMass235(benchmark::State& state) {
    const RawValues values = RawValues()
                                 .set("r_squared", 0.9)
                                 .set("sd_outcome", std::sqrt(0.089))
                                 .set("calibration_slope", 1)
                                 .set("r_squared_se_target", 0.0255)
                                 .set("citl_se_target", 0.02)
                                 .set("slope_se_target", 0.051)
                                 .set("variance_mmoe", 1.1)
                                 .set("alpha", 0.05)
                                 .set("half_width_target", 1);
    bench::size_of(state, precision("prediction-validation-continuous", values), "participants");
}
BENCHMARK(BM_ValidationContinuousFatFreeMass235)->Unit(benchmark::kMicrosecond);

RawValues validation_binary(double phi, double c, double slope) {
    RawValues v = RawValues()
                      .set("outcome_proportion", phi)
                      .set("cstatistic", c)
                      .set("calibration_slope", slope)
                      .set("oe_ratio", 1)
                      .set("lp_mean", -1.75)
                      .set("lp_sd", 1.47)
                      .set("oe_se", 0.051)
                      .set("slope_se", 0.051)
                      .set("cstat_se", 0.0255)
                      .set("nb_se_target", 0.051)
                      .set("alpha", 0.05)
                      .set("half_width_target", 1);
    v.select_variant("oe_precision", "oe_se")
        .select_variant("slope_precision", "slope_se")
        .select_variant("cstat_precision", "cstat_se");
    return v;
}

RawValues& described(RawValues& v, std::string_view form) {
    v.values.insert_or_assign("lp_distribution", ParamValue::choice(std::string(form)));
    return v;
}

// Riley et al. 2021, the DVT example: N(−1.75, 1.47²), φ 0.22, slope 1 =>
// 2408 by the integrals; three information integrals per probe.
void BM_ValidationBinaryDvt2408(benchmark::State& state) {
    RawValues v = validation_binary(0.22, 0.8, 1);
    bench::size_of(state, precision("prediction-validation-binary", described(v, "normal")),
                   "participants");
}
BENCHMARK(BM_ValidationBinaryDvt2408)->Unit(benchmark::kMillisecond);

// The two normals a C-statistic of 0.8 implies at φ 0.018, a slope of 0.8 and
// the net benefit at a threshold of 0.08 with the classification derived:
// every probe solves the mixture's mean and the intercept and integrates
// above the cut.
void BM_ValidationBinaryTwoNormalsSlopeThreshold(benchmark::State& state) {
    RawValues v = validation_binary(0.018, 0.8, 0.8).set("risk_threshold", 0.08);
    v.values.insert_or_assign("classification", ParamValue::choice("from_linear_predictor"));
    bench::size_of(state,
                   precision("prediction-validation-binary", described(v, "from_cstatistic")),
                   "participants");
}
BENCHMARK(BM_ValidationBinaryTwoNormalsSlopeThreshold)->Unit(benchmark::kMillisecond);

// Beta(0.1, 0.1) risks at a slope of 0.8: the widest beta support, 358
// panels of 64 nodes, under the intercept's search.
void BM_ValidationBinaryBetaTenthsSlope(benchmark::State& state) {
    RawValues v = validation_binary(0.5, 0.8, 0.8).set("risk_alpha", 0.1).set("risk_beta", 0.1);
    bench::size_of(state, precision("prediction-validation-binary", described(v, "beta_risk")),
                   "participants");
}
BENCHMARK(BM_ValidationBinaryBetaTenthsSlope)->Unit(benchmark::kMillisecond);

}  // namespace
