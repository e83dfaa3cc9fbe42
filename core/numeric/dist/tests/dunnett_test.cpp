#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/dist/dunnett.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

// Published values: with df = 10,000 the two comparisons behave as normals
// with correlation ½ (1.916 one-sided, that is 1.91654, and 2.212 two-sided
// at 0.05); Dunnett's table gives 2.54 for three comparisons, 20 df,
// two-sided 0.05, and 2.15 and 2.57 for two comparisons with 10 df.
TEST(Dunnett, PublishedCriticalValues) {
    const Dunnett large(2, 10000);
    EXPECT_NEAR(large.critical_value(false, 0.05), 1.9165, 5e-5);
    EXPECT_NEAR(large.critical_value(true, 0.05), 2.212, 5e-4);
    EXPECT_NEAR(Dunnett(3, 20).critical_value(true, 0.05), 2.540, 5e-4);
    EXPECT_NEAR(Dunnett(2, 10).critical_value(false, 0.05), 2.15, 5e-3);
    EXPECT_NEAR(Dunnett(2, 10).critical_value(true, 0.05), 2.57, 5e-3);
}

TEST(Dunnett, OneComparisonIsTheTQuantile) {
    for (double df : {3.0, 20.0, 1e4}) {
        const Dunnett law(1, df);
        EXPECT_EQ(law.critical_value(false, 0.05), t_upper_quantile(0.05, df));
        EXPECT_EQ(law.critical_value(true, 0.05), t_upper_quantile(0.025, df));
    }
}

// The critical value is the root of the probability it comes from.
TEST(Dunnett, RejectionProbabilityAtTheCriticalValue) {
    for (std::uint32_t k : {2u, 3u, 5u}) {
        for (double df : {8.0, 40.0, 1e4}) {
            const Dunnett law(k, df);
            for (bool two_sided : {false, true}) {
                for (double alpha : {0.05, 0.01}) {
                    const double c = law.critical_value(two_sided, alpha);
                    EXPECT_NEAR(law.rejection_probs(two_sided, c, 0).none_exceed, 1 - alpha, 1e-12)
                        << k << " " << df << " " << two_sided << " " << alpha;
                }
            }
        }
    }
}

// The search stops after a Halley step under 1e-5·c without evaluating the
// law there: its critical value must still be the root of the law, found
// here by bisection to the last bits.
TEST(Dunnett, CriticalValueIsTheRootOfTheLaw) {
    struct Case {
        std::uint32_t comparisons;
        double df;
        bool two_sided;
        double alpha;
    };
    for (const Case& c : {Case{2, 3, false, 0.05}, Case{4, 5, true, 0.01}, Case{3, 28, true, 0.05},
                          Case{9, 1e4, false, 0.2}, Case{30, 12, true, 0.05}}) {
        const Dunnett law(c.comparisons, c.df);
        double lo = 0.5;
        double hi = 40;
        while (hi - lo > 1e-15 * hi) {
            const double mid = (lo + hi) / 2;
            (law.rejection_probs(c.two_sided, mid, 0).none_exceed < 1 - c.alpha ? lo : hi) = mid;
        }
        EXPECT_NEAR(law.critical_value(c.two_sided, c.alpha), (lo + hi) / 2, 1e-13 * hi)
            << c.comparisons << " " << c.df << " " << c.two_sided << " " << c.alpha;
    }
}

struct Critical {
    std::uint32_t comparisons;
    double df;
    bool two_sided;
    double alpha;
    double value;
};

struct Probabilities {
    std::uint32_t comparisons;
    double df;
    bool two_sided;
    double c;
    double shift;
    double none_exceed;
    double all_exceed;
};

// Nested adaptive quadrature (SciPy, about 1e-13) and Brent roots of it.
const Critical critical[] = {
#define DUNNETT_CRITICAL_ROWS
#include "core/numeric/dist/tests/reference/range_and_many_to_one.inc"
#undef DUNNETT_CRITICAL_ROWS
};

const Probabilities probabilities[] = {
#define DUNNETT_PROBABILITY_ROWS
#include "core/numeric/dist/tests/reference/range_and_many_to_one.inc"
#undef DUNNETT_PROBABILITY_ROWS
};

TEST(Dunnett, AgreesWithNestedQuadrature) {
    WorstError values("Dunnett critical value against nested quadrature");
    for (const auto& row : critical) {
        values.relative(Dunnett(row.comparisons, row.df).critical_value(row.two_sided, row.alpha), row.value,
                        at("k", row.comparisons, "df", row.df, "two-sided", row.two_sided, "alpha", row.alpha));
    }
    values.expect_below(5e-11);
    WorstError none("Dunnett probability that no statistic exceeds c");
    WorstError all("Dunnett probability that every statistic exceeds c");
    for (const auto& row : probabilities) {
        const auto got = Dunnett(row.comparisons, row.df).rejection_probs(row.two_sided, row.c, row.shift);
        const auto where = at("k", row.comparisons, "df", row.df, "c", row.c, "shift", row.shift);
        none.absolute(got.none_exceed, row.none_exceed, where);
        all.absolute(got.all_exceed, row.all_exceed, where);
    }
    none.expect_below(1e-12);
    all.expect_below(1e-12);
}

}  // namespace
}  // namespace sorvelt::dist
