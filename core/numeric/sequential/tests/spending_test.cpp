#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/sequential/spending.hpp"
#include "core/numeric/sequential/tests/reference/rpact_spending.hpp"

namespace sorvelt::sequential {
namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The published values of the Lan–DeMets and Hwang–Shih–DeCani families.
TEST(Spending, PublishedCumulativeValues) {
    struct Case {
        Spending family;
        double total;
        double t;
        double expected;
        double tolerance;
    };
    const std::vector<Case> cases = {
        {Spending::obrien_fleming(), 0.025, 0.0, 0.0, 0.0},
        {Spending::obrien_fleming(), 0.025, 0.25, 0.0000074, 5e-8},
        {Spending::obrien_fleming(), 0.025, 0.5, 0.00153, 5e-6},
        {Spending::obrien_fleming(), 0.025, 0.75, 0.00965, 5e-6},
        {Spending::obrien_fleming(), 0.025, 1.0, 0.025, 0.0},
        {Spending::obrien_fleming(), 0.05, 0.5, 0.00557, 5e-6},
        {Spending::pocock(), 0.025, 0.5, 0.0155, 5e-5},
        {Spending::pocock(), 0.025, 1.0, 0.025, 1e-17},
        {Spending::hwang_shih_decani(0), 0.025, 0.3, 0.025 * 0.3, 0.0},
        {Spending::hwang_shih_decani(1e-13), 0.025, 0.3, 0.025 * 0.3, 0.0},
        {Spending::hwang_shih_decani(-4), 0.025, 0.5, 0.00298, 5e-6},
        {Spending::kim_demets(1), 0.025, 0.3, 0.025 * 0.3, 0.0},
        {Spending::kim_demets(3), 0.025, 0.5, 0.025 * 0.125, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.family.cumulative(0, c.total, c.t), c.expected, c.tolerance)
            << c.family.label() << " at t = " << c.t;
    }
}

// rpact's alphaSpent for each family over a grid of fractions.
TEST(Spending, AgreesWithRpact) {
    for (const reference::SpendingRow& row : reference::rpact_spending) {
        Spending family = Spending::obrien_fleming();
        switch (row.family) {
            case 'O':
                family = Spending::obrien_fleming();
                break;
            case 'P':
                family = Spending::pocock();
                break;
            case 'H':
                family = Spending::hwang_shih_decani(row.parameter);
                break;
            case 'K':
                family = Spending::kim_demets(row.parameter);
                break;
        }
        const double got = family.cumulative(0, row.total, row.t);
        // rpact reports the α that its boundaries spend, found to its
        // tolerance of 1e-8 (relative differences up to 3e-8 here), and its
        // O'Brien–Fleming type, written 2 − 2·Φ, keeps rounding noise of
        // 1e-15 where the spending itself is far smaller.
        const double tolerance = 1e-15 + 5e-8 * row.spent;
        EXPECT_NEAR(got, row.spent, tolerance) << family.label() << " at t = " << row.t;
    }
}

TEST(Spending, CustomFamilyReadsItsLookAndSpendsTheWholeTotalPastItsFractions) {
    const Spending custom = Spending::custom({0.2, 0.2, 1});
    EXPECT_EQ(custom.cumulative(0, 0.05, 0.9), 0.05 * 0.2);
    EXPECT_EQ(custom.cumulative(2, 0.05, 0.1), 0.05);
    EXPECT_EQ(custom.cumulative(3, 0.05, 0.1), 0.05);

    const double fractions[] = {0.3, 0.6, 1};
    ASSERT_TRUE(check_custom(custom, 3, "alpha_spend"));
    const std::vector<double> got = increments(custom, fractions, 0.05);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_DOUBLE_EQ(got[0], 0.2 * 0.05);
    EXPECT_EQ(got[1], 0.0);
    EXPECT_DOUBLE_EQ(got[2], 0.8 * 0.05);
}

TEST(Spending, IncrementsAreNeverNegativeAndAddUpToExactlyTheTotal) {
    const double fractions[] = {0.2, 0.4, 0.6, 0.8, 1.0};
    for (const Spending& family :
         {Spending::obrien_fleming(), Spending::pocock(), Spending::hwang_shih_decani(-4),
          Spending::hwang_shih_decani(2), Spending::kim_demets(2)}) {
        const std::vector<double> got = increments(family, fractions, 0.025);
        ASSERT_EQ(got.size(), 5u);
        double spent = 0.0;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_GE(got[k], 0.0) << family.label() << " look " << k;
            spent += got[k];
            EXPECT_NEAR(spent, family.cumulative(k, 0.025, fractions[k]), 1e-17);
        }
        EXPECT_NEAR(spent, 0.025, 1e-17) << family.label();
    }
    EXPECT_TRUE(increments(Spending::pocock(), {}, 0.025).empty());
}

// A family that spends beyond the total, or falls back, is held at the bound:
// the cumulative spending is clamped into [spent so far, total] before it is
// differenced, so the last cumulative value is the total exactly.
TEST(Spending, IncrementsClampAFamilyThatOvershootsOrFallsBack) {
    // Kim–DeMets at t slightly above 1 overshoots: held at the total.
    const double past_one[] = {0.5, 1.0000001};
    const std::vector<double> held = increments(Spending::kim_demets(1), past_one, 0.025);
    EXPECT_EQ(held[0] + held[1], 0.025);
    EXPECT_EQ(held[0], 0.025 * 0.5);

    // Pocock with fractions that fall back: no negative increment.
    const double falling[] = {0.5, 0.4, 1.0};
    const std::vector<double> flat = increments(Spending::pocock(), falling, 0.025);
    EXPECT_EQ(flat[1], 0.0);
    EXPECT_EQ(flat[0] + flat[1] + flat[2], 0.025);
}

TEST(Spending, CustomVettingRefusesInThePartOrder) {
    struct Case {
        std::vector<double> fractions;
        std::size_t looks;
        const char* expected;  // nullptr: passes
    };
    const std::string per_look = "one cumulative fraction per look is needed";
    const std::string rise =
        "the cumulative fractions of the error spent must not decrease and must stay between 0 "
        "and 1";
    const std::string last =
        "the whole error must be spent by the last look: the last fraction is 1";
    const std::vector<Case> cases = {
        {{0.2, 0.2, 1}, 3, nullptr},
        {{0, 0.5, 1}, 3, nullptr},
        {{0.3, 0.6, 0.9999999999999}, 3, nullptr},
        {{0.5, 0.4, 1}, 3, rise.c_str()},
        {{0.5, 1.2, 1}, 3, rise.c_str()},
        {{-0.1, 0.5, 1}, 3, rise.c_str()},
        {{0.3, nan, 1}, 3, rise.c_str()},
        {{0.3, inf, 1}, 3, rise.c_str()},
        {{0.3, 0.6}, 3, per_look.c_str()},
        {{0.3, 0.6, 0.7, 1}, 3, per_look.c_str()},
        {{0.3, 0.6, 0.99}, 3, last.c_str()},
        // The count is checked before the values, the values before the end.
        {{0.5, 0.4}, 3, per_look.c_str()},
        {{0.5, 0.4, 0.9}, 3, rise.c_str()},
    };
    for (const Case& c : cases) {
        const auto got = check_custom(Spending::custom(c.fractions), c.looks, "beta_spend");
        if (c.expected == nullptr) {
            EXPECT_TRUE(got.has_value()) << got.error().text();
            continue;
        }
        ASSERT_FALSE(got.has_value());
        EXPECT_EQ(got.error(), ComputeError::invalid_parameter("beta_spend", c.expected));
    }
    // Families other than Custom pass whatever the number of looks.
    EXPECT_TRUE(check_custom(Spending::obrien_fleming(), 7, "alpha_spend"));
    EXPECT_TRUE(check_custom(Spending::kim_demets(0.5), 1, "alpha_spend"));
}

// Below γ = −700 the Hwang–Shih–DeCani formula overflows (e^(−γ) = inf) and
// would allot nothing at all: such a γ is refused, and the most negative one
// accepted still spends its whole total at the last look.
TEST(Spending, HwangShihDecaniRefusesAGammaWhoseSpendingOverflows) {
    for (const double gamma : {-710.0, -1e6, -inf, nan, inf}) {
        const auto got = check_custom(Spending::hwang_shih_decani(gamma), 3, "alpha_spend");
        ASSERT_FALSE(got.has_value()) << gamma;
        const auto* refusal = std::get_if<ComputeError::InvalidParameter>(&got.error().kind);
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->param_id, "alpha_spend");
        EXPECT_NE(refusal->reason.find("at least \u2212700"), std::string::npos) << refusal->reason;
    }
    const auto refused = check_custom(Spending::hwang_shih_decani(-710), 3, "alpha_spend");
    EXPECT_EQ(refused.error().text(),
              "parameter `alpha_spend` is invalid: the Hwang–Shih–DeCani parameter γ must be a "
              "finite number of at least \u2212700; got \u2212710");

    const Spending steepest = Spending::hwang_shih_decani(Spending::min_gamma);
    ASSERT_TRUE(check_custom(steepest, 3, "alpha_spend"));
    const double fractions[] = {0.5, 0.99, 1.0};
    const std::vector<double> got = increments(steepest, fractions, 0.025);
    EXPECT_NEAR(got[0] / (0.025 * std::exp(-350.0)), 1.0, 1e-12);
    EXPECT_NEAR(got[1] / (0.025 * std::exp(-7.0)), 1.0, 1e-12);
    EXPECT_EQ(got[0] + got[1] + got[2], 0.025);
    // A large positive γ spends almost everything at once, without overflow.
    EXPECT_NEAR(Spending::hwang_shih_decani(800).cumulative(0, 0.025, 0.1), 0.025, 1e-17);
}

TEST(Spending, LabelsInBothLanguages) {
    struct Case {
        Spending family;
        const char* english;
        const char* french;
    };
    const std::vector<Case> cases = {
        {Spending::obrien_fleming(), "O'Brien–Fleming", "O’Brien–Fleming"},
        {Spending::pocock(), "Pocock", "Pocock"},
        {Spending::hwang_shih_decani(-4), "Hwang–Shih–DeCani (γ = \u22124)",
         "Hwang–Shih–DeCani (γ = \u22124)"},
        {Spending::hwang_shih_decani(-0.5), "Hwang–Shih–DeCani (γ = \u22120.5)",
         "Hwang–Shih–DeCani (γ = \u22120,5)"},
        {Spending::kim_demets(1.5), "Kim–DeMets power (ρ = 1.5)",
         "Kim–DeMets de type puissance (ρ = 1,5)"},
        {Spending::custom({1}), "a user-specified", "définie par l’utilisateur"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.family.label(), c.english);
        const auto french = i18n::scope(i18n::Lang::Fr);
        EXPECT_EQ(c.family.label(), c.french);
    }
}

}  // namespace
}  // namespace sorvelt::sequential
