// The factorial analysis of variance, the repeated-measures comparisons and
// Dunnett's comparisons with a control against R: pf and pt with their
// noncentralities, sizes by a scan of whole sizes, and mvtnorm's pmvt for
// Dunnett's law (reference/make_multi_arm_means_reference.R, output committed
// beside it).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/engine/size_search.hpp"
#include "methods/means/dunnett/dunnett.hpp"
#include "methods/means/factorial_anova/factorial_anova.hpp"
#include "methods/means/repeated_measures_anova/repeated_measures_anova.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::means {
namespace {

struct FactorialPowerRow {
    double cells, term_df, model_df, n, f, alpha, power;
};
struct FactorialSizeRow {
    double cells, term_df, model_df, f, alpha, target, n;
};
struct RepeatedPowerRow {
    double groups, comparisons, n, difference, sd, alpha, frame, exact, power;
};
struct RepeatedSizeRow {
    double groups, comparisons, difference, sd, alpha, target, exact, n;
};
struct DunnettCriticalRow {
    double treatments, n, alpha, two_sided, critical, none_exceed, error;
};
struct DunnettPowerRow {
    double treatments, n, alpha, two_sided, difference, definition, power, error;
};
#include "methods/means/tests/reference/multi_arm_means_reference.inc"

using contract_inputs::Inputs;

Inputs factorial(double cells, double term_df, double model_df, double f) {
    Inputs in;
    in.nums = {{"cells", cells}, {"term_df", term_df}, {"model_df", model_df}, {"effect_f", f}};
    return in;
}

// R's pnbeta stops at an error of 1e-9; the program's sum is closer than that.
TEST(MultiArmMeansReference, FactorialPowersAgreeWithRsNoncentralF) {
    const FactorialAnovaF method;
    for (const FactorialPowerRow& row : factorial_power_rows) {
        Inputs in = factorial(row.cells, row.term_df, row.model_df, row.f);
        in.sizes = {{"participants_per_cell", row.n}};
        const auto power = method.power(in.context({Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 2e-9)
            << "cells " << row.cells << " df " << row.term_df << " n " << row.n << " f " << row.f;
    }
}

TEST(MultiArmMeansReference, FactorialSizesAgreeWithAScanOfWholeSizes) {
    const FactorialAnovaF method;
    for (const FactorialSizeRow& row : factorial_size_rows) {
        const Inputs in = factorial(row.cells, row.term_df, row.model_df, row.f);
        const auto n = in.solve(method, row.target, {Frame::equality(), row.alpha});
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << "cells " << row.cells << " df " << row.term_df << " f " << row.f
                             << " alpha " << row.alpha << " target " << row.target;
    }
}

Inputs repeated(double groups, double comparisons, double difference, double sd, bool exact) {
    Inputs in;
    in.nums = {{"groups", groups}, {"difference", difference}, {"sd_summary", sd}};
    in.choices = {{"method", exact ? "exact_t" : "normal"},
                  {"comparisons", comparisons == 1                   ? "single"
                                  : comparisons == groups - 1        ? "versus_control"
                                                                     : "all_pairs"}};
    return in;
}

TEST(MultiArmMeansReference, RepeatedMeasuresPowersAgreeWithRsTAndNormalLaws) {
    const RepeatedMeasuresAnova method;
    for (const RepeatedPowerRow& row : repeated_power_rows) {
        // With two arms every family is one comparison.
        if (row.groups == 2 && row.comparisons != 1) continue;
        Inputs in = repeated(row.groups, row.comparisons, row.difference, row.sd, row.exact == 1);
        in.sizes = {{"participants_per_group", row.n}};
        const Frame frame = row.frame == 0 ? Frame::equality() : Frame::non_inferiority(0.3);
        const auto power = method.power(in.context({frame, row.alpha}));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-11)
            << "k " << row.groups << " c " << row.comparisons << " n " << row.n << " frame "
            << row.frame << " exact " << row.exact;
    }
}

TEST(MultiArmMeansReference, RepeatedMeasuresSizesAgreeWithAScanOfWholeSizes) {
    const RepeatedMeasuresAnova method;
    for (const RepeatedSizeRow& row : repeated_size_rows) {
        if (row.groups == 2 && row.comparisons != 1) continue;
        const Inputs in =
            repeated(row.groups, row.comparisons, row.difference, row.sd, row.exact == 1);
        const auto n = in.solve(method, row.target, {Frame::equality(), row.alpha});
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << "k " << row.groups << " c " << row.comparisons << " delta "
                             << row.difference << " target " << row.target << " exact "
                             << row.exact;
    }
}

Inputs dunnett_design(double treatments, double n, double difference, bool two_sided) {
    Inputs in;
    in.nums = {{"treatments", treatments}, {"sd", 1}, {"mean_difference", difference}};
    in.choices = {{"tails", two_sided ? "two_sided" : "one_sided"}};
    in.sizes = {{"participants_per_group", n}};
    return in;
}

// The program's critical values are the ones committed, and pmvt puts the
// probability that no statistic exceeds them at 1 − α within its error and
// the program's own (the law to about 1e-14, the root to 1e-12 in c).
TEST(MultiArmMeansReference, DunnettCriticalValuesHoldTheLevelUnderPmvt) {
    const DunnettVsControl method;
    for (const DunnettCriticalRow& row : dunnett_critical_rows) {
        Inputs in = dunnett_design(row.treatments, row.n, 0, row.two_sided == 1);
        in.nums["alpha"] = row.alpha;
        const std::string id = row.two_sided == 1 ? "dunnett_critical_value_two_sided"
                                                  : "dunnett_critical_value_one_sided";
        double critical = NAN;
        for (const DerivedExtra& extra : method.derived_extras(in.values(), in.sizes))
            if (extra.id == id) critical = extra.value;
        const std::string where = "K " + std::to_string(row.treatments) + " n " +
                                  std::to_string(row.n) + " two-sided " +
                                  std::to_string(row.two_sided);
        EXPECT_NEAR(critical, row.critical, 1e-12 * row.critical) << where;
        EXPECT_NEAR(row.none_exceed, 1 - row.alpha, row.error + 1e-13) << where;
    }
}

TEST(MultiArmMeansReference, DunnettPowersAgreeWithPmvtAndPt) {
    const DunnettVsControl method;
    constexpr const char* definitions[] = {"per_comparison", "any_pair", "all_pairs"};
    for (const DunnettPowerRow& row : dunnett_power_rows) {
        Inputs in = dunnett_design(row.treatments, row.n, row.difference, row.two_sided == 1);
        in.choices["power_definition"] = definitions[static_cast<int>(row.definition)];
        const auto power = method.power(in.context({Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        // pt's own error is about 1e-12. pmvt's is a bound at 99% confidence
        // on a randomised lattice estimate, so among these rows about one is
        // expected beyond it: twice the bound. (The law itself is held to
        // 1e-14 by nested quadrature in the numerical library's tests.)
        EXPECT_NEAR(*power, row.power, row.definition == 0 ? 1e-11 : 2 * row.error)
            << "K " << row.treatments << " n " << row.n << " two-sided " << row.two_sided
            << " delta " << row.difference << " " << definitions[static_cast<int>(row.definition)];
    }
}

}  // namespace
}  // namespace sorvelt::means
