// What the parallel dose-response trials cost: the engine's size search on
// each method at a published design (its power a few closed-form terms per
// evaluation), and through the catalogue facade the whole sample-size
// computation of the same design (rows, sentence and fingerprint included).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/catalogue.hpp"
#include "core/engine/size_search.hpp"
#include "methods/pharma/dose_response_binary/dose_response_binary.hpp"
#include "methods/pharma/dose_response_continuous/dose_response_continuous.hpp"
#include "methods/pharma/dose_response_survival/dose_response_survival.hpp"

namespace {

using namespace sorvelt;

// The id matches the one the facade benchmarks below read their answer from, so group_1 means the
// same quantity on both routes. A change to it has to be made in those calls as well.
const SizeAxis axis = SizeAxis::participants("participants_reference", "Participants in group 1");

// Times the size search alone: the inputs, the analysis and the evaluation are built before the
// loop, so an iteration holds one solve_size call and the reading of its answer. The equality
// frame and the direction are fixed here for all three methods, while one-sidedness arrives
// through the choices where a method takes it.
void search(benchmark::State& state, const Method& method, const IdMap<double>& nums,
            const IdMap<std::string>& choices, const IdMap<std::vector<double>>& vectors,
            double alpha, double target) {
    const IdMap<double> sizes;
    const Analysis analysis{Frame::equality(), alpha, Direction::higher_better};
    const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
    std::int64_t whole = 0;
    for (auto _ : state) {
        const auto solved = engine::solve_size(at, target, sizes, axis, "sample_size");
        // A search that finds no size yields -1, so a broken design shows up as a counter of -1
        // instead of stopping the run.
        whole = solved ? solved->whole : -1;
        // Without this use of the result the compiler could drop the work being timed.
        benchmark::DoNotOptimize(whole);
    }
    // Written once after the loop from the last iteration. The inputs never change between
    // iterations, so that value stands for the whole run and can be held against the published
    // size.
    state.counters["group_1"] = static_cast<double>(whole);
}

// Starts the entries of a facade benchmark from its contrast alone. The number of groups and the
// length of the shares both come from the coefficients, so they cannot disagree: -6, 1, 2, 3 gives
// 4 groups with shares 1, 1, 1, 1. Neither this function nor its callers enter a level or a power,
// whereas the searches pass 0.05 and 0.8 themselves.
RawValues trial(const std::vector<double>& coefficients) {
    RawValues v;
    v.values.insert_or_assign("groups",
                              ParamValue::integer(static_cast<std::int64_t>(coefficients.size())));
    v.set_vector("contrast_coefficients", coefficients)
        .set_vector("group_share", std::vector<double>(coefficients.size(), 1.0));
    return v;
}

// Ruda's asthma example: contrast -6, 1, 2, 3 of value 0.58, σ 0.22,
// one-sided 0.05, 80%: 45 in group 1.
void BM_ContinuousSizeSearch(benchmark::State& state) {
    const pharma::DoseResponseContinuous method;
    // The braced maps are temporaries that live until search returns, which covers every use of
    // them inside the timed loop.
    search(state, method, {{"contrast_value", 0.58}, {"sd", 0.22}}, {{"tails", "one_sided"}},
           {{"contrast_coefficients", {-6, 1, 2, 3}}, {"group_share", {1, 1, 1, 1}}}, 0.05, 0.8);
}
BENCHMARK(BM_ContinuousSizeSearch)->Unit(benchmark::kMicrosecond);

void BM_ContinuousSampleSize(benchmark::State& state) {
    RawValues v = trial({-6, 1, 2, 3});
    // Enters the means where the search benchmark enters the contrast's value, so the facade has
    // the contrast to work out as well. The two agree: -6 × 0.05 + 0.12 + 2 × 0.14 + 3 × 0.16 =
    // 0.58.
    v.set_vector("group_means", std::vector<double>{0.05, 0.12, 0.14, 0.16})
        .select_variant("effect", "means")
        .set("sd", 0.22);
    bench::choose(v, "tails", "one_sided");
    bench::size_of(state, bench::sample_size("pharma-dose-response-continuous", std::move(v)),
                   "participants_reference", "group_1");
}
BENCHMARK(BM_ContinuousSampleSize)->Unit(benchmark::kMicrosecond);

// Ruda's linear profile under the linear contrast: rates 0.1 to 0.7, -3, -1,
// 1, 3, one-sided 0.05, 80%: 7 in group 1.
void BM_BinarySizeSearch(benchmark::State& state) {
    const pharma::DoseResponseBinary method;
    // The scalar inputs are empty because the whole effect is in the response rates, given in the
    // same group order as the coefficients.
    search(state, method, {}, {{"tails", "one_sided"}},
           {{"contrast_coefficients", {-3, -1, 1, 3}},
            {"response_rate", {0.1, 0.3, 0.5, 0.7}},
            {"group_share", {1, 1, 1, 1}}},
           0.05, 0.8);
}
BENCHMARK(BM_BinarySizeSearch)->Unit(benchmark::kMicrosecond);

void BM_BinarySampleSize(benchmark::State& state) {
    RawValues v = trial({-3, -1, 1, 3});
    v.set_vector("response_rate", std::vector<double>{0.1, 0.3, 0.5, 0.7});
    bench::choose(v, "tails", "one_sided");
    bench::size_of(state, bench::sample_size("pharma-dose-response-binary", std::move(v)),
                   "participants_reference", "group_1");
}
BENCHMARK(BM_BinarySampleSize)->Unit(benchmark::kMicrosecond);

// Ruda's balanced design under the average-dose contrast: hazards 0.0459,
// 0.0347, 0.0315, 0.0289, -3, 1, 1, 1, accrual 9 of 16, one-sided 0.05, 80%:
// 167 in group 1.
void BM_SurvivalSizeSearch(benchmark::State& state) {
    const pharma::DoseResponseSurvival method;
    // The only method here that is searched with no choices; its two durations are scalars in the
    // same time unit as the hazards.
    search(state, method, {{"accrual_duration", 9}, {"study_duration", 16}}, {},
           {{"contrast_coefficients", {-3, 1, 1, 1}},
            {"hazard_rate", {0.0459, 0.0347, 0.0315, 0.0289}},
            {"group_share", {1, 1, 1, 1}}},
           0.05, 0.8);
}
BENCHMARK(BM_SurvivalSizeSearch)->Unit(benchmark::kMicrosecond);

void BM_SurvivalSampleSize(benchmark::State& state) {
    RawValues v = trial({-3, 1, 1, 1});
    v.set_vector("hazard_rate", std::vector<double>{0.0459, 0.0347, 0.0315, 0.0289})
        .set("accrual_duration", 9)
        .set("study_duration", 16);
    // The entries are moved into the request, so everything has to be set on them before this
    // call.
    bench::size_of(state, bench::sample_size("pharma-dose-response-survival", std::move(v)),
                   "participants_reference", "group_1");
}
BENCHMARK(BM_SurvivalSampleSize)->Unit(benchmark::kMicrosecond);

}  // namespace
