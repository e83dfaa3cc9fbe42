/*
 * Holds the Clopper-Pearson half-width to closed forms, published limits and a high-precision
 * table, then checks the memo in front of it, with the uncached function as the yardstick.
 * clopper_pearson_memo() hands one map to the cached function and to the tests, so entries stay
 * from one test to the next and sizes are compared with a count taken just before. The capacity
 * test fills a memo of its own instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

#include "core/base/programming_error.hpp"
#include "methods/shared/clopper_pearson.hpp"

namespace sorvelt::precision {
namespace {

// The table's rows fill these fields by position, and as all are doubles a changed order would
// still compile.
struct Reference {
    double p, n, alpha, lower, upper, half_width;
};

// mpmath at 40 digits; the script beside the table says how.
const Reference references[] = {
#include "methods/shared/tests/reference/clopper_pearson_half_widths.inc"
};

TEST(ClopperPearson, PublishedExactIntervals) {
    // 0 of 10: U = 1 − 0.025^(1/10) = 0.308497, half-width 0.154249.
    EXPECT_NEAR(clopper_pearson_half_width_uncached(0, 10, 0.05), 0.154249, 5e-7);
    EXPECT_NEAR(clopper_pearson_half_width_uncached(0, 10, 0.05), (1 - std::pow(0.025, 0.1)) / 2,
                1e-14);
    // 5 of 10: (0.1871, 0.8129).
    EXPECT_NEAR(clopper_pearson_half_width_uncached(0.5, 10, 0.05), (0.8129 - 0.1871) / 2, 5e-5);
}

TEST(ClopperPearson, AgreesWithHighPrecisionValues) {
    double worst = 0;
    for (const Reference& r : references) {
        const double got = clopper_pearson_half_width_uncached(r.p, r.n, r.alpha);
        EXPECT_NEAR(got, r.half_width, 1e-14)
            << "p " << r.p << " n " << r.n << " alpha " << r.alpha;
        worst = std::max(worst, std::fabs(got - r.half_width));
    }
    std::printf(
        "[ accuracy ] Clopper-Pearson half-width: worst absolute error %.3g over %zu points\n",
        worst, std::size(references));
}

TEST(ClopperPearson, EndsOfTheProportionAndAnEmptyStudy) {
    for (double n : {1.0, 10.0, 37.5, 400.0}) {
        for (double alpha : {0.01, 0.05, 0.2}) {
            // All successes mirror no success: U = 1 and L = (alpha/2)^(1/n).
            EXPECT_NEAR(clopper_pearson_half_width_uncached(1, n, alpha),
                        clopper_pearson_half_width_uncached(0, n, alpha), 1e-15);
            // For n = 1 and alpha = 0.2, L is 0.1 and the half-width 0.45.
            EXPECT_NEAR(clopper_pearson_half_width_uncached(1, n, alpha),
                        (1 - std::pow(alpha / 2, 1 / n)) / 2, 1e-14);
        }
    }
    // With no observations the interval is the whole of [0, 1].
    EXPECT_EQ(clopper_pearson_half_width_uncached(0.3, 0, 0.05), 0.5);
}

TEST(ClopperPearson, ProportionsOutsideTheUnitIntervalStopTheWork) {
    EXPECT_THROW(clopper_pearson_half_width_uncached(1.5, 10, 0.05), ProgrammingError);
    // NaN compares false with both bounds, so a plain test for p < 0 or p > 1 would let it pass.
    EXPECT_THROW(clopper_pearson_half_width_uncached(NAN, 10, 0.05), ProgrammingError);
}

TEST(ClopperPearson, TheMemoAnswersAStoredKeyWithoutComputing) {
    // The planted width outlives this test; the thread test keeps clear of its key with sizes from
    // 20 to 26.
    HalfWidthMemo& memo = clopper_pearson_memo();
    // A value no computation gives shows that the stored entry answered.
    memo.insert(half_width_key(0.2, 40, 0.05), 7.0);
    EXPECT_EQ(clopper_pearson_half_width(0.2, 40, 0.05), 7.0);

    const std::size_t before = memo.size();
    const double first = clopper_pearson_half_width(0.0, 12, 0.05);
    EXPECT_EQ(memo.size(), before + 1);
    EXPECT_EQ(clopper_pearson_half_width(0.0, 12, 0.05), first);
    EXPECT_EQ(memo.size(), before + 1);
    // Keys are bit patterns: −0.0 is a new entry with the same width.
    EXPECT_EQ(clopper_pearson_half_width(-0.0, 12, 0.05), first);
    EXPECT_EQ(memo.size(), before + 2);
    EXPECT_EQ(first, clopper_pearson_half_width_uncached(0.0, 12, 0.05));
}

TEST(ClopperPearson, AFullMemoEmptiesBeforeItsNextInsertion) {
    HalfWidthMemo memo;
    // Most of these are no proportions, but insert takes a ready width, and distinct keys are
    // enough to reach capacity.
    for (std::size_t i = 0; i < HalfWidthMemo::capacity; ++i)
        memo.insert(half_width_key(static_cast<double>(i), 1, 0.05), 0.25);
    EXPECT_EQ(memo.size(), HalfWidthMemo::capacity);
    // Replacing a stored key is an insertion too, and the map is full.
    const HalfWidthKey fresh = half_width_key(0.5, 2, 0.05);
    memo.insert(fresh, 0.4);
    EXPECT_EQ(memo.size(), 1u);
    EXPECT_EQ(memo.find(fresh), 0.4);
    EXPECT_EQ(memo.find(half_width_key(0, 1, 0.05)), std::nullopt);
}

TEST(ClopperPearson, ThreadsSharingTheMemoGetTheComputedWidths) {
    std::vector<std::thread> threads;
    // Each thread writes only its own int, so the counts need no lock and are read after the
    // joins.
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 200; ++i) {
                const double p = (i % 50) / 50.0;
                // The pair (p, n) recurs only after 350 steps, so within one thread no key repeats
                // and the shared entries come from other threads. Threads 0 and 7 ask for the same
                // 200 keys in the same order.
                const double n = 20 + (i + t) % 7;
                if (clopper_pearson_half_width(p, n, 0.05) !=
                    clopper_pearson_half_width_uncached(p, n, 0.05))
                    ++wrong[t];
            }
        });
    }
    for (std::thread& th : threads)
        th.join();
    for (int w : wrong)
        EXPECT_EQ(w, 0);
}

}  // namespace
}  // namespace sorvelt::precision
