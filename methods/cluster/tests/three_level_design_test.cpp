// The shared three-level design: the variance factors of the three levels,
// the refusals in their order, the ceiling as the level-1 units grow, the
// derived rows with their rounded treatment counts and the equal or unequal
// design clause.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/base/exact_count.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/cluster/tests/size_checks.hpp"
#include "methods/cluster/three_level_design.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using entered_values::Entered;
using refusal_text::refused_on;
using testing::ids;
using testing::Inputs;

// K 4, M 5, ρ₁ 0.1, ρ₂ 0.05 at C 12: the book's running example.
Inputs running_example(std::string level) {
    Inputs in;
    in.nums = {{"level2_units", 4}, {"icc_level2", 0.1}, {"icc_level3", 0.05}};
    in.choices = {{"randomisation", std::move(level)}};
    in.sizes = {{"level3_units", 12}, {"level1_units", 5}};
    return in;
}

// Returns the refusal as text, or "answered" when the design could be read, so that accepted and
// refused inputs fit one column of expectations. The error is wrapped again as an expected double,
// the form passed to refused_on here.
std::string refusal(const Inputs& in) {
    const auto design = three_level::read_design(in.context());
    if (design) return "answered";
    return refused_on(std::expected<double, ComputeError>(std::unexpected(design.error())));
}

// With M = 5 and K = 4, level 3 gives 1 + (M - 1)ρ₁ + M(K - 1)ρ₂ = 1 + 0.4 + 0.75 = 2.15, level 2
// gives 1 + (M - 1)ρ₁ - Mρ₂ = 1 + 0.4 - 0.25 = 1.15, and level 1 gives 1 - ρ₁ = 0.9. An unknown
// level is taken as level 3.
TEST(ThreeLevelDesign, VarianceFactorsOfTheThreeLevels) {
    struct Case {
        const char* level;
        double factor;
    };
    for (const Case& c : {Case{"level_3", 2.15}, Case{"level_2", 1.15}, Case{"level_1", 0.9},
                          Case{"anything else", 2.15}}) {
        const auto design = three_level::read_design(running_example(c.level).context());
        ASSERT_TRUE(design) << c.level;
        EXPECT_NEAR(design->factor, c.factor, 1e-15) << c.level;
        // The control group holds 12·4·5 = 240 level-1 units whichever level is randomised, and an
        // allocation ratio that was not entered counts as 1.
        EXPECT_EQ(design->control_units, 240);
        EXPECT_EQ(design->allocation_ratio, 1);
    }
    Inputs in = running_example("level_3");
    in.nums.erase("icc_level3");
    // A missing ρ₂ is read as 0 instead of being refused, which leaves 1 + 4·0.1 = 1.4. A missing
    // choice of level likewise means level 3.
    EXPECT_NEAR(three_level::read_design(in.context())->factor, 1.4, 1e-15);
    in.choices.clear();
    EXPECT_EQ(three_level::read_design(in.context())->randomisation, "level_3");
}

TEST(ThreeLevelDesign, RefusalsInTheirOrder) {
    using testing::with;
    using testing::without;
    const Inputs base = running_example("level_3");
    // Each case replaces the numbers and the sizes as a whole, while the randomisation at level 3
    // stays from the base.
    auto at = [&](IdMap<double> nums, IdMap<double> sizes) {
        Inputs in = base;
        in.nums = std::move(nums);
        in.sizes = std::move(sizes);
        return refusal(in);
    };
    const std::string units = ": must be at least one";
    const std::string correlations = "icc_level2: the correlations must be at least 0 and below 1";
    struct Case {
        IdMap<double> nums, sizes;
        std::string expected;
    };
    // Missing inputs are named in the order level-3 units, level-1 units, level-2 units, ρ₁. The
    // bounds are tried on both sides: 0.999 units is refused and 1 accepted, a correlation of 0.99
    // is accepted and 1 refused. A bad ρ₂ is also reported on icc_level2, and NaN must fail the
    // range check, which a test written as "below 0 or at least 1" would let through.
    const std::vector<Case> cases = {
        {base.nums, {}, "missing level3_units"},
        {base.nums, without(base.sizes, "level1_units"), "missing level1_units"},
        {without(base.nums, "level2_units"), base.sizes, "missing level2_units"},
        {without(base.nums, "icc_level2"), base.sizes, "missing icc_level2"},
        // C = 0.9 is refused first even with M and K below one as well.
        {with(base.nums, "level2_units", 0.5),
         {{"level3_units", 0.9}, {"level1_units", 0.5}},
         "level3_units" + units},
        {base.nums, with(base.sizes, "level1_units", 0.999), "level1_units" + units},
        {with(base.nums, "level2_units", 0), base.sizes, "level2_units" + units},
        {base.nums, {{"level3_units", 1}, {"level1_units", 1}}, "answered"},
        {with(base.nums, "icc_level2", 0.99), base.sizes, "answered"},
        {with(base.nums, "icc_level2", 1), base.sizes, correlations},
        {with(base.nums, "icc_level2", -0.01), base.sizes, correlations},
        {with(base.nums, "icc_level3", 1), base.sizes, correlations},
        {with(base.nums, "icc_level2", std::numeric_limits<double>::quiet_NaN()), base.sizes,
         correlations},
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(c.nums, c.sizes), c.expected);
}

TEST(ThreeLevelDesign, Level3CorrelationAboveLevel2OnlyUnderLevel1) {
    // With ρ₁ = 0.1 and ρ₂ = 0.2 the level-2 component would be σ₂² = (ρ₁ - ρ₂)σ² = -0.1σ², which
    // no variance can be.
    const std::string refused =
        "icc_level3: the correlation across level-2 units within a level-3 unit (ρ₂) cannot "
        "exceed the correlation within a level-2 unit (ρ₁): ρ₁ = (σ₂² + σ₃²)/σ² and ρ₂ = σ₃²/σ²";
    for (const char* level : {"level_3", "level_2", "level_1"}) {
        Inputs in = running_example(level);
        in.nums["icc_level3"] = 0.2;
        // Randomisation at level 1 accepts the same pair because its factor, 1 - ρ₁, does not
        // contain ρ₂.
        EXPECT_EQ(refusal(in), std::string(level) == "level_1" ? "answered" : refused) << level;
    }
    Inputs in = running_example("level_1");
    in.nums["icc_level3"] = 0.2;
    EXPECT_NEAR(three_level::read_design(in.context())->factor, 0.9, 1e-15);
    // The exemption covers the order of the two correlations and not their range: ρ₂ = 1 is still
    // refused at level 1.
    in.nums["icc_level3"] = 1;
    EXPECT_EQ(refusal(in), "icc_level2: the correlations must be at least 0 and below 1");
}

// What remains as M grows without bound is the part of factor/(C·K·M) that does not shrink. A
// ceiling is reported only where that remainder is above zero.
TEST(ThreeLevelDesign, CeilingAsTheLevel1UnitsGrow) {
    Inputs in;
    in.nums = {{"level2_units", 10}, {"icc_level2", 0.1}, {"icc_level3", 0.05}};
    in.sizes = {{"level3_units", 10}, {"level1_units", 10}};
    double seen = 0;
    // The callback stores the limiting variance it receives and hands it back unchanged, so the
    // test can check the number as well as whether a ceiling was reported.
    const auto identity = [&](double v) { return seen = v; };
    auto ceiling = [&](std::string_view axis) {
        // Clearing the stored value keeps an earlier call's number from passing for this one's.
        // The design is then used without a check, so the inputs set in this test must stay valid
        // ones.
        seen = 0;
        const auto design = three_level::read_design(in.context());
        return three_level::ceiling(in.context(), axis, *design, identity);
    };
    const auto top = ceiling("level1_units");
    ASSERT_TRUE(top);
    // At level 3 the limit is (ρ₁ + (K - 1)ρ₂)/(C·K) = (0.1 + 0.45)/100 = 0.0055 for one group,
    // and 0.011 for two equal groups.
    EXPECT_NEAR(seen, 0.011, 1e-16);
    EXPECT_EQ(top->message,
              "at this number of level-3 units the level-1 units can grow without bound and the "
              "between-unit shares of the variance remain; add level-3 units");
    // Adding level-3 units drives the variance to zero, so that axis has no ceiling.
    EXPECT_FALSE(ceiling("level3_units"));

    in.nums["allocation_ratio"] = 1.5;
    ASSERT_TRUE(ceiling("level1_units"));
    // The treatment group is 1.5 times as large, so its share of the variance is divided by 1.5
    // while the control's stays as it was.
    EXPECT_NEAR(seen, 0.0055 * (1 / 1.5 + 1), 1e-16);
    in.nums.erase("allocation_ratio");

    in.choices = {{"randomisation", "level_2"}};
    const auto middle = ceiling("level1_units");
    ASSERT_TRUE(middle);
    // At level 2 the remainder is ρ₁ - ρ₂ = 0.05 over the 100 level-2 units of a group, and twice
    // that for two groups.
    EXPECT_NEAR(seen, 2 * 0.05 / 100, 1e-16);
    // Equal correlations are allowed and make ρ₁ - ρ₂ zero, so the ceiling goes away. At level 1
    // the variance is (1 - ρ₁)/(C·K·M), which vanishes with M for any ρ₁, and at level 3 it takes
    // both correlations at 0.
    in.nums["icc_level3"] = 0.1;
    EXPECT_FALSE(ceiling("level1_units"));
    in.choices = {{"randomisation", "level_1"}};
    EXPECT_FALSE(ceiling("level1_units"));
    in.choices = {{"randomisation", "level_3"}};
    in.nums["icc_level2"] = 0;
    in.nums["icc_level3"] = 0;
    EXPECT_FALSE(ceiling("level1_units"));
}

TEST(ThreeLevelDesign, RowsRoundTheTreatmentCountsUp) {
    struct Case {
        const char* level;
        double c, m;
        std::vector<double> values;
    };
    // r = 1.5, K = 4: C_t = 29 of C = 19 at level 3, K_t = 6 at level 2,
    // M_t = 8 of M = 5 at level 1; a fractional M counts whole only there.
    const std::vector<Case> cases = {
        {"level_3", 19, 5, {2.15, 380, 580, 960, 48}},
        {"level_2", 19, 5, {1.15, 380, 570, 950, 19}},
        {"level_1", 19, 5, {0.9, 380, 608, 988, 19}},
        {"level_1", 19, 5.2, {0.9, 456, 684, 1140, 19}},
        {"level_2", 19, 5.2, {1.15 + 0.2 * 0.05, 395.2, 592.8, 988, 19}},
    };
    // The order of rounding shows at level 1 with M = 5.2: M becomes 6 first and the ratio then
    // gives 9, so the treatment has 19·4·9 = 684. Applying the ratio to 5.2 would give 7.8, hence
    // 8 and 608. At level 2 the 5.2 stays: 19·4·5.2 = 395.2.
    for (const Case& c : cases) {
        Entered e({{"level2_units", 4},
                   {"icc_level2", 0.1},
                   {"icc_level3", 0.05},
                   {"allocation_ratio", 1.5}});
        e.choices = {{"randomisation", c.level}};
        const auto rows =
            three_level::shared_rows(e.values(), {{"level3_units", c.c}, {"level1_units", c.m}});
        // The ids are asserted before the loop because it pairs rows and values by index.
        ASSERT_EQ(ids(rows),
                  (std::vector<std::string>{"variance_factor", "level1_units_control",
                                            "level1_units_treatment", "level1_units_total",
                                            "level3_units_total"}));
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_NEAR(rows[i].value, c.values[i], 1e-12) << c.level << " " << rows[i].id;
    }
    Entered e({{"level2_units", 4}, {"icc_level2", 0.1}, {"icc_level3", 0.05}});
    const auto equal =
        three_level::shared_rows(e.values(), {{"level3_units", 19}, {"level1_units", 5}});
    // With no ratio entered the groups are equal, and with no level chosen the level-3 units are
    // randomised, so their total doubles from 19 to 38.
    EXPECT_EQ(equal[1].value, equal[2].value);
    EXPECT_EQ(equal[4].value, 38);
    // The factor needs K, M and the correlations but not C, so it is the one row left without the
    // level-3 units. Without M, or without ρ₁, there is no factor and the whole list is empty.
    EXPECT_EQ(ids(three_level::shared_rows(e.values(), {{"level1_units", 5}})),
              (std::vector<std::string>{"variance_factor"}));
    EXPECT_TRUE(three_level::shared_rows(e.values(), {{"level3_units", 19}}).empty());
    e.nums.erase("icc_level2");
    EXPECT_TRUE(
        three_level::shared_rows(e.values(), {{"level3_units", 19}, {"level1_units", 5}}).empty());
}

// A ratio so large that a treatment count overflows leaves out every row the
// count enters, rather than showing an infinity; the control count stays.
TEST(ThreeLevelDesign, RowsLeaveOutCountsARatioOverflows) {
    // The ratio 1.26e308 is itself finite, but 19, 4 or 5 times it is beyond the largest double.
    // At level 3 the lost count is C_t, which takes the level-3 total with it; at the other two
    // levels both groups share the 19 level-3 units, so that total stays.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"level_3", {"variance_factor", "level1_units_control"}},
        {"level_2", {"variance_factor", "level1_units_control", "level3_units_total"}},
        {"level_1", {"variance_factor", "level1_units_control", "level3_units_total"}},
    };
    for (const auto& [level, expected] : cases) {
        Entered e({{"level2_units", 4},
                   {"icc_level2", 0.1},
                   {"icc_level3", 0.05},
                   {"allocation_ratio", 1.26e308}});
        e.choices = {{"randomisation", level}};
        const auto rows =
            three_level::shared_rows(e.values(), {{"level3_units", 19}, {"level1_units", 5}});
        EXPECT_EQ(ids(rows), expected) << level;
        for (const DerivedExtra& row : rows)
            EXPECT_TRUE(std::isfinite(row.value)) << row.id;
    }
}

TEST(ThreeLevelDesign, ClauseIsUnequalOnlyBeyondOnePartInATrillion) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string equal3 =
        "in a three-level hierarchical design of 19 level-3 units per group assigned whole to a "
        "treatment, each with 4 level-2 units of 5 level-1 units";
    // A ratio within 1e-12 of 1 gets the wording for equal groups, so rounding noise such as 1 +
    // 1e-13 does not change the sentence. NaN and infinity get it too, and an unknown level reads
    // as level 3.
    EXPECT_EQ(three_level::design_clause("level_3", 19, "5", 4, 5, 1 + 1e-13), equal3);
    EXPECT_EQ(three_level::design_clause("level_3", 19, "5", 4, 5, nan), equal3);
    EXPECT_EQ(three_level::design_clause("other", 19, "5", 4, 5, INFINITY), equal3);
    // The clause rounds up as the derived rows do: 19·1.5 = 28.5 becomes 29, and 19 + 29 = 48 in
    // all.
    EXPECT_EQ(three_level::design_clause("level_3", 19, "5", 4, 5, 1.5),
              "in a three-level hierarchical design of 19 level-3 units in the control group and "
              "29 in the treatment group (48 in all), each assigned whole to a treatment and with "
              "4 level-2 units of 5 level-1 units");
    EXPECT_EQ(three_level::design_clause("level_2", 12, "5", 4, 5, 1.5),
              "in a three-level hierarchical design of 12 level-3 units, each with 4 level-2 units "
              "assigned to the control group and 6 to the treatment group within it, and 5 "
              "level-1 units per level-2 unit");
    EXPECT_EQ(three_level::design_clause("level_2", 12, "5", 4, 5, 1),
              "in a three-level hierarchical design of 12 level-3 units, each with 4 level-2 units "
              "per group assigned to a treatment within it and 5 level-1 units per level-2 unit");
    // Here the ratio acts on the level-1 units, 5·1.5 = 7.5, printed as 8. The number of level-1
    // units is passed twice, as the text to print and as the value to compute with.
    EXPECT_EQ(three_level::design_clause("level_1", 8, "5", 4, 5, 1.5),
              "in a three-level hierarchical design of 8 level-3 units, each with 4 level-2 units, "
              "and within each level-2 unit 5 level-1 units assigned to the control group and 8 "
              "to the treatment group");
    EXPECT_EQ(three_level::design_clause("level_1", 8, "5", 4, 5, 1),
              "in a three-level hierarchical design of 8 level-3 units, each with 4 level-2 units "
              "and 5 level-1 units per group assigned to a treatment within each level-2 unit");
    // A ratio too large for the treatment count to be held tells the watching
    // computation, which refuses the result; the clause states the bound,
    // never an infinity.
    for (const char* level : {"level_1", "level_2", "level_3"}) {
        // The watch must exist before the clause is built in order to notice the overflow, and a
        // fresh one for each level keeps one level's result from counting for the next.
        const counts::Watch watch;
        const std::string huge = three_level::design_clause(level, 19, "5", 4, 5, 1.26e308);
        EXPECT_TRUE(watch.passed()) << level;
        // The bound printed is 2^53 - 1; up to there a double holds every whole number exactly.
        EXPECT_NE(huge.find("9007199254740991"), std::string::npos) << level << ": " << huge;
        EXPECT_EQ(huge.find("inf"), std::string::npos) << level << ": " << huge;
    }
}

}  // namespace
}  // namespace sorvelt::cluster
