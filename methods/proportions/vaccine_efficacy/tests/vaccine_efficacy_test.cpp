// The placebo-controlled vaccine cohort through its contract: powers,
// Katz half-lengths and sizes against the closed forms in R, the null share
// and the sidedness under each frame, the refusals in their order, the
// conversions between the spellings of the effect and of the precision, the
// derived rows, the sentences in English and French, and its published
// examples through the catalogue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/proportions/vaccine_efficacy/vaccine_efficacy.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

// One const instance serves all the tests: what varies between cases is carried by the inputs and
// the analysis passed to each call.
const VaccineEfficacyCohort method;

// Rows are filled by position from the reference include, so the order of the fields must follow
// its columns. Everything is a double, flags included: one_sided above 0 means one-sided, and a
// threshold of 0 means the equality frame.
struct PowerCase {
    double p_c, efficacy, r, n, alpha, threshold, one_sided, power, half_length;
};
// Here target is the power asked for and first is the participants per arm the search must return.
struct SizeCase {
    double p_c, efficacy, r, alpha, threshold, one_sided, target, first;
};
// The width is on the efficacy scale. There are no columns for sidedness or threshold, since the
// interval reads neither.
struct PrecisionCase {
    double p_c, efficacy, r, alpha, width, first;
};

// The same include file feeds all three tables, and the macro defined around it selects the
// section. Each macro is undefined straight afterwards so that the next inclusion does not bring
// in an earlier section's rows too.
constexpr PowerCase powers[] = {
#define COHORT_POWERS
#include "methods/proportions/tests/reference/vaccine_efficacy_reference.inc"
#undef COHORT_POWERS
};
constexpr SizeCase sizes[] = {
#define COHORT_SIZES
#include "methods/proportions/tests/reference/vaccine_efficacy_reference.inc"
#undef COHORT_SIZES
};
constexpr PrecisionCase precisions[] = {
#define COHORT_PRECISION
#include "methods/proportions/tests/reference/vaccine_efficacy_reference.inc"
#undef COHORT_PRECISION
};

// An absent n leaves the size out altogether, as a search for the size needs. A ratio of 1 is not
// stored either, so equal arms exercise the method's handling of a missing allocation ratio.
Inputs cohort(double p_c, double efficacy, std::optional<double> n, double r = 1) {
    Inputs in;
    in.nums = {{"p_control", p_c}, {"vaccine_efficacy", efficacy}, {"alpha", 0.05}};
    if (r != 1) in.nums["allocation_ratio"] = r;
    if (n) in.sizes = {{"participants_per_arm", *n}};
    return in;
}

// A threshold of 0 selects the plain test against no efficacy, and a positive one the superiority
// frame: 0.3 tests against an efficacy of 0.3. The level is given here apart from the "alpha" that
// cohort stores among the numbers.
Analysis analysis_of(double threshold, double alpha) {
    return {threshold > 0 ? Frame::superiority(threshold) : Frame::equality(), alpha};
}

TEST(VaccineEfficacyCohort, PowersHalfLengthsAndSizesAgreeWithTheClosedFormsInR) {
    // The floor on the number of rows keeps a short or empty section from letting the loop pass
    // with little or nothing checked; the other two tables have floors for the same reason.
    ASSERT_GE(std::size(powers), 400u);
    for (const PowerCase& c : powers) {
        Inputs in = cohort(c.p_c, c.efficacy, c.n, c.r);
        in.choices = {{"tails", c.one_sided > 0 ? "one_sided" : "two_sided"}};
        const Analysis a = analysis_of(c.threshold, c.alpha);
        EXPECT_NEAR(*method.power(in.context(a)), c.power, 1e-14)
            << c.p_c << " " << c.efficacy << " " << c.r << " " << c.n << " " << c.threshold;
        // The tolerance is relative here and absolute for the power, because a power stays within
        // 0 and 1 while a half-length can be of any size.
        EXPECT_NEAR(*method.half_width(in.context(a)), c.half_length, 1e-14 * c.half_length);
    }
    ASSERT_GE(std::size(sizes), 80u);
    for (const SizeCase& c : sizes) {
        Inputs in = cohort(c.p_c, c.efficacy, std::nullopt, c.r);
        in.choices = {{"tails", c.one_sided > 0 ? "one_sided" : "two_sided"}};
        const auto n = in.solve(method, c.target, analysis_of(c.threshold, c.alpha));
        ASSERT_TRUE(n) << n.error().text();
        // The table holds the size as a double, so it is cast and compared exactly: a search that
        // stops one participant early or late fails.
        EXPECT_EQ(*n, static_cast<std::int64_t>(c.first))
            << c.p_c << " " << c.efficacy << " " << c.r;
    }
    ASSERT_GE(std::size(precisions), 50u);
    for (const PrecisionCase& c : precisions) {
        Inputs in = cohort(c.p_c, c.efficacy, std::nullopt, c.r);
        in.nums["efficacy_interval_width"] = c.width;
        in.variants = {{"precision", "efficacy_width"}};
        // The search works on the half-length on the log scale, so the width on the efficacy scale
        // is converted first, at the efficacy of the row.
        const auto d = method.to_canonical("precision", "efficacy_width", in.values());
        // There are two layers to check before the value is used: the outer one says the
        // conversion did not fail, the inner one that a width was there to convert.
        ASSERT_TRUE(d && *d);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     analysis_of(0, c.alpha)};
        // The objective is the half-width along the participants axis, with the converted
        // half-length as the goal to get down to.
        engine::AxisObjective width(at, {}, "participants_per_arm",
                                    engine::AxisQuantity::half_width, **d);
        const auto n = engine::search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                                    std::nullopt, "precision", "Participants");
        ASSERT_TRUE(n) << n.error().text();
        EXPECT_EQ(n->whole, static_cast<std::int64_t>(c.first)) << c.p_c << " " << c.efficacy;
    }
}

TEST(VaccineEfficacyCohort, TheNullShareAndTheSidednessUnderEachFrame) {
    // Equal arms: half the cases under no efficacy; twice as many vaccinated:
    // two thirds, and a row for the vaccinated arm.
    Inputs equal = cohort(0.002, 0.5, 100);
    // The share under the null is r/(1 + r) for r vaccinated per placebo participant: 1/2 at r =
    // 1, and 2/3 at r = 2 below. One half is exact in binary and is compared exactly, two thirds
    // only to rounding. Position 1 relies on the row order checked in the derived-rows test.
    EXPECT_EQ(method.derived_extras(equal.values(), equal.sizes).at(1).value, 0.5);
    Inputs two = cohort(0.002, 0.5, 100, 2);
    const std::vector<DerivedExtra> rows = method.derived_extras(two.values(), two.sizes);
    EXPECT_EQ(rows.at(1).id, "null_share_of_cases");
    EXPECT_DOUBLE_EQ(rows.at(1).value, 2.0 / 3);
    // This row appears because the arms differ; the list of ids expected for equal arms further
    // down has none.
    EXPECT_TRUE(std::ranges::any_of(
        rows, [](const DerivedExtra& r) { return r.id == "participants_treatment"; }));

    // A superiority margin of 0.3 is the threshold, θ₀ = 0.7/(u + 0.7), and
    // the test is one-sided even when "tails" says two-sided.
    Inputs in = cohort(0.002, 0.6, 20000);
    in.choices = {{"tails", "two_sided"}};
    // With equal arms u is 1, so the share at the threshold is 0.7/1.7, about 0.412, and the share
    // at an efficacy of 0.6 is 0.4/1.4, about 0.286. The test looks for a share below the first.
    const double theta_0 = 0.7 / 1.7;
    const double theta_1 = 0.4 / 1.4;
    // The expected cases are 16 among the vaccinated and 40 on placebo, 56 in all; the power
    // depends on the participants only through this total and the shares.
    const double cases = 0.002 * 0.4 * 20000 + 0.002 * 20000;
    // The quantile is taken at 0.95, the whole level in one tail, which gives a power of about
    // 0.62. Honouring "two_sided" would put 0.975 here and fail the comparison.
    const double expected =
        dist::norm_cdf((std::sqrt(cases) * (theta_0 - theta_1) -
                        dist::norm_quantile(0.95) * std::sqrt(theta_0 * (1 - theta_0))) /
                       std::sqrt(theta_1 * (1 - theta_1)));
    EXPECT_NEAR(*method.power(in.context(analysis_of(0.3, 0.05))), expected, 1e-14);

    // No efficacy has the power of the level, one- or two-sided.
    for (const char* tails : {"one_sided", "two_sided"}) {
        // At zero efficacy the anticipated share equals the null share, so the power is just the
        // chance of rejecting. The two-sided result must count both tails of 0.025; the lower tail
        // alone would give 0.025 and not 0.05.
        Inputs none = cohort(0.002, 0, 5000);
        none.choices = {{"tails", tails}};
        EXPECT_NEAR(*method.power(none.context()), 0.05, 1e-15) << tails;
    }
    // A negative efficacy is accepted, with a one-sided power below the level.
    Inputs harmful = cohort(0.002, -0.2, 5000);
    harmful.choices = {{"tails", "one_sided"}};
    // A relative risk of 1.2 puts the vaccinated share at 1.2/2.2, about 0.545, above the null 0.5
    // and so away from the side on which the test rejects.
    EXPECT_LT(*method.power(harmful.context()), 0.05);
}

// The inputs start out wrong in several ways at once and are mended one at a time, each mend
// bringing up the next refusal. The steps therefore depend on each other, and moving one changes
// what the later ones see.
TEST(VaccineEfficacyCohort, RefusalsInTheirOrder) {
    // Lower is better is refused before anything is read.
    Inputs in;
    // This invalid sidedness stays in place throughout and is reported only at the end, which
    // shows that it is checked after the direction, the numbers, the threshold and the frame.
    in.choices = {{"tails", "both"}};
    Analysis lower{Frame::equality(), 0.05, Direction::lower_better};
    EXPECT_EQ(param_of(method.power(in.context(lower)).error()), "direction");
    EXPECT_EQ(reason_of(method.power(in.context(lower)).error()),
              "vaccine efficacy is a relative reduction in risk, so a higher efficacy is the "
              "better one by definition; choose 'higher is better'");
    // The values filled in are themselves out of range, which shows that missing parameters are
    // reported before bad ones: with a control rate of 1.5 already present, the complaint is still
    // that the efficacy is missing.
    for (const auto& [id, value] : std::vector<std::pair<std::string, double>>{
             {"p_control", 1.5}, {"vaccine_efficacy", 1}, {"participants_per_arm", 0.5}}) {
        const auto missing = method.power(in.context());
        EXPECT_EQ(missing.error().kind_name(), "missing_parameter") << id;
        EXPECT_EQ(param_of(missing.error()), id);
        // The half-width asks for the same three inputs in the same order as the power.
        EXPECT_EQ(param_of(method.half_width(in.context()).error()), id);
        (id == "participants_per_arm" ? in.sizes : in.nums)[id] = value;
    }
    EXPECT_EQ(param_of(method.power(in.context()).error()), "p_control");
    in.nums["p_control"] = 0.002;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "an efficacy of 1 leaves no cases among the vaccinated and no share to test; enter "
              "a value below 1");
    // The relative risk is 1 − (−999) = 1000, and 1000 × 0.002 = 2. The efficacy itself is below
    // 1, so it is the resulting incidence that is refused.
    in.nums["vaccine_efficacy"] = -999;
    EXPECT_EQ(reason_of(method.power(in.context()).error()),
              "the vaccinated incidence p_C(1 − π) is 2, which is not a proportion");
    in.nums["vaccine_efficacy"] = 0.5;
    // Both rates are now acceptable, so the 0.5 participants stored by the loop come to the
    // surface.
    const auto few = method.power(in.context());
    EXPECT_EQ(param_of(few.error()), "participants_per_arm");
    EXPECT_EQ(reason_of(few.error()), "at least one participant per arm is required");
    in.sizes["participants_per_arm"] = 100;
    // A threshold of 1 would mean a null relative risk of 0, the same dead end as an efficacy of
    // 1.
    EXPECT_EQ(reason_of(method.power(in.context(analysis_of(1, 0.05))).error()),
              "the efficacy threshold must be below 1");
    for (const Frame frame : {Frame::non_inferiority(0.1), Frame::equivalence(0.1)})
        EXPECT_EQ(param_of(method.power(in.context({frame, 0.05})).error()), "frame");
    EXPECT_EQ(param_of(method.power(in.context()).error()), "tails");
    // The sidedness is not read under a threshold, nor by the interval,
    // which ignores the direction too.
    EXPECT_TRUE(method.power(in.context(analysis_of(0.2, 0.05))));
    // This call succeeds with two settings the power refuses, lower is better and a sidedness of
    // "both".
    EXPECT_TRUE(method.half_width(in.context(lower)));
}

TEST(VaccineEfficacyCohort, ConversionsOfTheEffectAndThePrecision) {
    Inputs in = cohort(0.005, 0.8, std::nullopt);
    // The canonical efficacy is removed and the two other spellings are given different meanings,
    // 0.001/0.005 = 0.2 and 0.25 as relative risks, so each result shows which input was read: 0.8
    // for the first and 0.75 for the second.
    in.nums.erase("vaccine_efficacy");
    in.nums["p_treatment"] = 0.001;
    in.nums["relative_risk"] = 0.25;
    in.nums["efficacy_interval_width"] = 0.24;
    in.variants = {{"effect", "proportion"}};
    EXPECT_NEAR(*method.to_canonical("effect", "proportion", in.values()).value(), 0.8, 1e-15);
    EXPECT_EQ(method.to_canonical("effect", "relative_risk", in.values()).value(), 0.75);
    // The width follows the effect's chosen spelling: asinh(0.24/(2·0.2)).
    const auto d = method.to_canonical("precision", "efficacy_width", in.values()).value();
    // On the efficacy scale the width is RR(e^d − e^−d) = 2·RR·sinh(d), which solved for d gives
    // asinh(w/(2·RR)). The next check compares with a plain number, so that it does not rest on
    // the same formula.
    EXPECT_NEAR(*d, std::asinh(0.6), 1e-15);
    EXPECT_NEAR(*d, 0.5688, 5e-5);
    // Only the chosen variant changes, not the numbers: the relative risk is now 0.25 and the
    // argument 0.24/0.5 = 0.48.
    in.variants = {{"effect", "relative_risk"}};
    EXPECT_NEAR(*method.to_canonical("precision", "efficacy_width", in.values()).value(),
                std::asinh(0.24 / 0.5), 1e-15);
    // An efficacy of 1 has no relative risk to convert a width through.
    in.variants = {{"effect", "efficacy"}};
    in.nums["vaccine_efficacy"] = 1;
    const auto refused = method.to_canonical("precision", "efficacy_width", in.values());
    EXPECT_EQ(param_of(refused.error()), "vaccine_efficacy");
    EXPECT_EQ(reason_of(refused.error()),
              "an efficacy of 1 leaves no relative risk to put an interval around, so a width on "
              "the efficacy scale has nothing to convert through; enter a value below 1");
    // Without a width the result is empty and not an error, even though the efficacy is still 1:
    // an absent width is settled before the efficacy can be refused.
    in.nums.erase("efficacy_interval_width");
    EXPECT_EQ(method.to_canonical("precision", "efficacy_width", in.values()).value(),
              std::nullopt);
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("precision", "relative_width", in.values()).error().kind),
              (ComputeError::UnknownParameterisation{"precision", "relative_width"}));
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("effect", "odds_ratio", in.values()).error().kind),
              (ComputeError::UnknownParameterisation{"effect", "odds_ratio"}));
    // An unknown group is reported with no variant, whereas an unknown variant of a known group is
    // reported with both names.
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(
                  method.to_canonical("width", "efficacy", in.values()).error().kind),
              (ComputeError::UnknownParameterisation{"width", std::nullopt}));

    Inputs canonical = cohort(0.005, 0.8, std::nullopt);
    canonical.nums["half_width_target"] = std::asinh(0.6);
    using Ids = std::vector<IdValue>;
    // The expected value is written as 1 − 0.8 and not 0.2 because the comparison is exact and the
    // two differ in the last bits; the treatment rate below follows the same order of operations
    // for the same reason.
    EXPECT_EQ(method.from_canonical("effect", "relative_risk", canonical.values()),
              (Ids{{"relative_risk", 1 - 0.8}}));
    EXPECT_EQ(method.from_canonical("effect", "proportion", canonical.values()),
              (Ids{{"p_treatment", (1 - 0.8) * 0.005}}));
    const auto width = method.from_canonical("precision", "efficacy_width", canonical.values());
    ASSERT_TRUE(width);
    // This is the way back from above: 2 × 0.2 × sinh(asinh(0.6)) = 0.24.
    EXPECT_NEAR(width->at(0).value, 0.24, 1e-15);
    canonical.nums["vaccine_efficacy"] = 1;
    // In this direction an efficacy of 1 yields no value, where to_canonical refuses it with a
    // reason.
    EXPECT_EQ(method.from_canonical("precision", "efficacy_width", canonical.values()),
              std::nullopt);
}

TEST(VaccineEfficacyCohort, TheDerivedRowsAndWhenTheyAreLeftOut) {
    Inputs in = cohort(0.02, 0.5, 14214);
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 8u);
    const std::vector<std::string> ids = {
        "vaccinated_share_of_cases",        "null_share_of_cases",  "expected_cases",
        "interval_half_length_log",         "efficacy_lower_limit", "efficacy_upper_limit",
        "efficacy_interval_width_achieved", "participants_total"};
    // The order is part of what is checked, since other tests here pick rows by position.
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(rows[i].id, ids[i]);
    EXPECT_NEAR(rows[3].value, *method.half_width(in.context()), 1e-15);
    // The size is the smallest that keeps the half-length within 0.2: the log-scale variance is
    // (99 + 49)/n, and 148 × 1.96²/0.04 is just over 14213, so 14214 participants per arm are
    // needed.
    EXPECT_LE(rows[3].value, 0.2);
    // The lower limit of the efficacy comes from the upper limit of the relative risk: 1 −
    // 0.5·e^0.2 is about 0.389.
    EXPECT_NEAR(rows[4].value, 1 - 0.5 * std::exp(rows[3].value), 1e-15);
    EXPECT_NEAR(rows[6].value, rows[5].value - rows[4].value, 1e-15);
    EXPECT_EQ(rows[7].value, 2 * 14214);

    // Without a level, no interval; without the efficacy, only the arms; a
    // size below one still counts one participant per arm.
    in.nums.erase("alpha");
    // The four rows that go are the half-length, the two limits and the width; the two shares, the
    // expected cases and the total need no level.
    EXPECT_EQ(method.derived_extras(in.values(), in.sizes).size(), 4u);
    in.nums.erase("vaccine_efficacy");
    in.sizes["participants_per_arm"] = 0.5;
    const std::vector<DerivedExtra> arms = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(arms.size(), 1u);
    EXPECT_EQ(arms[0].value, 2);
    // With no size on the axis not even the arm count can be given, so the list is empty.
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
}

// The sentences take a canonical set and not the Inputs used above. The level is a parameter
// because the printed confidence depends on it, and as in cohort a ratio of 1 is left out.
CanonicalSet canonical(double alpha, double r = 1) {
    CanonicalSet values;
    values.nums = {{"p_control", 0.002}, {"vaccine_efficacy", 0.5}, {"alpha", alpha}};
    if (r != 1) values.nums["allocation_ratio"] = r;
    return values;
}

// The display text is kept apart from the value because it is what the sentences quote. The fields
// are filled by position and the label is left empty.
AssumptionRow row(std::string id, double value, std::string display) {
    return {std::move(id), "", value, std::move(display), std::nullopt, ParamRole::derived, {}};
}

TEST(VaccineEfficacyCohort, TheSentencesOfATestAndOfAnInterval) {
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    const Reported test{Selection{none, one_sided}, {}, InferenceTarget::sample_size};
    // The expected cases are 17837 × 0.002 + 17837 × 0.001 = 53.5, printed as 54.
    EXPECT_EQ(
        method.justification(canonical(0.05), solved("participants_per_arm", 17837), test, 0.8000),
        "A placebo-controlled vaccine trial requires 17837 participants per arm (35674 in "
        "all), about 54 cases in all, to detect a vaccine efficacy of 0.5 (a disease "
        "incidence of 0.001 against 0.002 on placebo) with 80.0% power at a one-sided "
        "significance level of 0.05, by the test of the vaccinated share of the cases given "
        "their total (Ruda, Vodi, Vazu and Zodovazozo, §20.6.2).");
    const Reported two_sided{Selection{none, none}, {}, InferenceTarget::sample_size};
    // Unequal arms are named separately. The 0 cases are a matter of rounding: 100 × 0.002 + 200 ×
    // 0.001 = 0.4. The 112 is the recruited count passed as the last argument of solved.
    EXPECT_NE(method
                  .justification(canonical(0.05, 2), solved("participants_per_arm", 100, 112),
                                 two_sided, 0.8)
                  .find("requires 100 participants on placebo (112 recruited after dropout "
                        "inflation) and 200 vaccinated (300 in all), about 0 cases in all"),
              std::string::npos);
    // Equal arms get the per-arm wording, with the recruited number doubled to 224 in all.
    EXPECT_NE(method
                  .justification(canonical(0.05), solved("participants_per_arm", 100, 112),
                                 two_sided, 0.8)
                  .find("100 participants per arm (200 in all; 112 per arm and 224 in all "
                        "recruited after dropout inflation)"),
              std::string::npos);

    // The interval quotes its rows; the confidence of a level of 0.025 is
    // 97.5%, never a rounded 98%.
    const std::vector<AssumptionRow> rows = {row("interval_half_length_log", 0.19, "0.19"),
                                             row("efficacy_lower_limit", 0.3, "0.3"),
                                             row("efficacy_upper_limit", 0.6, "0.6"),
                                             row("efficacy_interval_width_achieved", 0.3, "0.3")};
    const Reported interval{Selection{none, none}, rows, InferenceTarget::precision};
    // The limits, width and half-length must appear as the rows give them, not be worked out
    // afresh from the efficacy and the size. The final 0 is the achieved power, which this
    // sentence does not mention.
    EXPECT_EQ(
        method.justification(canonical(0.025), solved("participants_per_arm", 14214), interval, 0),
        "A placebo-controlled vaccine trial requires 14214 participants per arm (28428 in "
        "all) to estimate the vaccine efficacy with a 97.5% confidence interval running 0.3 "
        "to 0.6, a width of 0.3 on the efficacy scale, assuming an efficacy of 0.5 and a "
        "disease incidence of 0.002 on placebo. The interval is Katz's logarithmic interval "
        "for the risk ratio — a half-length of 0.19 on the log(p_T/p_C) scale it is computed "
        "on — which is what Ruda's §20.6.1 and O'Neill (1988) both size.");
    const Reported bare{Selection{none, none}, {}, InferenceTarget::precision};
    const std::string without =
        method.justification(canonical(0.05), solved("participants_per_arm", 10), bare, 0);
    // Without rows to quote, the sentence points to the table in words where each number would
    // stand, instead of printing a made-up or empty figure.
    EXPECT_NE(without.find("running the limits in the table, a width of the width in the table"),
              std::string::npos);
    EXPECT_NE(without.find("a half-length of the half-length in the table"), std::string::npos);
}

TEST(VaccineEfficacyCohort, FrenchTextsOfTheSchemaAndSentences) {
    // The scope has to be held in a named variable: it keeps French in force for as long as it
    // lives, which here is the whole test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized(method).meta;
    // Twice as many vaccinated are used so that the row for the vaccinated arm, and with it its
    // text, is produced as well. The rows themselves are discarded below, since only their texts
    // matter.
    Inputs in = cohort(0.002, 0.5, 100, 2);
    (void)method.derived_extras(in.values(), in.sizes);
    french_texts::expect_no_missing_keys(method);
    // A translated list of synonyms must have as many entries as the untranslated one.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
    const IdMap<std::string> none;
    const Reported test{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(canonical(0.05), solved("participants_per_arm", 17837), test, 0.8),
        "Un essai vaccinal contrôlé contre placebo requiert 17\u202F837 participants par "
        "bras (35\u202F674 au total), soit environ 54 cas en tout, pour détecter une "
        "efficacité vaccinale de 0,5 (une incidence de la maladie de 0,001 contre 0,002 sous "
        "placebo) "
        "avec une puissance de 80,0\u202F% à un seuil de signification bilatéral de 0,05, "
        "par le test de la part des cas survenant chez les vaccinés, conditionnellement à "
        "leur total (Ruda, Vodi, Vazu et Zodovazozo, §20.6.2).");
}

TEST(VaccineEfficacyCohort, PublishedExamplesReproduceThroughTheCatalogue) {
    const Ulvarn& facade = catalogue_checks::facade();
    const auto reports = facade.method_validation("proportions-vaccine-efficacy-cohort");
    ASSERT_TRUE(reports);
    // The count is exact because reports are picked by position below; adding or reordering
    // published examples means adjusting these checks.
    ASSERT_EQ(reports->size(), 7u);
    catalogue_checks::expect_passed(*reports);
    EXPECT_EQ(reports->at(0).expected, 17837);
    EXPECT_EQ(reports->at(6).fixture_id, "pass-109-example-1-p1-0.0015-power");

    // An efficacy of exactly 1 passes the bound and is refused by the method.
    ComputeRequest r;
    r.method_id = "proportions-vaccine-efficacy-cohort";
    r.target = InferenceTarget::sample_size;
    // Unlike the tests above, this goes through the public entry point, so it shows that the value
    // is let through to the method and that the method's own reason reaches the caller unchanged.
    r.values = RawValues().set("p_control", 0.002).set("vaccine_efficacy", 1);
    const auto one = facade.compute(r);
    ASSERT_FALSE(one);
    EXPECT_EQ(reason_of(one.error()),
              "an efficacy of 1 leaves no cases among the vaccinated and no share to test; enter "
              "a value below 1");
    // Precision through the width on the efficacy scale at that efficacy is
    // refused when the width is converted.
    r.target = InferenceTarget::precision;
    // The request is reused with its efficacy of 1 still set. The reason now concerns the relative
    // risk and no longer the cases, so the refusal comes from the conversion.
    r.values.set("efficacy_interval_width", 0.24).select_variant("precision", "efficacy_width");
    const auto width = facade.compute(r);
    ASSERT_FALSE(width);
    EXPECT_NE(reason_of(width.error()).find("no relative risk to put an interval around"),
              std::string::npos);
}

}  // namespace
}  // namespace sorvelt::proportions
