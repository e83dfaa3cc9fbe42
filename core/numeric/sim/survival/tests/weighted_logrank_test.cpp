/*
 * Checks the weighted log-rank statistics against values worked by hand, against stored reference
 * cases, on edge inputs such as no subjects or no events, and by comparing two routes to the same
 * numbers. One route, weighted_logrank, sorts the subjects it is given; the other,
 * detail::logrank_of_sorted_keys, merges two arms already sorted. Since the first reorders its
 * argument, the reference subjects and the joined arms are copied before each call. Reference
 * values are compared with a rounding tolerance, the two routes bit for bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/numeric/sim/survival/weighted_logrank.hpp"

namespace sorvelt::sim::survival {
namespace {

using Kind = Weight::Kind;

struct ReferenceCase {
    std::vector<Subject> subjects;
    std::vector<Weight> weights;
    std::vector<double> scores;
    // The stride is the number of weights in this case, while LogrankStatistics has a fixed stride
    // of max_weights: with two weights, entry (1, 0) is at index 2 here and at index 6 there.
    std::vector<double> covariance;  // row-major, weights × weights
    std::uint32_t events;
};

// Computed from the definitions and checked against statsmodels and R's
// survival::survdiff (reference/make_logrank_reference.py).
const std::vector<ReferenceCase> reference_cases = {
#include "core/numeric/sim/survival/tests/reference/logrank_reference.inc"
};

const Weight one_logrank[] = {Weight::logrank()};

TEST(WeightedLogrank, FourSubjectsAlternatingArms) {
    std::vector<Subject> s = {{3, 1}, {1, 1}, {4, 3}, {2, 3}};
    const LogrankStatistics r = weighted_logrank(s, one_logrank);
    // In time order the terms o − E are 0 − 1/2, 1 − 2/3, 0 − 1/2 and 1 − 1, which sum to −2/3.
    // The variances are 1/4, 2/9, 1/4 and, with one subject left, 0, which sum to 13/18.
    EXPECT_NEAR(r.scores[0], -2.0 / 3, 1e-15);
    EXPECT_NEAR(r.variance(0), 13.0 / 18, 1e-15);
    EXPECT_EQ(r.events, 4u);
    EXPECT_EQ(r.weights, 1u);
    // Sorted by time on return.
    EXPECT_TRUE(std::is_sorted(s.begin(), s.end(),
                               [](const Subject& a, const Subject& b) { return a.time < b.time; }));
}

TEST(WeightedLogrank, AgreesWithTheReferenceForEveryWeight) {
    for (std::size_t c = 0; c < reference_cases.size(); ++c) {
        const ReferenceCase& ref = reference_cases[c];
        std::vector<Subject> subjects = ref.subjects;
        const LogrankStatistics r = weighted_logrank(subjects, ref.weights);
        const std::size_t k = ref.weights.size();
        EXPECT_EQ(r.weights, k);
        EXPECT_EQ(r.events, ref.events) << c;
        for (std::size_t j = 0; j < k; ++j) {
            // The tolerance is relative above 1 and absolute below it: an expected 50 allows
            // 5e-11, an expected 0.01 allows 1e-12, so that a value near 0 does not demand an
            // impossible precision.
            EXPECT_NEAR(r.scores[j], ref.scores[j], 1e-12 * std::max(1.0, std::abs(ref.scores[j])))
                << "case " << c << " weight " << j;
            for (std::size_t i = 0; i < k; ++i) {
                const double expected = ref.covariance[j * k + i];
                EXPECT_NEAR(r.covariance_of(j, i), expected,
                            1e-12 * std::max(1.0, std::abs(expected)))
                    << "case " << c << " entry " << j << "," << i;
            }
        }
        // Rows and columns beyond the weights stay 0.
        for (std::size_t j = k; j < max_weights; ++j) {
            EXPECT_EQ(r.scores[j], 0);
            for (std::size_t i = 0; i < max_weights; ++i)
                EXPECT_EQ(r.covariance_of(j, i), 0);
        }
    }
}

TEST(WeightedLogrank, NoSubjectsOrNoEventsGiveZeros) {
    const Weight two[] = {Weight::logrank(), Weight::of(Kind::Gehan)};
    std::vector<Subject> none;
    const LogrankStatistics empty = weighted_logrank(none, two);
    EXPECT_EQ(empty.weights, 2u);
    EXPECT_EQ(empty.events, 0u);
    EXPECT_EQ(empty.scores[0], 0);

    // Flags 0 and 2 leave the event bit clear in both arms, so the groups, including the tie at
    // time 2, only shrink the risk set.
    std::vector<Subject> censored = {{1, 0}, {2, 2}, {2, 0}, {5, 2}};
    const LogrankStatistics quiet = weighted_logrank(censored, two);
    EXPECT_EQ(quiet.events, 0u);
    for (const double v : quiet.covariance)
        EXPECT_EQ(v, 0);
    for (const double v : quiet.scores)
        EXPECT_EQ(v, 0);
}

TEST(WeightedLogrank, TiedEventsFormOneTimeWhateverTheirOrder) {
    // The control subject censored at time 1 leaves before any event, which brings the risk set
    // from 5 to the 4 counted at time 2.
    std::vector<Subject> a = {{2, 1}, {2, 3}, {1, 0}, {3, 3}, {4, 1}};
    std::vector<Subject> b = {{4, 1}, {2, 3}, {3, 3}, {1, 0}, {2, 1}};
    const Weight ws[] = {Weight::logrank(), Weight::of(Kind::PetoPrentice)};
    const LogrankStatistics ra = weighted_logrank(a, ws);
    const LogrankStatistics rb = weighted_logrank(b, ws);
    // Exact equality holds because a group enters the sums only through its counts, which do not
    // depend on how the sort arranges the tied subjects.
    EXPECT_EQ(ra.scores, rb.scores);
    EXPECT_EQ(ra.covariance, rb.covariance);
    // At time 2: n = 4, d = 2, one event per arm, two treatment at risk.
    // E = 1, V = 2·(1/2)·1/3; then at 3: n = 2, y = 1 … and at 4, n = 1.
    EXPECT_NEAR(ra.scores[0], (1 - 1.0) + (1 - 0.5) + (0 - 0), 1e-15);
    EXPECT_NEAR(ra.variance(0), 1.0 / 3 + 0.25 + 0, 1e-15);
}

// Two arms drawn from a handful of times, so that events and censorings tie
// within and across the arms, handed over as sorted keys: the pass over the
// two merged gives the doubles of the joined subjects' pass, for the plain
// weight alone or repeated and for a set that reads the survival estimates.
TEST(WeightedLogrank, SortedKeysOfTwoArmsGiveTheJoinedSubjectsStatistics) {
    struct Case {
        const char* name;
        std::size_t control;
        std::size_t treatment;
        std::uint64_t distinct_times;
    };
    const Case cases[] = {
        {"heavy ties", 40, 37, 5}, {"few ties", 120, 90, 1000}, {"one subject", 1, 0, 3},
        {"an empty control arm", 0, 12, 4}, {"an empty treatment arm", 9, 0, 2},
        {"one time for all", 6, 7, 1},   {"no subjects", 0, 0, 1},
    };
    // The first two sets take the plain pass inside logrank_of_sorted_keys; the third, with other
    // kinds in it, goes through the general branch of LogrankPass::group.
    const std::vector<std::vector<Weight>> weight_sets = {
        {Weight::logrank()},
        {Weight::logrank(), Weight::logrank()},
        {Weight::logrank(), Weight::of(Kind::Gehan), Weight::fleming_harrington(1, 0.5)},
    };
    std::uint64_t state = 20261228;
    // A linear congruential step modulo 2^64. The shift keeps the upper 31 bits, as the low bits
    // of such a generator repeat after short periods and would show in the small remainders taken
    // below.
    const auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state >> 33;
    };
    // Compares bit patterns, which is stricter than ==: +0 and −0 count as different, so a change
    // in the order of operations or in the sign of a zero shows up.
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 50; ++round) {
            std::vector<Subject> joined;
            std::vector<std::uint64_t> keys[2];
            for (std::size_t k = 0; k < c.control + c.treatment; ++k) {
                const bool second = k >= c.control;
                // Times are 0.25, 0.75, 1.25 and so on: exact in binary, so that ties are true
                // ties, and positive, as the keys require.
                const double time = 0.25 + static_cast<double>(next() % c.distinct_times) * 0.5;
                const std::uint8_t event = next() % 3 != 0;
                joined.push_back(Subject{time, static_cast<std::uint8_t>(event | (second ? 2 : 0))});
                // The shift pushes out the sign bit, which is 0 for a positive time, and frees bit
                // 0 for the event. For such times the integer order of the keys is the order of
                // the times, a censoring coming before an event at the same time.
                keys[second].push_back((std::bit_cast<std::uint64_t>(time) << 1) | event);
            }
            std::sort(keys[0].begin(), keys[0].end());
            std::sort(keys[1].begin(), keys[1].end());
            for (const std::vector<Weight>& weights : weight_sets) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", round " << round << ", " << weights.size() << " weights");
                std::vector<Subject> subjects = joined;
                const LogrankStatistics want = weighted_logrank(subjects, weights);
                const LogrankStatistics got =
                    detail::logrank_of_sorted_keys(keys[0], keys[1], weights);
                ASSERT_EQ(got.events, want.events);
                ASSERT_EQ(got.weights, want.weights);
                // Runs over all max_weights entries, so the unused ones must agree as well.
                for (std::size_t j = 0; j < max_weights; ++j)
                    ASSERT_TRUE(same(got.scores[j], want.scores[j])) << j;
                for (std::size_t j = 0; j < got.covariance.size(); ++j)
                    ASSERT_TRUE(same(got.covariance[j], want.covariance[j])) << j;
            }
        }
    }
}

TEST(WeightedLogrank, FlemingHarringtonSpecialCases) {
    std::vector<Subject> s = {{0.5, 3}, {1.5, 1}, {1.5, 0}, {2.5, 3}, {3, 2}, {4, 1}, {6, 1}};
    // rho = gamma = 0 is the log-rank test, bit for bit.
    const Weight pair[] = {Weight::logrank(), Weight::fleming_harrington(0, 0)};
    const LogrankStatistics same = weighted_logrank(s, pair);
    EXPECT_EQ(same.scores[0], same.scores[1]);
    EXPECT_EQ(same.variance(0), same.variance(1));
    EXPECT_EQ(same.covariance_of(0, 1), same.variance(0));

    // With gamma > 0 the weight at the first event time is 0 (Ŝ is still 1):
    // a trial whose only event comes first scores nothing.
    const Weight late[] = {Weight::fleming_harrington(0, 1)};
    std::vector<Subject> only_first = {{0.5, 3}, {9, 0}, {9, 2}};
    const LogrankStatistics first_only = weighted_logrank(only_first, late);
    EXPECT_EQ(first_only.events, 1u);
    EXPECT_EQ(first_only.scores[0], 0);
    EXPECT_EQ(first_only.variance(0), 0);
    const Weight early[] = {Weight::fleming_harrington(1, 0)};
    // With rho = 1 the weight at the first event is 1. Two of the three at risk are in the second
    // arm, so the score is 1 − 2/3 = 1/3.
    EXPECT_NE(weighted_logrank(only_first, early).scores[0], 0);
}

TEST(WeightedLogrank, MoreThanSixWeightsIsAProgrammingError) {
    std::vector<Subject> s = {{1, 1}, {2, 3}};
    const std::vector<Weight> seven(7, Weight::logrank());
    try {
        (void)weighted_logrank(s, seven);
        // Reached only if the call returns without throwing.
        FAIL();
    } catch (const ProgrammingError& e) {
        EXPECT_STREQ(e.what(), "at most 6 weights per pass");
    }
    // Six is the largest count accepted, so this pins the limit from the other side.
    const std::vector<Weight> six(6, Weight::logrank());
    EXPECT_EQ(weighted_logrank(s, six).weights, 6u);
}

}  // namespace
}  // namespace sorvelt::sim::survival
