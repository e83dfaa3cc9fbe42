// The correlation family: sizes of one Pearson correlation by the exact law
// of the sample correlation against a reference of 0.5 (every step of the
// search finds the critical correlations under ρ₀ and integrates the law
// under ρ₁) and by Fisher's z, and the largest standard error of kappa over
// the agreement tables of 20 categories (a tableau of 41 rows by 441
// columns, solved in two phases).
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

void BM_PearsonOneFisherSize85(benchmark::State& state) {
    size_of(state, sample_size("correlation-pearson-one", correlations(0, 0.3, 0.8, "fisher_z")),
            "participants");
}
BENCHMARK(BM_PearsonOneFisherSize85)->Unit(benchmark::kMicrosecond);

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
