// Tukey's all-pairs comparisons and one planned contrast against R: the
// studentised-range quantile by uniroot on ptukey, per-comparison powers by
// pt, any-pair and all-pairs powers by mvtnorm's pmvt, Hsu's powers by an
// integral of ptukey, sizes by a scan of whole sizes, and contrast powers by
// pt and power.t.test (reference/make_tukey_contrast_reference.R, output
// committed beside it).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "methods/means/planned_contrast/planned_contrast.hpp"
#include "methods/means/tukey/tukey.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::means {
namespace {

struct TukeyQuantileRow {
    double groups, n, alpha, q;
};
struct TukeyPowerRow {
    double groups, n, difference, alpha, definition, power, error, integral;
};
struct TukeySizeRow {
    double groups, difference, alpha, definition, target, n;
};
struct ContrastPowerRow {
    double groups, n, value, ss, sd, alpha, frame, margin, power;
};
struct PooledPowerRow {
    double n, difference, sd, alpha, power;
};
struct ContrastSizeRow {
    double groups, value, ss, sd, alpha, frame, margin, target, n;
};
#include "methods/means/tests/reference/tukey_contrast_reference.inc"

using contract_inputs::Inputs;

constexpr const char* definitions[] = {"per_comparison", "any_pair", "all_pairs",
                                       "coverage_and_narrowness"};

Inputs tukey_design(double groups, double difference, double definition) {
    Inputs in;
    in.nums = {{"groups", groups}, {"sd", 1}, {"mean_difference", difference}};
    in.choices = {{"power_definition", definitions[static_cast<int>(definition)]}};
    return in;
}

// R's quantile is uniroot's, to 1e-13, on the integral over s of the range's
// law ptukey(q s, k, Inf), itself good to about 1e-10.
TEST(TukeyContrastReference, StudentisedRangeQuantilesAgreeWithPtukey) {
    const TukeyAllPairs method;
    for (const TukeyQuantileRow& row : tukey_quantile_rows) {
        Inputs in = tukey_design(row.groups, 0, 0);
        in.nums["alpha"] = row.alpha;
        in.sizes = {{"participants_per_group", row.n}};
        double q = NAN;
        for (const DerivedExtra& extra : method.derived_extras(in.values(), in.sizes))
            if (extra.id == "tukey_critical_value") q = extra.value;
        EXPECT_NEAR(q, row.q, 1e-9 * row.q)
            << "k " << row.groups << " n " << row.n << " alpha " << row.alpha;
    }
}

TEST(TukeyContrastReference, TukeyPowersAgreeWithPtPmvtAndPtukey) {
    const TukeyAllPairs method;
    for (const TukeyPowerRow& row : tukey_power_rows) {
        Inputs in = tukey_design(row.groups, row.difference, row.definition);
        in.sizes = {{"participants_per_group", row.n}};
        const auto power = method.power(in.context({Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        // Within 1e-5 of pmvt, whose error bound holds at 99% confidence
        // per call and is summed over the sign patterns of all pairs, and
        // within 1e-9 of the nested integral (and of pt and the integral of
        // ptukey), whose quantile is held to 1e-9 relative.
        EXPECT_NEAR(*power, row.power, 1e-5)
            << "k " << row.groups << " n " << row.n << " delta " << row.difference << " alpha "
            << row.alpha << " " << definitions[static_cast<int>(row.definition)];
        EXPECT_NEAR(*power, row.integral, 1e-9)
            << "k " << row.groups << " n " << row.n << " delta " << row.difference << " alpha "
            << row.alpha << " " << definitions[static_cast<int>(row.definition)];
    }
}

TEST(TukeyContrastReference, TukeySizesAgreeWithAScanOfWholeSizes) {
    const TukeyAllPairs method;
    for (const TukeySizeRow& row : tukey_size_rows) {
        const Inputs in = tukey_design(row.groups, row.difference, row.definition);
        const auto n = in.solve(method, row.target, {Frame::equality(), row.alpha});
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << "k " << row.groups << " delta " << row.difference << " "
                             << definitions[static_cast<int>(row.definition)] << " target "
                             << row.target;
    }
}

Analysis contrast_analysis(double frame, double margin, double alpha) {
    switch (static_cast<int>(frame)) {
        case 1:
            return {Frame::superiority(margin), alpha};
        case 2:
            return {Frame::non_inferiority(margin), alpha};
        case 3:
            return {Frame::equivalence(margin), alpha};
        default:
            return {Frame::equality(), alpha};
    }
}

Inputs contrast_design(double groups, double value, double ss, double sd) {
    Inputs in;
    in.nums = {{"groups", groups}, {"sd", sd}, {"contrast_value", value}, {"coefficient_ss", ss}};
    return in;
}

TEST(TukeyContrastReference, ContrastPowersAgreeWithPtUnderEveryFrame) {
    const PlannedContrast method;
    for (const ContrastPowerRow& row : contrast_power_rows) {
        Inputs in = contrast_design(row.groups, row.value, row.ss, row.sd);
        in.sizes = {{"participants_per_group", row.n}};
        const auto power = method.power(in.context(contrast_analysis(row.frame, row.margin,
                                                                     row.alpha)));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-10)
            << "k " << row.groups << " n " << row.n << " psi " << row.value << " frame "
            << row.frame;
    }
}

// The contrast (1, −1) of two groups is the pooled two-sample t test, as R's
// power.t.test computes it and as the pooled method does.
TEST(TukeyContrastReference, TheTwoGroupContrastIsPowerTTest) {
    const PlannedContrast method;
    const TwoSampleMeansPooled pooled;
    for (const PooledPowerRow& row : pooled_power_rows) {
        Inputs in = contrast_design(2, row.difference, 2, row.sd);
        in.sizes = {{"participants_per_group", row.n}};
        const auto power = method.power(in.context({Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value()) << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-10) << "n " << row.n << " delta " << row.difference;
        Inputs two_sample;
        two_sample.nums = {{"difference", row.difference}, {"sd", row.sd}};
        two_sample.sizes = {{"participants_per_arm", row.n}};
        EXPECT_NEAR(*power, *pooled.power(two_sample.context({Frame::equality(), row.alpha})),
                    1e-13);
    }
}

TEST(TukeyContrastReference, ContrastSizesAgreeWithAScanOfWholeSizes) {
    const PlannedContrast method;
    for (const ContrastSizeRow& row : contrast_size_rows) {
        const Inputs in = contrast_design(row.groups, row.value, row.ss, row.sd);
        const auto n = in.solve(method, row.target, contrast_analysis(row.frame, row.margin,
                                                                      row.alpha));
        ASSERT_TRUE(n.has_value()) << n.error().text();
        EXPECT_EQ(*n, row.n) << "k " << row.groups << " psi " << row.value << " frame "
                             << row.frame << " target " << row.target;
    }
}

}  // namespace
}  // namespace sorvelt::means
