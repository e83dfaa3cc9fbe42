// Two ROC areas compared, on separate samples and on the same participants,
// through the contract and through the catalogue: the published examples,
// the variances of the difference, the power's edges, the refusals, the
// warnings at the edges of Hanley & McNeil's table, the conversions, the
// derived rows and the sentences in both languages.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/roc_two/roc_two.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::diagnostic {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refusal_of;
using reported_rows::row;

// One constant object per design serves every test; the only state is the design itself, so no
// test can affect another.
const RocTwo paired(RocDesign::paired);
const RocTwo separate(RocDesign::independent);

// PASS 265's Example 1: areas 0.8 and 0.8 + difference, rating data, B 1,
// R 2, both correlations 0.6.
Inputs entered(double difference, double n, std::string_view axis = "diseased") {
    // The difference is entered directly, as power reads canonical values. The slope and the
    // false-positive range are left out and take the method's own defaults. The axis can be
    // changed to "diseased_per_test" for the separate design, which ignores the correlations that
    // are set here.
    Inputs in;
    in.nums = {{"auc_1", 0.8},
               {"difference", difference},
               {"non_diseased_ratio", 2},
               {"correlation_diseased", 0.6},
               {"correlation_non_diseased", 0.6},
               {"alpha", 0.05}};
    in.choices = {{"data", "rating"}, {"tails", "two_sided"}};
    in.sizes = {{std::string(axis), n}};
    return in;
}

// Hanley & McNeil's Table III: areas 0.70 and 0.75, a continuous score, R 1.
Inputs continuous(double auc_1, double difference, std::string_view axis) {
    // No correlations are set. In the paired design absent ones count as 0, so a test of the table
    // has to add them itself.
    Inputs in;
    in.nums = {{"auc_1", auc_1}, {"difference", difference}, {"non_diseased_ratio", 1}};
    in.choices = {{"data", "continuous"}};
    in.sizes = {{std::string(axis), 100}};
    return in;
}

// Keeps the order of the rows, so comparing ids checks both which rows appear and in what
// sequence.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& r : rows)
        ids.push_back(r.id);
    return ids;
}

TEST(DiagnosticRocTwo, PublishedExamplesReproduceThroughTheCatalogue) {
    // The counts guard against a dropped example: 6 powers, 3 + 3 sizes and 2 mammography rows are
    // 14; 3 powers and 3 table rows are 6.
    catalogue_checks::expect_examples_reproduced("diagnostic-roc-auc-two-paired", 14);
    catalogue_checks::expect_examples_reproduced("diagnostic-roc-auc-two-independent", 6);
    const std::vector<Fixture> fixtures = paired.fixtures();
    EXPECT_EQ(fixtures.front().id, "pass-265-example-1-n20-auc0.825");
    EXPECT_EQ(fixtures.front().description,
              "Example 1: AUC₁ 0.8, AUC₂ 0.825, rating data, B 1, R 2, correlations 0.6, 20 "
              "diseased => power 0.0501");
    // Index 9 is the first fixture after the six powers and the three whole-curve sizes, which
    // pins the order in which the groups are added.
    EXPECT_EQ(fixtures[9].id, "pass-265-example-3-partial-auc0.825");
    EXPECT_EQ(fixtures.back().id, "obuchowski-mcclish-1997-example-2-218");
    const std::vector<Fixture> others = separate.fixtures();
    EXPECT_EQ(others.front().id, "pass-265-example-5-n652");
    EXPECT_EQ(others.back().id, "hanley-mcneil-1982-table-iii-power0.95");
    EXPECT_EQ(others.back().description,
              "Areas 0.70 against 0.75, continuous score, equal groups, one-sided 0.05, 0.95 "
              "power => their 1131 per group from equation (3) with z to two places; the exact "
              "quantiles give 1131 (PASS prints 652, 897, 1129)");
}

TEST(DiagnosticRocTwo, TheVariancesOfTheDifference) {
    // Paired, the worked numbers: V₀ and V_A at R 2 and correlations 0.6.
    const Inputs in = entered(0.025, 2000);
    const auto v = roc_two::variances(RocDesign::paired, in.nums, in.choices);
    ASSERT_TRUE(v);
    // With slope 1 over the whole curve, the intercept is √2 times the normal quantile of the
    // area: 1.414214 · 0.841621 = 1.19023 for 0.8. The two derivatives are taken at that
    // intercept.
    EXPECT_NEAR(v->first.a, 1.19023, 5e-6);
    EXPECT_NEAR(v->first.f, 0.19796, 5e-6);
    EXPECT_NEAR(v->first.g, -0.11781, 5e-6);
    EXPECT_NEAR(v->variance_null, 0.115869, 5e-7);
    // Smaller than V₀, because the alternative replaces one of the two areas of 0.8 by 0.825,
    // where the variance is lower.
    EXPECT_NEAR(v->variance_alternative, 0.114077, 5e-7);
    // Follows from the two variances above: √2000 · 0.025 = 1.11803, less 1.95996 · √0.115869 =
    // 0.66716, leaves 0.45087; divided by √0.114077 = 0.33775 this is 1.3349, and Φ of that is
    // 0.90905.
    EXPECT_NEAR(*paired.power(in.context()), 0.90905, 5e-6);

    // Separate samples read no correlation: V₀ = 2·V₁ and V_A = V₁ + V₂.
    const Inputs apart = continuous(0.7, 0.05, "diseased_per_test");
    const auto s = roc_two::variances(RocDesign::independent, apart.nums, apart.choices);
    ASSERT_TRUE(s);
    const double v1 = s->setting.variance(s->first);
    const double v2 = s->setting.variance(s->second);
    // With equal groups the variance per diseased participant is θ/(2 − θ) + 2θ²/(1 + θ) − 2θ². At
    // 0.7 that is 0.538462 + 0.576471 − 0.98 = 0.134932, and at 0.75 it is 0.6 + 0.642857 − 1.125
    // = 0.117857.
    EXPECT_NEAR(v1, 0.134932, 5e-7);
    EXPECT_NEAR(v2, 0.117857, 5e-7);
    // Exact equality is intended: without a covariance term nothing is subtracted, so both sides
    // are the same floating-point operation.
    EXPECT_EQ(s->variance_null, 2 * v1);
    EXPECT_EQ(s->variance_alternative, v1 + v2);
    Inputs correlated = apart;
    // A correlation of 5 would be refused in the paired design. Here it must be neither checked
    // nor used, so the result stays at exactly 2·V₁.
    correlated.nums["correlation_diseased"] = 5;
    EXPECT_EQ(roc_two::variances(RocDesign::independent, correlated.nums, correlated.choices)
                  ->variance_null,
              2 * v1);

    // Paired with a continuous score: Hanley & McNeil's table at the mean
    // correlation, test 1's area under the null and the mean area under the
    // alternative.
    Inputs table = continuous(0.75, 0.1, "diseased");
    // The two correlations average (0.5 + 0.3)/2 = 0.40, which selects the row of the table. The
    // column is 0.75 under the null and (0.75 + 0.85)/2 = 0.80 under the alternative.
    table.nums["correlation_diseased"] = 0.5;
    table.nums["correlation_non_diseased"] = 0.3;
    const auto t = roc_two::variances(RocDesign::paired, table.nums, table.choices);
    ASSERT_TRUE(t);
    const double t1 = t->setting.variance(t->first);
    const double t2 = t->setting.variance(t->second);
    // The row of 0.40: 0.36 at 0.75, 0.35 at 0.80.
    EXPECT_NEAR(t->variance_null, 2 * t1 - 2 * 0.36 * t1, 1e-15);
    // The table gives a correlation, so the covariance is that value times √(V₁·V₂). Under the
    // null both areas are test 1's and the root is simply V₁, as in the line above.
    EXPECT_NEAR(t->variance_alternative, t1 + t2 - 2 * 0.35 * std::sqrt(t1 * t2), 1e-15);
}

TEST(DiagnosticRocTwo, ThePowersEdges) {
    // A difference of 0 stays at alpha′ whatever the size, so no size
    // reaches a target power.
    for (const double n : {20.0, 2000.0, 1e6}) {
        // With no difference the two areas and so V₀ and V_A coincide, and the formula shrinks to
        // Φ(−z) for any n: 0.025 two-sided, since only one tail counts, and 0.05 one-sided.
        Inputs none = entered(0, n);
        EXPECT_NEAR(*paired.power(none.context()), 0.025, 1e-12) << n;
        none.choices["tails"] = "one_sided";
        EXPECT_NEAR(*paired.power(none.context()), 0.05, 1e-12) << n;
    }
    ComputeRequest r;
    r.method_id = "diagnostic-roc-auc-two-paired";
    r.target = InferenceTarget::sample_size;
    // Equal areas in the default "auc_2" variant give a difference of 0. The solver must then
    // report that no size exists instead of returning some very large one.
    r.values = RawValues().set("auc_1", 0.8).set("auc_2", 0.8).set("power_target", 0.9);
    const auto unreached = catalogue_checks::facade().compute(r);
    ASSERT_FALSE(unreached);
    EXPECT_EQ(unreached.error().kind_name(), "no_solution");

    // A negative difference counts in its own direction, V₂ and C₁₂ at the
    // smaller area.
    const auto down = paired.power(entered(-0.05, 200).context());
    // Both calls have the same V₀ and the same distance of 0.05, but test 2's area is 0.75 in one
    // and 0.85 in the other. V_A therefore differs and so does the power, which a formula
    // symmetric in the sign would miss.
    const auto up = paired.power(entered(0.05, 200).context());
    ASSERT_TRUE(down && up);
    EXPECT_NE(*down, *up);
    EXPECT_GT(*down, 0.05);
    // A fractional size is not rounded.
    EXPECT_LT(*paired.power(entered(0.05, 200).context()),
              *paired.power(entered(0.05, 200.5).context()));
}

TEST(DiagnosticRocTwo, PowerRefuses) {
    // Shared by both parameters: an invalid second area is reported under "difference", since that
    // is the canonical value the method reads, even though the text speaks of an area.
    const std::string area_text =
        "an area under the ROC curve must lie strictly between 0.5 and 1 on the full-area scale";
    // Starting from a valid request, changes overwrites numbers, erased removes them and choices
    // replaces options. The answer is the refusal as text, or "answered" when a power comes back.
    struct Case {
        IdMap<double> changes;
        std::vector<std::string> erased;
        IdMap<std::string> choices;
        std::string answer;
    };
    const Case cases[] = {
        {{}, {}, {}, "answered"},
        {{}, {"auc_1"}, {}, "missing auc_1"},
        {{}, {"difference"}, {}, "missing difference"},
        {{{"auc_1", 0.5}}, {}, {}, "auc_1: " + area_text},
        {{{"auc_1", 0.97}, {"difference", 0.05}}, {}, {}, "difference: " + area_text},
        {{{"difference", -0.3}}, {}, {}, "difference: " + area_text},
        {{{"correlation_diseased", 1.5}},
         {},
         {},
         "correlation_diseased: a correlation lies "
         "between −1 and 1"},
        {{{"correlation_non_diseased", -1.01}},
         {},
         {},
         "correlation_non_diseased: a correlation "
         "lies between −1 and 1"},
        {{}, {"correlation_diseased", "correlation_non_diseased"}, {}, "answered"},
        {{{"fpr_upper", 0.2}},
         {},
         {{"data", "continuous"}},
         "fpr_upper: Hanley & McNeil's approximation is for the whole curve; choose rating data "
         "for a partial range"},
        {{{"sd_ratio", 0}}, {}, {}, "sd_ratio: must be positive"},
        {{{"non_diseased_ratio", -1}}, {}, {}, "non_diseased_ratio: must be positive"},
        // Perfectly correlated identical designs leave no variance.
        {{{"correlation_diseased", 1}, {"correlation_non_diseased", 1}, {"sd_ratio", 1e-9}},
         {},
         {},
         "correlation_diseased: the correlations leave the difference of areas no variance"},
    };
    // Every case starts from a fresh valid request, so one change cannot hide another. Two of them
    // work on the sum: 0.97 + 0.05 = 1.02 lies above 1, and 0.8 − 0.3 = 0.5 hits the lower limit,
    // which is itself excluded. Erasing both correlations is no refusal, as they then count as 0.
    for (const Case& c : cases) {
        Inputs in = entered(0.05, 100);
        for (const auto& [id, value] : c.changes)
            in.nums[id] = value;
        for (const std::string& id : c.erased)
            in.nums.erase(id);
        for (const auto& [id, option] : c.choices)
            in.choices[id] = option;
        EXPECT_EQ(refusal_text::refused_on(paired.power(in.context())), c.answer) << c.answer;
    }
    // The size on each design's axis.
    EXPECT_EQ(refusal_of(separate.power(entered(0.05, 100).context())),
              "missing diseased_per_test");
    // 1.9 must be refused as it stands; rounding it up to 2 first would let it through.
    EXPECT_EQ(refusal_of(separate.power(entered(0.05, 1.9, "diseased_per_test").context())),
              "diseased_per_test: at least two diseased participants are required");
    // Exactly 2 is the smallest size accepted, and 108.3 comes back unrounded. The solver needs
    // that, because a rounded size would turn the power into a step function of n.
    EXPECT_EQ(*roc_two::count({{"diseased", 2}}, "diseased"), 2);
    EXPECT_EQ(*roc_two::count({{"diseased", 108.3}}, "diseased"), 108.3);
}

// The lower edge of the areas is judged on test 1's area as well as on the mean, since the null
// looks the table up at test 1's area: 0.69 warns although the mean is 0.715. The correlation is
// judged on the mean of the two, so 0.95 with 0.9 gives 0.925 and warns.
TEST(DiagnosticRocTwo, HanleyMcNeilsTableWarnsAtItsEdges) {
    struct Case {
        double auc_1, difference, r_d, r_n;
        std::vector<std::string> params;
    };
    const Case cases[] = {
        {0.7, 0.05, 0.6, 0.6, {}},
        {0.69, 0.05, 0.6, 0.6, {"auc_1"}},
        {0.95, 0.04, 0.6, 0.6, {}},          // mean area 0.97: within
        {0.96, 0.035, 0.6, 0.6, {"auc_1"}},  // mean area 0.9775: beyond
        {0.98, -0.02, 0.6, 0.6, {}},         // θ₁ above 0.70, mean 0.97
        {0.8, 0.05, 0.9, 0.9, {}},           // mean correlation 0.9: within
        {0.8, 0.05, 0.95, 0.9, {"correlation_diseased"}},
        {0.65, 0.05, 1, 1, {"auc_1", "correlation_diseased"}},
        {0.8, 0.05, -0.6, -0.2, {}},  // a negative mean: no covariance
    };
    // Each case is run three times: paired with a continuous score, where warnings may appear,
    // then on the separate design and with rating data. Neither of the last two uses the table, so
    // they must stay silent on the very same numbers.
    for (const Case& c : cases) {
        Inputs in = continuous(c.auc_1, c.difference, "diseased");
        in.nums["correlation_diseased"] = c.r_d;
        in.nums["correlation_non_diseased"] = c.r_n;
        std::vector<std::string> params;
        for (const Warning& w : paired.warnings(in.context())) {
            EXPECT_EQ(w.code, "hanley_mcneil_table_edge");
            // All these warnings share one code, so the parameter they point to is what tells an
            // area outside the table from a correlation outside it. With both outside, the area
            // comes first.
            params.push_back(w.param_id.value_or(""));
        }
        EXPECT_EQ(params, c.params) << c.auc_1 << " " << c.r_d;
        EXPECT_TRUE(separate.warnings(in.context()).empty());
        in.choices["data"] = "rating";
        EXPECT_TRUE(paired.warnings(in.context()).empty());
    }
    // The mean area is 0.65 + 0.05/2 = 0.675, the figure the message quotes. No correlation is
    // entered, so the area's warning is the only one expected.
    Inputs low = continuous(0.65, 0.05, "diseased");
    const auto warned = paired.warnings(low.context());
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].message,
              "Hanley & McNeil's table of area correlations covers areas from 0.70 to 0.975; at "
              "an average area of 0.675 the nearest entry is used, so the correlation between "
              "the two areas is approximate");
    // The mean correlation is (−0.6 − 0.2)/2 = −0.4, for which no covariance is taken. V₀ is then
    // exactly 2·V₁, the same as for separate samples, and no entry of the table is read.
    Inputs negative = continuous(0.8, 0.05, "diseased");
    negative.nums["correlation_diseased"] = -0.6;
    negative.nums["correlation_non_diseased"] = -0.2;
    const auto v = roc_two::variances(RocDesign::paired, negative.nums, negative.choices);
    EXPECT_EQ(v->variance_null, 2 * v->setting.variance(v->first));
}

TEST(DiagnosticRocTwo, TestTwosAreaIsConvertedToTheDifferenceAndBack) {
    Inputs in = entered(0.05, 100);
    in.nums["auc_2"] = 0.85;
    // The double dereference is needed because the result is an optional inside an expected: the
    // outer level carries a refusal, the inner one a missing input. The tolerance allows for the
    // rounding in 0.85 − 0.8.
    EXPECT_NEAR(**paired.to_canonical("effect", "auc_2", in.values()), 0.05, 1e-16);
    // The expected value is written as 0.8 + 0.05 and not as 0.85, so that the exact comparison
    // sees the same floating-point sum as the conversion.
    EXPECT_EQ(*paired.from_canonical("effect", "auc_2", in.values()),
              (std::vector<IdValue>{{"auc_2", 0.8 + 0.05}}));
    EXPECT_EQ(*paired.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.05}}));
    // Without test 1's area neither direction can be computed. That is an empty answer and not an
    // error, unlike an unknown group or variant below, which is refused by name.
    in.nums.erase("auc_1");
    EXPECT_EQ(*separate.to_canonical("effect", "auc_2", in.values()), std::nullopt);
    EXPECT_EQ(separate.from_canonical("effect", "auc_2", in.values()), std::nullopt);
    EXPECT_EQ(paired.to_canonical("power", "auc_2", in.values()).error(),
              ComputeError::unknown_group("power"));
    EXPECT_EQ(paired.to_canonical("effect", "auc", in.values()).error(),
              ComputeError::unknown_variant("effect", "auc"));
}

TEST(DiagnosticRocTwo, TheDerivedRowsFollowTheRangeTheModelAndTheDesign) {
    // 108.3 diseased at R 2: 109 and 218, in all 327 paired and 654 apart.
    Inputs in = entered(0.05, 108.3);
    // The size is rounded up before the ratio is applied: 108.3 becomes 109, then 2 · 109 = 218
    // and 109 + 218 = 327. Rounding afterwards would give 217 non-diseased.
    const auto rows = paired.derived_extras(in.values(), in.sizes);
    EXPECT_EQ(ids_of(rows), (std::vector<std::string>{"binormal_a_1", "binormal_a_2",
                                                      "variance_null", "variance_alternative",
                                                      "non_diseased", "participants_total"}));
    EXPECT_EQ(rows[4].value, 218);
    EXPECT_EQ(rows[5].value, 327);
    EXPECT_EQ(rows[4].label, "Non-diseased participants (R times the diseased)");
    Inputs apart = entered(0.05, 108.3, "diseased_per_test");
    const auto separate_rows = separate.derived_extras(apart.values(), apart.sizes);
    // Each test has its own sample, so the total counts both: 2 · (109 + 218) = 654. The label of
    // the non-diseased row says "per test" for the same reason.
    EXPECT_EQ(separate_rows[5].value, 654);
    EXPECT_EQ(separate_rows[4].label, "Non-diseased participants per test (R times the diseased)");
    in.nums["non_diseased_ratio"] = 1.5;
    // The non-diseased are rounded up as well: 1.5 · 109 = 163.5 becomes 164.
    EXPECT_EQ(paired.derived_extras(in.values(), in.sizes)[4].value, 164);

    // Over a range the partial areas lead; a continuous score has neither
    // those nor intercepts; below one diseased no counts; a refusal, nothing.
    in.nums["fpr_upper"] = 0.2;
    // Clearing the sizes takes away the two count rows, while the rows that depend on the setting
    // alone remain.
    in.sizes.clear();
    EXPECT_EQ(ids_of(paired.derived_extras(in.values(), in.sizes)),
              (std::vector<std::string>{"partial_area_1", "partial_area_2", "partial_difference",
                                        "binormal_a_1", "binormal_a_2", "variance_null",
                                        "variance_alternative"}));
    const Inputs cont = continuous(0.7, 0.05, "diseased");
    EXPECT_EQ(ids_of(paired.derived_extras(cont.values(), cont.sizes)),
              (std::vector<std::string>{"variance_null", "variance_alternative", "non_diseased",
                                        "participants_total"}));
    // At 0.5 diseased the two intercepts and the two variances remain, which are the four rows
    // expected. The invalid correlation set next empties the list altogether, as the variances
    // themselves are then refused.
    Inputs small = entered(0.05, 0.5);
    EXPECT_EQ(paired.derived_extras(small.values(), small.sizes).size(), 4u);
    small.nums["correlation_diseased"] = 2;
    EXPECT_TRUE(paired.derived_extras(small.values(), small.sizes).empty());
}

// Holds what justification reads after the conversion, which is why it has a difference and no
// "auc_2". The correlations are present for both designs; only the paired clause quotes them. The
// upper bound selects the wording: 1 for the whole curve, less for a range.
CanonicalSet canonical(double upper) {
    CanonicalSet values;
    values.nums = {{"auc_1", 0.8},
                   {"difference", 0.05},
                   {"sd_ratio", 1},
                   {"fpr_lower", 0},
                   {"fpr_upper", upper},
                   {"alpha", 0.05},
                   {"non_diseased_ratio", 2},
                   {"correlation_diseased", 0.6},
                   {"correlation_non_diseased", 0.6}};
    return values;
}

TEST(DiagnosticRocTwo, TheSentences) {
    const IdMap<std::string> none;
    const IdMap<std::string> rating{{"data", "rating"}};
    // The slope and the ratio R have no row on purpose, so "B = 1" and "R = 2" in the expected
    // text come from the canonical numbers. The total is taken from the row's display text, hence
    // the thousands separator in "1,440".
    const std::vector<AssumptionRow> rows = {row("auc_1", 0.8, "0.8"),
                                             row("difference", 0.05, "0.05"),
                                             row("correlation_diseased", 0.6, "0.6"),
                                             row("correlation_non_diseased", 0.6, "0.6"),
                                             row("non_diseased", 960, "960"),
                                             row("participants_total", 1440, "1,440")};
    const Reported result{Selection{none, rating}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(paired.justification(canonical(1), solved("diseased", 480), result, 0.9001),
              "Showing that two diagnostic tests' areas under the ROC curve over the whole curve "
              "differ — 0.85 against 0.8 (a difference of 0.05) — with 90.0% power at a "
              "two-sided significance level of 0.05 under the binormal model with B = 1 "
              "(Obuchowski & McClish 1997), both tests scoring the same participants with "
              "correlations of 0.6 among the diseased and 0.6 among the non-diseased (Hanley & "
              "McNeil 1983) requires 480 diseased participants and 960 non-diseased (R = 2), "
              "1,440 in all (PASS chapter 265).");

    // Separate samples, a continuous score, one-sided, recruited for
    // dropout, no count rows.
    const IdMap<std::string> options{{"data", "continuous"}, {"tails", "one_sided"}};
    // With no rows at all, the areas and the difference fall back to the canonical numbers, and
    // the clause on the non-diseased disappears. The options also switch the model and the
    // sidedness away from their defaults.
    const Reported apart{Selection{none, options}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        separate.justification(canonical(1), solved("diseased_per_test", 653, 726), apart, 0.8003),
        "Showing that two diagnostic tests' areas under the ROC curve over the whole curve "
        "differ — 0.85 against 0.8 (a difference of 0.05) — with 80.0% power at a "
        "one-sided significance level of 0.05 under Hanley & McNeil's (1982) "
        "approximation for a continuous score, each test scoring its own sample requires "
        "653 diseased participants per test (726 recruited after dropout inflation) (PASS "
        "chapter 265).");

    // The language holds for as long as this object lives, so it is created after the English
    // checks and covers the rest of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Only the range changes from the call above, apart from the size and power, and no recruited
    // number is given, so that clause has to vanish in French too. The escapes are narrow no-break
    // spaces, before the percent sign and inside 1 012.
    EXPECT_EQ(separate.justification(canonical(0.2), solved("diseased_per_test", 1012), apart, 0.9),
              "Montrer que les aires sous la courbe ROC de deux tests diagnostiques sur les taux "
              "de faux positifs de 0 à 0,2 (sur l’échelle de l’aire entière de McClish) "
              "diffèrent — 0,85 contre 0,8 (une différence de 0,05) — avec une puissance de "
              "90,0\u202F% à un seuil de signification unilatéral de 0,05 sous l’approximation de "
              "Hanley et McNeil (1982) pour un score continu, chaque test notant son propre "
              "échantillon requiert 1\u202F012 participants malades par test (PASS, chapitre "
              "265).");
}

// Runs through the methods' texts under French and then asks whether a key was missing. Most
// results are discarded on purpose: rendering a text is what matters, not its value.
TEST(DiagnosticRocTwo, EveryTextHasItsFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const RocTwo* method : {&paired, &separate}) {
        const french_texts::Localized texts = french_texts::localized_and_checked(*method);
        EXPECT_NE(texts.meta.title, method->metadata().title);
        const std::string_view axis = roc_two::axis_of(method->design());
        for (const std::string_view data : {"rating", "continuous"}) {
            // An area of 0.65 with correlations of 1 lies outside the table on both counts, so the
            // paired continuous case produces both warning texts in one call.
            Inputs in = continuous(0.65, 0.05, axis);
            in.choices["data"] = std::string(data);
            in.nums["correlation_diseased"] = 1;
            in.nums["correlation_non_diseased"] = 1;
            // The partial range brings out the partial-area rows. It is limited to rating data
            // because a continuous score refuses any range but the whole curve.
            if (data == "rating") in.nums["fpr_upper"] = 0.2;
            (void)method->derived_extras(in.values(), in.sizes);
            (void)method->warnings(in.context());
            // One diseased participant is below the minimum of two, which leads to a refusal text
            // instead of a power.
            in.sizes[std::string(axis)] = 1;
            (void)method->power(in.context());
            in.nums["correlation_diseased"] = 3;
            (void)method->power(in.context());
            for (const std::string_view tails : {"one_sided", "two_sided"}) {
                const IdMap<std::string> none;
                const IdMap<std::string> options{{"data", std::string(data)},
                                                 {"tails", std::string(tails)}};
                // The clause on the non-diseased is rendered only when this row has a value; with
                // an empty list its key would never be looked up.
                const std::vector<AssumptionRow> rows = {row("non_diseased", 20)};
                (void)method->justification(
                    canonical(data == "rating" ? 0.2 : 1), solved(axis, 20, 22),
                    Reported{Selection{none, options}, rows, InferenceTarget::sample_size}, 0.8);
            }
        }
        // Checked once per method, after both data kinds and both sidednesses have been rendered,
        // so that each design's own clauses are included.
        french_texts::expect_no_missing_keys(*method);
    }
    // Equal correlations of 1 with a slope near 0 leave the difference no variance, as in the
    // table of refusals above. At 100 diseased that refusal is the one returned.
    Inputs in = entered(0.05, 1);
    in.nums["correlation_diseased"] = 1;
    in.nums["correlation_non_diseased"] = 1;
    in.nums["sd_ratio"] = 1e-9;
    (void)paired.power(in.context());
    in.sizes["diseased"] = 100;
    (void)paired.power(in.context());
    // This last check covers the texts kept under the prefix that both designs share, including
    // those rendered by the two calls just above.
    french_texts::expect_no_missing_keys("methods.diagnostic.roc_two");
}

}  // namespace
}  // namespace sorvelt::diagnostic
