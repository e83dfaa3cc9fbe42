// The difference of two Poisson rates through its contract: powers, sizes
// and half-widths against R's closed forms, the published figures of
// Mathews, PASS, Machin and Rothman et al., the refusals in their order, the
// conversions, the derived rows and both sentences.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "methods/rates/two_poisson_difference/two_poisson_difference.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::rates {
namespace {

using refusal_text::refused_on;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

const TwoPoissonDifference method;

// Filled by position from the included table. The powers and the half-width belong to the control
// size n1; n is the whole control size that reaches target with the one-sided test.
struct Reference {
    double rate_control, rate_treatment, exposure, allocation, n1, alpha;
    // Nonzero selects the square-root statistic, 0 the large-sample one.
    int square_root;
    double two_sided, one_sided, half_width, target;
    std::int64_t n;
};

constexpr Reference reference[] = {
#include "methods/rates/two_poisson_difference/tests/reference/rate_difference_reference.inc"
};

// The defaults are a worked example: a control rate of 10 and a difference of 5 make a treatment
// rate of 15, and 8 control subjects at an allocation of 0.75 make 6 treated. The exposure is left
// out, which the method accepts.
struct Inputs {
    IdMap<double> nums{{"rate_control", 10}, {"rate_difference", 5}, {"allocation_ratio", 0.75}};
    IdMap<std::string> choices{{"tails", "one_sided"}};
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"participants_per_group", 8}};
    // The default analysis is plain equality at 0.05, which several tests below rely on.
    Analysis analysis{};

    // Built anew for each call, so a test can edit any map and ask again.
    PowerContext context() const { return {nums, choices, vectors, sizes, analysis}; }
    std::expected<double, ComputeError> power() const { return method.power(context()); }
    std::expected<double, ComputeError> half_width() const { return method.half_width(context()); }
};

TEST(TwoPoissonDifference, PowersSizesAndHalfWidthsAgreeWithRsClosedForms) {
    ASSERT_EQ(std::size(reference), 200u);
    const SizeAxis axis = SizeAxis::participants("participants_per_group", "Subjects");
    for (const Reference& r : reference) {
        Inputs in;
        // The table gives both rates, but the method works on their difference, so the treatment
        // rate is turned into one here.
        in.nums = {{"rate_control", r.rate_control},
                   {"rate_difference", r.rate_treatment - r.rate_control},
                   {"exposure_per_participant", r.exposure},
                   {"allocation_ratio", r.allocation}};
        in.choices = {{"tails", "two_sided"},
                      {"test_statistic", r.square_root ? "square_root" : "large_sample"}};
        in.sizes = {{"participants_per_group", r.n1}};
        in.analysis.alpha = r.alpha;
        EXPECT_NEAR(*in.power(), r.two_sided, 1e-12) << r.rate_control << " " << r.n1;
        // The tolerance is relative, since half-widths scale with the rates; powers lie between 0
        // and 1 and take an absolute one.
        EXPECT_NEAR(*in.half_width(), r.half_width, 1e-13 * r.half_width);
        in.choices["tails"] = "one_sided";
        EXPECT_NEAR(*in.power(), r.one_sided, 1e-12) << r.rate_control << " " << r.n1;
        // The size is what the search has to find, so the control size used for the powers is
        // removed first. The sidedness stays at one_sided, as the table's n requires.
        in.sizes.clear();
        const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, in.analysis};
        const auto solved = engine::solve_size(at, r.target, in.sizes, axis, "sample_size");
        ASSERT_TRUE(solved) << solved.error().text();
        EXPECT_EQ(solved->whole, r.n) << r.rate_control << " " << r.rate_treatment;
    }
}

TEST(TwoPoissonDifference, ThePublishedFigures) {
    // Mathews: rates 10 and 15, 8 control and 6 treatment subjects, one-sided 0.05.
    Inputs mathews;
    mathews.analysis.alpha = 0.05;
    // The large-sample figure by hand: the standard error is sqrt(10/8 + 15/6) = 1.9365, so z = 5
    // / 1.9365 = 2.582; less 1.645 this leaves 0.937, whose normal probability is 0.8257.
    EXPECT_NEAR(*mathews.power(), 0.825656, 5e-7);
    mathews.choices["test_statistic"] = "square_root";
    // On the root scale z = 2 * (sqrt 15 - sqrt 10) / sqrt(1/8 + 1/6) = 2.632; less 1.645 this
    // leaves 0.987 and a probability of 0.8382.
    EXPECT_NEAR(*mathews.power(), 0.838200, 5e-7);

    // PASS Example 1 at 1.1, Machin at 0.1725 over three years, two-sided 0.05.
    struct Row {
        double control, treatment, exposure, n, power;
    };
    // The sizes come in neighbouring pairs on either side of 90% power: 2207 reaches it and 2206
    // does not, and likewise 427 and 426. This pins the published sizes as the smallest that
    // suffice.
    for (const Row& row :
         {Row{1, 1.1, 1, 2207, 0.900057}, Row{1, 1.1, 1, 2206, 0.899928},
          Row{0.23, 0.1725, 3, 427, 0.900407}, Row{0.23, 0.1725, 3, 426, 0.899741}}) {
        Inputs in;
        in.nums = {{"rate_control", row.control},
                   {"rate_difference", row.treatment - row.control},
                   {"exposure_per_participant", row.exposure}};
        // Without a choice the test is two-sided, and without an allocation ratio the groups are
        // equal.
        in.choices.clear();
        in.sizes = {{"participants_per_group", row.n}};
        EXPECT_NEAR(*in.power(), row.power, 5e-7) << row.n;
    }

    // Rothman, Greenland and Lash: 41 cases in 28,010 person-years, 15 in 19,017.
    Inputs rothman;
    // Person-years stand in for subjects followed for one unit each: 19,017 in the control group,
    // and the allocation ratio brings the other to 28,010. The standard error is then sqrt(15 /
    // 19017^2 + 41 / 28010^2), about 0.000306, and 1.645 times that is 0.000504.
    rothman.nums = {{"rate_control", 15.0 / 19017},
                    {"rate_difference", 41.0 / 28010 - 15.0 / 19017},
                    {"allocation_ratio", 28010.0 / 19017}};
    rothman.sizes = {{"participants_per_group", 19017}};
    rothman.analysis.alpha = 1 - 0.9;
    EXPECT_NEAR(*rothman.half_width(), 0.000503593, 5e-10);
    rothman.analysis.alpha = 1 - 0.95;
    EXPECT_NEAR(*rothman.half_width(), 0.000600068, 5e-10);
    // The precision ignores the statistic chosen.
    const double wald = *rothman.half_width();
    rothman.choices["test_statistic"] = "square_root";
    // Exact equality is meant: the choice must not enter the calculation at all.
    EXPECT_EQ(*rothman.half_width(), wald);
}

// With no true difference the power is the chance of a false rejection. Counting one tail only
// would give 0.025 here, so this also shows that both tails are added.
TEST(TwoPoissonDifference, EqualRatesRejectAtTheLevel) {
    Inputs in;
    in.nums["rate_difference"] = 0;
    in.choices["tails"] = "two_sided";
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);
}

TEST(TwoPoissonDifference, TheSquareRootFormOnlyUnderPlainEquality) {
    Inputs in;
    in.choices["test_statistic"] = "square_root";
    // Both sidednesses must pass under equality, so that the refusals below can be put down to the
    // frame alone.
    for (const char* tails : {"one_sided", "two_sided"}) {
        in.choices["tails"] = tails;
        EXPECT_TRUE(in.power()) << tails;
    }
    for (const Frame frame :
         {Frame::superiority(0.5), Frame::non_inferiority(0.5), Frame::equivalence(0.5)}) {
        in.analysis.frame = frame;
        EXPECT_EQ(refused_on(in.power()),
                  "test_statistic: a margin is stated on the rate scale and the square-root form "
                  "tests the root scale; margin frames use the large-sample statistic");
        // The half-width is answered in the same state in which the power is refused, since it
        // does not depend on the statistic.
        EXPECT_TRUE(in.half_width());
        // Changing only the statistic makes the power available, so neither the frame nor the
        // margin is refused by itself. The choice is put back afterwards for the next frame.
        in.choices["test_statistic"] = "large_sample";
        EXPECT_TRUE(in.power());
        in.choices["test_statistic"] = "square_root";
    }
}

// Starts with everything absent and an unknown sidedness, then mends one input at a time, so each
// message shows which check comes next: control rate, difference, exposure, allocation, size,
// sidedness. A change in the order of the checks fails here.
TEST(TwoPoissonDifference, RefusalsInTheirOrder) {
    Inputs in;
    in.choices["tails"] = "both";
    in.nums.clear();
    in.sizes.clear();
    EXPECT_EQ(refused_on(in.power()), "missing rate_control");
    in.nums["rate_control"] = nan;
    EXPECT_EQ(refused_on(in.power()), "rate_control: a rate must be a positive number, got NaN");
    in.nums["rate_control"] = 1;
    EXPECT_EQ(refused_on(in.power()), "missing rate_difference");
    // A control rate of 1 and a difference of -1 make a treatment rate of 0. The message quotes
    // that derived rate but names the difference, which is the parameter entered.
    in.nums["rate_difference"] = -1;
    EXPECT_EQ(refused_on(in.power()), "rate_difference: the treatment rate 0 must be positive");
    EXPECT_EQ(refused_on(in.half_width()),
              "rate_difference: the treatment rate 0 must be positive");
    in.nums["rate_difference"] = 0.1;
    // Exposure and allocation are made invalid together, so the first message proves that exposure
    // is checked first.
    in.nums["exposure_per_participant"] = -2;
    in.nums["allocation_ratio"] = 0;
    EXPECT_EQ(refused_on(in.power()),
              "exposure_per_participant: the exposure per subject must be a positive number, got "
              "\u22122");
    // Erased rather than corrected: an absent exposure is no refusal, and the check moves on to
    // the allocation ratio. The same holds for the allocation ratio below.
    in.nums.erase("exposure_per_participant");
    EXPECT_EQ(refused_on(in.power()), "allocation_ratio: the allocation ratio must be positive");
    in.nums.erase("allocation_ratio");
    EXPECT_EQ(refused_on(in.power()), "missing participants_per_group");
    in.sizes["participants_per_group"] = 0.5;
    EXPECT_EQ(refused_on(in.power()),
              "participants_per_group: at least one subject per group is required");
    // Exactly one subject is the smallest size accepted. The sidedness, wrong since the start, is
    // reported only now.
    in.sizes["participants_per_group"] = 1;
    EXPECT_EQ(refused_on(in.power()), "tails: `both` is not one of the sidedness options");
    // The half-width does not read the sidedness.
    EXPECT_TRUE(in.half_width());
    in.choices["tails"] = "two_sided";
    EXPECT_TRUE(in.power());
    // A fractional size is used as it comes.
    in.sizes["participants_per_group"] = 1.5;
    // Rounding 1.5 up to 2 would make the two powers equal, and the strict comparison below would
    // fail.
    const double at = *in.power();
    in.sizes["participants_per_group"] = 2;
    EXPECT_LT(at, *in.power());
}

// The values would be refused by power: a control rate of 1 with a difference of -2 means a
// treatment rate of -1. The conversions return such numbers as they are and leave the checking to
// the calculation.
TEST(TwoPoissonDifference, ConversionsCheckNothing) {
    IdMap<double> nums{{"rate_control", 1}, {"rate_treatment", 0.4}, {"rate_difference", -2}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    const Values values{nums, vectors, Selection{none, none}};
    EXPECT_EQ(method.to_canonical("effect", "rate_treatment", values).value(), 0.4 - 1);
    EXPECT_EQ(method.to_canonical("effect", "rate_difference", values).value(), -2.0);
    EXPECT_EQ(method.to_canonical("effect", "ratio", values).error(),
              ComputeError::unknown_variant("effect", "ratio"));
    // A valid variant name under an unknown group is reported as a group error, not as a variant
    // error.
    EXPECT_EQ(method.to_canonical("spread", "rate_treatment", values).error(),
              ComputeError::unknown_group("spread"));
    using Ids = std::vector<IdValue>;
    EXPECT_EQ(method.from_canonical("effect", "rate_treatment", values),
              (Ids{{"rate_treatment", -1}}));
    EXPECT_EQ(method.from_canonical("effect", "rate_difference", values),
              (Ids{{"rate_difference", -2}}));
    // from_canonical returns no errors, so an unknown variant simply gives nothing.
    EXPECT_EQ(method.from_canonical("effect", "ratio", values), std::nullopt);
    // values was built before this erase and still shows its effect, so it reads nums in place;
    // the map must outlive it.
    nums.erase("rate_control");
    EXPECT_EQ(method.to_canonical("effect", "rate_treatment", values).value(), std::nullopt);
    EXPECT_EQ(method.from_canonical("effect", "rate_treatment", values), std::nullopt);
}

// The sizes are whole subjects: 427 * 1.5 = 640.5 becomes 641 in the second group. Total exposure
// is then (427 + 641) * 3 = 3204, and the expected events are 0.1725 * 641 * 3 + 0.23 * 427 * 3,
// about 626.35.
TEST(TwoPoissonDifference, DerivedRows) {
    IdMap<double> nums{{"rate_control", 0.23},
                       {"rate_difference", 0.1725 - 0.23},
                       {"exposure_per_participant", 3},
                       {"allocation_ratio", 1.5}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    const Values values{nums, vectors, Selection{none, none}};
    std::vector<DerivedExtra> rows =
        method.derived_extras(values, {{"participants_per_group", 427}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].id, "rate_ratio");
    // The treatment rate is rebuilt as control plus difference, which can be off in the last bits,
    // so the ratio is compared with a small tolerance.
    EXPECT_DOUBLE_EQ(rows[0].value, 0.75);
    EXPECT_EQ(rows[1].id, "participants_group_2");
    EXPECT_EQ(rows[1].value, 641);
    EXPECT_EQ(rows[2].id, "total_exposure");
    EXPECT_EQ(rows[2].value, (427 + 641) * 3.0);
    EXPECT_EQ(rows[3].id, "expected_events");
    // Spelled as control plus difference, and not as 0.1725, to get the same rounding as the
    // method for an exact match.
    EXPECT_EQ(rows[3].value, (0.23 + (0.1725 - 0.23)) * 641 * 3 + 0.23 * 427 * 3);
    // Without a size only the rate ratio can be given.
    EXPECT_EQ(method.derived_extras(values, {}).size(), 1u);
    // No rate ratio once the treatment rate is not positive.
    nums["rate_difference"] = -0.23;
    // A difference of -0.23 brings the treatment rate to 0. Only the ratio row drops out, so the
    // others move up by one place.
    rows = method.derived_extras(values, {{"participants_per_group", 427}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "participants_group_2");
    nums.erase("rate_control");
    // The control rate enters the rows, so without it the list is empty even though a size is
    // given.
    EXPECT_TRUE(method.derived_extras(values, {{"participants_per_group", 427}}).empty());
}

CanonicalSet canonical(IdMap<double> nums) {
    CanonicalSet set;
    set.nums = std::move(nums);
    return set;
}

TEST(TwoPoissonDifference, PowerSentenceAndItsExposureClause) {
    const DesignSize size{{{"participants_per_group", SizeStage::analysed, 2207, 2207, true}}};
    // Not const, because the choices are changed further down; reported reads this map in place
    // and needs no rebuilding.
    IdMap<std::string> choices;
    const IdMap<std::string> variants;
    const Reported reported{Selection{variants, choices}, {}, InferenceTarget::sample_size};
    CanonicalSet values =
        canonical({{"rate_control", 1}, {"rate_difference", 0.1}, {"alpha", 0.05}});
    // No choices and no allocation ratio are set, so the sentence falls back on the large-sample
    // statistic, a two-sided test and equal groups, 2 * 2207 = 4414. The treatment rate quoted is
    // 1 + 0.1.
    EXPECT_EQ(method.justification(values, size, reported, 0.900057),
              "A two-group trial with an event-count outcome requires 2207 control and 2207 "
              "treatment subjects (4414 in all), each followed for one unit of exposure, for the "
              "large-sample z-test on the difference of two Poisson rates to have 90.0% power at "
              "a two-sided significance level of 0.05 to detect a treatment rate of 1.1 against a "
              "control rate of 1 (Mathews 2010; Machin, Campbell, Tan and Tan 2018, Equation "
              "6.2).");
    // An exposure that differs from 1 by rounding noise only, as 1 + 1e-13 does, is still written
    // as "one unit", while 1.000001 is a real difference and is printed in full with the plural.
    for (const auto& [exposure, clause] : std::vector<std::pair<double, std::string>>{
             {2.5, "each followed for 2.5 units of exposure,"},
             {1.000001, "each followed for 1.000001 units"},
             {1 + 1e-13, "each followed for one unit,"}}) {
        values.nums["exposure_per_participant"] = exposure;
        const std::string sentence = method.justification(values, size, reported, 0.9);
        if (exposure == 1 + 1e-13) {
            EXPECT_NE(sentence.find("each followed for one unit of exposure,"), std::string::npos);
        } else {
            EXPECT_NE(sentence.find(clause), std::string::npos) << exposure;
        }
    }
    choices["test_statistic"] = "square_root";
    choices["tails"] = "one_sided";
    EXPECT_NE(method.justification(values, size, reported, 0.9)
                  .find("for the square-root-transformed z-test on the difference of two Poisson "
                        "rates to have 90.0% power at a one-sided"),
              std::string::npos);
}

TEST(TwoPoissonDifference, PrecisionSentenceQuotesTheLevelTheIntervalUsed) {
    // The analysed size gives the group sizes in the sentence, with 19017 * 28010 / 19017 = 28010
    // treated; the recruited size appears only in the remark on dropout.
    const DesignSize size{{{"participants_per_group", SizeStage::analysed, 19017, 19017, true},
                           {"participants_per_group", SizeStage::recruited, 21130, 21130, true}}};
    const IdMap<std::string> none;
    CanonicalSet values = canonical({{"rate_control", 15.0 / 19017},
                                     {"rate_difference", 41.0 / 28010 - 15.0 / 19017},
                                     {"allocation_ratio", 28010.0 / 19017},
                                     {"half_width_target", 0.0006},
                                     {"alpha", 0.05}});
    const Reported reported{Selection{none, none}, {}, InferenceTarget::precision};
    // The half-width in the sentence is taken from the assumption rows, not from half_width_target
    // in the values. This call passes no rows, which is why NaN is expected; the last case below
    // supplies the row.
    EXPECT_EQ(method.justification(values, size, reported, 0),
              "A two-group study with an event-count outcome requires 19017 control and 28010 "
              "treatment subjects (47027 in all; 21130 recruited in the control group after "
              "dropout inflation), each followed for one unit of exposure, to estimate the "
              "difference between rates of about 0.001464 and 0.000789 to within ±NaN — half "
              "the width of the two-sided 95% Wald interval for a rate difference, taken at "
              "those anticipated rates (Rothman, Greenland and Lash 2008, chapter 14).");
    // A level of 0.025 is written as it is, not rounded to a whole percent.
    values.nums["alpha"] = 0.025;
    EXPECT_NE(method.justification(values, size, reported, 0).find("two-sided 97.5% Wald"),
              std::string::npos);
    // Under multiplicity the interval is at each test's level.
    const std::vector<AssumptionRow> rows = {AssumptionRow{.param_id = "half_width_target",
                                                           .label = "Half-width",
                                                           .value = 0.0006,
                                                           .display = "0.0006",
                                                           .unit = std::nullopt,
                                                           .source = {}},
                                             AssumptionRow{.param_id = "alpha_per_comparison",
                                                           .label = "Per test",
                                                           .value = 0.0125,
                                                           .display = "0.0125",
                                                           .unit = std::nullopt,
                                                           .source = {}}};
    // The values still hold a level of 0.025, which alone would give 97.5%. The per-comparison row
    // takes precedence: 1 - 0.0125 = 98.75%.
    const Reported shared{Selection{none, none}, rows, InferenceTarget::precision};
    const std::string sentence = method.justification(values, size, shared, 0);
    EXPECT_NE(sentence.find("to within ±0.0006 — half the width of the two-sided 98.75% Wald"),
              std::string::npos)
        << sentence;
}

TEST(TwoPoissonDifference, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = method.fixtures();
    // The count is asserted first, so the indexing below stays within the list.
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[0].id, "pass-436-ex1-l1.1");
    EXPECT_EQ(all[0].description,
              "Control rate 1, treatment rate 1.1, two-sided 0.05, 90% power, equal groups => 2207 "
              "per group");
    EXPECT_EQ(all[4].id, "pass-436-ex2-mathews");
    // The examples do not all check the same result: this one expects a power, the last a
    // half-width.
    EXPECT_EQ(all[4].expect_key, "power");
    EXPECT_EQ(all[5].id, "machin-6-1-lingual-retainers");
    EXPECT_EQ(all[6].id, "pass-755-example-2-assurance");
    EXPECT_EQ(all[6].modifiers, (std::vector<std::string>{"frame", "assurance"}));
    EXPECT_EQ(all[7].id, "rothman-2008-table-14-2-conf0.9");
    EXPECT_EQ(all[7].description,
              "41 cases in 28,010 person-years against 15 in 19,017, two-sided 0.9 Wald interval "
              "for the rate difference => half-width 0.000504");
    EXPECT_EQ(all[8].id, "rothman-2008-table-14-2-conf0.95");
    EXPECT_EQ(all[8].expect_key, "half_width");
    // Every example enters the treatment rate, not the canonical difference, so each depends on
    // the conversion as well. The at call throws if an example does not set the variant.
    for (const Fixture& f : all)
        EXPECT_EQ(f.values.variants.at("effect"), "rate_treatment");
}

}  // namespace
}  // namespace sorvelt::rates
