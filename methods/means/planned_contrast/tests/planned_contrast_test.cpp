// One planned contrast through the method contract: the layout and its
// refusals, the coefficients that make a contrast, the conversions of both
// groups, the sign of the value under each frame, groups with a zero
// coefficient, the derived rows, the sentence, the published examples' texts
// in either language, and the texts in French.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/i18n/lang.hpp"
#include "methods/means/planned_contrast/planned_contrast.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;

// Exercises the method through its public interface, using one shared constant instance. Small
// helpers build an input set, read a power and index the derived rows, and most tests then change
// one input at a time and look at the result. Many expected numbers are compared exactly, because
// the inputs were chosen so that the arithmetic comes out the same in floating point. The last two
// tests switch the language to French.
const PlannedContrast contrast;

// The SD is fixed at 2 and no variant is selected, so the value and the sum of squares reach the
// method as canonical numbers.
Inputs design(double groups, double n, double psi, double ss) {
    Inputs in;
    in.nums = {{"groups", groups}, {"sd", 2}, {"contrast_value", psi}, {"coefficient_ss", ss}};
    in.sizes = {{"participants_per_group", n}};
    return in;
}

// A refused calculation is reported with its error text and then returned as NaN. Comparisons with
// NaN fail, so a test that goes on cannot pass by accident, not even where two powers are expected
// to be equal.
double power_of(const Inputs& in, Analysis analysis = {}) {
    const auto power = contrast.power(in.context(analysis));
    EXPECT_TRUE(power.has_value()) << power.error().text();
    return power.value_or(NAN);
}

std::map<std::string, DerivedExtra> rows_of(const Inputs& in) {
    std::map<std::string, DerivedExtra> rows;
    // The key is copied from the row before the row is moved into the map. A repeated id would be
    // dropped by emplace, which the checks on the number of rows would reveal.
    for (DerivedExtra& row : contrast.derived_extras(in.values(), in.sizes))
        rows.emplace(row.id, std::move(row));
    return rows;
}

// Inputs are added one at a time, so each error also proves that the earlier checks were passed.
// This pins the order: contrast value, size, group count and its minimum, SD, sum of squares and
// its sign, and last the degrees of freedom.
TEST(PlannedContrast, TheLayoutAndItsRefusalsInOrder) {
    Inputs in;
    EXPECT_EQ(contrast.power(in.context()).error(),
              ComputeError::missing_parameter("contrast_value"));
    in.nums["contrast_value"] = 1;
    EXPECT_EQ(contrast.power(in.context()).error(),
              ComputeError::missing_parameter("participants_per_group"));
    in.sizes["participants_per_group"] = 5;
    EXPECT_EQ(contrast.power(in.context()).error(), ComputeError::missing_parameter("groups"));
    in.nums["groups"] = 1;
    EXPECT_EQ(reason_of(contrast.power(in.context()).error()),
              "a contrast combines at least two group means");
    in.nums["groups"] = 3;
    EXPECT_EQ(contrast.power(in.context()).error(), ComputeError::missing_parameter("sd"));
    in.nums["sd"] = 1;
    EXPECT_EQ(contrast.power(in.context()).error(),
              ComputeError::missing_parameter("coefficient_ss"));
    // Zero is present but refused, with a different error from a missing value. It would make the
    // standard error zero, and the noncentrality is divided by that.
    in.nums["coefficient_ss"] = 0;
    EXPECT_EQ(reason_of(contrast.power(in.context()).error()),
              "the sum of the squared coefficients is positive for any contrast that is not "
              "identically zero");
    in.nums["coefficient_ss"] = 6;
    // Three groups of one participant give ν = 3·(1 − 1) = 0. The error names the size and not the
    // group count, since the size is what has to grow.
    in.sizes["participants_per_group"] = 1;
    const auto none_left = contrast.power(in.context());
    EXPECT_EQ(param_of(none_left.error()), "participants_per_group");
    EXPECT_EQ(reason_of(none_left.error()),
              "3 groups leave no degrees of freedom for the pooled variance at one participant "
              "each: at least two per group are needed");
    // A size between whole numbers is accepted and not rounded: n = 1.5 gives a total of 4.5, ν =
    // 3·0.5 = 1.5 and a standard error of 1·√(6/1.5) = 2.
    const auto layout = planned_contrast::layout(in.nums, 1.5);
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->df, 1.5);
    EXPECT_EQ(layout->total, 4.5);
    EXPECT_EQ(layout->se, std::sqrt(4.0));
}

// The listed coefficients make a contrast when they are not all zero and sum
// to zero within 1e-8 of Σ|c_i|; others are refused with their sum; the
// sum-of-squares variant lists none.
TEST(PlannedContrast, TheCoefficientsThatMakeAContrast) {
    // A case has one of three outcomes. A value in ss means the list is accepted, a refused_sum
    // means it is an error quoting that sum, and neither means the conversion succeeds but holds
    // no value, as for an empty list.
    struct Case {
        std::vector<double> coefficients;
        std::optional<double> ss;
        std::optional<std::string> refused_sum;
    };
    // Two cases sit on either side of the tolerance. Their Σ|c_i| is about 4, so the limit is
    // about 4e-8: a sum of −1e-10 passes and −1e-7 is refused. The thirds are not exact in binary
    // and rely on the same allowance. The zeros do sum to zero and are refused only because
    // nothing is compared.
    const Case cases[] = {
        {{-3, 1, 1, 1}, 12, std::nullopt},
        {{1, -1}, 2, std::nullopt},
        {{1, 0, -1}, 2, std::nullopt},
        {{1, -1.0 / 3, -1.0 / 3, -1.0 / 3}, 1 + 1.0 / 3, std::nullopt},
        {{1, 1, -2.0000000001}, 6.0000000004, std::nullopt},
        {{1, 1, -2.0000001}, std::nullopt, "−1e-7"},
        {{0, 0, 0}, std::nullopt, "0"},
        {{1, 1, 1}, std::nullopt, "3"},
        {{}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.vectors = {{"contrast_coefficients", c.coefficients}};
        in.variants = {{"coefficients", "listed"}};
        const auto ss = contrast.to_canonical("coefficients", "listed", in.values());
        if (c.refused_sum) {
            ASSERT_FALSE(ss.has_value()) << c.coefficients.size();
            // The whole text is compared, so the number format counts too: the sum is printed with
            // a typographic minus sign, not a hyphen.
            EXPECT_EQ(ss.error().text(),
                      ComputeError::invalid_parameter(
                          "contrast_coefficients",
                          "a contrast's coefficients are not all zero and sum to zero; these sum "
                          "to " + *c.refused_sum)
                          .text());
            continue;
        }
        ASSERT_TRUE(ss.has_value());
        // The result has two layers, an error or a success, and within a success a value or
        // nothing. The double dereference below is valid only once both have been checked.
        ASSERT_EQ(ss->has_value(), c.ss.has_value()) << c.coefficients.size();
        if (c.ss) {
            // Near 6 neighbouring doubles are about 9e-16 apart, so this tolerance allows a single
            // rounding step there. For 12 the steps are wider than 1e-15 and the match has to be
            // exact.
            EXPECT_NEAR(**ss, *c.ss, 1e-15);
        }
    }
    // The list is filled in but its variant is not selected, so it must be ignored. Leftover
    // entries from a choice the user has abandoned cannot affect the result.
    Inputs unlisted;
    unlisted.vectors = {{"contrast_coefficients", {1, -1}}};
    EXPECT_EQ(planned_contrast::coefficients(unlisted.values()), std::nullopt);
}

TEST(PlannedContrast, TheConversionsOfBothGroups) {
    Inputs in;
    in.nums = {{"coefficient_ss", 20}, {"contrast_value", 8.5}, {"standardised_contrast", 0.4},
               {"sd", 2}};
    in.vectors = {{"contrast_coefficients", {-3, -1, 1, 3}}, {"group_means", {1.5, 2, 3, 4}}};
    // Every input is present at once, so each conversion below has to pick its own by the variant
    // it is asked for. The selection matters for the means, which look up how the coefficients
    // were entered.
    in.variants = {{"coefficients", "listed"}};
    const Values v = in.values();
    EXPECT_EQ(**contrast.to_canonical("coefficients", "sum_of_squares", v), 20);
    // 9 + 1 + 1 + 9 = 20, equal to the number entered directly, just as the means below give the
    // entered value of 8.5.
    EXPECT_EQ(**contrast.to_canonical("coefficients", "listed", v), 20);
    EXPECT_EQ(**contrast.to_canonical("effect", "value", v), 8.5);
    EXPECT_EQ(**contrast.to_canonical("effect", "standardised", v), 0.8);
    EXPECT_EQ(**contrast.to_canonical("effect", "means", v), 8.5);
    // An unknown variant and an unknown group are separate errors. "sd" is a real parameter but
    // not a group, so it is refused as a group.
    EXPECT_EQ(contrast.to_canonical("coefficients", "halves", v).error(),
              ComputeError::unknown_variant("coefficients", "halves"));
    EXPECT_EQ(contrast.to_canonical("effect", "ratio", v).error(),
              ComputeError::unknown_variant("effect", "ratio"));
    EXPECT_EQ(contrast.to_canonical("sd", "value", v).error(), ComputeError::unknown_group("sd"));
    // The way back divides the canonical value by the SD, 8.5/2 = 4.25, and ignores the 0.4 that
    // was entered as the standardised value.
    EXPECT_EQ(contrast.from_canonical("effect", "standardised", v),
              (std::vector<IdValue>{{"standardised_contrast", 4.25}}));
    EXPECT_EQ(contrast.from_canonical("coefficients", "sum_of_squares", v),
              (std::vector<IdValue>{{"coefficient_ss", 20}}));
    // Neither list can be rebuilt from a single number, so the conversion back gives nothing
    // instead of inventing entries.
    EXPECT_EQ(contrast.from_canonical("coefficients", "listed", v), std::nullopt);
    EXPECT_EQ(contrast.from_canonical("effect", "means", v), std::nullopt);

    // The means need the coefficients listed, and one mean for each.
    in.vectors["group_means"] = {1.5, 2, 3};
    // Three means for four coefficients is a success without a value, not an error, unlike the
    // missing selection tested next.
    EXPECT_EQ(*contrast.to_canonical("effect", "means", in.values()), std::nullopt);
    // Without the coefficients listed, the choice to change is named.
    in.vectors["group_means"] = {1.5, 2, 3, 4};
    in.variants.clear();
    EXPECT_EQ(contrast.to_canonical("effect", "means", in.values()).error(),
              ComputeError::invalid_parameter(
                  "effect",
                  "the group means are weighted by the contrast's own coefficients: choose “One "
                  "coefficient per group” for the contrast coefficients, or give the contrast's "
                  "value"));
}

TEST(PlannedContrast, TheSignOfTheValueUnderEachFrame) {
    const Inputs plus = design(4, 6, 9, 12);
    const Inputs minus = design(4, 6, -9, 12);
    // With the default analysis only the size of the value counts, so 9 and −9 must give the same
    // double, not merely close ones.
    EXPECT_EQ(power_of(minus), power_of(plus));
    // The standard error is 2·√(12/6) ≈ 2.83. A value of 9 lies about 2.5 standard errors beyond
    // the margin of 2, and −9 lies about 3.9 short of it, which explains the two bounds.
    const Analysis superiority{Frame::superiority(2)};
    EXPECT_GT(power_of(plus, superiority), 0.5);
    EXPECT_LT(power_of(minus, superiority), 1e-3);
    // Lower values better: the value is negated first.
    EXPECT_EQ(power_of(minus, {Frame::superiority(2), 0.05, Direction::lower_better}),
              power_of(plus, superiority));
}

TEST(PlannedContrast, DerivedRowsCountAGroupWithAZeroCoefficient) {
    // The size carries a tiny excess, as a numerical solver might leave. The exact comparisons
    // below hold only if it is brought to 10 before the rows are computed, since 3·10.0000000004
    // is not 30. A sum of squares of 2 fits coefficients (1, −1, 0), and the third group must
    // still count: 30 participants and 27 degrees of freedom, not 20 and 18.
    Inputs in = design(3, 10.0000000004, 4, 2);
    auto rows = rows_of(in);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.at("participants_total").value, 30);
    EXPECT_EQ(rows.at("df_residual").value, 27);
    EXPECT_EQ(rows.at("se_contrast").value, 2 * std::sqrt(0.2));
    EXPECT_EQ(rows.at("noncentrality").value, 4 / (2 * std::sqrt(0.2)));
    // Without the contrast value only the noncentrality disappears, as the other three rows do not
    // depend on it. Without a size, below, there are no rows at all.
    in.nums.erase("contrast_value");
    rows = rows_of(in);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows.contains("noncentrality"));
    in.sizes.clear();
    EXPECT_TRUE(rows_of(in).empty());
}

TEST(PlannedContrast, TheSentenceQuotesTheValueAsEntered) {
    CanonicalSet values;
    values.nums = {{"groups", 4}, {"contrast_value", -90}, {"coefficient_ss", 12},
                   {"sd", 18},    {"alpha", 0.05}};
    const IdMap<std::string> none;
    // The row carries both the number −90 and the text "−90.0". The sentence must show the text,
    // so the decimal the user typed survives.
    const std::vector<AssumptionRow> rows = {
        {"contrast_value", "Value of the contrast", -90.0, "−90.0", std::nullopt,
         ParamRole::entered, ParamSource::kernel()}};
    const std::string text =
        contrast.justification(values, contract_inputs::solved("participants_per_group", 6, 7),
                               {Selection{none, none}, rows, InferenceTarget::power}, 0.91944);
    // The two sizes play different roles: 7 appears only in the recruitment note, while the total
    // of 24 and the 20 degrees of freedom come from the 6 analysed.
    EXPECT_EQ(text,
              "A parallel trial of 4 groups requires 6 participants per group (7 recruited per "
              "group after dropout inflation) — 24 in total — for a pre-specified contrast of the "
              "group means with a value of −90.0 and coefficients whose squares sum to 12 to be "
              "detected with 91.9% power at a two-sided significance level of 0.05, assuming a "
              "within-group standard deviation of 18. The contrast is tested by a t statistic on "
              "20 degrees of freedom against the variance pooled across all 4 groups; the "
              "significance level is that of this one contrast, with no adjustment for any other "
              "planned contrast.");
    // Changing the frame in the selection is enough to turn the wording one-sided, with the
    // canonical values unchanged. The list of reported rows is empty here, so the sentence must
    // also work without a quoted value.
    const IdMap<std::string> margin{{"frame", "non_inferiority"}};
    EXPECT_NE(contrast
                  .justification(values, contract_inputs::solved("participants_per_group", 6),
                                 {Selection{none, margin}, {}, {}}, 0.5)
                  .find("at a one-sided significance level"),
              std::string::npos);
}

TEST(PlannedContrast, ThePublishedExamplesKeepTheirTextsInFrench) {
    // The English list must be built before the language changes, because fixtures() composes its
    // texts on every call. The scope object is named so that French stays active for the rest of
    // the test.
    const std::vector<Fixture> english = contrast.fixtures();
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(contrast.fixtures(), english);
    // This stops the test on a mismatch, since the checks below index up to position 10.
    ASSERT_EQ(english.size(), 11u);
    EXPECT_EQ(english[2].id, "gpower-manual-11-linear-trend-as-lists");
    // Lists and single numbers are formatted differently: entries in brackets keep a decimal, as
    // in −3.0, while the SD and the size are printed as 2 and 5.
    EXPECT_EQ(english[2].description,
              "coefficients [-3.0, -1.0, 1.0, 3.0] and means [1.5, 2.0, 3.0, 4.0] entered as "
              "lists, SD 2, 5 per group, two-sided alpha 0.05 => power 0.514736");
    EXPECT_EQ(english[2].source,
              "G*Power 3.1 manual §11.0.2-11.1 (Faul, Erdfelder, Lang & Buchner 2007), entered as "
              "its coefficients and means");
    EXPECT_EQ(english[5].id, "pass-539-example-1-n8-sd24");
    EXPECT_EQ(english[8].id, "gpower-manual-11-first-two-vs-last-two");
    EXPECT_EQ(english[8].description,
              "Four groups, means 1.5, 2, 3, 4, SD 2, 5 per group, two-sided alpha 0.05; the first "
              "two vs last two contrast has value 1.75 and sum of squares 1 => power 0.451898 "
              "(printed as an F(1, 16) with noncentrality f^2 N)");
    EXPECT_EQ(english[10].expect_key, "participants_per_group");
    EXPECT_EQ(english[10].expected, 527);
}

TEST(PlannedContrast, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto [meta, schema] = french_texts::localized_and_checked(contrast);
    EXPECT_EQ(meta.title, "Un contraste planifié unique des moyennes de groupe");
    // Index 3 is the coefficient list. The placeholder {i} has to survive translation, because it
    // stands for the number of the group.
    EXPECT_EQ(schema.params[3].param_type.if_vector()->element_label, "Groupe {i}");
}

}  // namespace
}  // namespace sorvelt::means
