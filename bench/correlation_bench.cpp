// The correlation family: sizes of one Pearson correlation by the exact law
// of the sample correlation against a reference of 0.5 (every step of the
// search finds the critical correlations under ρ₀ and integrates the law
// under ρ₁), against references next to 1 (1 − 1e-16, and 1 − 1e-9 at α
// 0.8, where the law's series near ρr = 1 is taken in 1 − ρr), and by
// Fisher's z; sizes of the point-biserial correlation's
// random design at P 0.5, two-sided 0.05, power 0.9 (each step sums Tate's
// mixture, condensed onto a few points of its scales, at the two whole sizes
// around the candidate; against a reference other than zero each critical
// value is a root search over the null mixture), one of 61,604 subjects, a
// correlation on its reference refused, and one power at 10,000 subjects; sizes of Cronbach's alpha of
// one scale by Feldt's F-test (0.65 against 0.6, 20 items: 1233 subjects)
// and by his interval (half-width 0.05 around 0.5: 810), and of two alphas
// by Feldt and Ankenmann's moment-matched F (fractional: 286 per group;
// truncated, the same subjects correlating at 0.5: 535, on a power that
// steps with the size); and the largest standard error of kappa over the
// agreement tables of 20 categories (a tableau of 41 rows by 441 columns,
// solved in two phases).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/catalogue.hpp"
#include "methods/correlation/kappa_tables.hpp"

namespace {

using namespace sorvelt;
using bench::choose;
using bench::sample_size;
using bench::size_of;

RawValues correlations(double reference, double anticipated, double power,
                       std::string_view method) {
    RawValues v = RawValues()
                      .set("correlation_null", reference)
                      .set("correlation", anticipated)
                      .set("alpha", 0.05)
                      .set("power_target", power)
                      .select_variant("effect", "correlation");
    return choose(v, "method", method);
}

void BM_PearsonOneExactSize139AgainstHalf(benchmark::State& state) {
    size_of(state, sample_size("correlation-pearson-one", correlations(0.5, 0.3, 0.8, "exact")),
            "participants");
}
BENCHMARK(BM_PearsonOneExactSize139AgainstHalf)->Unit(benchmark::kMillisecond);

void BM_PearsonOneExactSize301AgainstHalfOneSided(benchmark::State& state) {
    RawValues v = correlations(0.5, 0.6, 0.8, "exact");
    size_of(state, sample_size("correlation-pearson-one", choose(v, "tails", "one_sided")),
            "participants");
}
BENCHMARK(BM_PearsonOneExactSize301AgainstHalfOneSided)->Unit(benchmark::kMillisecond);

void BM_PearsonOneExactAgainstReferencesNextToOne(benchmark::State& state) {
    RawValues v = correlations(state.range(0) == 0 ? 0.9999999999999999 : 0.999999999, 0.3, 0.8,
                               "exact");
    if (state.range(0) == 1) v.set("alpha", 0.8);
    size_of(state, sample_size("correlation-pearson-one", v), "participants");
}
BENCHMARK(BM_PearsonOneExactAgainstReferencesNextToOne)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_PearsonOneFisherSize85(benchmark::State& state) {
    size_of(state, sample_size("correlation-pearson-one", correlations(0, 0.3, 0.8, "fisher_z")),
            "participants");
}
BENCHMARK(BM_PearsonOneFisherSize85)->Unit(benchmark::kMicrosecond);

RawValues point_biserial(double reference, double anticipated) {
    return RawValues()
        .set("correlation_null", reference)
        .set("correlation", anticipated)
        .set("probability_x", 0.5)
        .set("alpha", 0.05)
        .set("power_target", 0.9)
        .select_variant("effect", "correlation");
}

void BM_PointBiserialRandomSize256AgainstZero(benchmark::State& state) {
    size_of(state, sample_size("correlation-point-biserial", point_biserial(0, 0.2)),
            "participants");
}
BENCHMARK(BM_PointBiserialRandomSize256AgainstZero)->Unit(benchmark::kMillisecond);

// The same distance of 0.2 from a reference of 0.1.
void BM_PointBiserialRandomSizeFromPoint1ToPoint3(benchmark::State& state) {
    size_of(state, sample_size("correlation-point-biserial", point_biserial(0.1, 0.3)),
            "participants");
}
BENCHMARK(BM_PointBiserialRandomSizeFromPoint1ToPoint3)->Unit(benchmark::kMillisecond);

// ρ 0.2 against a reference of 0.1: about a thousand subjects.
void BM_PointBiserialRandomSizeFromPoint1ToPoint2(benchmark::State& state) {
    size_of(state, sample_size("correlation-point-biserial", point_biserial(0.1, 0.2)),
            "participants");
}
BENCHMARK(BM_PointBiserialRandomSizeFromPoint1ToPoint2)->Unit(benchmark::kMillisecond);

// ρ 0.31 against a reference of 0.3 at power 0.8: 61,604 subjects, each
// whole size a mixture of about 1,900 components condensed onto 8 Chebyshev
// points of their scales, about 25 whole sizes of about 30 sums each: 17 ms
// here, where summing every component took 4.6 s.
void BM_PointBiserialRandomSize61604FromPoint3ToPoint31(benchmark::State& state) {
    RawValues v = point_biserial(0.3, 0.31).set("power_target", 0.8);
    size_of(state, sample_size("correlation-point-biserial", v), "participants");
}
BENCHMARK(BM_PointBiserialRandomSize61604FromPoint3ToPoint31)->Unit(benchmark::kMillisecond);

// The anticipated correlation on the reference: refused by the power
// ceiling before any search (size −1), in microseconds, where the search up
// to ten million subjects took 80 s to find that no size helps.
void BM_PointBiserialRandomOnTheReferenceRefused(benchmark::State& state) {
    RawValues v = point_biserial(0.3, 0.3).set("power_target", 0.8);
    size_of(state, sample_size("correlation-point-biserial", v), "participants");
}
BENCHMARK(BM_PointBiserialRandomOnTheReferenceRefused)->Unit(benchmark::kMicrosecond);

// One power at 10,000 whole subjects against a reference of 0.1: two root
// searches over a mixture of about 770 components; a step of the size
// search, between two whole sizes, costs twice this.
void BM_PointBiserialRandomPowerAt10000FromPoint1(benchmark::State& state) {
    ComputeRequest request = sample_size("correlation-point-biserial",
                                         point_biserial(0.1, 0.13).set("participants", 10000));
    request.target = InferenceTarget::power;
    bench::power_of(state, request);
}
BENCHMARK(BM_PointBiserialRandomPowerAt10000FromPoint1)->Unit(benchmark::kMillisecond);

RawValues one_alpha(double reference, double anticipated) {
    return RawValues()
        .set("coefficient_alpha_null", reference)
        .set("coefficient_alpha", anticipated)
        .set("items", 20)
        .set("alpha", 0.05)
        .select_variant("effect", "coefficient");
}

void BM_CronbachAlphaSize1233(benchmark::State& state) {
    size_of(state,
            sample_size("reliability-cronbach-alpha", one_alpha(0.6, 0.65).set("power_target", 0.9)),
            "participants");
}
BENCHMARK(BM_CronbachAlphaSize1233)->Unit(benchmark::kMicrosecond);

void BM_CronbachAlphaPrecisionSize810(benchmark::State& state) {
    ComputeRequest r = sample_size("reliability-cronbach-alpha",
                                   one_alpha(0, 0.5).set("half_width_target", 0.05));
    r.target = InferenceTarget::precision;
    size_of(state, r, "participants");
}
BENCHMARK(BM_CronbachAlphaPrecisionSize810)->Unit(benchmark::kMicrosecond);

void BM_CronbachAlphaTwoFractionalSize286(benchmark::State& state) {
    const RawValues v = RawValues()
                            .set("coefficient_alpha_1", 0.4)
                            .set("coefficient_alpha_2", 0.6)
                            .set("items_1", 10)
                            .set("items_2", 10)
                            .set("alpha", 0.05)
                            .set("power_target", 0.9)
                            .select_variant("effect", "coefficient_2");
    size_of(state, sample_size("reliability-cronbach-alpha-two", v), "participants_per_group");
}
BENCHMARK(BM_CronbachAlphaTwoFractionalSize286)->Unit(benchmark::kMicrosecond);

void BM_CronbachAlphaTwoTruncatedDependentSize535(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("coefficient_alpha_1", 0)
                      .set("coefficient_alpha_2", 1 - 1 / 1.4)
                      .set("items_1", 2)
                      .set("items_2", 2)
                      .set("alpha", 0.05)
                      .set("power_target", 0.9)
                      .set("correlation_between_scales", 0.5)
                      .select_variant("effect", "coefficient_2");
    choose(v, "design", "dependent");
    choose(v, "tails", "one_sided");
    choose(v, "f_convention", "feldt_ankenmann");
    size_of(state, sample_size("reliability-cronbach-alpha-two", v), "participants_per_group");
}
BENCHMARK(BM_CronbachAlphaTwoTruncatedDependentSize535)->Unit(benchmark::kMicrosecond);

void BM_KappaTauMax20Categories(benchmark::State& state) {
    // Uneven shares, 1 to 20 out of 210.
    std::vector<double> p;
    for (int i = 1; i <= 20; ++i)
        p.push_back(i / 210.0);
    double tau = 0;
    for (auto _ : state) {
        tau = correlation::kappa::tau_max(p, 0.6).value_or(-1);
        benchmark::DoNotOptimize(tau);
    }
    state.counters["tau"] = tau;
}
BENCHMARK(BM_KappaTauMax20Categories)->Unit(benchmark::kMillisecond);

}  // namespace
