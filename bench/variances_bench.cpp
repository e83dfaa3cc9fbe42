// The variance family: the size of the F test of a variance ratio (PASS's
// equivalence example, 266 per arm: every step of the search takes two F
// quantiles and two F probabilities), the size of one variance's chi-square
// interval to a width (PASS 651, 28 participants), of a regression-based
// reference limit, a rank-based and a normal reference interval to a
// relative margin (PASS 821, 536; PASS 813, 10512; PASS 814 by the exact t,
// 203), of the Cp and Cpk intervals to a width (PASS 296, 6916; PASS 297,
// 940), the size of the F test
// of two within-subject variances (PASS 466, 265 per arm), of the normal test of
// two within-subject CVs (PASS 149's hand calculation, 197 per arm) and of
// Ruda's modified large-sample tests of two between-subject variances (75 per
// arm) and two total variances in a 2×2 crossover (17 per sequence), each
// solved by the engine's continuous search; the size of a normal tolerance
// interval, two-sided by the exact factor and Odeh and Owen's integral (PASS
// 830, 179: every evaluation rebuilds two lists of 288 nodes) and one-sided
// by the noncentral t (Meeker's Table J.20, 171); and the validation of the
// nonparametric tolerance interval's 338 published examples, whose sizes are
// searched whole size by whole size (up to 4047 observations).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/catalogue.hpp"
#include "core/engine/size_objective.hpp"
#include "core/engine/size_search.hpp"
#include "methods/variances/capability_interval/capability_interval.hpp"
#include "methods/variances/component_variability/component_variability.hpp"
#include "methods/variances/one_sample/one_sample.hpp"
#include "methods/variances/ratio/ratio.hpp"
#include "methods/variances/reference_interval_nonparametric/reference_interval_nonparametric.hpp"
#include "methods/variances/reference_interval_normal/reference_interval_normal.hpp"
#include "methods/variances/reference_interval_regression/reference_interval_regression.hpp"
#include "methods/variances/tolerance_interval_normal/tolerance_interval_normal.hpp"
#include "methods/variances/within_subject/within_subject.hpp"
#include "methods/variances/within_subject_cv/within_subject_cv.hpp"

namespace {

using namespace sorvelt;

const IdMap<std::vector<double>> no_vectors;

void BM_VarianceRatioEquivalenceSize266(benchmark::State& state) {
    const variances::VarianceRatio method;
    const IdMap<double> nums{{"log_variance_reduction", 0.0}};
    const IdMap<std::string> choices;
    const Analysis analysis{Frame::equivalence(std::log(1.5)), 0.05, Direction::higher_better};
    const SizeAxis axis = method.schema().size_axes.front();
    const engine::Evaluation at{method, nums, choices, no_vectors, 1.0, analysis};
    std::int64_t n = 0;
    for (auto _ : state) {
        n = engine::solve_size(at, 0.9, {}, axis, "sample_size")->whole;
        benchmark::DoNotOptimize(n);
    }
    state.counters["n"] = static_cast<double>(n);
}
BENCHMARK(BM_VarianceRatioEquivalenceSize266)->Unit(benchmark::kMicrosecond);

void BM_VarianceOneSampleIntervalWidthSize28(benchmark::State& state) {
    const variances::VarianceOneSample method;
    const IdMap<double> nums{{"log_variance_ratio", std::log(24.0)},
                             {"variance_null", 1.0},
                             {"half_width_target", 15.0}};
    const IdMap<std::string> choices{{"scale", "variance"}};
    const Analysis analysis{Frame::equality(), 0.05, Direction::higher_better};
    const engine::Evaluation at{method, nums, choices, no_vectors, 1.0, analysis};
    std::int64_t n = 0;
    for (auto _ : state) {
        engine::AxisObjective width(at, {}, "participants", engine::AxisQuantity::half_width, 15.0);
        n = engine::search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                         std::nullopt, "precision", "Participants")
                ->whole;
        benchmark::DoNotOptimize(n);
    }
    state.counters["n"] = static_cast<double>(n);
}
BENCHMARK(BM_VarianceOneSampleIntervalWidthSize28)->Unit(benchmark::kMicrosecond);

// Times the engine's precision search of an interval-only method on
// "participants" at the numbers, choices and level, to the target.
void precision_solve(benchmark::State& state, const Method& method, const IdMap<double>& nums,
                     const IdMap<std::string>& choices, double alpha, double target) {
    const Analysis analysis{Frame::equality(), alpha, Direction::higher_better};
    const engine::Evaluation at{method, nums, choices, no_vectors, 1.0, analysis};
    std::int64_t n = 0;
    for (auto _ : state) {
        engine::AxisObjective width(at, {}, "participants", engine::AxisQuantity::half_width,
                                    target);
        n = engine::search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                         std::nullopt, "precision", "Participants")
                ->whole;
        benchmark::DoNotOptimize(n);
    }
    state.counters["n"] = static_cast<double>(n);
}

// Bellera and Hanley's regression-based reference limit under the defaults
// (PASS 821's Example 2, 536 individuals).
void BM_ReferenceIntervalRegressionSize536(benchmark::State& state) {
    precision_solve(state, variances::ReferenceIntervalRegression(),
                    {{"reference_limit_percentile", 0.95}, {"reference_coverage", 0.95}},
                    {{"covariate_distribution", "uniform"}}, 0.05, 0.1);
}
BENCHMARK(BM_ReferenceIntervalRegressionSize536)->Unit(benchmark::kMicrosecond);

// The rank-based reference interval of PASS 813's Example 2 at 95% confidence
// (10512 individuals).
void BM_ReferenceIntervalNonparametricSize10512(benchmark::State& state) {
    precision_solve(state, variances::ReferenceIntervalNonparametric(),
                    {{"reference_coverage", 0.9}}, {}, 0.05, 0.025);
}
BENCHMARK(BM_ReferenceIntervalNonparametricSize10512)->Unit(benchmark::kMicrosecond);

// The normal reference interval of PASS 814's Example 1 on the exact route
// (203 individuals): every step takes a t quantile, and the floor is found
// first.
void BM_ReferenceIntervalNormalExactSize203(benchmark::State& state) {
    precision_solve(state, variances::ReferenceIntervalNormal(), {{"reference_coverage", 0.95}},
                    {{"method", "t_exact"}}, 0.1, 0.1);
}
BENCHMARK(BM_ReferenceIntervalNormalExactSize203)->Unit(benchmark::kMicrosecond);

// The Cp interval of PASS 296's Example 1 at Cp 3 (6916 measurements: every
// step takes two chi-square quantiles) and Mathews's Cpk interval at Cpk 1
// (940).
void BM_CapabilityCpIntervalSize6916(benchmark::State& state) {
    precision_solve(state, variances::CapabilityInterval(VariantFlag::first), {{"cp", 3.0}}, {},
                    0.05, 0.05);
}
BENCHMARK(BM_CapabilityCpIntervalSize6916)->Unit(benchmark::kMicrosecond);

// The same at Cp 1 (769 measurements), PASS 296's first row.
void BM_CapabilityCpIntervalSize769(benchmark::State& state) {
    precision_solve(state, variances::CapabilityInterval(VariantFlag::first), {{"cp", 1.0}}, {},
                    0.05, 0.05);
}
BENCHMARK(BM_CapabilityCpIntervalSize769)->Unit(benchmark::kMicrosecond);

void BM_CapabilityCpkIntervalSize940(benchmark::State& state) {
    precision_solve(state, variances::CapabilityInterval(VariantFlag::second), {{"cpk", 1.0}}, {},
                    0.05, 0.05);
}
BENCHMARK(BM_CapabilityCpkIntervalSize940)->Unit(benchmark::kMicrosecond);

// Times the engine's size solve of the method at the numbers and choices.
void size_solve(benchmark::State& state, const Method& method, const IdMap<double>& nums,
                const IdMap<std::string>& choices, const Analysis& analysis, double target) {
    const SizeAxis axis = method.schema().size_axes.front();
    const engine::Evaluation at{method, nums, choices, no_vectors, 1.0, analysis};
    std::int64_t n = 0;
    for (auto _ : state) {
        n = engine::solve_size(at, target, {}, axis, "sample_size")->whole;
        benchmark::DoNotOptimize(n);
    }
    state.counters["n"] = static_cast<double>(n);
}

void BM_VarianceWithinSubjectEquivalenceSize265(benchmark::State& state) {
    size_solve(state, variances::VarianceWithinSubject(),
               {{"log_variance_reduction", 0.0}, {"replicates", 2.0}},
               {{"design", "parallel_replicates"}},
               {Frame::equivalence(std::log(1.5)), 0.05, Direction::higher_better}, 0.9);
}
BENCHMARK(BM_VarianceWithinSubjectEquivalenceSize265)->Unit(benchmark::kMicrosecond);

void BM_VarianceWithinSubjectCvEquivalenceSize197(benchmark::State& state) {
    size_solve(state, variances::VarianceWithinSubjectCv(),
               {{"cv_reduction", 0.0}, {"cv_control", 0.7}, {"replicates", 2.0}}, {},
               {Frame::equivalence(0.2), 0.05, Direction::higher_better}, 0.9);
}
BENCHMARK(BM_VarianceWithinSubjectCvEquivalenceSize197)->Unit(benchmark::kMicrosecond);

// Ruda's components: σ_BT 0.3, σ_BR 0.4, σ_WT 0.2, σ_WR 0.3, non-inferiority
// at δ 1.1.
const IdMap<double> ruda_components{
    {"sd_between_control", 0.4}, {"sd_within_treatment", 0.2}, {"sd_within_control", 0.3}};

void BM_VarianceBetweenSubjectNonInferioritySize75(benchmark::State& state) {
    IdMap<double> nums = ruda_components;
    nums.insert_or_assign("log_variance_reduction", 2 * std::log(0.4 / 0.3));
    nums.insert_or_assign("replicates", 3.0);
    size_solve(state, variances::ComponentVariability(VariantFlag::first), nums,
               {{"design", "parallel_replicates"}},
               {Frame::non_inferiority(2 * std::log(1.1)), 0.05, Direction::higher_better}, 0.8);
}
BENCHMARK(BM_VarianceBetweenSubjectNonInferioritySize75)->Unit(benchmark::kMicrosecond);

void BM_VarianceTotalCrossoverNonInferioritySize17(benchmark::State& state) {
    IdMap<double> nums = ruda_components;
    nums.insert_or_assign("log_variance_reduction", -std::log(0.52));
    nums.insert_or_assign("correlation", 1.0);
    size_solve(state, variances::ComponentVariability(VariantFlag::second), nums,
               {{"design", "crossover_2x2"}},
               {Frame::non_inferiority(2 * std::log(1.1)), 0.05, Direction::higher_better}, 0.8);
}
BENCHMARK(BM_VarianceTotalCrossoverNonInferioritySize17)->Unit(benchmark::kMicrosecond);

void BM_ToleranceIntervalNormalExactSize179(benchmark::State& state) {
    size_solve(state, variances::ToleranceIntervalNormal(),
               {{"population_coverage", 0.9}, {"coverage_margin", 0.05}},
               {{"interval", "two_sided"}, {"two_sided_computation", "exact"}},
               {Frame::equality(), 1 - 0.95, Direction::higher_better}, 0.95);
}
BENCHMARK(BM_ToleranceIntervalNormalExactSize179)->Unit(benchmark::kMillisecond);

void BM_ToleranceIntervalNormalOneSidedSize171(benchmark::State& state) {
    size_solve(state, variances::ToleranceIntervalNormal(),
               {{"population_coverage", 0.9}, {"coverage_margin", 0.05}},
               {{"interval", "one_sided"}}, {Frame::equality(), 1 - 0.95, Direction::higher_better},
               1 - 0.05);
}
BENCHMARK(BM_ToleranceIntervalNormalOneSidedSize171)->Unit(benchmark::kMicrosecond);

void BM_ToleranceIntervalNonparametricExamples338(benchmark::State& state) {
    std::size_t examples = 0;
    for (auto _ : state) {
        const auto reports = bench::facade().method_validation("tolerance-interval-nonparametric");
        examples = reports->size();
        benchmark::DoNotOptimize(examples);
    }
    state.counters["examples"] = static_cast<double>(examples);
}
BENCHMARK(BM_ToleranceIntervalNonparametricExamples338)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
