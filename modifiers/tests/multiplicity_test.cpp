// The multiplicity modifier: the level each test of a family runs at, the
// names of the procedures, the derived rows of the familywise wrapper (the
// method's own at the per-test level), the clause, and designs sized at the
// per-test level.

#include <gtest/gtest.h>

#include <algorithm>

#include "modifiers/multiplicity.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::count;
using testing::request;

// For a family of two at 0.05 these fall into three groups: Šidák has its own level,
// fixed_sequence keeps the full 0.05, and the other four use 0.05 / 2 = 0.025.
const std::vector<std::string> procedures = {"bonferroni", "sidak",  "holm",
                                             "hochberg",   "hommel", "fixed_sequence"};

TEST(Multiplicity, PerTestLevels) {
    for (const std::string& p : procedures) {
        // The comparison is exact because a family of one must give back the level it was given.
        // Šidák's formula worked plainly would miss it: 1 − 0.95 in doubles is
        // 0.050000000000000044.
        EXPECT_EQ(*multiplicity::per_test_level(p, 0.05, 1), 0.05) << p;
        // Šidák's 1 − 0.95^(1/2) = 0.0253205655191036107… (mpmath, 40 digits).
        const double at_two = p == "sidak"            ? 0.02532056551910361
                              : p == "fixed_sequence" ? 0.05
                                                      : 0.025;
        // Doubles near 0.025 lie about 3.5e-18 apart, so 1e-17 allows an error of two steps.
        // Subtracting a power from 1 gives multiples of about 1.1e-16, in general too coarse to
        // pass for Šidák.
        EXPECT_NEAR(*multiplicity::per_test_level(p, 0.05, 2), at_two, 1e-17) << p;
    }
    // Šidák's level for three tests is 1 − 0.95^(1/3) = 0.01695, a little above Bonferroni's 0.05
    // / 3 = 0.01667. The order is checked as well as the value, so swapping the two formulas would
    // show.
    const double sidak_three = *multiplicity::per_test_level("sidak", 0.05, 3);
    EXPECT_NEAR(sidak_three, 0.016952427508441503, 1e-17);
    EXPECT_GT(sidak_three, *multiplicity::per_test_level("bonferroni", 0.05, 3));

    // The number of tests reaches this function as a real number, so 0.5 is a possible input and
    // has to be refused here. The comparison covers the whole error, so changing the wording of a
    // message breaks the test.
    EXPECT_EQ(multiplicity::per_test_level("holm", 0.05, 0.5).error(),
              ComputeError::invalid_parameter("tests", "a family has at least one test"));
    EXPECT_EQ(
        multiplicity::per_test_level("tukey", 0.05, 2).error(),
        ComputeError::invalid_parameter("procedure", "`tukey` is not a multiplicity procedure"));
}

// Calls read on a canonical set directly, without the catalogue. An empty set is refused for tests
// alone: a missing procedure is no error and falls back to bonferroni.
TEST(Multiplicity, TheFamilyIsReadWithItsDefaultsAndChecks) {
    CanonicalSet values;
    EXPECT_EQ(multiplicity::read(values).error(), ComputeError::missing_parameter("tests"));
    values.nums["tests"] = 3;
    const auto family = multiplicity::read(values);
    ASSERT_TRUE(family.has_value());
    EXPECT_EQ(family->procedure, "bonferroni");
    EXPECT_EQ(family->tests, 3);
    // The 3 tests are still in the set and were accepted just above, so the refusal can come only
    // from the procedure's name.
    values.choices["procedure"] = "tukey";
    EXPECT_EQ(multiplicity::read(values).error().kind_name(), "invalid_parameter");
}

TEST(Multiplicity, AFamilyOutsideOneToAHundredTestsIsRefused) {
    // 0 and 101 are the first whole numbers outside the range at either end. They go through the
    // catalogue, as a user's entry would.
    for (std::int64_t k : {0, 101}) {
        RawValues values = RawValues().set("difference", 0.5).set("sd", 1);
        count(values, "tests", k);
        const auto result = catalogue().compute(
            request(testing::pooled, {"multiplicity"}, InferenceTarget::sample_size, values));
        ASSERT_FALSE(result.has_value()) << k;
        EXPECT_EQ(result.error().kind_name(), "invalid_parameter") << k;
    }
}

TEST(Multiplicity, DerivedRowsNameTheProcedure) {
    // Pairs a procedure's id with the label its derived row must carry.
    struct Case {
        std::string procedure;
        std::string label;
    };
    for (const Case& c : {
             Case{"bonferroni", "Significance level each test runs at (Bonferroni procedure)"},
             Case{"sidak", "Significance level each test runs at (Šidák procedure)"},
             Case{"holm", "Significance level each test runs at (Holm's step-down procedure)"},
             Case{"fixed_sequence",
                  "Significance level each test runs at (the fixed-sequence procedure)"},
         }) {
        // No alpha is entered, so the level of 0.05 used in the check further down is the method's
        // default.
        RawValues values = RawValues().set("difference", 0.5).set("sd", 1);
        count(choose(values, "procedure", c.procedure), "tests", 2);
        const auto result = catalogue().compute(
            request(testing::pooled, {"multiplicity"}, InferenceTarget::sample_size, values));
        ASSERT_TRUE(result.has_value()) << result.error().text();
        const std::vector<AssumptionRow>& rows = result->assumptions;
        // participants_total serves as the anchor: it is the method's last own row here, and the
        // family's rows are read by their distance from it.
        const auto total = std::ranges::find(rows, "participants_total", &AssumptionRow::param_id);
        ASSERT_NE(total, rows.end());
        // The method's own derived rows first, then the family's two.
        ASSERT_GE(rows.end() - total, 3);
        // The offsets 1 and 2 are within the vector because the check above requires at least
        // three rows from total to the end.
        EXPECT_EQ(total[1].param_id, "alpha_per_comparison");
        EXPECT_EQ(total[1].label, c.label);
        // Exact equality is meant: the row must hold the very number per_test_level returns, not a
        // rounded form of it.
        EXPECT_EQ(total[1].value, *multiplicity::per_test_level(c.procedure, 0.05, 2));
        EXPECT_EQ(total[2].param_id, "multiplicity_tests");
        EXPECT_EQ(total[2].value, 2);
    }
}

TEST(Multiplicity, TheMethodsOwnRowsAreComputedAtThePerTestLevel) {
    // The vaccine cohort's interval rows read the level: under Bonferroni
    // over two tests they are those of a single test at 0.025.
    RawValues values = RawValues().set("p_control", 0.002).set("vaccine_efficacy", 0.5);
    // Again no alpha is entered, so the family runs at 0.05 / 2 = 0.025, the level typed in for
    // the single test below.
    count(values, "tests", 2);
    const auto family =
        catalogue().compute(request("proportions-vaccine-efficacy-cohort", {"multiplicity"},
                                    InferenceTarget::sample_size, values));
    const auto single = catalogue().compute(request("proportions-vaccine-efficacy-cohort", {},
                                                    InferenceTarget::sample_size,
                                                    values.clone().set("alpha", 0.025)));
    ASSERT_TRUE(family && single);
    // Both rows depend on the level. Had they been worked out at the familywise 0.05, the interval
    // would be narrower and its lower limit higher than in the single test.
    for (const char* id : {"interval_half_length_log", "efficacy_lower_limit"}) {
        const auto in_family = std::ranges::find(family->assumptions, id, &AssumptionRow::param_id);
        const auto alone = std::ranges::find(single->assumptions, id, &AssumptionRow::param_id);
        ASSERT_NE(in_family, family->assumptions.end()) << id;
        ASSERT_NE(alone, single->assumptions.end()) << id;
        // The values can be compared exactly, since halving the double for 0.05 gives the same
        // double as the literal 0.025.
        EXPECT_EQ(in_family->value, alone->value) << id;
    }
}

TEST(Multiplicity, TheDesignIsSizedAtThePerTestLevel) {
    RawValues values = RawValues().set("difference", 0.5).set("sd", 1);
    count(values, "tests", 2);
    const auto family = catalogue().compute(
        request(testing::pooled, {"multiplicity"}, InferenceTarget::sample_size, values));
    // The yardstick is the same design with no modifier and the per-test level typed in. The clone
    // keeps alpha out of values, which the later requests in this test use again.
    const auto single = catalogue().compute(request(
        testing::pooled, {}, InferenceTarget::sample_size, values.clone().set("alpha", 0.025)));
    ASSERT_TRUE(family && single);
    EXPECT_EQ(family->size, single->size);
    EXPECT_EQ(family->achieved.get("power"), single->achieved.get("power"));
    // Checks the end of the text only, so the clause must come last while the method's own
    // sentences may change freely.
    EXPECT_TRUE(family->justification.ends_with(
        "The significance level 0.05 is the family-wise error rate over 2 tests, held by "
        "Bonferroni's procedure, so each test runs at 0.025."))
        << family->justification;

    // The step-wise procedures are sized at the Bonferroni level.
    choose(values, "procedure", "hochberg");
    // Only the procedure has changed since the first request; the two tests are still in values.
    // The size must equal the single test's at 0.025, though the sentence differs from
    // Bonferroni's.
    const auto hochberg = catalogue().compute(
        request(testing::pooled, {"multiplicity"}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(hochberg.has_value());
    EXPECT_EQ(hochberg->size, single->size);
    EXPECT_TRUE(hochberg->justification.ends_with(
        "The significance level 0.05 is the family-wise error rate over 2 tests, held by "
        "Hochberg's step-up procedure; the design is sized at the Bonferroni level 0.025, which "
        "Hochberg's step-up procedure applies at its most demanding step, so the procedure's "
        "own power is at least the power reported."))
        << hochberg->justification;

    choose(values, "procedure", "fixed_sequence");
    const auto sequence = catalogue().compute(
        request(testing::pooled, {"multiplicity"}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(sequence.has_value());
    // Each test keeps the full 0.05, so this is the size of one test at that level. The normal
    // formula gives 2 · (1.96 + 0.8416)² / 0.5² = 62.8 for 80% power, and the t distribution
    // raises it to 64.
    EXPECT_EQ(sequence->size.analysed("participants_per_arm"), 64);
    EXPECT_TRUE(sequence->justification.ends_with(
        "; each hypothesis is tested at the full level 0.05 in a pre-specified order, the power "
        "reported being the first hypothesis's and each later one's conditional on the earlier "
        "rejections."))
        << sequence->justification;
}

// Multiplicity comes first in the request, yet the level it divides is the one posterior_error
// derives: 0.24 over three tests gives 0.08. Dividing the default 0.05 instead would give 0.0167.
TEST(Multiplicity, UnderPosteriorErrorTheDerivedLevelIsDivided) {
    RawValues values = RawValues().set("difference", 0.5).set("sd", 1);
    count(values, "tests", 3);
    const auto result =
        catalogue().compute(request(testing::pooled, {"multiplicity", "posterior_error"},
                                    InferenceTarget::sample_size, values));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    const auto row =
        std::ranges::find(result->assumptions, "alpha_per_comparison", &AssumptionRow::param_id);
    ASSERT_NE(row, result->assumptions.end());
    // The level comes out of a chain of floating-point steps, so it is compared within 1e-15 and
    // not exactly.
    EXPECT_NEAR(*row->value, 0.08, 1e-15);
    // The same design is entered by hand with the derived level already divided. The power target
    // of 0.96 goes in whole, because only the level is shared among the tests.
    const auto direct = catalogue().compute(
        request(testing::pooled, {}, InferenceTarget::sample_size,
                values.clone().set("alpha", 0.24 / 3).set("power_target", 0.96)));
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(result->size, direct->size);
}

// The per-test level is worked out, and its confidence keeps the engine's
// six decimals; the same level entered keeps the digits it was entered with.
TEST(Multiplicity, APrecisionResultQuotesTheConfidenceOfThePerTestLevel) {
    // Holds the per-test level and the two ways its confidence is printed, once when the modifier
    // works the level out and once when the user types it.
    struct Case {
        std::string procedure;
        double level;
        std::string confidence;
        std::string entered_confidence;
    };
    // The confidence is 100 · (1 − level). Bonferroni's 97.5 reads the same either way, so only
    // Šidák's case tells the two print rules apart: 97.4679434480896 as entered, 97.467943 at six
    // decimals.
    for (const Case& c : {Case{"bonferroni", 0.025, "97.5", "97.5"},
                          Case{"sidak", 0.02532056551910361, "97.467943", "97.4679434480896"}}) {
        RawValues values = RawValues().set("sd", 28).set("half_width_target", 5);
        count(choose(values, "procedure", c.procedure), "tests", 2);
        const auto family = catalogue().compute(
            request(testing::one_sample, {"multiplicity"}, InferenceTarget::precision, values));
        ASSERT_TRUE(family.has_value()) << family.error().text();
        const auto single =
            catalogue().compute(request(testing::one_sample, {}, InferenceTarget::precision,
                                        values.clone().set("alpha", c.level)));
        ASSERT_TRUE(single.has_value());
        EXPECT_EQ(family->size, single->size) << c.procedure;
        // The words around the number matter. Without "% confidence" straight after it, 97.467943
        // would also be found inside the longer 97.4679434480896.
        const std::string quoted = "with " + c.confidence + "% confidence";
        EXPECT_NE(family->justification.find(quoted), std::string::npos) << family->justification;
        const std::string entered = "with " + c.entered_confidence + "% confidence";
        EXPECT_NE(single->justification.find(entered), std::string::npos) << single->justification;
    }
}

TEST(Multiplicity, TheFrameIsKeptAndTheLevelDivided) {
    RawValues values =
        RawValues().set("difference", 0).set("sd", 40).set("margin", 10).set("alpha", 0.05);
    // choose and count both write into values and hand it back, so the nested call sets the frame
    // and then the number of tests on the same object.
    count(choose(values, "frame", "non_inferiority"), "tests", 2);
    const auto family = catalogue().compute(request(testing::pooled, {"multiplicity", "frame"},
                                                    InferenceTarget::sample_size,
                                                    values.clone().set("power_target", 0.9)));
    const auto single =
        catalogue().compute(request(testing::pooled, {"frame"}, InferenceTarget::sample_size,
                                    values.clone().set("alpha", 0.025).set("power_target", 0.9)));
    // Reads the error of whichever call failed. Asking a successful result for its error is
    // undefined, so family's error is read only when family holds no value.
    ASSERT_TRUE(family && single) << (family ? single.error().text() : family.error().text());
    // The normal formula at the divided level, one-sided 0.025 with 90% power, gives 2 · (1.96 +
    // 1.2816)² · 40² / 10² = 336.2; the t distribution raises it to 338.
    EXPECT_EQ(family->size.analysed("participants_per_arm"), 338);
    EXPECT_EQ(family->size, single->size);
}

}  // namespace
}  // namespace sorvelt::modifiers
