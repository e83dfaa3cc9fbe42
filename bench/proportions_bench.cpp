// What the normal-approximation proportion methods cost through the catalogue
// facade: a whole sample-size computation of two proportions with the pooled
// variance (Machin's Example 3.1, 196 per group), the unpooled variance
// (Ruda's §4.2.4.1, 70 per arm) and the score test's restricted rates
// (Machin's Table 11.2 row under non-inferiority, 115 per group, without the
// frame modifier, so at equality), a Newcombe interval size (Machin's Table
// 9.2), and one proportion (Machin's Example 3.8, 38 participants).
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

void size_of(benchmark::State& state, std::string method, InferenceTarget target, RawValues values,
             std::string axis) {
    ComputeRequest r;
    r.method_id = std::move(method);
    r.target = target;
    r.values = std::move(values);
    bench::size_of(state, r, axis);
}

RawValues two_arms(double p_control, double difference, double power, std::string_view variance) {
    RawValues v = RawValues()
                      .set("p_control", p_control)
                      .set("difference", difference)
                      .set("alpha", 0.05)
                      .set("power_target", power);
    v.values.insert_or_assign("variance", ParamValue::choice(std::string(variance)));
    return v;
}

void BM_TwoProportionsPooledSize(benchmark::State& state) {
    size_of(state, "proportions-two-sample-z", InferenceTarget::sample_size,
            two_arms(0.38, -0.15, 0.9, "pooled"), "participants_per_arm");
}
BENCHMARK(BM_TwoProportionsPooledSize)->Unit(benchmark::kMicrosecond);

void BM_TwoProportionsUnpooledSize(benchmark::State& state) {
    size_of(state, "proportions-two-sample-z", InferenceTarget::sample_size,
            two_arms(0.65, 0.2, 0.8, "unpooled"), "participants_per_arm");
}
BENCHMARK(BM_TwoProportionsUnpooledSize)->Unit(benchmark::kMicrosecond);

void BM_TwoProportionsScoreSize(benchmark::State& state) {
    size_of(state, "proportions-two-sample-z", InferenceTarget::sample_size,
            two_arms(0.7, 0.1, 0.8, "score"), "participants_per_arm");
}
BENCHMARK(BM_TwoProportionsScoreSize)->Unit(benchmark::kMicrosecond);

void BM_TwoProportionsNewcombeSize(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("p_control", 0.3)
                      .set("difference", 0.4)
                      .set("alpha", 1 - 0.95)
                      .set("half_width_target", 0.05);
    v.values.insert_or_assign("interval", ParamValue::choice("newcombe"));
    size_of(state, "proportions-two-sample-z", InferenceTarget::precision, std::move(v),
            "participants_per_arm");
}
BENCHMARK(BM_TwoProportionsNewcombeSize)->Unit(benchmark::kMicrosecond);

void BM_OneProportionSize(benchmark::State& state) {
    RawValues v =
        RawValues().set("p_reference", 0.6).set("difference", -0.2).set("power_target", 0.8);
    v.values.insert_or_assign("tails", ParamValue::choice("one_sided"));
    size_of(state, "proportions-one-sample-z", InferenceTarget::sample_size, std::move(v),
            "participants");
}
BENCHMARK(BM_OneProportionSize)->Unit(benchmark::kMicrosecond);

}  // namespace
