// The exact binomial half-width a precision search asks for at each step:
// computed (two beta quantiles by bisection), and answered from the memo.
#include <benchmark/benchmark.h>

#include "methods/shared/clopper_pearson.hpp"

namespace {

using namespace sorvelt;

void computed(benchmark::State& state) {
    double n = 50;
    for (auto _ : state) {
        benchmark::DoNotOptimize(precision::clopper_pearson_half_width_uncached(0.3, n, 0.05));
        n = n < 2000 ? n + 7.25 : 50;
    }
}
BENCHMARK(computed);

void memo_hit(benchmark::State& state) {
    for (double n = 50; n < 2000; n += 7.25)
        precision::clopper_pearson_half_width(0.3, n, 0.05);
    double n = 50;
    for (auto _ : state) {
        benchmark::DoNotOptimize(precision::clopper_pearson_half_width(0.3, n, 0.05));
        n = n < 2000 ? n + 7.25 : 50;
    }
}
BENCHMARK(memo_hit);

}  // namespace
