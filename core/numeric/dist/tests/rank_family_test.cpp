#include <gtest/gtest.h>

#include <cmath>

#include "core/numeric/dist/rank_family.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"

namespace sorvelt::dist {
namespace {

using testing::at;
using testing::WorstError;

constexpr RankFamily all_families[] = {RankFamily::Uniform, RankFamily::Normal, RankFamily::Logistic,
                                       RankFamily::DoubleExponential};

TEST(RankFamily, FromIdIsExact) {
    EXPECT_EQ(RankFamily::from_id("uniform"), RankFamily::Uniform);
    EXPECT_EQ(RankFamily::from_id("normal"), RankFamily::Normal);
    EXPECT_EQ(RankFamily::from_id("logistic"), RankFamily::Logistic);
    EXPECT_EQ(RankFamily::from_id("double_exponential"), RankFamily::DoubleExponential);
    for (const char* other : {"Normal", "double-exponential", "laplace", "", "normal "}) {
        EXPECT_EQ(RankFamily::from_id(other), std::nullopt) << other;
    }
}

TEST(RankFamily, SymmetryAndLimits) {
    for (RankFamily family : all_families) {
        EXPECT_EQ(RankFamily::exceed_probability(family, 0), 0.5);
        for (double x : {1e-13, 0.01, 0.7, 2.0, 9.0}) {
            EXPECT_NEAR(RankFamily::exceed_probability(family, -x), 1 - RankFamily::exceed_probability(family, x), 1e-16);
        }
        EXPECT_TRUE(std::isnan(RankFamily::exceed_probability(family, NAN))) << int(family);
    }
    EXPECT_EQ(RankFamily::exceed_probability(RankFamily::Uniform, 4), 1.0);
    EXPECT_EQ(RankFamily::exceed_probability(RankFamily::Uniform, -4), 0.0);
}

struct Exceed {
    RankFamily family;
    double shift;
    double probability;
};

struct Shift {
    RankFamily family;
    double p;
    double shift;
};

// Integrated from the parents' densities at 30 digits (mpmath).
const Exceed exceed[] = {
#define EXCEED_ROWS
#include "core/numeric/dist/tests/reference/rank_families.inc"
#undef EXCEED_ROWS
};

const Shift shifts[] = {
#define SHIFT_ROWS
#include "core/numeric/dist/tests/reference/rank_families.inc"
#undef SHIFT_ROWS
};

// The logistic form 1 − (u + e^(−u) − 1)·e^(−u)/(1 − e^(−u))² cancels for
// small shifts (it gives 1 at a shift of 1e-9): below u = 1 it is summed as
// a series, and the table includes shifts either side of that switch.
TEST(RankFamily, AgreesWithIntegralsOfTheParents) {
    WorstError error("exceed_probability against 30-digit quadrature");
    for (const auto& row : exceed) {
        error.absolute(RankFamily::exceed_probability(row.family, row.shift), row.probability,
                       at("family", static_cast<int>(row.family), "shift", row.shift));
    }
    error.expect_below(4e-16);
    WorstError inverse("shift_for against 30-digit roots");
    for (const auto& row : shifts) {
        inverse.absolute(RankFamily::shift_for(row.family, row.p), row.shift,
                         at("family", static_cast<int>(row.family), "p", row.p));
    }
    inverse.expect_below(1e-14);
}

TEST(RankFamily, ShiftForEdges) {
    // Φ(x/√2) rounds to exactly ½ for |x| below about 3e-16, so the search
    // settles within that of 0 rather than within its own 80·2⁻¹⁰⁰.
    EXPECT_NEAR(RankFamily::shift_for(RankFamily::Normal, 0.5), 0.0, 3e-16);
    for (double p : {1e-9, 0.999999, 1 - 1e-16}) {
        const double shift = RankFamily::shift_for(RankFamily::Uniform, p);
        EXPECT_LE(std::fabs(shift), 2 * std::sqrt(3.0)) << p;
    }
}

}  // namespace
}  // namespace sorvelt::dist
