// The two-stage rules and one simulated study: the refusals in their order,
// the stage-1 size read up to 1e-9, the normal start splitting the type II
// error near a ratio of 1, the published settings matched, the stage-2
// totals, the outcomes of simulated studies, the stage-2 walk stopped at its
// bound, the upper t point against the Student t quantile, and the
// single-stage total.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/pharma/two_stage_be/two_stage_procedure.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma::two_stage_be {
namespace {

using refusal_text::refusal_of;

// Tests the rule and the procedure beneath the method directly, on maps of canonical numbers. The
// map built here is valid as it stands, with an SD equal to a CV of 0.3, and the tests change one
// or a few entries of it. A rule holds the scheme's settings and the stage-1 size; a procedure
// adds the true log ratio and SD, and can then size stage 2 and run simulated studies. Sizes go in
// per sequence, while totals count both sequences.
IdMap<double> potvin(double planning_ratio = 0.95) {
    return {{"be_limit", 1.25},
            {"planning_ratio", planning_ratio},
            {"rule_power", 0.8},
            {"alpha", 0.05},
            {"alpha_stage_1", 0.0294},
            {"alpha_stage_2", 0.0294},
            {"log_ratio", std::log(0.95)},
            {"sd_log", std::sqrt(std::log(1.09))}};
}

// For maps that should be accepted. A refusal is recorded as a failure, but the test goes on with
// a default Rule, so later mismatches in the same test may only follow from it.
Rule rule_of(const IdMap<double>& nums, std::string_view method = "potvin_c", double n1 = 12) {
    const auto rule = rule_from(nums, method, n1);
    EXPECT_TRUE(rule) << (rule ? "" : rule.error().text());
    return rule.value_or(Rule{});
}

TEST(TwoStageProcedure, RefusesTheRuleInTheOrderItIsRead) {
    struct Case {
        std::string method;
        double n1;
        std::string key;
        double value;
        std::string expected;
    };
    const std::string level = ": a one-sided level must lie strictly between 0 and 0.5";
    // The first two cases carry several faults at once and show which is reported first: the
    // unknown method before the size, and the size before the limit. From the third case on a
    // single value is wrong, mostly set right on the end of its range, since the ranges exclude
    // their ends.
    for (const Case& c : {
             Case{"potvin_a", 1.9, "be_limit", 1,
                  "method: `potvin_a` is not one of the two-stage "
                  "methods"},
             Case{"potvin_b", 1.9, "be_limit", 1,
                  "stage_1_per_sequence: stage 1 needs at least two subjects per sequence, so "
                  "that its within-subject variance has degrees of freedom to be estimated on"},
             Case{"potvin_b", 12, "be_limit", 1,
                  "be_limit: the upper bioequivalence limit must be above 1 (1.25 for 80–125%); "
                  "the lower limit is its reciprocal"},
             Case{"potvin_b", 12, "planning_ratio", 1.25,
                  "planning_ratio: the assumed ratio must lie strictly inside the limits 0.8 to "
                  "1.25: the rule's interim power and stage-2 size are computed at it"},
             Case{"potvin_b", 12, "rule_power", 1,
                  "rule_power: the rule's target power must lie strictly between 0 and 1"},
             Case{"potvin_b", 12, "alpha", 0.5, "alpha" + level},
             Case{"potvin_b", 12, "alpha_stage_1", 0, "alpha_stage_1" + level},
             Case{"potvin_b", 12, "alpha_stage_2", 0.5, "alpha_stage_2" + level},
         }) {
        IdMap<double> nums = potvin();
        nums[c.key] = c.value;
        EXPECT_EQ(refusal_of(rule_from(nums, c.method, c.n1), "rule"), c.expected) << c.key;
    }
    IdMap<double> missing = potvin();
    missing.erase("planning_ratio");
    EXPECT_EQ(refusal_of(rule_from(missing, "potvin_c", 12), "rule"), "missing planning_ratio");
    // A size 5e-10 above 12 is within the tolerance of 1e-9 and reads as 12, so rounding noise
    // does not add a subject to each sequence. A real fraction such as 12.1 is rounded up to 13.
    EXPECT_EQ(rule_of(potvin(), "potvin_c", 12.0000000005).stage_1_per_sequence, 12u);
    EXPECT_EQ(rule_of(potvin(), "potvin_c", 12.1).stage_1_per_sequence, 13u);
}

TEST(TwoStageProcedure, ProcedureRefusesTheTruthAndTheSizeCap) {
    IdMap<double> nums = potvin();
    nums["sd_log"] = 0;
    EXPECT_EQ(refusal_of(procedure_from(nums, "potvin_c", 12), "procedure"),
              "sd_log: the within-subject variability must be positive");
    // The SD is still 0 here, so this also shows that a missing log_ratio is reported ahead of an
    // SD that is not positive.
    nums.erase("log_ratio");
    EXPECT_EQ(refusal_of(procedure_from(nums, "potvin_c", 12), "procedure"), "missing log_ratio");
    // An assumed ratio of 1.2 leaves only ln 1.25 − ln 1.2 = 0.0408 to the nearer limit. With an
    // SD of 2 the normal approximation already asks for roughly 35,800 subjects, well over the cap
    // of 20,000.
    nums = potvin(1.2);
    nums["sd_log"] = 2;
    EXPECT_EQ(refusal_of(procedure_from(nums, "potvin_c", 12), "procedure"),
              "sd_log: at this variability and assumed ratio the rule would re-estimate a total of "
              "more than 20000 subjects, and the studies are simulated one subject at a time; a "
              "single-stage design or an assumed ratio nearer 1 is the question to ask");
}

TEST(TwoStageProcedure, NormalStartSplitsTheTypeTwoErrorOnlyNearOne) {
    // |ln 0.96| = 0.0408 lies below 0.2·ln 1.25 = 0.0446, |ln 0.95| = 0.0513 not.
    const double sd = 0.3;
    struct Case {
        double theta;
        double q;
    };
    // The ratio 1/0.96 has the same absolute log as 0.96 and has to be treated alike.
    for (const Case& c : {Case{0.96, 0.1}, Case{1 / 0.96, 0.1}, Case{0.95, 0.2}}) {
        const Rule rule = rule_of(potvin(c.theta), "potvin_c", 12);
        const double za = dist::norm_quantile(1 - 0.0294);
        // Near a ratio of 1 both limits can be missed, so the type II error of 0.2 is split and
        // the normal quantile is taken at 0.9. Farther off the nearer limit dominates, and the
        // quantile at 0.8 is used.
        const double zb = c.q == 0.1 ? 1.2815515655446004 : 0.8416212335729143;
        const double gap = std::log(1.25) - std::fabs(std::log(c.theta));
        // The size per sequence, rounded up before it is doubled, which keeps the total even. For
        // 0.95 it is 0.09 × 7.46 / 0.0295 = 22.7, so 23 and a total of 46; for 0.96 the split
        // error gives 27.2, so 28 and a total of 56.
        const double n = std::ceil(sd * sd * (za + zb) * (za + zb) / (gap * gap));
        EXPECT_EQ(normal_total(rule, sd), static_cast<std::uint64_t>(2 * n)) << c.theta;
    }
    // Never below N₁ + 2.
    EXPECT_EQ(normal_total(rule_of(potvin(), "potvin_c", 30), 0.01), 62u);
}

TEST(TwoStageProcedure, MatchesThePublishedSettings) {
    struct Case {
        std::string method;
        double alpha, power, theta, a1, a2, limit;
        std::optional<std::string_view> expected;
    };
    // Method B matches at an overall alpha of 0.05 or 0.1, as it does not test at that level,
    // while method C does and has to have 0.05. The level 0.028 covers assumed ratios from 0.90 to
    // 0.95, but not 0.89. A ratio of 1/0.95 counts as 0.95, and a limit of 1.30 matches nothing.
    for (const Case& c : {
             Case{"potvin_b", 0.05, 0.8, 0.95, 0.0294, 0.0294, 1.25, "potvin_b"},
             Case{"potvin_b", 0.1, 0.8, 0.95, 0.0294, 0.0294, 1.25, "potvin_b"},
             Case{"potvin_b", 0.05, 0.8, 0.95, 0.0294, 0.0294, 1.30, std::nullopt},
             Case{"potvin_b", 0.05, 0.9, 1 / 0.95, 0.0294, 0.0284, 1.25, "fuglsang_b"},
             Case{"potvin_c", 0.05, 0.8, 0.95, 0.0294, 0.0294, 1.25, "potvin_c"},
             Case{"potvin_c", 0.1, 0.8, 0.95, 0.0294, 0.0294, 1.25, std::nullopt},
             Case{"potvin_c", 0.05, 0.8, 0.90, 0.0294, 0.0294, 1.25, std::nullopt},
             Case{"potvin_c", 0.05, 0.8, 0.90, 0.028, 0.028, 1.25, "method_d"},
             Case{"potvin_c", 0.05, 0.8, 0.925, 0.028, 0.028, 1.25, "method_d"},
             Case{"potvin_c", 0.05, 0.8, 0.95, 0.028, 0.028, 1.25, "method_d"},
             Case{"potvin_c", 0.05, 0.8, 0.89, 0.028, 0.028, 1.25, std::nullopt},
             Case{"potvin_c", 0.05, 0.9, 0.95, 0.0274, 0.0274, 1.25, "fuglsang_cd_95"},
             Case{"potvin_c", 0.05, 0.9, 0.90, 0.0269, 0.0269, 1.25, "fuglsang_cd_90"},
         }) {
        IdMap<double> nums = potvin(c.theta);
        nums["alpha"] = c.alpha;
        nums["rule_power"] = c.power;
        nums["alpha_stage_1"] = c.a1;
        nums["alpha_stage_2"] = c.a2;
        nums["be_limit"] = c.limit;
        EXPECT_EQ(published(rule_of(nums, c.method, 12)), c.expected)
            << c.method << " " << c.theta << " " << c.limit;
    }
}

TEST(TwoStageProcedure, StageTwoTotalsAreEvenPoweredAndAboveStageOne) {
    const auto procedure = procedure_from(potvin(), "potvin_b", 6);
    ASSERT_TRUE(procedure);
    // ln 0.95 is negative, so subtracting it gives the longer distance, 0.2744, and adding it the
    // shorter, 0.1718.
    const double far = std::log(1.25) - std::log(0.95);
    const double near = std::log(1.25) + std::log(0.95);
    for (const double s : {0.01, 0.1, 0.2, 0.3, 0.5, 0.8}) {
        const auto total = procedure->total(s);
        ASSERT_TRUE(total) << s;
        EXPECT_EQ(*total % 2, 0u);
        // Stage 1 has 2 × 6 = 12 subjects, and a second stage adds at least one per sequence,
        // which makes 14 the smallest total.
        EXPECT_GE(*total, 14u);
        const double n = static_cast<double>(*total);
        // The pooled analysis has n − 3 degrees of freedom, one fewer than the n − 2 of a single
        // stage. The allowance of 1e-12 covers rounding where the power lies right at the target.
        EXPECT_GE(shifted_power(n, n - 3, t_upper(0.0294, n - 3), far, near, s), 0.8 - 1e-12);
        // Shows that the total is the smallest even one with enough power. At 14 the floor may
        // have decided instead, and then two subjects fewer could still have the power, so that
        // case is left out.
        if (*total > 14) {
            EXPECT_LT(shifted_power(n - 2, n - 5, t_upper(0.0294, n - 5), far, near, s), 0.8);
        }
    }
    EXPECT_EQ(procedure->total(0.01).value_or(0), 14u);
}

TEST(TwoStageProcedure, SimulatedStudiesEndAtStageOneWithItsTotal) {
    for (const std::string_view method : {"potvin_b", "potvin_c"}) {
        const auto procedure = procedure_from(potvin(), method, 12);
        ASSERT_TRUE(procedure);
        int second = 0;
        for (std::uint64_t i = 0; i < 2000; ++i) {
            // Each study gets its own generator from the seed and its index, so a failing study
            // can be rerun alone from the index printed.
            sim::Rng rng(7, i);
            const Outcome o = procedure->run(rng);
            // A study ends on stage 1's 2 × 12 = 24 subjects exactly when it had no second stage;
            // with one, the total is at least 26.
            EXPECT_EQ(o.total == 24, !o.second_stage) << i;
            EXPECT_EQ(o.total % 2, 0u);
            if (o.second_stage) {
                ++second;
                EXPECT_GE(o.total, 26u);
            }
        }
        // Without at least one second stage in the 2000 studies, the checks on its total would
        // never have run.
        EXPECT_GT(second, 0) << method;
        // Asked of the procedure after all its runs, since a failed walk is reported there and not
        // in the outcome of a study.
        EXPECT_FALSE(procedure->walk_failed());
    }
}

TEST(TwoStageProcedure, MethodBStopsWithoutBioequivalenceWhenPowered) {
    // A true ratio far outside the limits at a small SD: stage 1 is powered
    // (its SD estimate below the critical SD) and fails, so method B stops.
    IdMap<double> nums = potvin();
    nums["log_ratio"] = std::log(1.6);
    nums["sd_log"] = 0.05;
    const auto procedure = procedure_from(nums, "potvin_b", 12);
    ASSERT_TRUE(procedure);
    for (std::uint64_t i = 0; i < 200; ++i) {
        sim::Rng rng(11, i);
        const Outcome o = procedure->run(rng);
        EXPECT_FALSE(o.concluded);
        EXPECT_FALSE(o.second_stage);
        EXPECT_EQ(o.total, 24u);
    }
}

TEST(TwoStageProcedure, TheStageTwoWalkStopsAtItsBoundOnFailingEntries) {
    const auto procedure = procedure_from(potvin(), "potvin_b", 12);
    ASSERT_TRUE(procedure);
    // Stands in for the entries the walk reads at each total. The NaN compares false with any
    // number, so no total can reach the target power and only the bound ends the walk.
    const auto failing = [](std::uint64_t) {
        return Entry{2.0, std::numeric_limits<double>::quiet_NaN()};
    };
    const auto total = procedure->total(0.3, failing);
    ASSERT_FALSE(total);
    EXPECT_EQ(total.error().kind_name(), "no_solution");
    EXPECT_NE(total.error().text().find("no stage-2 total up to 200000 subjects"),
              std::string::npos)
        << total.error().text();
}

TEST(TwoStageProcedure, UpperTPointAgreesWithTheStudentTQuantile) {
    for (const double alpha : {0.0269, 0.028, 0.0294, 0.05}) {
        // Takes every whole number of degrees of freedom up to 40, then steps by a factor of 1.37,
        // which reaches 20,000 quickly and tries fractional values as well.
        for (double df = 3; df <= 20000; df = df < 40 ? df + 1 : df * 1.37) {
            const double expected = dist::t_upper_quantile(alpha, df);
            // The tolerance is relative, so it asks for the same number of correct digits whatever
            // the size of the t point.
            EXPECT_NEAR(t_upper(alpha, df), expected, 1e-12 * expected) << alpha << " " << df;
        }
    }
    // At 2 degrees of freedom, below the grid above, the two have to agree exactly and not just
    // closely.
    EXPECT_EQ(t_upper(0.05, 2), dist::t_upper_quantile(0.05, 2));
}

TEST(TwoStageProcedure, SingleStageTotalIsNoneOnALimit) {
    const double limit = std::log(1.25);
    // With the true ratio on a limit the power of the two one-sided tests cannot exceed their
    // level of 0.05, so no size reaches 0.8. The next line tries a ratio beyond the lower limit,
    // where the sign of the log ratio is negative.
    EXPECT_FALSE(single_stage_total(limit, 0.3, limit, 0.05, 0.8));
    EXPECT_FALSE(single_stage_total(-limit - 0.01, 0.3, limit, 0.05, 0.8));
    // Inside the limits a total exists: 40 subjects over both sequences for a ratio of 0.95 and a
    // CV of 0.3.
    EXPECT_EQ(single_stage_total(std::log(0.95), std::sqrt(std::log(1.09)), limit, 0.05, 0.8), 40u);
}

}  // namespace
}  // namespace sorvelt::pharma::two_stage_be
