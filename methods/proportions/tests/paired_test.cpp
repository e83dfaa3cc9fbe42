// The paired proportion cells and the effect group both McNemar methods
// share: the cells and their two refusals, the conversions between the
// difference and the ratio of the discordant proportions, and the derived
// rows.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "methods/proportions/paired.hpp"
#include "methods/shared/tests/entered_values.hpp"

namespace sorvelt::proportions::paired {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

using entered_values::Entered;

// The cells follow from p₀₁ + p₁₀ = π_D and p₀₁ − p₁₀ = d, so p₀₁ = (π_D + d)/2 and p₁₀ = (π_D −
// d)/2. For 0.7 and -0.3 that is 0.2 and 0.5.
TEST(PairedCells, CellsOfTheDiscordantPairsAndTheirRefusals) {
    struct Case {
        double pi_d, d, p01, p10;
    };
    for (const Case& c : {Case{0.7, -0.3, 0.2, 0.5}, Case{0.4, 0, 0.2, 0.2},
                          Case{0.48, 0.16, 0.32, 0.16}, Case{0.28, -0.2, 0.04, 0.24}}) {
        const auto got = cells(c.pi_d, c.d);
        ASSERT_TRUE(got) << c.pi_d << " " << c.d;
        EXPECT_NEAR(got->p01, c.p01, 1e-15);
        EXPECT_NEAR(got->p10, c.p10, 1e-15);
    }

    struct Refusal {
        double pi_d, d;
        const char* param;
        const char* reason;
    };
    // The ends 0 and 1 and a difference equal to the share are refused, not only values beyond
    // them, and NaN is refused in either place. The pair 0 and 5 breaks both rules and must name
    // p_discordant, which fixes the order of the two checks.
    const Refusal refusals[] = {
        {1, 0.1, "p_discordant",
         "the proportion of discordant pairs must lie strictly between 0 and 1, got 1"},
        {0, 5, "p_discordant",
         "the proportion of discordant pairs must lie strictly between 0 and 1, got 0"},
        {nan, 0, "p_discordant",
         "the proportion of discordant pairs must lie strictly between 0 and 1, got NaN"},
        {0.3, 0.3, "difference",
         "a difference of 0.3 between the discordant proportions is not possible when only 0.3 "
         "of pairs are discordant; |p₀₁ − p₁₀| must be below p₀₁ + p₁₀"},
        {0.3, -0.3, "difference",
         "a difference of \u22120.3 between the discordant proportions is not possible when only 0.3 "
         "of pairs are discordant; |p₀₁ − p₁₀| must be below p₀₁ + p₁₀"},
        {0.3, nan, "difference",
         "a difference of NaN between the discordant proportions is not possible when only 0.3 "
         "of pairs are discordant; |p₀₁ − p₁₀| must be below p₀₁ + p₁₀"},
    };
    for (const Refusal& r : refusals) {
        const auto got = cells(r.pi_d, r.d);
        // A fatal check, because error() may be read only when there is no value.
        ASSERT_FALSE(got) << r.pi_d << " " << r.d;
        const auto& invalid = std::get<ComputeError::InvalidParameter>(got.error().kind);
        EXPECT_EQ(invalid.param_id, r.param);
        // The whole text is compared, so the way numbers are written counts too: NaN by name, and
        // a negative difference with the sign U+2212 instead of a hyphen.
        EXPECT_EQ(invalid.reason, r.reason);
    }
}

TEST(PairedCells, TheRatioAndTheDifferenceAreOneQuantityGivenTheDiscordantShare) {
    struct Case {
        double pi_d, psi, d;
    };
    // The cases follow d = π_D(ψ − 1)/(ψ + 1): a share of 0.4 and a ratio of 0.25 give 0.4 ·
    // (-0.75/1.25) = -0.24. Going back, ψ = (π_D + d)/(π_D − d) = 0.16/0.64 = 0.25.
    for (const Case& c : {Case{0.5, 1, 0}, Case{0.4, 0.25, -0.24}, Case{0.3, 2, 0.1}}) {
        Entered e{{{"p_discordant", c.pi_d}, {"discordant_ratio", c.psi}}};
        const auto d = to_canonical("effect", "ratio", e.values());
        // Two layers are tested: the call must not have failed, and the value inside must be
        // present.
        ASSERT_TRUE(d && *d);
        EXPECT_NEAR(**d, c.d, 1e-15) << c.psi;
        Entered back{{{"p_discordant", c.pi_d}, {"difference", c.d}}};
        const auto psi = from_canonical("effect", "ratio", back.values());
        ASSERT_TRUE(psi);
        EXPECT_EQ((*psi)[0].id, "discordant_ratio");
        EXPECT_NEAR((*psi)[0].value, c.psi, 1e-14);
    }
    // A ratio that is not positive, or an absent entry, gives no value.
    for (const IdMap<double>& nums :
         {IdMap<double>{{"p_discordant", 0.3}, {"discordant_ratio", 0}},
          IdMap<double>{{"p_discordant", 0.3}, {"discordant_ratio", -1}},
          IdMap<double>{{"discordant_ratio", 2}}, IdMap<double>{{"p_discordant", 0.3}}}) {
        // An incomplete or unusable entry is a success that holds nothing; value() would throw if
        // it were an error.
        EXPECT_EQ(to_canonical("effect", "ratio", Entered{nums}.values()).value(), std::nullopt);
    }
    // The difference is itself the canonical form, so it passes through unchanged and needs no
    // discordant share.
    EXPECT_EQ(
        to_canonical("effect", "difference", Entered{{{"difference", 0.05}}}.values()).value(),
        0.05);
    EXPECT_EQ(to_canonical("effect", "difference", Entered{}.values()).value(), std::nullopt);

    // An unknown variant is an error even with nothing entered, and it names both the group and
    // the variant.
    const auto variant = to_canonical("effect", "odds", Entered{}.values());
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(variant.error().kind),
              (ComputeError::UnknownParameterisation{"effect", "odds"}));
    // When the group is the unknown part, the error leaves the variant empty, although
    // "difference" is a variant of the effect group.
    const auto group = to_canonical("precision", "difference", Entered{}.values());
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(group.error().kind),
              (ComputeError::UnknownParameterisation{"precision", std::nullopt}));

    // A difference at or beyond ±π_D has no ratio; the difference itself is
    // always expressed.
    for (const double d : {0.3, -0.3, 0.5}) {
        // At d = 0.3 the cell p₁₀ is 0 and the ratio would divide by it; at -0.3 p₀₁ is 0, and at
        // 0.5 p₁₀ would be negative.
        Entered e{{{"p_discordant", 0.3}, {"difference", d}}};
        EXPECT_EQ(from_canonical("effect", "ratio", e.values()), std::nullopt) << d;
        EXPECT_EQ(from_canonical("effect", "difference", e.values()),
                  (std::vector<IdValue>{{"difference", d}}));
    }
    EXPECT_EQ(from_canonical("effect", "ratio", Entered{{{"difference", 0.1}}}.values()),
              std::nullopt);
    // An unknown group gives no value in this direction, where to_canonical answers an error.
    EXPECT_EQ(from_canonical("other", "difference", Entered{{{"difference", 0.1}}}.values()),
              std::nullopt);
}

TEST(PairedCells, TheDerivedRowsShowTheTwoCellsOrNothing) {
    const Entered e{{{"p_discordant", 0.7}, {"difference", -0.3}}};
    const std::vector<DerivedExtra> rows = cell_rows(e.values());
    // Fatal, since the checks below index both rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "p_shift_up");
    EXPECT_EQ(rows[0].label, "Proportion shifting negative → positive (p₀₁)");
    EXPECT_NEAR(rows[0].value, 0.2, 1e-15);
    EXPECT_EQ(rows[1].id, "p_shift_down");
    EXPECT_EQ(rows[1].label, "Proportion shifting positive → negative (p₁₀)");
    EXPECT_NEAR(rows[1].value, 0.5, 1e-15);
    EXPECT_TRUE(cell_rows(Entered{{{"p_discordant", 0.7}}}.values()).empty());
    EXPECT_TRUE(cell_rows(Entered{{{"difference", -0.3}}}.values()).empty());
    // A difference of -0.3 with a share of 0.2 would make p₀₁ = -0.05. Such a pair yields no rows
    // at all, just as a missing entry does.
    EXPECT_TRUE(cell_rows(Entered{{{"p_discordant", 0.2}, {"difference", -0.3}}}.values()).empty());
}

TEST(PairedCells, TheSchemaBothMethodsAreBuiltFrom) {
    // The arguments are the defaults of the share and the difference, the help text of the tails
    // parameter, and the reason for refusing precision.
    const ParameterSchema s = mcnemar_schema(0.4, -0.24, "help", "no interval");
    ASSERT_EQ(s.params.size(), 4u);
    EXPECT_EQ(s.params[0].id, "p_discordant");
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.4));
    EXPECT_EQ(s.params[1].id, "difference");
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(-0.24));
    EXPECT_EQ(s.params[2].id, "discordant_ratio");
    // The ratio starts without a default: it is another way to enter the effect, and the group
    // opens on the difference.
    EXPECT_EQ(s.params[2].default_value, std::nullopt);
    EXPECT_EQ(s.params[3].id, "tails");
    EXPECT_EQ(s.params[3].help, "help");
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "difference");
    EXPECT_TRUE(s.groups[0].is_outcome_scale);
    EXPECT_EQ(s.size_axes.at(0).id, "pairs");
    // Position 3 is precision in the order that schema_parts::targets lists.
    EXPECT_FALSE(s.targets.at(3).available);
    EXPECT_EQ(s.targets.at(3).reason, "no interval");
    // Without a reason, precision is offered.
    EXPECT_TRUE(mcnemar_schema(0.7, -0.3, "", std::nullopt).targets.at(3).available);
}

}  // namespace
}  // namespace sorvelt::proportions::paired
