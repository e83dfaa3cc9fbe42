// The stratified and dose-ordered binary designs through the catalogue
// facade: one sample-size computation each for Nam's four age strata under
// the corrected Cochran statistic (192 in all), Ruda's four countries in his
// δ form (86), Nam's trend design with the correction (85 a group) and the
// largest cell of Nam's table (486 a group).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;
using bench::choose;
using bench::sample_size;
using bench::size_of;

// Fills the request shared by the stratified cases; only the test form varies. The three vectors
// are matched by position, so stratum i takes entry i of each, and all must keep as many entries
// as the strata count set below.
RawValues nam_strata(std::string_view form) {
    std::vector<double> treatment;
    for (const double c : {0.75, 0.7, 0.65, 0.6})
        treatment.push_back(3 * c / (1 + 2 * c));
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("power_target", 0.9)
                      .set_vector("stratum_fraction", std::vector<double>{0.1, 0.4, 0.35, 0.15})
                      .set_vector("p_treatment", treatment)
                      .set_vector("p_control", std::vector<double>{0.75, 0.7, 0.65, 0.6})
                      .select_variant("effect", "rates");
    v.values.insert_or_assign("strata", ParamValue::integer(4));
    // The return value is dropped here because choose changes v itself; the next line returns the
    // same object with both choices made.
    choose(v, "tails", "one_sided");
    return choose(v, "test_form", form);
}

void BM_CmhCorrectedSize192(benchmark::State& state) {
    size_of(state, sample_size("proportions-cmh-stratified", nam_strata("cochran_corrected")),
            "participants_total");
}
BENCHMARK(BM_CmhCorrectedSize192)->Unit(benchmark::kMicrosecond);

// Describes the effect by the single number cmh_delta under the "delta" variant, so no rate or
// fraction vectors are supplied, and no tails choice is made.
void BM_CmhRudaSize86(benchmark::State& state) {
    RawValues v = RawValues().set("alpha", 0.05).set("power_target", 0.8).set("cmh_delta", 0.3030);
    v.select_variant("effect", "delta");
    v.values.insert_or_assign("strata", ParamValue::integer(4));
    size_of(state, sample_size("proportions-cmh-stratified", choose(v, "test_form", "ruda")),
            "participants_total");
}
BENCHMARK(BM_CmhRudaSize86)->Unit(benchmark::kMicrosecond);

// Rates are paired by position with the scores 1, 2, 3 and with equal shares, so callers must pass
// exactly three of them.
RawValues trend(std::vector<double> rates, double alpha, double power, bool one_sided) {
    RawValues v = RawValues()
                      .set("alpha", alpha)
                      .set("power_target", power)
                      .set_vector("dose_score", std::vector<double>{1, 2, 3})
                      .set_vector("response_rate", rates)
                      .set_vector("group_share", std::vector<double>{1, 1, 1});
    v.values.insert_or_assign("groups", ParamValue::integer(3));
    // When one_sided is false the tails choice is left unset rather than set to a two-sided value,
    // so that case runs on the catalogue's own default.
    if (one_sided) choose(v, "tails", "one_sided");
    return choose(v, "continuity_correction", "nam");
}

void BM_TrendCorrectedSize85(benchmark::State& state) {
    size_of(state,
            sample_size("proportions-cochran-armitage-trend",
                        trend({0.05, 0.15, 0.25}, 0.05, 0.95, false)),
            "participants_reference");
}
BENCHMARK(BM_TrendCorrectedSize85)->Unit(benchmark::kMicrosecond);

// The rates rise by 0.05 a dose, half the step of the case above, which is what pushes the size
// up.
void BM_TrendNamTableSize486(benchmark::State& state) {
    size_of(state,
            sample_size("proportions-cochran-armitage-trend",
                        trend({0.3, 0.35, 0.4}, 0.025, 0.9, true)),
            "participants_reference");
}
BENCHMARK(BM_TrendNamTableSize486)->Unit(benchmark::kMicrosecond);

}  // namespace
