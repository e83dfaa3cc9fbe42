// The laws a sample-size search calls most, beside Boost.Math's equivalents:
// with its default policy (double arguments evaluated in long double) and
// with double kept throughout ("boost_double").
#include <benchmark/benchmark.h>

#include <array>
#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <cstddef>

#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"

namespace {

// Arguments of the kind a power search visits: degrees of freedom of a
// two-sample design, statistics near the critical value, noncentralities
// from small to large effects.
constexpr std::array<double, 8> degrees = {8, 18, 28, 46, 78, 120, 198, 398};
constexpr std::array<double, 8> statistics = {1.7, 2.0, 2.1, 1.98, 2.4, 1.3, 2.9, 0.6};
constexpr std::array<double, 8> noncentralities = {0.8, 1.9, 2.6, 3.1, 3.4, 4.2, 6.0, 11.0};
constexpr std::array<double, 8> probabilities = {0.975, 0.95, 0.9, 0.8, 0.995, 0.025, 0.6, 0.999};

using KeepDouble = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

template <class Law>
void run(benchmark::State& state, Law law) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(law(i % 8));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_t_cdf(benchmark::State& state) {
    run(state, [](std::size_t i) { return sorvelt::dist::t_cdf(statistics[i], degrees[i]); });
}
void BM_boost_t_cdf(benchmark::State& state) {
    run(state, [](std::size_t i) {
        return boost::math::cdf(boost::math::students_t_distribution<double>(degrees[i]), statistics[i]);
    });
}
void BM_boost_double_t_cdf(benchmark::State& state) {
    run(state, [](std::size_t i) { return boost::math::cdf(boost::math::students_t_distribution<double, KeepDouble>(degrees[i]), statistics[i]); });
}
void BM_t_quantile(benchmark::State& state) {
    run(state, [](std::size_t i) { return sorvelt::dist::t_quantile(probabilities[i], degrees[i]); });
}
// Arguments never asked before on this thread, so the memo of recent
// quantiles cannot answer: the cost of the Newton steps themselves.
void BM_t_quantile_new_arguments(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const double df = degrees[i % 8] + 1e-9 * static_cast<double>(i / 8);
        benchmark::DoNotOptimize(sorvelt::dist::t_quantile(probabilities[i % 8], df));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
// The critical value of an F test at a level never asked before on this
// thread, with 3 numerator degrees of freedom (four arms) and 4 to 44 in the
// denominator: what a sample-size search over a moving level pays for each
// of its F quantiles.
void BM_f_quantile_new_arguments(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const double df2 = 4 + static_cast<double>(i % 41);
        const double p = 0.95 + 1e-12 * static_cast<double>(i / 41);
        benchmark::DoNotOptimize(sorvelt::dist::f_quantile(p, 3, df2));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_boost_t_quantile(benchmark::State& state) {
    run(state, [](std::size_t i) {
        return boost::math::quantile(boost::math::students_t_distribution<double>(degrees[i]), probabilities[i]);
    });
}
void BM_boost_double_t_quantile(benchmark::State& state) {
    run(state, [](std::size_t i) { return boost::math::quantile(boost::math::students_t_distribution<double, KeepDouble>(degrees[i]), probabilities[i]); });
}
void BM_nct_cdf(benchmark::State& state) {
    run(state, [](std::size_t i) { return sorvelt::dist::nct_cdf(statistics[i], degrees[i], noncentralities[i]); });
}
void BM_nct_cdf_to_weight_threshold(benchmark::State& state) {
    run(state, [](std::size_t i) {
        return sorvelt::dist::detail::nct_cdf_to_weight_threshold(statistics[i], degrees[i], noncentralities[i]);
    });
}
// Both tails of a two-sided test in one call, against two calls of nct_cdf.
void BM_nct_outside(benchmark::State& state) {
    run(state, [](std::size_t i) { return sorvelt::dist::nct_outside(statistics[i], degrees[i], noncentralities[i]); });
}
void BM_nct_cdf_both_tails(benchmark::State& state) {
    run(state, [](std::size_t i) {
        using sorvelt::dist::nct_cdf;
        return (1 - nct_cdf(statistics[i], degrees[i], noncentralities[i])) +
               nct_cdf(-statistics[i], degrees[i], noncentralities[i]);
    });
}
void BM_boost_nct_cdf(benchmark::State& state) {
    run(state, [](std::size_t i) {
        return boost::math::cdf(boost::math::non_central_t_distribution<double>(degrees[i], noncentralities[i]),
                                statistics[i]);
    });
}
void BM_boost_double_nct_cdf(benchmark::State& state) {
    run(state, [](std::size_t i) { return boost::math::cdf(boost::math::non_central_t_distribution<double, KeepDouble>(degrees[i], noncentralities[i]), statistics[i]); });
}
void BM_norm_quantile(benchmark::State& state) {
    run(state, [](std::size_t i) { return sorvelt::dist::norm_quantile(probabilities[i]); });
}
void BM_boost_norm_quantile(benchmark::State& state) {
    run(state, [](std::size_t i) {
        return boost::math::quantile(boost::math::normal_distribution<double>(), probabilities[i]);
    });
}
void BM_boost_double_norm_quantile(benchmark::State& state) {
    run(state, [](std::size_t i) { return boost::math::quantile(boost::math::normal_distribution<double, KeepDouble>(), probabilities[i]); });
}
void BM_beta_inc_reg(benchmark::State& state) {
    run(state, [](std::size_t i) {
        return sorvelt::dist::beta_inc_reg(degrees[i] / 2, 0.5, 1 / (1 + statistics[i] * statistics[i] / degrees[i]));
    });
}
void BM_boost_ibeta(benchmark::State& state) {
    run(state, [](std::size_t i) {
        return boost::math::ibeta(degrees[i] / 2, 0.5, 1 / (1 + statistics[i] * statistics[i] / degrees[i]));
    });
}
void BM_boost_double_ibeta(benchmark::State& state) {
    run(state, [](std::size_t i) { return boost::math::ibeta(degrees[i] / 2, 0.5, 1 / (1 + statistics[i] * statistics[i] / degrees[i]), KeepDouble()); });
}

BENCHMARK(BM_t_cdf);
BENCHMARK(BM_boost_t_cdf);
BENCHMARK(BM_boost_double_t_cdf);
BENCHMARK(BM_t_quantile);
BENCHMARK(BM_t_quantile_new_arguments);
BENCHMARK(BM_f_quantile_new_arguments);
BENCHMARK(BM_boost_t_quantile);
BENCHMARK(BM_boost_double_t_quantile);
BENCHMARK(BM_nct_cdf);
BENCHMARK(BM_nct_cdf_to_weight_threshold);
BENCHMARK(BM_nct_outside);
BENCHMARK(BM_nct_cdf_both_tails);
BENCHMARK(BM_boost_nct_cdf);
BENCHMARK(BM_boost_double_nct_cdf);
BENCHMARK(BM_norm_quantile);
BENCHMARK(BM_boost_norm_quantile);
BENCHMARK(BM_boost_double_norm_quantile);
BENCHMARK(BM_beta_inc_reg);
BENCHMARK(BM_boost_ibeta);
BENCHMARK(BM_boost_double_ibeta);

}  // namespace
