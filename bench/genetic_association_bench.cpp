// What the genetic association designs cost: the engine's size search on
// Gauderman's interaction statistic (two Newton maximisations over the
// merged matched sets per evaluation) at published case-parent designs of
// an exposure and of a second locus, and on the SNP survival score test
// (the moments by quadrature on a geometric grid, once per search), at a
// usual hazard ratio and at one of 1e150, whose grid is the longest.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/engine/size_search.hpp"
#include "methods/pharma/genetic_interaction/genetic_interaction.hpp"
#include "methods/pharma/gxe_interaction/gxe_interaction.hpp"
#include "methods/pharma/gxg_interaction/gxg_interaction.hpp"
#include "methods/pharma/snp_survival/snp_survival.hpp"

namespace {

using namespace sorvelt;

void search(benchmark::State& state, const Method& method, const IdMap<double>& nums,
            const IdMap<std::string>& choices) {
    const SizeAxis axis = method.schema().size_axes.front();
    const IdMap<double> sizes;
    const IdMap<std::vector<double>> vectors;
    const Analysis analysis{Frame::equality(), 0.05, Direction::higher_better};
    const engine::Evaluation at{method, nums, choices, vectors, 1.0, analysis};
    std::int64_t whole = 0;
    for (auto _ : state) {
        const auto solved = engine::solve_size(at, 0.8, sizes, axis, "sample_size");
        whole = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(whole);
    }
    state.counters["units"] = static_cast<double>(whole);
}

// Gauderman's Table I: Pr(G=1) 0.01 dominant, p_E 0.2, R_ge 10: 982 trios.
void BM_GxeCaseParentSizeSearch(benchmark::State& state) {
    const pharma::GxeInteraction method;
    search(state, method,
           {{"risk_allele_frequency",
             pharma::genetic_interaction::allele_from_susceptible(0.01, true)},
            {"exposure_prevalence", 0.2},
            {"genetic_odds_ratio", 1},
            {"exposure_odds_ratio", 1},
            {"interaction_odds_ratio", 10},
            {"sibling_exposure_odds_ratio", 1},
            {"disease_prevalence", 0.01}},
           {{"design", "case_parent"}, {"inheritance", "dominant"}});
}
BENCHMARK(BM_GxeCaseParentSizeSearch)->Unit(benchmark::kMicrosecond);

// Gauderman's Table 2: both loci dominant at Pr 0.25, R_gh 3: 183 trios (the
// 81 parental matings × 16 children merged into their few dozen sets).
void BM_GxgCaseParentSizeSearch(benchmark::State& state) {
    const pharma::GxgInteraction method;
    const double q = pharma::genetic_interaction::allele_from_susceptible(0.25, true);
    search(state, method,
           {{"first_risk_allele_frequency", q},
            {"second_risk_allele_frequency", q},
            {"first_odds_ratio", 1},
            {"second_odds_ratio", 1},
            {"interaction_odds_ratio", 3},
            {"disease_prevalence", 0.0001}},
           {{"design", "case_parent"},
            {"first_inheritance", "dominant"},
            {"second_inheritance", "dominant"}});
}
BENCHMARK(BM_GxgCaseParentSizeSearch)->Unit(benchmark::kMicrosecond);

// Each search starts cold: the searches alternate between two event rates
// one part in 1e12 apart, so the moments kept from the last search never
// serve the next.
void snp_search(benchmark::State& state, double delta) {
    const pharma::SnpSurvival method;
    const SizeAxis axis = method.schema().size_axes.front();
    const IdMap<double> sizes;
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> choices{{"genetic_model", "additive"}};
    const Analysis analysis{Frame::equality(), 0.05, Direction::higher_better};
    const IdMap<double> first{
        {"risk_allele_frequency", 0.3}, {"genotype_hazard_ratio", delta}, {"event_rate", 0.75}};
    IdMap<double> second = first;
    second["event_rate"] = 0.75 * (1 + 1e-12);
    const engine::Evaluation at_first{method, first, choices, vectors, 1.0, analysis};
    const engine::Evaluation at_second{method, second, choices, vectors, 1.0, analysis};
    std::int64_t whole = 0;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        const auto solved =
            engine::solve_size(flip ? at_first : at_second, 0.8, sizes, axis, "sample_size");
        whole = solved ? solved->whole : -1;
        benchmark::DoNotOptimize(whole);
    }
    state.counters["units"] = static_cast<double>(whole);
}

// Owzar et al.'s defaults: q 0.3, Δ 1.5 per copy, 75% of events observed.
void BM_SnpSurvivalSizeSearch(benchmark::State& state) {
    snp_search(state, 1.5);
}
BENCHMARK(BM_SnpSurvivalSizeSearch)->Unit(benchmark::kMicrosecond);

void BM_SnpSurvivalSizeSearchAtAnExtremeRatio(benchmark::State& state) {
    snp_search(state, 1e150);
}
BENCHMARK(BM_SnpSurvivalSizeSearchAtAnExtremeRatio)->Unit(benchmark::kMicrosecond);

// One evaluation of the moments at Δ 1e150 (about 3,100 intervals), what a
// search pays when its inputs change.
void BM_SnpSurvivalMomentsAtAnExtremeRatio(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(pharma::snp_survival::moments({0, 1, 2}, 0.3, 1e150, 0.75));
    }
}
BENCHMARK(BM_SnpSurvivalMomentsAtAnExtremeRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
