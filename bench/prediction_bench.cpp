// The prediction-model family: a full computation through the catalogue
// (the precision solve over the criteria index, the derived rows with every
// criterion's own size, the sentence) of the first published example of
// each development method.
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

}  // namespace
