// The method-comparison designs of the correlation family: Bland–Altman
// sizes by Shieh's exact test (chapter 576's δ 7, D̄ 0.5, σ 2.7, power 0.9:
// 90 subjects; every power evaluation calibrates Shieh's constant afresh, at
// most 21 doublings and 80 halvings of a 512-point integral, then integrates
// the power over 512 points) and by the classic limits (156 subjects), and
// precision sizes to an assured half-width of 2.2 with probability 0.95 (606
// subjects: each evaluation finds the tolerance factor, doublings from 4z
// and 80 halvings of a 512-point integral) and to an expected one of 2.2
// (219); one exact power and one Shieh constant alone. Intraclass
// correlation sizes by the exact F-test (0.3 against 0.2 with two
// observations: 544 subjects, Walter et al.) and to Zou's assured Wald
// half-width (0.1 with assurance 0.9 at 0.6: 196). Kappa sizes by Flack et
// al.'s Z-test, every evaluation solving both largest standard errors' linear
// programmes afresh: three categories 0.4/0.5/0.1 at power 0.95 (228
// subjects) and twenty uneven categories (1 to 20 out of 210), the latter
// also with the reference moved between calls so that nothing a thread
// remembers is reused.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/catalogue.hpp"
#include "methods/correlation/bland_altman/bland_altman.hpp"

namespace {

using namespace sorvelt;
using bench::choose;
using bench::sample_size;
using bench::size_of;

RawValues differences(double sd, std::string_view test) {
    RawValues v = RawValues()
                      .set("mean_difference", 0.5)
                      .set("sd_difference", sd)
                      .set("maximum_difference", 7)
                      .set("central_proportion", 0.95)
                      .set("alpha", 0.05)
                      .set("power_target", 0.9);
    return choose(v, "method", test);
}

void BM_BlandAltmanExactSize90(benchmark::State& state) {
    size_of(state, sample_size("agreement-bland-altman", differences(2.7, "exact")),
            "participants");
}
BENCHMARK(BM_BlandAltmanExactSize90)->Unit(benchmark::kMillisecond);

void BM_BlandAltmanClassicSize156(benchmark::State& state) {
    size_of(state, sample_size("agreement-bland-altman", differences(2.7, "classic")),
            "participants");
}
BENCHMARK(BM_BlandAltmanClassicSize156)->Unit(benchmark::kMicrosecond);

void BM_BlandAltmanExactPowerAt90(benchmark::State& state) {
    ComputeRequest request =
        sample_size("agreement-bland-altman", differences(2.7, "exact").set("participants", 90));
    request.target = InferenceTarget::power;
    bench::power_of(state, request);
}
BENCHMARK(BM_BlandAltmanExactPowerAt90)->Unit(benchmark::kMillisecond);

void BM_BlandAltmanShiehConstantAt90(benchmark::State& state) {
    double c = 0;
    for (auto _ : state) {
        c = correlation::bland_altman::shieh_constant(90, 0.95, 0.05).value_or(-1);
        benchmark::DoNotOptimize(c);
    }
    state.counters["constant"] = c;
}
BENCHMARK(BM_BlandAltmanShiehConstantAt90)->Unit(benchmark::kMillisecond);

ComputeRequest precision(std::string_view rule) {
    RawValues v = RawValues()
                      .set("mean_difference", 0)
                      .set("sd_difference", 1)
                      .set("maximum_difference", 2.5)
                      .set("central_proportion", 0.95)
                      .set("alpha", 0.05)
                      .set("half_width_target", 2.2)
                      .set("assurance_probability", 0.95);
    ComputeRequest r = sample_size("agreement-bland-altman", choose(v, "precision_rule", rule));
    r.target = InferenceTarget::precision;
    return r;
}

void BM_BlandAltmanAssuredWidthSize606(benchmark::State& state) {
    size_of(state, precision("assured_width"), "participants");
}
BENCHMARK(BM_BlandAltmanAssuredWidthSize606)->Unit(benchmark::kMillisecond);

void BM_BlandAltmanExpectedWidthSize219(benchmark::State& state) {
    size_of(state, precision("expected_width"), "participants");
}
BENCHMARK(BM_BlandAltmanExpectedWidthSize219)->Unit(benchmark::kMillisecond);

RawValues reliability(double reference, double anticipated) {
    RawValues v = RawValues()
                      .set("icc_null", reference)
                      .set("icc", anticipated)
                      .set("observations_per_subject", 2)
                      .set("alpha", 0.05)
                      .select_variant("effect", "icc");
    return v;
}

void BM_IccExactFSize544(benchmark::State& state) {
    size_of(state, sample_size("reliability-icc", reliability(0.2, 0.3).set("power_target", 0.8)),
            "participants");
}
BENCHMARK(BM_IccExactFSize544)->Unit(benchmark::kMicrosecond);

void BM_IccAssuredWidthSize196(benchmark::State& state) {
    RawValues v =
        reliability(0, 0.6).set("half_width_target", 0.1).set("assurance_probability", 0.9);
    ComputeRequest r = sample_size("reliability-icc", choose(v, "precision_rule", "assured_width"));
    r.target = InferenceTarget::precision;
    size_of(state, r, "participants");
}
BENCHMARK(BM_IccAssuredWidthSize196)->Unit(benchmark::kMicrosecond);

RawValues kappa_design(std::vector<double> frequencies, double power) {
    RawValues v = RawValues()
                      .set("kappa_null", 0.4)
                      .set("kappa", 0.6)
                      .set("alpha", 0.05)
                      .set("power_target", power)
                      .set_vector("category_frequencies", frequencies)
                      .select_variant("effect", "kappa");
    v.values.insert_or_assign("categories",
                              ParamValue::integer(static_cast<std::int64_t>(frequencies.size())));
    return v;
}

void BM_KappaSize228ThreeCategories(benchmark::State& state) {
    size_of(state, sample_size("agreement-kappa", kappa_design({0.4, 0.5, 0.1}, 0.95)),
            "participants");
}
BENCHMARK(BM_KappaSize228ThreeCategories)->Unit(benchmark::kMillisecond);

std::vector<double> twenty_categories() {
    std::vector<double> p;
    for (int i = 1; i <= 20; ++i)
        p.push_back(i / 210.0);
    return p;
}

void BM_KappaSizeTwentyCategories(benchmark::State& state) {
    size_of(state, sample_size("agreement-kappa", kappa_design(twenty_categories(), 0.8)),
            "participants");
}
BENCHMARK(BM_KappaSizeTwentyCategories)->Unit(benchmark::kMillisecond);

// The same search with a reference kappa moved by 1e-12 between calls, so
// that no standard error a thread remembers is asked for again.
void BM_KappaSizeTwentyCategoriesFresh(benchmark::State& state) {
    const std::vector<double> p = twenty_categories();
    std::int64_t size = 0;
    int call = 0;
    for (auto _ : state) {
        RawValues v = kappa_design(p, 0.8).set("kappa_null", 0.4 + 1e-12 * ++call);
        const auto result = bench::facade().compute(sample_size("agreement-kappa", v));
        size = result ? result->size.analysed("participants").value_or(-1) : -1;
        benchmark::DoNotOptimize(size);
    }
    state.counters["size"] = static_cast<double>(size);
}
BENCHMARK(BM_KappaSizeTwentyCategoriesFresh)->Unit(benchmark::kMillisecond);

}  // namespace
