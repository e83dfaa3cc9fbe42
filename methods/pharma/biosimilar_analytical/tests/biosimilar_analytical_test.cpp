// The Tier 1 biosimilar test through its contract and the catalogue: PASS's
// powers, the degrees-of-freedom refusal at a fractional reference count, the
// ceiling when the difference reaches the criterion, the conversions, the
// derived rows with unequal lots, the sentence in English and French, and the
// published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/pharma/biosimilar_analytical/biosimilar_analytical.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One const object serves every test, so no test can leave state behind in it for another.
const BiosimilarAnalytical method;
// Must be the same string as the method's own size axis, since sizes are looked up by it.
constexpr std::string_view axis = "test_lots";

// PASS 685's example: EAC ±27, difference 2.25, σR 18, equal lots.
Inputs pass_example(double lots, double k = 1) {
    Inputs in;
    // In multiples of σR these are 2.25 / 18 = 0.125 and 27 / 18 = 1.5, the same r and c that the
    // schema has as defaults.
    in.nums = {{"difference", 2.25},
               {"eac", 27},
               {"sd_reference", 18},
               {"reference_lots_per_test_lot", k}};
    // The lot count is a double, which lets the tests below pass a fractional size such as 1.5.
    in.sizes = {{std::string(axis), lots}};
    return in;
}

// The alpha here is the level of each one-sided test. The equivalence margin is not part of the
// analysis; it reaches the method as the input `eac`.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

TEST(BiosimilarAnalytical, ReproducesPassPowersAndSizeAtHalfAPercentOneSided) {
    // The level is 0.025 for each test, that is a 95% interval. The expected powers are quoted to
    // five decimals, so the tolerance of 5e-6 is half a unit in the last place.
    for (const auto& [lots, power] : {std::pair{6.0, 0.33611}, {14.0, 0.9235}, {20.0, 0.98741}}) {
        const auto p = method.power(pass_example(lots).context(at_level(0.025)));
        ASSERT_TRUE(p);
        EXPECT_NEAR(*p, power, 5e-6) << lots;
    }
    // Power at 14 lots is 0.9235, which clears the target of 0.9. A refused solve turns into −1
    // and fails the comparison instead of dereferencing an empty result.
    EXPECT_EQ(pass_example(2).solve(method, 0.9, at_level(0.025)).value_or(-1), 14);
}

TEST(BiosimilarAnalytical, RefusesTooFewDegreesOfFreedomAndReadsInputsInOrder) {
    const std::string refusal =
        "test_lots: the test and reference lots together must leave at least one degree of "
        "freedom for the pooled variance";
    // The expected text "power" stands for a call that returned a power and refused nothing.
    struct Case {
        double lots, k;
        std::string expected;
    };
    // ν = nT + k·nT − 2: −0.5 at one lot with k 0.5, exactly 1 at two.
    for (const Case& c : {Case{1, 0.5, refusal}, Case{2, 0.5, "power"}, Case{1, 1, refusal},
                          Case{1.5, 1, "power"}}) {
        // The cases with k = 1 sit on either side of the limit: 1 + 1 − 2 = 0 is refused, while
        // 1.5 + 1.5 − 2 = 1 is accepted, so a fractional ν-bearing size passes as long as ν
        // reaches 1.
        EXPECT_EQ(refusal_of(method.power(pass_example(c.lots, c.k).context())), c.expected)
            << c.lots << " " << c.k;
    }
    // One input is removed at a time from a set that is otherwise valid, so the refusal can only
    // be about that input and must name it.
    for (const std::string_view id :
         {"difference", "eac", "sd_reference", "reference_lots_per_test_lot"}) {
        Inputs in = pass_example(10);
        in.nums.erase(std::string(id));
        EXPECT_EQ(refusal_of(method.power(in.context())), "missing " + std::string(id));
    }
    Inputs no_size = pass_example(10);
    no_size.sizes.clear();
    EXPECT_EQ(refusal_of(method.power(no_size.context())), "missing test_lots");
}

// Once |difference| ≥ EAC the truth lies in the null hypothesis of one of the two tests, so adding
// lots cannot raise the power above the level. At 26.999 against 27 the difference is still inside
// and no ceiling applies, however slowly the power climbs. The negative cases check that the size
// of the difference is compared, not its signed value.
TEST(BiosimilarAnalytical, CeilingIsAlphaOnceTheDifferenceReachesTheCriterion) {
    struct Case {
        double difference;
        bool capped;
    };
    for (const Case& c : {Case{27, true}, Case{-27, true}, Case{30, true}, Case{-31, true},
                          Case{26.999, false}, Case{0, false}}) {
        Inputs in = pass_example(10);
        in.nums["difference"] = c.difference;
        const auto note = method.power_ceiling(in.context(at_level(0.05)), axis);
        ASSERT_EQ(note.has_value(), c.capped) << c.difference;
        if (!note) continue;
        // The ceiling is the level itself, passed through unchanged, so exact equality is the
        // right comparison.
        EXPECT_EQ(note->value, 0.05);
        EXPECT_NE(note->message.find("the assumed true difference, " +
                                     engine::format_num(c.difference) +
                                     ", is not inside the equivalence acceptance criterion of ±27"),
                  std::string::npos)
            << note->message;
    }
    // A difference of 40 is well outside ±27, so the first call can only come back empty because
    // of the axis name. The second drops the criterion: with an input missing the ceiling is left
    // unstated and not turned into an error, which power() already reports.
    Inputs beyond = pass_example(10);
    beyond.nums["difference"] = 40;
    EXPECT_FALSE(method.power_ceiling(beyond.context(), "other_axis"));
    beyond.nums.erase("eac");
    EXPECT_FALSE(method.power_ceiling(beyond.context(), axis));
}

TEST(BiosimilarAnalytical, CompleteSolveUnderTheCeilingHasNoSolution) {
    ComputeRequest r;
    r.method_id = "pharma-biosimilar-analytical";
    r.target = InferenceTarget::sample_size;
    // The request uses the multiples, so the conversion to units runs on the way. Both multiples
    // are 1.5 and σR is 1, which puts the difference exactly on the criterion: the ceiling of 0.05
    // is below the target of 0.8 and no number of lots can reach it.
    r.values = RawValues()
                   .set("difference_multiple", 1.5)
                   .set("eac_multiple", 1.5)
                   .set("sd_reference", 1)
                   .set("reference_lots_per_test_lot", 1)
                   .set("alpha", 0.05)
                   .set("power_target", 0.8);
    const auto result = catalogue_checks::facade().compute(r);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind_name(), "no_solution");
    EXPECT_NE(result.error().text().find("is not inside the equivalence acceptance criterion"),
              std::string::npos)
        << result.error().text();
}

TEST(BiosimilarAnalytical, ConvertsMultiplesOfTheReferenceSdBothWays) {
    Inputs in;
    // With σR = 4 the expected values are 0.125 × 4 = 0.5 and 1.5 × 4 = 6. These numbers are exact
    // in binary, so the test can compare with EXPECT_EQ.
    in.nums = {{"difference_multiple", 0.125}, {"eac_multiple", 1.5}, {"sd_reference", 4}};
    EXPECT_EQ(method.to_canonical("difference", "multiple", in.values()).value(), 0.5);
    EXPECT_EQ(method.to_canonical("eac", "multiple", in.values()).value(), 6.0);
    // Two kinds of "nothing" are told apart here. The absolute form is already canonical, so the
    // call succeeds and holds an empty value; an unknown group or variant, below, is an error.
    EXPECT_FALSE(method.to_canonical("eac", "absolute", in.values()).value());
    for (const auto& [group, variant] :
         {std::pair{"spread", "multiple"}, {"", "absolute"}, {"eac", "ratio"}}) {
        const auto refused = method.to_canonical(group, variant, in.values());
        ASSERT_FALSE(refused) << group << " " << variant;
        EXPECT_EQ(refused.error().kind_name(), "unknown_parameterisation");
    }

    Inputs canonical;
    canonical.nums = {{"difference", 0.5}, {"eac", 6}, {"sd_reference", 4}};
    EXPECT_EQ(method.from_canonical("eac", "multiple", canonical.values()),
              (std::vector<IdValue>{{"eac_multiple", 1.5}}));
    EXPECT_EQ(method.from_canonical("difference", "absolute", canonical.values()),
              (std::vector<IdValue>{{"difference", 0.5}}));
    // A multiple of σR = 0 would be a division by zero, so the way back gives no values. The way
    // back also gives none for an unknown group, even when the variant name is a known one.
    canonical.nums["sd_reference"] = 0;
    EXPECT_FALSE(method.from_canonical("difference", "multiple", canonical.values()));
    EXPECT_FALSE(method.from_canonical("spread", "absolute", canonical.values()));
}

// With 9 test lots and k = 1.5 the reference lots are 13.5. The displayed counts use the rounded
// 14, giving 9 + 14 = 23 in all, while the degrees of freedom stay at 9 + 13.5 − 2 = 20.5. Taking
// them from the rounded count would give 21 and a critical value that does not match the power
// calculation.
TEST(BiosimilarAnalytical, DerivedRowsRoundTheReferenceLotsUpButNotTheDegreesOfFreedom) {
    Inputs in;
    in.nums = {{"reference_lots_per_test_lot", 1.5}, {"alpha", 0.05}};
    const auto rows = method.derived_extras(in.values(), {{std::string(axis), 9}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].id, "reference_lots");
    EXPECT_EQ(rows[0].value, 14);  // ⌈13.5⌉
    EXPECT_EQ(rows[1].value, 23);
    EXPECT_EQ(rows[2].id, "df_residual");
    EXPECT_DOUBLE_EQ(rows[2].value, 20.5);
    EXPECT_EQ(rows[3].id, "t_critical_value");
    EXPECT_NEAR(rows[3].value, dist::t_quantile(0.95, 20.5), 1e-15);

    // Without a level only the critical value is lost; the two counts and the degrees of freedom
    // do not depend on it.
    in.nums.erase("alpha");
    EXPECT_EQ(method.derived_extras(in.values(), {{std::string(axis), 9}}).size(), 3u);
    // Here ν = 1 + 0.5 − 2 = −0.5, so no row is shown at all, not even the counts. The same holds
    // when no size is given.
    in.nums = {{"reference_lots_per_test_lot", 0.5}};
    EXPECT_TRUE(method.derived_extras(in.values(), {{std::string(axis), 1}}).empty());
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
}

TEST(BiosimilarAnalytical, SentenceQuotesLotsCriterionAndDifferenceInBothForms) {
    CanonicalSet values;
    values.nums = {{"difference", 0.125},
                   {"eac", 1.5},
                   {"sd_reference", 1},
                   {"reference_lots_per_test_lot", 1.5},
                   {"alpha", 0.05}};
    IdMap<std::string> none;
    // No variant is selected and nothing is reported, since the sentence takes everything from the
    // canonical values.
    const Reported reported{Selection{none, none}, {}};
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 9), reported, 0.8123),
              "Comparing 9 lots of the proposed biosimilar with 14 lots of the reference "
              "product, the two one-sided t tests of the Tier 1 equivalence test, each at a "
              "one-sided level of 0.05, have 81.2% power to conclude analytical similarity within "
              "an equivalence acceptance criterion of ±1.5 (1.5 reference standard deviations) "
              "when the true difference in means is 0.125 (0.125 reference standard deviations), "
              "the reference product's lot-to-lot standard deviation being 1 and the test product "
              "assumed as variable (Ruda, Vodi, Vazu & Zodovazozo 2017, §10.6; PASS chapter 685).");
    // The guard must be a named variable: the language holds for as long as it lives, and an
    // unnamed temporary would end before the next statement. The English comparison therefore has
    // to come first.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::string text =
        method.justification(values, contract_inputs::solved(axis, 9), reported, 0.8123);
    EXPECT_NE(text.find("En comparant 9 lots"), std::string::npos) << text;
    french_texts::localized_and_checked(method);
}

TEST(BiosimilarAnalytical, EveryFrenchTextOfTheRefusalsCeilingAndRowsExists) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Each call is chosen to reach a different text, and its result is discarded because only the
    // rendering matters: 1 lot at k = 0.5 triggers the refusal, a difference of 30 against 27 the
    // ceiling, and 5 lots with a level the full set of rows. The check for missing keys comes
    // last, after all of them have been rendered.
    Inputs in = pass_example(1, 0.5);
    (void)method.power(in.context());
    in.nums["difference"] = 30;
    (void)method.power_ceiling(in.context(), axis);
    Inputs rows;
    rows.nums = {{"reference_lots_per_test_lot", 1}, {"alpha", 0.05}};
    (void)method.derived_extras(rows.values(), {{std::string(axis), 5}});
    french_texts::expect_no_missing_keys(method);
}

TEST(BiosimilarAnalytical, ReproducesEveryPublishedExample) {
    catalogue_checks::expect_examples_reproduced("pharma-biosimilar-analytical", 179);
}

}  // namespace
}  // namespace sorvelt::pharma
