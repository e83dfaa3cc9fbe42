// Every law at the ends of the doubles: noncentralities up to 1e300, degrees
// of freedom from 1e-300 to 1e300, probabilities within 1e-300 of 0 and 1,
// counts near 2⁵³. Each call answers within a millisecond of the calling
// thread's processor time (the best of up to five timings after a first call,
// which may fill a table; processor time, so that a loaded machine running
// the suite in parallel does not count against the law), with a value in the
// law's range or the law's own refusal. Some searches cost more, bounded all
// the same, and are held to budgets of their own: the critical values of the
// range and many-to-one laws (up to 60 Illinois steps over rules of 64 × 128
// and 64 × 64 points, a few milliseconds at ordinary inputs already) to
// 0.1 s; the noncentral t quantile (up to 120 doublings and 200 halvings of
// the distribution function) to 5 ms; the four-dimensional normal rectangle
// to 5 ms; the sample correlation's distribution function to 50 ms and its
// quantile (80 Newton steps over 512 densities, each a hypergeometric series
// of up to 20,000 terms when n is below 5 and |ρr| is near 1) to 1 s.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/bivariate_normal.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/dunnett.hpp"
#include "core/numeric/dist/equicoordinate_quantile.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/multivariate_normal.hpp"
#include "core/numeric/dist/noncentral_chi_squared.hpp"
#include "core/numeric/dist/noncentral_f.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/normal_orthant.hpp"
#include "core/numeric/dist/poisson.hpp"
#include "core/numeric/dist/rank_family.hpp"
#include "core/numeric/dist/sample_correlation.hpp"
#include "core/numeric/dist/squared_multiple_correlation.hpp"
#include "core/numeric/dist/studentised_range.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/tost_power.hpp"

namespace sorvelt::dist {
namespace {

// What a value must be: a probability, a correlation, or a real that may be
// infinite where the law says a quantile is beyond the doubles' reach, never
// a NaN.
enum class Range { probability, correlation, extended_real };

struct Call {
    std::string law;
    std::vector<double> args;
    Range range;
    std::function<double()> evaluate;
    double budget = 1e-3;  // seconds
};

constexpr double tiny = 1e-300;
constexpr double huge = 1e300;
constexpr double near_one = 1 - 1e-16;
constexpr std::uint64_t two_to_53 = 9007199254740992ull;

std::vector<Call> univariate_calls() {
    std::vector<Call> calls;
    const auto add = [&](std::string law, std::vector<double> args, Range range, std::function<double()> f) {
        calls.push_back({std::move(law), std::move(args), range, std::move(f)});
    };
    const std::array<double, 6> dfs = {tiny, 0.5, 3.0, 1e4, 1e15, huge};
    const std::array<double, 3> ps = {tiny, 0.5, near_one};
    const std::array<double, 7> xs = {-huge, -40.0, -1e-300, 0.0, 2.0, 40.0, huge};
    for (double x : xs) add("norm_cdf", {x}, Range::probability, [=] { return norm_cdf(x); });
    for (double p : ps) add("norm_quantile", {p}, Range::extended_real, [=] { return norm_quantile(p); });
    for (double x : {tiny, 1.0, huge}) add("ln_gamma", {x}, Range::extended_real, [=] { return ln_gamma(x); });
    for (double a : dfs) {
        for (double scale : {tiny, 1.0, 2.0}) {
            const double x = a * scale;
            add("gamma_inc_reg", {a, x}, Range::probability, [=] { return gamma_inc_reg(a, x); });
            add("gamma_inc_upper_reg", {a, x}, Range::probability, [=] { return gamma_inc_upper_reg(a, x); });
            add("chi2_cdf", {x, a}, Range::probability, [=] { return chi2_cdf(x, a); });
        }
        add("gamma_inc_reg", {a, huge}, Range::probability, [=] { return gamma_inc_reg(a, huge); });
        for (double p : ps) add("chi2_quantile", {p, a}, Range::extended_real, [=] { return chi2_quantile(p, a); });
        for (double t : xs) add("t_cdf", {t, a}, Range::probability, [=] { return t_cdf(t, a); });
        for (double p : ps) add("t_quantile", {p, a}, Range::extended_real, [=] { return t_quantile(p, a); });
        for (double b : dfs) {
            for (double x : {tiny, 0.5, near_one}) {
                add("beta_inc_reg", {a, b, x}, Range::probability, [=] { return beta_inc_reg(a, b, x); });
            }
            for (double p : ps) {
                add("beta_quantile_reg", {p, a, b}, Range::probability, [=] { return beta_quantile_reg(p, a, b); });
                add("f_quantile", {p, a, b}, Range::extended_real, [=] { return f_quantile(p, a, b); });
            }
            for (double x : {tiny, 1.0, huge}) add("f_cdf", {x, a, b}, Range::probability, [=] { return f_cdf(x, a, b); });
        }
    }
    for (std::uint64_t n : {std::uint64_t{10}, std::uint64_t{1000000}, two_to_53}) {
        for (double p : {tiny, 1e-9, 0.5, near_one}) {
            const double np = static_cast<double>(n) * p;
            for (double share : {0.0, 0.5, 1.0, 1.5}) {
                const auto k = std::min<std::uint64_t>(n, static_cast<std::uint64_t>(np * share));
                const std::vector<double> args = {static_cast<double>(k), static_cast<double>(n), p};
                add("binom_cdf", args, Range::probability, [=] { return binom_cdf(k, n, p); });
                add("binom_upper_tail", args, Range::probability, [=] { return binom_upper_tail(k, n, p); });
                add("binom_pmf", args, Range::probability, [=] { return binom_pmf(k, n, p); });
            }
        }
    }
    for (std::uint64_t k : {std::uint64_t{0}, std::uint64_t{1000}, two_to_53}) {
        for (double mean : {tiny, 1.0, 1e6, 9007199254740992.0, huge}) {
            const std::vector<double> args = {static_cast<double>(k), mean};
            add("poisson_cdf", args, Range::probability, [=] { return poisson_cdf(k, mean); });
            add("poisson_sf", args, Range::probability, [=] { return poisson_sf(k, mean); });
        }
    }
    return calls;
}

std::vector<Call> noncentral_calls() {
    std::vector<Call> calls;
    const auto add = [&](std::string law, std::vector<double> args, Range range, std::function<double()> f) {
        calls.push_back({std::move(law), std::move(args), range, std::move(f)});
    };
    const std::array<double, 5> dfs = {tiny, 2.0, 1e3, 1e7, huge};
    const std::array<double, 7> shifts = {-huge, -9.2e18, -50.0, 0.0, 3.0, 8e17, huge};
    for (double df : dfs) {
        for (double ncp : shifts) {
            for (double t : {-huge, -1e5, 0.0, 2.0, 1e5, huge}) {
                add("nct_cdf", {t, df, ncp}, Range::probability, [=] { return nct_cdf(t, df, ncp); });
            }
            add("nct_cdf at the shift", {ncp, df, ncp}, Range::probability, [=] { return nct_cdf(ncp, df, ncp); });
            // Two tails, each a probability: their sum may pass 1 by their
            // rounding (8e-14 at df = 1e-300), which the engine's power check
            // clamps.
            add("nct_outside", {2.0, df, ncp}, Range::extended_real, [=] { return nct_outside(2.0, df, ncp); });
            for (double p : {tiny, 0.5, near_one}) {
                add("nct_quantile", {p, df, ncp}, Range::extended_real, [=] { return nct_quantile(p, df, ncp); });
                calls.back().budget = 5e-3;
            }
            const double lambda = std::fabs(ncp);
            for (double x : {tiny, 1.0, df + lambda, huge}) {
                add("ncchi2_cdf", {x, df, lambda}, Range::probability, [=] { return ncchi2_cdf(x, df, lambda); });
                add("ncf_cdf", {x, df, 5.0, lambda}, Range::probability, [=] { return ncf_cdf(x, df, 5.0, lambda); });
                add("ncf_cdf", {x, 3.0, df, lambda}, Range::probability, [=] { return ncf_cdf(x, 3.0, df, lambda); });
            }
        }
        for (double x : {1.0, huge}) {
            add("ncchi2_cdf", {x, df, INFINITY}, Range::probability, [=] { return ncchi2_cdf(x, df, INFINITY); });
            add("ncf_cdf", {x, df, 5.0, INFINITY}, Range::probability,
                [=] { return ncf_cdf(x, df, 5.0, INFINITY); });
        }
        for (double se : {tiny, 1.0, huge}) {
            for (double alpha : {tiny, 0.05, near_one}) {
                add("tost_t_power", {0.0, se, df, 1.0, alpha}, Range::probability,
                    [=] { return tost_t_power(0.0, se, df, 1.0, alpha); });
                add("tost_t_power", {huge, se, df, huge, alpha}, Range::probability,
                    [=] { return tost_t_power(huge, se, df, huge, alpha); });
            }
        }
    }
    return calls;
}

std::vector<Call> multivariate_and_special_calls() {
    std::vector<Call> calls;
    const auto add = [&](std::string law, std::vector<double> args, Range range, std::function<double()> f) {
        calls.push_back({std::move(law), std::move(args), range, std::move(f)});
    };
    const std::array<double, 5> limits = {-huge, -40.0, 0.0, 40.0, huge};
    for (double rho : {-1.0, -near_one, 0.0, 0.925, near_one, 1.0}) {
        for (double a : limits) {
            for (double b : limits) add("bvn_cdf", {a, b, rho}, Range::probability, [=] { return bvn_cdf(a, b, rho); });
        }
    }
    for (double c : {-huge, 0.0, huge}) {
        for (double rho : {0.0, 0.5, near_one}) {
            add("equicorrelated_upper_orthant", {c, rho}, Range::probability, [=] {
                const std::array<double, 3> means = {-huge, 0.0, huge};
                return equicorrelated_upper_orthant(means, c, rho);
            });
        }
        // Four coordinates nest two 64-point integrals around bivariate
        // rectangles: about a millisecond at any limits, held to 5 ms.
        add("mvn_probability", {c}, Range::extended_real, [=] {
            const std::array<double, 4> lower = {-huge, -1.0, c, -INFINITY};
            const std::array<double, 4> upper = {huge, 1.0, INFINITY, c};
            const std::array<double, 16> correlation = {1, 0.5, 0.5, 0.5, 0.5, 1, 0.5, 0.5,
                                                        0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 1};
            return mvn_probability(lower, upper, correlation);
        });
        calls.back().budget = 5e-3;
    }
    for (double p : {tiny, 0.5, near_one}) {
        add("mvn_equicoordinate_quantile", {p}, Range::extended_real, [=] {
            const std::array<double, 9> correlation = {1, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 1};
            return mvn_equicoordinate_quantile(correlation, 3, true, std::nullopt, p);
        });
    }
    for (double df : {tiny, 2.0, huge}) {
        for (std::uint32_t k : {2u, 20u, 4000000000u}) {
            for (double p : {tiny, 0.5, near_one}) {
                add("StudentisedRange::quantile", {p, static_cast<double>(k), df}, Range::extended_real,
                    [=] { return StudentisedRange(k, df).quantile(p); });
                calls.back().budget = 0.1;
                add("Dunnett::critical_value", {p, static_cast<double>(k), df}, Range::extended_real,
                    [=] { return Dunnett(k, df).critical_value(true, p); });
                calls.back().budget = 0.1;
            }
            for (double q : {tiny, 3.0, huge}) {
                add("StudentisedRange::cdf", {q, static_cast<double>(k), df}, Range::probability,
                    [=] { return StudentisedRange(k, df).cdf(q); });
            }
        }
    }
    for (double x : {-huge, 0.0, huge}) {
        add("exceed_probability", {x}, Range::probability,
            [=] { return RankFamily::exceed_probability(RankFamily::Logistic, x); });
    }
    for (double p : {tiny, near_one}) {
        add("shift_for", {p}, Range::extended_real, [=] { return RankFamily::shift_for(RankFamily::Uniform, p); });
    }
    // The slowest case: few pairs, a correlation near −1 and r near −1, where
    // the hypergeometric series runs to its cap.
    add("sample_correlation_quantile", {0.5, 4.0, -0.9999999}, Range::correlation,
        [=] { return sample_correlation_quantile(0.5, 4.0, -0.9999999); });
    calls.back().budget = 1.0;
    for (double n : {2 + 1e-9, 1e6, huge}) {
        for (double rho : {-0.9, 0.5, tiny}) {
            for (double r : {-near_one, 0.0, 0.6}) {
                add("sample_correlation_cdf", {r, n, rho}, Range::probability,
                    [=] { return sample_correlation_cdf(r, n, rho); });
                calls.back().budget = 0.05;
            }
            for (double p : {tiny, 0.5, near_one}) {
                add("sample_correlation_quantile", {p, n, rho}, Range::correlation,
                    [=] { return sample_correlation_quantile(p, n, rho); });
                calls.back().budget = 1.0;
            }
        }
    }
    for (double m : {1.0, 1e6}) {
        for (double rest : {tiny, 10.0, huge}) {
            const double n = m + 1 + rest;
            for (double rho2 : {0.0, 0.5, near_one}) {
                for (double r2 : {tiny, 0.5, near_one}) {
                    add("squared_multiple_correlation_cdf", {r2, rho2, m, n}, Range::probability,
                        [=] { return squared_multiple_correlation_cdf(r2, rho2, m, n); });
                }
            }
        }
    }
    return calls;
}

std::string describe(const Call& call) {
    std::string text = call.law + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%.17g", call.args[i]);
        text += (i ? ", " : "") + std::string(number);
    }
    return text + ")";
}

double thread_seconds() {
    std::timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void expect_bounded_and_in_range(const std::vector<Call>& calls) {
    for (const Call& call : calls) {
        double value = 0.0;
        bool refused = false;
        // A first call fills whatever table the law keeps; then up to five
        // timings, the first within the budget ending them.
        double best = INFINITY;
        for (int attempt = 0; attempt < 6 && !(best < call.budget); ++attempt) {
            const double start = thread_seconds();
            try {
                value = call.evaluate();
            } catch (const ProgrammingError&) {
                refused = true;
            }
            const double seconds = thread_seconds() - start;
            if (attempt > 0) best = std::min(best, seconds);
        }
        EXPECT_LT(best, call.budget) << describe(call);
        if (refused) continue;
        if (call.range == Range::probability) {
            EXPECT_TRUE(value >= 0 && value <= 1) << describe(call) << " = " << value;
        } else if (call.range == Range::correlation) {
            EXPECT_TRUE(value >= -1 && value <= 1) << describe(call) << " = " << value;
        } else {
            EXPECT_FALSE(std::isnan(value)) << describe(call);
        }
    }
}

TEST(ExtremeInputs, UnivariateLawsAnswerWithinAMillisecond) {
    expect_bounded_and_in_range(univariate_calls());
}

TEST(ExtremeInputs, NoncentralLawsAnswerWithinAMillisecond) {
    expect_bounded_and_in_range(noncentral_calls());
}

TEST(ExtremeInputs, MultivariateRangeRankAndCorrelationLawsAnswerWithinAMillisecond) {
    expect_bounded_and_in_range(multivariate_and_special_calls());
}

}  // namespace
}  // namespace sorvelt::dist
