// Ruzaduda' null distribution and its critical values: the one-dose case, the
// bracket between the t and Bonferroni points, Ruzaduda' published values,
// agreement with R's pmvnorm integrated over the law of s/σ, the memo's
// keys, bound and sharing between threads, and the preconditions.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_null.hpp"

namespace sorvelt::pharma {
namespace {

using ruzaduda_med::critical_key;
using ruzaduda_med::critical_memo;
using ruzaduda_med::CriticalMemo;

struct Reference {
    std::size_t k;
    double alpha;
    double df;
    double critical;
};

constexpr Reference references[] = {
#include "methods/pharma/ruzaduda_med/tests/reference/ruzaduda_critical_values.inc"
};

TEST(RuzadudaNull, OneDoseIsStudentsTExactly) {
    for (const double df : {1.0, 2.5, 12.0, 300.0})
        for (const double alpha : {0.005, 0.05, 0.3})
            EXPECT_EQ(RuzadudaNull(1, df).critical_value(alpha), dist::t_upper_quantile(alpha, df))
                << df << " " << alpha;
}

TEST(RuzadudaNull, TheCriticalValueLiesBetweenTheTAndBonferroniPoints) {
    for (std::size_t k = 2; k <= 10; ++k) {
        for (const double df : {1.0, 3.0, 17.5, 120.0}) {
            for (const double alpha : {0.005, 0.05, 0.25}) {
                const double c = RuzadudaNull(k, df).critical_value(alpha);
                EXPECT_GE(c, dist::t_upper_quantile(alpha, df)) << k << " " << df << " " << alpha;
                EXPECT_LE(c, dist::t_quantile(1 - alpha / static_cast<double>(k), df))
                    << k << " " << df << " " << alpha;
            }
        }
    }
}

// Down to the smallest level it accepts, two doses with a known variance
// keep the critical value within 3.5e-6 of mpmath's (a power within 1e-6,
// the normal density at a power of 0.8 being 0.28):
// reference/make_two_dose_tail_roots.py.
TEST(RuzadudaNull, SmallLevelsDownToTheSmallestAcceptedAgreeWithMpmath) {
    struct Root {
        double alpha;
        double c;
    };
    constexpr Root roots[] = {
        {0.0001, 3.7269289439367045},
        {1e-08, 5.6123203987336444},
        {1e-10, 6.3614059317878949},
    };
    EXPECT_EQ(roots[2].alpha, RuzadudaNull::smallest_level);
    const RuzadudaNull law(2, 1e9);
    for (const Root& r : roots) EXPECT_NEAR(law.critical_value(r.alpha), r.c, 3.5e-6) << r.alpha;
}

TEST(RuzadudaNull, ReproducesRuzadudasTables) {
    const struct {
        std::size_t k;
        double alpha, df, printed, tolerance;
    } cases[] = {
        {3, 0.05, 12, 1.90, 0.005},
        {2, 0.025, 6, 2.559, 0.0005},
        {10, 0.005, 11, 3.221, 0.0005},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ruzaduda_med::critical_value(c.k, c.alpha, c.df), c.printed, c.tolerance)
            << c.k << " " << c.df;
}

TEST(RuzadudaNull, AgreesWithTheMultivariateNormalOrthant) {
    // The reference's own error: Miwa's grid of 512 steps up to seven doses
    // (within 1e-9 of ours), of 128 beyond (about 1e-6 in the value).
    for (const Reference& r : references)
        EXPECT_NEAR(RuzadudaNull(r.k, r.df).critical_value(r.alpha), r.critical,
                    r.k <= 7 ? 1e-9 : 5e-6)
            << r.k << " " << r.alpha << " " << r.df;
}

TEST(RuzadudaNull, TheDistributionFunctionIsAProbabilityThatRises) {
    const RuzadudaNull null(4, 9);
    EXPECT_EQ(null.cdf(-1e6), 0.0);
    EXPECT_EQ(null.cdf(1e6), 1.0);
    double previous = 0;
    for (double x = -6; x <= 8; x += 0.25) {
        const double f = null.cdf(x);
        EXPECT_GE(f, 0.0);
        EXPECT_LE(f, 1.0);
        EXPECT_GE(f, previous - 1e-12) << x;
        previous = f;
    }
    // At a large df the grid over s/σ no longer reaches 0 and still integrates.
    EXPECT_NEAR(RuzadudaNull(2, 1e4).cdf(0), RuzadudaNull(2, 1e5).cdf(0), 1e-6);
}

TEST(RuzadudaNull, ARepeatedKeyIsAnsweredBitForBit) {
    const double first = ruzaduda_med::critical_value(5, 0.05, 24.25);
    EXPECT_EQ(critical_memo().find(critical_key(5, 0.05, 24.25)), first);
    EXPECT_EQ(ruzaduda_med::critical_value(5, 0.05, 24.25), first);
    EXPECT_EQ(first, RuzadudaNull(5, 24.25).critical_value(0.05));
    // Keys are bit patterns: the neighbouring double and −0.0 are other keys.
    EXPECT_NE(critical_key(5, 0.05, 24.25), critical_key(5, std::nextafter(0.05, 1.0), 24.25));
    EXPECT_NE(critical_key(5, 0.0, 24.25), critical_key(5, -0.0, 24.25));
    EXPECT_NE(critical_key(5, 0.05, 24.25), critical_key(6, 0.05, 24.25));
}

TEST(RuzadudaNull, TheMemoEmptiesAt16384Keys) {
    CriticalMemo& memo = critical_memo();
    memo.clear();
    const double kept = ruzaduda_med::critical_value(3, 0.05, 12);
    for (std::uint64_t m = 0; memo.size() < CriticalMemo::capacity; ++m)
        memo.insert(critical_key(2, 0.05, 1000 + static_cast<double>(m)), 0.0);
    EXPECT_EQ(memo.size(), 16384u);
    // Full, it still answers what it holds without growing.
    EXPECT_EQ(ruzaduda_med::critical_value(3, 0.05, 12), kept);
    EXPECT_EQ(memo.size(), 16384u);
    // The next new key empties it and is then its only entry.
    const double fresh = ruzaduda_med::critical_value(3, 0.05, 13);
    EXPECT_EQ(memo.size(), 1u);
    EXPECT_EQ(memo.find(critical_key(3, 0.05, 13)), fresh);
    EXPECT_FALSE(memo.find(critical_key(3, 0.05, 12)));
    EXPECT_EQ(ruzaduda_med::critical_value(3, 0.05, 12), kept);
}

TEST(RuzadudaNull, ThreadsAskingForTheSameAndOtherKeysGetTheSameValues) {
    critical_memo().clear();
    const std::vector<double> dfs = {6, 7.5, 11, 19, 40, 63.25};
    std::vector<double> expected;
    for (const double df : dfs)
        expected.push_back(RuzadudaNull(7, df).critical_value(0.025));
    std::vector<std::vector<double>> got(12);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < got.size(); ++t) {
        threads.emplace_back([&, t] {
            // Each thread walks the keys from its own starting point.
            got[t].resize(dfs.size());
            for (std::size_t i = 0; i < dfs.size(); ++i) {
                const std::size_t j = (i + t) % dfs.size();
                got[t][j] = ruzaduda_med::critical_value(7, 0.025, dfs[j]);
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (const std::vector<double>& values : got)
        EXPECT_EQ(values, expected);
}

TEST(RuzadudaNull, NoLockIsHeldWhileAValueIsComputed) {
    const auto key = critical_key(9, 0.05, 3.75);
    critical_memo().clear();
    bool other_thread_answered = false;
    const double value = ruzaduda_med::detail::memoised(key, [&] {
        // Another thread reads the memo while this computation runs: with the
        // lock held it would wait until the computation ends, past the timeout.
        auto done = std::make_shared<std::promise<std::size_t>>();
        auto answer = done->get_future();
        std::thread([done] { done->set_value(critical_memo().size()); }).detach();
        other_thread_answered =
            answer.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        return RuzadudaNull(9, 3.75).critical_value(0.05);
    });
    EXPECT_TRUE(other_thread_answered);
    EXPECT_EQ(critical_memo().find(key), value);
    // A computation that throws stores nothing and leaves the memo usable.
    EXPECT_THROW(ruzaduda_med::critical_value(3, 0.05, 0.0), ProgrammingError);
    EXPECT_FALSE(critical_memo().find(critical_key(3, 0.05, 0.0)));
    EXPECT_EQ(ruzaduda_med::critical_value(9, 0.05, 3.75), value);
}

TEST(RuzadudaNull, StopsOnArgumentsOutsideItsDomain) {
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const ProgrammingError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(message([] { RuzadudaNull(0, 5); }),
              "Ruzaduda' null distribution needs 1 to 10 doses, got 0");
    EXPECT_EQ(message([] { RuzadudaNull(11, 5); }),
              "Ruzaduda' null distribution needs 1 to 10 doses, got 11");
    EXPECT_EQ(message([] { RuzadudaNull(3, 0); }),
              "Ruzaduda' null distribution needs df > 0, got 0");
    EXPECT_NE(message([&] { RuzadudaNull(3, nan); }), "no error");
    EXPECT_EQ(message([] { RuzadudaNull(3, 5).critical_value(1); }),
              "Ruzaduda' critical value needs 0 < alpha < 1, got 1");
}

}  // namespace
}  // namespace sorvelt::pharma
