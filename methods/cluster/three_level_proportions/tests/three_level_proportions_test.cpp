// Two proportions in a three-level design through its contract: powers and
// the level-3 units against R, the book's level-2 example with its
// intermediate values, the treatment proportion's refusal, the ceiling on
// the level-1 units, the conversions of the effect, the catalogue row and
// the sentence.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/i18n/lang.hpp"
#include "methods/cluster/tests/catalogue_requests.hpp"
#include "methods/cluster/tests/power_inputs.hpp"
#include "methods/cluster/tests/size_checks.hpp"
#include "methods/cluster/three_level_design.hpp"
#include "methods/cluster/three_level_proportions/three_level_proportions.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using entered_values::Entered;
using refusal_text::refused_on;
using testing::Inputs;
using testing::shown;

const ClusterThreeLevelProportions method;

// One row of reference results. A level3_units of 0 marks a row that has a power but no solved
// size to compare.
struct Reference {
    int level;
    double ratio, p_control, p_treatment, icc2, icc3, k, c, m, alpha, power;
    std::int64_t level3_units;
};

constexpr Reference reference[] = {
#include "methods/cluster/three_level_proportions/tests/reference/three_level_proportions_reference.inc"
};

// The rows hold both proportions, but the method takes the control proportion and a difference, so
// the difference is formed here.
Inputs inputs_of(const Reference& r) {
    Inputs in;
    in.nums = {{"p_control", r.p_control}, {"difference", r.p_treatment - r.p_control},
               {"icc_level2", r.icc2},     {"icc_level3", r.icc3},
               {"level2_units", r.k},      {"allocation_ratio", r.ratio}};
    in.choices = {{"randomisation", "level_" + std::to_string(r.level)}};
    in.sizes = {{"level3_units", r.c}, {"level1_units", r.m}};
    in.analysis.alpha = r.alpha;
    return in;
}

// The book's level-2 example: C 24, K 4, M 5, 0.5 against 0.4.
Inputs level2_example() {
    // No allocation ratio is set, and the tests below rely on that meaning equal groups.
    Inputs in;
    in.nums = {{"p_control", 0.4},
               {"difference", 0.1},
               {"icc_level2", 0.1},
               {"icc_level3", 0.05},
               {"level2_units", 4}};
    in.choices = {{"randomisation", "level_2"}};
    in.sizes = {{"level3_units", 24}, {"level1_units", 5}};
    return in;
}

TEST(ClusterThreeLevelProportions, PowersAndLevel3UnitsAgreeWithR) {
    // Pins the number of rows, so that a truncated include cannot pass with fewer comparisons.
    ASSERT_EQ(std::size(reference), 54u);
    // The first shared axis is the level-3 units; reordering the axes would make this test solve
    // for another size.
    const SizeAxis level3 = three_level::axes()[0];
    int solved = 0;
    for (const Reference& r : reference) {
        const Inputs in = inputs_of(r);
        const ::testing::Message where = ::testing::Message() << "level " << r.level << ", r "
                                                              << r.ratio << ", C " << r.c;
        EXPECT_NEAR(*method.power(in.context()), r.power, 1e-12) << where;
        // The power has been checked by now; only the size search is skipped.
        if (r.level3_units == 0) continue;
        ++solved;
        // Solves for 80% power with the level-1 units held at the row's M and expects the whole
        // number of level-3 units from the reference.
        testing::expect_solved_whole(method, in, 0.8, {{"level1_units", r.m}}, level3,
                                     r.level3_units, where);
    }
    // Without this floor the size check could pass by skipping nearly every row.
    EXPECT_GE(solved, 40);
}

TEST(ClusterThreeLevelProportions, Level2ExampleWithItsIntermediateValues) {
    const Inputs in = level2_example();
    const auto design = three_level::read_design(in.context());
    ASSERT_TRUE(design);
    // 1 + (5 − 1) · 0.1 − 5 · 0.05 = 1.15, and the control group has 24 · 4 · 5 = 480
    // participants.
    EXPECT_NEAR(design->factor, 1.15, 1e-15);
    EXPECT_EQ(design->control_units, 480);
    // Unlike the multiplier for means, B leaves out the allocation term: the two groups have
    // different variances P(1 − P), so the ratio must enter beside each of them.
    const double b = design->factor / design->control_units;
    EXPECT_NEAR(b, 0.0023958, 5e-8);
    // p̄ = 0.45, se₀ = √(0.55 · 2 · 0.45 · B), se₁ = √((0.25 + 0.24) · B).
    EXPECT_NEAR(std::sqrt(0.55 * 2 * 0.45 * b), 0.03444, 5e-6);
    EXPECT_NEAR(std::sqrt(0.49 * b), 0.03426, 5e-6);
    EXPECT_NEAR(*method.power(in.context()), 0.8286, 5e-5);
    // Exact equality shows that power adds nothing of its own between reading the design and
    // calling power_at.
    EXPECT_DOUBLE_EQ(*method.power(in.context()),
                     three_level_proportions::power_at(0.5, 0.4, 1, b, Analysis{}));

    // Under a 3:2 allocation the pooled proportion leans towards P₁: 0.46.
    const double pooled = 0.46;
    // The pooled value is (1.5 · 0.5 + 0.4) / 2.5 = 0.46. The null error uses it for both groups,
    // while the alternative error below keeps 0.25 and 0.24 apart and divides only the treatment's
    // term by the ratio.
    const double se0 = std::sqrt((1 - pooled) * (1 / 1.5 + 1) * pooled * b);
    const double se1 = std::sqrt((0.25 / 1.5 + 0.24) * b);
    // The 97.5% normal quantile, for a two-sided level of 0.05.
    const double z = 1.959963984540054;
    const auto phi = [](double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); };
    // Both rejection tails are summed. The far one is only about 1e-7, yet that is well above the
    // 1e-12 tolerance, so leaving it out would fail.
    EXPECT_NEAR(three_level_proportions::power_at(0.5, 0.4, 1.5, b, Analysis{}),
                phi((0.1 - z * se0) / se1) + phi((-0.1 - z * se0) / se1), 1e-12);
}

TEST(ClusterThreeLevelProportions, RefusesATreatmentProportionOutsideTheUnitInterval) {
    Inputs in = level2_example();
    struct Case {
        double difference;
        std::string expected;
    };
    // The interval is open, so landing exactly on 1 or 0 is refused, while 0.4 + 0.599 = 0.999 is
    // answered.
    for (const Case& c :
         {Case{0.6, "difference: the treatment proportion P₂ + difference = 1 lies outside (0, 1)"},
          Case{-0.4,
               "difference: the treatment proportion P₂ + difference = 0 lies outside (0, 1)"},
          Case{0.599, "answered"}}) {
        in.nums["difference"] = c.difference;
        EXPECT_EQ(refused_on(method.power(in.context())), c.expected);
    }
    // The refusal names the difference when either the control proportion or the difference itself
    // is absent.
    in.nums.erase("p_control");
    EXPECT_EQ(refused_on(method.power(in.context())), "missing difference");
    in.nums["p_control"] = 0.4;
    in.nums.erase("difference");
    EXPECT_EQ(refused_on(method.power(in.context())), "missing difference");
    // The difference is still missing at this point, so the message shows that the design is read
    // before the effect.
    in.sizes.erase("level1_units");
    EXPECT_EQ(refused_on(method.power(in.context())), "missing level1_units");
}

TEST(ClusterThreeLevelProportions, CeilingTurnsTheLimitMultiplierBackIntoB) {
    Inputs in = level2_example();
    in.choices = {{"randomisation", "level_3"}};
    in.nums["allocation_ratio"] = 1.5;
    const auto ceiling = method.power_ceiling(in.context(), "level1_units");
    ASSERT_TRUE(ceiling);
    // The limit of f₃/n as M grows: (ρ₁ + (K − 1)ρ₂)/(C·K).
    const double b = (0.1 + 3 * 0.05) / 96;
    EXPECT_DOUBLE_EQ(ceiling->value,
                     three_level_proportions::power_at(0.5, 0.4, 1.5, b, Analysis{}));
    // More level-3 units shrink the variance towards zero, so that axis has no ceiling. The same
    // holds for level-1 units when individuals are randomised, where the factor 1 − ρ₁ does not
    // grow with M.
    EXPECT_FALSE(method.power_ceiling(in.context(), "level3_units"));
    in.choices = {{"randomisation", "level_1"}};
    EXPECT_FALSE(method.power_ceiling(in.context(), "level1_units"));
    in.choices.clear();
    in.nums.erase("p_control");
    EXPECT_FALSE(method.power_ceiling(in.context(), "level1_units"));
}

TEST(ClusterThreeLevelProportions, Conversions) {
    using Ids = std::vector<IdValue>;
    Entered e({{"p_treatment", 0.5}, {"p_control", 0.4}});
    // Compared with 0.5 − 0.4 and not 0.1, because in binary floating point the subtraction gives
    // a slightly smaller number and the comparison is exact.
    EXPECT_EQ(e.canonical(method, "effect", "proportion"), 0.5 - 0.4);
    e.nums = {{"difference", 0.5 - 0.4}, {"p_control", 0.4}};
    EXPECT_EQ(method.from_canonical("effect", "proportion", e.values()),
              (Ids{{"p_treatment", (0.5 - 0.4) + 0.4}}));
    // The expected value repeats the steps of the conversion: the treatment proportion is formed
    // first and the control proportion is then subtracted, which can differ from the stored
    // difference in the last bit.
    EXPECT_EQ(method.from_canonical("effect", "difference", e.values()),
              (Ids{{"difference", ((0.5 - 0.4) + 0.4) - 0.4}}));
    EXPECT_EQ(e.canonical(method, "effect", "difference"), 0.5 - 0.4);
    EXPECT_EQ(method.from_canonical("effect", "other", e.values()), std::nullopt);
    // Without the control proportion neither direction can be computed, and both give an empty
    // result; the error cases below are for unknown names.
    e.nums.erase("p_control");
    EXPECT_EQ(method.from_canonical("effect", "proportion", e.values()), std::nullopt);
    EXPECT_EQ(e.canonical(method, "effect", "proportion"), std::nullopt);
    EXPECT_EQ(method.to_canonical("effect", "ratio", e.values()).error(),
              ComputeError::unknown_variant("effect", "ratio"));
    EXPECT_EQ(method.to_canonical("size", "difference", e.values()).error(),
              ComputeError::unknown_group("size"));
}

TEST(ClusterThreeLevelProportions, CatalogueRowDefaultsAndFrenchTexts) {
    const std::vector<MethodSummary> rows = testing::facade().catalogue();
    const auto row = std::ranges::find(rows, method.id(), &MethodSummary::id);
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->module, "M10");
    EXPECT_EQ(row->admitted_modifiers,
              (std::vector<std::string>{"frame", "allocation", "dropout"}));
    const std::vector<Fixture> f = method.fixtures();
    ASSERT_EQ(f.size(), 78u);
    // Index 16 is the first table row, so this also fixes how many examples stand before the
    // tables.
    EXPECT_EQ(f[16].id, "zur-ruv-vodir-2015-table-6.11-l1-p0.5-r0.1-n5-4-42");
    EXPECT_EQ(f[16].description,
              "level_3 randomisation, λ 1, 0.5 against 0.4, ρ₁ 0.1, ρ₂ 0.05, N₁ 5, N₂ 4, N₃ 42, "
              "two-sided 0.05 => power 0.803");

    // The form's defaults enter d = 0.1 against P₂ = 0.4.
    const ParameterSchema schema = method.schema();
    const auto p_control = std::ranges::find(schema.params, "p_control", &ParamSpec::id);
    const auto difference = std::ranges::find(schema.params, "difference", &ParamSpec::id);
    ASSERT_NE(difference, schema.params.end());
    EXPECT_EQ(p_control->default_value, ParamValue::real(0.4));
    EXPECT_EQ(difference->default_value, ParamValue::real(0.1));

    // French stays in force to the end of the test, so the English description had to be compared
    // before this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    testing::expect_schema_in_french(method);
    // Three examples from before the table rows are run through the whole computation, to see the
    // French sentence built from real results.
    for (std::size_t i : {std::size_t{5}, std::size_t{10}, std::size_t{15}}) {
        const auto result = testing::facade().compute(
            testing::request(method.id(), f[i].target, f[i].values.clone()));
        ASSERT_TRUE(result) << f[i].id << ": " << result.error().text();
        EXPECT_TRUE(result->justification.starts_with("Un essai selon un plan hiérarchique"))
            << result->justification;
    }
    // A refusal is rendered when power is called, so the same input that gave the English message
    // elsewhere must now give the French one.
    Inputs in = level2_example();
    in.nums["difference"] = 0.6;
    EXPECT_EQ(refused_on(method.power(in.context())),
              "difference: la proportion du groupe traité P₂ + différence = 1 sort de "
              "l’intervalle (0, 1)");
    french_texts::expect_no_missing_keys("methods.cluster.three_level");
    french_texts::expect_no_missing_keys(french_texts::own_prefix(method));
}

TEST(ClusterThreeLevelProportions, Sentence) {
    const IdMap<std::string> none;
    // The totals agree with the design: 2 · 42 = 84 level-3 units, and 84 · 4 · 5 = 1680 level-1
    // units. No row is given for the difference; the sentence states the treatment proportion, 0.4
    // + 0.1 = 0.5.
    const std::vector<AssumptionRow> rows = {
        shown("level3_units_total", 84, "84"), shown("level1_units_total", 1680, "1680"),
        shown("p_control", 0.4, "0.4"), shown("icc_level2", 0.1, "0.1"),
        shown("icc_level3", 0.05, "0.05")};
    // The sentence must print the whole number 42, not the 41.3 beside it.
    const DesignSize size{{{"level3_units", SizeStage::analysed, 42, 41.3, true},
                           {"level1_units", SizeStage::analysed, 5, 5, false}}};
    CanonicalSet values;
    values.nums = {{"p_control", 0.4},   {"difference", 0.1}, {"icc_level2", 0.1},
                   {"icc_level3", 0.05}, {"level2_units", 4}, {"alpha", 0.05}};
    // Any frame but the two-sided one would do; this one must turn the wording to one-sided.
    const IdMap<std::string> one_sided{{"frame", "non_inferiority"}};
    // The achieved power of 0.8031 is printed as 80.3%, so the rounding to one decimal is checked
    // along with the wording.
    EXPECT_EQ(method.justification(
                  values, size,
                  Reported{Selection{none, one_sided}, rows, InferenceTarget::sample_size}, 0.8031),
              "A trial in a three-level hierarchical design of 42 level-3 units per group "
              "assigned whole to a treatment, each with 4 level-2 units of 5 level-1 units "
              "requires the sizes stated (84 level-3 units and 1680 level-1 units in all) to "
              "detect a change in the proportion from 0.4 to 0.5 with 80.3% power at a one-sided "
              "significance level of 0.05, with a correlation of 0.1 within level-2 units and "
              "0.05 within level-3 units, by the mixed-model z-test of Zur, Ruv & Vodir (2015; "
              "PASS 2026 chapters 377–379).");
}

}  // namespace
}  // namespace sorvelt::cluster
