// Two means in a three-level design through its contract: powers and the
// level-3 units against R, the book's level-2 example with its intermediate
// values, the outcome's refusals, the ceiling on the level-1 units, the
// conversions of the effect, the catalogue row and the sentence.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/base/exact_count.hpp"
#include "core/i18n/lang.hpp"
#include "methods/cluster/tests/catalogue_requests.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/cluster/tests/size_checks.hpp"
#include "methods/cluster/three_level_design.hpp"
#include "methods/cluster/three_level_means/three_level_means.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using entered_values::Entered;
using refusal_text::refused_on;
using testing::Inputs;
using testing::shown;

const ClusterThreeLevelMeans method;

// The rows of the included table fill this struct by position, so the order of the fields is part
// of the table's format.
struct Reference {
    int level;
    double ratio, difference, sd, icc2, icc3, k, c, m, alpha, power;
    // The expected number of level-3 units at 80% power; 0 marks a row with no such number, which
    // the test skips.
    std::int64_t level3_units;
};

constexpr Reference reference[] = {
#include "methods/cluster/three_level_means/tests/reference/three_level_means_reference.inc"
};

Inputs inputs_of(const Reference& r) {
    Inputs in;
    in.nums = {{"difference", r.difference}, {"sd", r.sd},          {"icc_level2", r.icc2},
               {"icc_level3", r.icc3},       {"level2_units", r.k}, {"allocation_ratio", r.ratio}};
    // The table stores the level as 1, 2 or 3, and the prefix turns it into the choice's id.
    in.choices = {{"randomisation", "level_" + std::to_string(r.level)}};
    in.sizes = {{"level3_units", r.c}, {"level1_units", r.m}};
    in.analysis.alpha = r.alpha;
    return in;
}

TEST(ClusterThreeLevelMeans, PowersAndLevel3UnitsAgreeWithR) {
    // Pins the table's size, so rows lost from the included data fail the test instead of quietly
    // narrowing it.
    ASSERT_EQ(std::size(reference), 54u);
    SizeAxis level3 = three_level::axes()[0];
    int solved = 0;
    for (const Reference& r : reference) {
        const Inputs in = inputs_of(r);
        const ::testing::Message where = ::testing::Message() << "level " << r.level << ", r "
                                                              << r.ratio << ", C " << r.c;
        EXPECT_NEAR(*method.power(in.context()), r.power, 1e-12) << where;
        // The power of such a row is still checked above; just the solving for C is left out.
        if (r.level3_units == 0) continue;
        ++solved;
        // Solves for C at a power of 0.8 with M held at the row's value.
        testing::expect_solved_whole(method, in, 0.8, {{"level1_units", r.m}}, level3,
                                     r.level3_units, where);
    }
    // Keeps the skip above from hollowing out the test: at least 40 of the 54 rows must have been
    // solved.
    EXPECT_GE(solved, 40);
}

TEST(ClusterThreeLevelMeans, Level2ExampleWithItsIntermediateValues) {
    Inputs in;
    in.nums = {{"difference", 0.3},
               {"sd", 1},
               {"icc_level2", 0.1},
               {"icc_level3", 0.05},
               {"level2_units", 4}};
    in.choices = {{"randomisation", "level_2"}};
    in.sizes = {{"level3_units", 12}, {"level1_units", 5}};
    const auto design = three_level::read_design(in.context());
    ASSERT_TRUE(design);
    // 4·0.1 + 1 − 5·0.05 = 1.15.
    EXPECT_NEAR(design->factor, 1.15, 1e-15);
    EXPECT_EQ(design->control_units, 240);
    // The standard error at a standard deviation of 1: the absent ratio counts as 1, so 1/r + 1 =
    // 2 and √(2.3/240) ≈ 0.0979. The power below follows as Φ(0.3/0.0979 − 1.96) ≈ Φ(1.104).
    EXPECT_NEAR(std::sqrt(1.15 * 2 / 240), 0.0979, 5e-5);
    EXPECT_NEAR(*method.power(in.context()), 0.8653, 5e-5);

    // A 3:2 allocation at the same control counts shrinks the standard error
    // by √((1/1.5 + 1)/2), which the power shows through the normal law.
    in.nums["allocation_ratio"] = 1.5;
    // √(1.6667/2) ≈ 0.913, so the standard error falls from 0.0979 to about 0.0894.
    const double se = std::sqrt(1.15 * 2 / 240) * std::sqrt((1 / 1.5 + 1) / 2);
    // The 0.975 quantile of the standard normal law, for a two-sided test at 0.05.
    const double z = 1.959963984540054;
    // 0.5·erfc(−x/√2) is Φ(x), so the two terms are the chances of rejecting in either direction.
    // The tiny second one is needed to agree to 1e-12.
    EXPECT_NEAR(*method.power(in.context()),
                0.5 * std::erfc(-(0.3 / se - z) / std::sqrt(2.0)) +
                    0.5 * std::erfc(-(-0.3 / se - z) / std::sqrt(2.0)),
                1e-12);
}

TEST(ClusterThreeLevelMeans, RefusesTheOutcomeAfterTheDesign) {
    Inputs in;
    // Holds what the design requires and nothing about the outcome, so the first refusal must come
    // from the outcome's own inputs.
    in.nums = {{"icc_level2", 0.1}, {"level2_units", 4}};
    in.sizes = {{"level3_units", 12}, {"level1_units", 5}};
    EXPECT_EQ(refused_on(method.power(in.context())), "missing difference");
    in.nums["difference"] = 0.3;
    EXPECT_EQ(refused_on(method.power(in.context())), "missing sd");
    for (double sd : {0.0, -1.0}) {
        in.nums["sd"] = sd;
        EXPECT_EQ(refused_on(method.power(in.context())),
                  "sd: the standard deviation must be positive");
    }
    // The standard deviation is still −1 from the loop, so two inputs are now at fault; getting
    // the correlation's refusal shows that the design is checked first.
    in.nums["icc_level2"] = 1;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "icc_level2: the correlations must be at least 0 and below 1");
}

// No randomisation is given, so level 3 applies: v∞ = (0.1 + 9·0.05)/(10·10)·2 = 0.011. The
// entered M of 10 has no part in it.
TEST(ClusterThreeLevelMeans, CeilingRefusesATargetAboveIt) {
    Inputs in;
    in.nums = {{"difference", 0.6},
               {"sd", 2.6},
               {"icc_level2", 0.1},
               {"icc_level3", 0.05},
               {"level2_units", 10}};
    in.sizes = {{"level3_units", 10}, {"level1_units", 10}};
    const auto ceiling = method.power_ceiling(in.context(), "level1_units");
    ASSERT_TRUE(ceiling);
    // se = 2.6·√0.011 = 0.2727, Φ(0.6/0.2727 − 1.96) ≈ 0.595.
    EXPECT_NEAR(ceiling->value, 0.595, 5e-4);
    EXPECT_FALSE(method.power_ceiling(in.context(), "level3_units"));
    // The limit needs the standard deviation to become a power, so without it there is no ceiling
    // to state, even on the level-1 axis.
    in.nums.erase("sd");
    EXPECT_FALSE(method.power_ceiling(in.context(), "level1_units"));

    // Leaves out "level1_units", which makes M the size to solve for. The target of 0.8 lies above
    // the ceiling of about 0.595, so no M can reach it.
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("difference", 0.6)
                      .set("sd", 2.6)
                      .set("icc_level2", 0.1)
                      .set("icc_level3", 0.05)
                      .set("level3_units", 10)
                      .set("power_target", 0.8);
    example::count(v, "level2_units", 10);
    const auto result =
        testing::facade().compute(testing::request(method.id(), InferenceTarget::sample_size, v));
    ASSERT_FALSE(result);
    // The advice comes from the level-3 reason written in three_level::ceiling, which shows that
    // the refusal passes it on to the user.
    EXPECT_NE(result.error().text().find("add level-3 units"), std::string::npos)
        << result.error().text();
}

TEST(ClusterThreeLevelMeans, Conversions) {
    using Ids = std::vector<IdValue>;
    // The canonical effect is the raw difference, so 0.5 standard deviations of 2 become 1; the
    // way back divides 1 by 2.
    Entered e({{"standardised_effect", 0.5}, {"sd", 2}});
    EXPECT_EQ(e.canonical(method, "effect", "standardised"), 1);
    e.nums = {{"difference", 1}, {"sd", 2}};
    EXPECT_EQ(e.canonical(method, "effect", "difference"), 1);
    EXPECT_EQ(method.from_canonical("effect", "standardised", e.values()),
              (Ids{{"standardised_effect", 0.5}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", e.values()), (Ids{{"difference", 1}}));
    // A standardised effect divides by the standard deviation, so zero gives no value instead of
    // an infinite one; an absent one gives none in either direction.
    e.nums["sd"] = 0;
    EXPECT_EQ(method.from_canonical("effect", "standardised", e.values()), std::nullopt);
    e.nums.erase("sd");
    EXPECT_EQ(e.canonical(method, "effect", "standardised"), std::nullopt);
    EXPECT_EQ(method.from_canonical("effect", "other", e.values()), std::nullopt);
    EXPECT_EQ(method.from_canonical("other", "difference", e.values()), std::nullopt);
    // An unknown id is a named error on the way in, whereas from_canonical above answers it with
    // an empty optional.
    EXPECT_EQ(method.to_canonical("effect", "means", e.values()).error(),
              ComputeError::unknown_variant("effect", "means"));
    EXPECT_EQ(method.to_canonical("size", "difference", e.values()).error(),
              ComputeError::unknown_group("size"));
}

TEST(ClusterThreeLevelMeans, CatalogueRowAndFrenchTexts) {
    const std::vector<MethodSummary> rows = testing::facade().catalogue();
    const auto row = std::ranges::find(rows, method.id(), &MethodSummary::id);
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->module, "M10");
    EXPECT_EQ(row->admitted_modifiers,
              (std::vector<std::string>{"frame", "allocation", "dropout", "nonadherence"}));
    const std::vector<Fixture> f = method.fixtures();
    // The indices used below depend on this list's order and length, so adding a fixture before
    // one of them means updating them too.
    ASSERT_EQ(f.size(), 78u);
    EXPECT_EQ(f[16].id, "zur-ruv-vodir-2015-table-6.1-l1-d0.3-r0.1-n5-4-19");
    EXPECT_EQ(f[16].description,
              "level_3 randomisation, λ 1, Δ 0.3, ρ₁ 0.1, ρ₂ 0.05, N₁ 5, N₂ 4, N₃ 19, two-sided "
              "0.05 => power 0.805");
    EXPECT_EQ(f[24].modifiers, (std::vector<std::string>{"allocation"}));

    // French stays in force until this object is destroyed at the end of the test, so each text
    // rendered below is French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    testing::expect_schema_in_french(method);
    for (std::size_t i : {std::size_t{6}, std::size_t{7}, std::size_t{11}}) {
        const auto result = testing::facade().compute(
            testing::request(method.id(), f[i].target, f[i].values.clone()));
        ASSERT_TRUE(result) << f[i].id << ": " << result.error().text();
        EXPECT_TRUE(result->justification.starts_with("Un essai selon un plan hiérarchique"))
            << result->justification;
    }
    french_texts::expect_no_missing_keys("methods.cluster.three_level");
    french_texts::expect_no_missing_keys(french_texts::own_prefix(method));
}

TEST(ClusterThreeLevelMeans, Sentence) {
    const IdMap<std::string> none;
    const IdMap<std::string> choices{{"randomisation", "level_2"}};
    // The two totals must stay first: the overflow case further down drops them by skipping two
    // rows.
    const std::vector<AssumptionRow> rows = {
        shown("level3_units_total", 12, "12"), shown("level1_units_total", 480, "480"),
        shown("difference", 0.3, "0.3"),       shown("sd", 1, "1"),
        shown("icc_level2", 0.1, "0.1"),       shown("icc_level3", 0.05, "0.05")};
    const DesignSize size{{{"level3_units", SizeStage::analysed, 12, 12, true},
                           {"level1_units", SizeStage::analysed, 5, 5, false}}};
    CanonicalSet values;
    values.nums = {{"difference", 0.3},  {"sd", 1},           {"icc_level2", 0.1},
                   {"icc_level3", 0.05}, {"level2_units", 4}, {"alpha", 0.05}};
    // The expected sentence is cut around the sidedness, the one word that differs between the two
    // frames.
    const std::string tail =
        " significance level of 0.05, with a standard deviation of 1, a correlation of 0.1 "
        "within level-2 units and 0.05 within level-3 units, by the mixed-model z-test of Zur, "
        "Ruv & Vodir (2015; PASS 2026 chapters 380–382).";
    // The 480 is 12·4·5 = 240 level-1 units in each of two equal groups.
    const std::string head =
        "A trial in a three-level hierarchical design of 12 level-3 units, each with 4 level-2 "
        "units per group assigned to a treatment within it and 5 level-1 units per level-2 unit "
        "requires the sizes stated (12 level-3 units and 480 level-1 units in all) to detect a "
        "difference in means of 0.3 with 86.5% power at a ";
    EXPECT_EQ(method.justification(values, size,
                                   Reported{Selection{none, choices}, rows, InferenceTarget::power},
                                   0.86534),
              head + "two-sided" + tail);
    // The frame alone turns the sentence one-sided; the values, sizes and rows are those of the
    // two-sided case.
    const IdMap<std::string> one_sided{{"randomisation", "level_2"},
                                       {"frame", "superiority_margin"}};
    EXPECT_EQ(method.justification(
                  values, size, Reported{Selection{none, one_sided}, rows, InferenceTarget::power},
                  0.86534),
              head + "one-sided" + tail);

    // A ratio whose treatment counts overflow leaves out the totals' rows;
    // the sentence then tells the watching computation, which refuses the
    // result, and states the bound, as its design clause does.
    values.nums["allocation_ratio"] = 1.26e308;
    // The ratio itself is finite, so the unequal wording is chosen, but 1.26e308·12 exceeds the
    // largest double and the treatment count becomes infinite.
    const IdMap<std::string> level3{{"randomisation", "level_3"}};
    const std::vector<AssumptionRow> without_totals(rows.begin() + 2, rows.end());
    // Has to exist before the sentence is written, since that is when the overflow is noted.
    const counts::Watch watch;
    const std::string huge = method.justification(
        values, size, Reported{Selection{none, level3}, without_totals, InferenceTarget::power},
        0.86534);
    EXPECT_TRUE(watch.passed());
    // Both figures are counts::largest, put in by units_total because neither row is there.
    EXPECT_NE(huge.find("(9007199254740991 level-3 units and 9007199254740991 level-1 units "
                        "in all)"),
              std::string::npos)
        << huge;
    EXPECT_EQ(huge.find("inf"), std::string::npos) << huge;
}

}  // namespace
}  // namespace sorvelt::cluster
