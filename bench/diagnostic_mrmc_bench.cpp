// Multi-reader multi-case studies: Hillis's Table 5 sized for 80% power at
// the extremes of its readers (each power of the search an F quantile and a
// noncentral F on Hillis's degrees of freedom), and the method's 309
// published examples validated one after another.
#include <benchmark/benchmark.h>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

ComputeRequest table_5(std::int64_t readers, double tau) {
    RawValues v = RawValues()
                      .set("accuracy_difference", 0.05)
                      .set("variance_test_reader", tau)
                      .set("variance_error", 0.001393652)
                      .set("pilot_cases", 114)
                      .set("covariance_1", 0.000351859)
                      .set("covariance_2", 0.000346505)
                      .set("covariance_3", 0.000221453)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8);
    v.values.insert_or_assign("readers", ParamValue::integer(readers));
    v.values.insert_or_assign("denominator_df", ParamValue::choice("hillis"));
    return bench::sample_size("diagnostic-mrmc", std::move(v));
}

// 3 readers at σ²_TR 0.0001: 1,898 cases, the table's largest.
void mrmc_three_readers(benchmark::State& state) {
    bench::size_of(state, table_5(3, 0.0001), "cases");
}
BENCHMARK(mrmc_three_readers)->Unit(benchmark::kMicrosecond);

// 15 readers at σ²_TR 0: 136 cases.
void mrmc_fifteen_readers(benchmark::State& state) {
    bench::size_of(state, table_5(15, 0), "cases");
}
BENCHMARK(mrmc_fifteen_readers)->Unit(benchmark::kMicrosecond);

void mrmc_published_examples(benchmark::State& state) {
    for (auto _ : state) {
        const auto reports = bench::facade_with_modifiers().method_validation("diagnostic-mrmc");
        benchmark::DoNotOptimize(reports);
        state.counters["examples"] = static_cast<double>(reports->size());
    }
}
BENCHMARK(mrmc_published_examples)->Unit(benchmark::kMillisecond);

}  // namespace
