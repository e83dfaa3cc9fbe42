// The survey designs: the whole-total search of equal allocation over 64
// strata of 10,000 (standard deviations spread from 5 to 15) for a
// half-width of 0.08775 at 95%, which ends at 49,984 units, just inside the
// 50,000 the search goes to; the same strata under Neyman allocation by the
// continuous search; and a simple random sample from a population of 3,000
// (PASS's first proportion, 341 units).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;
using bench::choose;
using bench::size_of;

ComputeRequest precision(std::string_view method, RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    r.target = InferenceTarget::precision;
    r.values = std::move(values);
    return r;
}

ComputeRequest sixty_four_strata(std::string_view allocation) {
    std::vector<double> sds;
    for (int h = 0; h < 64; ++h)
        sds.push_back(5 + 10.0 * h / 63);
    RawValues v = RawValues().set("half_width_target", 0.08775).set("alpha", 0.05);
    v.values.insert_or_assign("strata", ParamValue::integer(64));
    v.set_vector("stratum_population", std::vector<double>(64, 10000))
        .set_vector("stratum_sd", sds);
    return precision("survey-mean-stratified", choose(v, "allocation", allocation));
}

void BM_StratifiedMeanEqualAllocation64StrataNear50000(benchmark::State& state) {
    size_of(state, sixty_four_strata("equal"), "sample_size");
}
BENCHMARK(BM_StratifiedMeanEqualAllocation64StrataNear50000)->Unit(benchmark::kMillisecond);

void BM_StratifiedMeanNeyman64Strata(benchmark::State& state) {
    size_of(state, sixty_four_strata("neyman"), "sample_size");
}
BENCHMARK(BM_StratifiedMeanNeyman64Strata)->Unit(benchmark::kMicrosecond);

void BM_SimpleRandomProportion341Of3000(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("p_anticipated", 0.2)
                      .set("population_size", 3000)
                      .set("half_width_target", 0.04)
                      .set("alpha", 0.05);
    size_of(state,
            precision("survey-proportion-simple-random",
                      choose(v, "finite_population_correction", "n")),
            "sample_size");
}
BENCHMARK(BM_SimpleRandomProportion341Of3000)->Unit(benchmark::kMicrosecond);

}  // namespace
