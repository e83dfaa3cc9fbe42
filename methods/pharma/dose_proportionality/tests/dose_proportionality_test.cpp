// The dose-proportionality method through its contract and the catalogue:
// the design summary and its refusals, the incomplete block's efficiency, the
// degrees of freedom, the order of the checks, the ceiling, the conversions,
// each stop of the derived rows, the sentence's clauses, its French texts and
// the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/pharma/dose_proportionality/dose_proportionality.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;
namespace dp = dose_proportionality;

// One const method serves all the tests, so anything that differs between them has to come in
// through the inputs.
const DoseProportionality method;
constexpr std::string_view id = "pharma-dose-proportionality";
// A 40-fold range. The squared deviations of the log doses from their mean add up to about 8.02,
// the figure behind the variances expected below.
const std::vector<double> sethuraman = {5, 25, 50, 100, 200};

// Sethuraman et al.'s crossover: 5 to 200 mg, goal post 1.06, σ 0.198.
Inputs crossover(double n = 14) {
    Inputs in;
    // The limit is stored as a log ratio, not as a slope. The upper slope limit is 1 + limit /
    // ln(dose ratio), so 0.06·ln 40 = 0.2213 stands for 1.06 over this range.
    in.nums = {{"log_ratio_limit", 0.06 * std::log(40.0)}, {"slope", 1}, {"sd_log", 0.198}};
    in.vectors = {{"doses", sethuraman}};
    in.choices = {{"design", "crossover"}};
    in.sizes = {{"participants", n}};
    return in;
}

// The same doses in an incomplete block of 3 doses, each set twice, ω² 0.8.
Inputs block(double n = 4) {
    // Here n counts participants per sequence. Three of 5 doses make 10 sets, and two sequences
    // for each make 20, so the default of 4 is a study of 80.
    Inputs in = crossover(n);
    in.choices["design"] = "incomplete_block";
    in.nums["doses_per_participant"] = 3;
    in.nums["sequences_per_set"] = 2;
    in.nums["between_variance_log"] = 0.8;
    return in;
}

// Keeps the order of the rows, so comparing the result with a list checks the order as well as the
// presence of the rows.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    return ids;
}

// The second list is the first times 25 and shuffled. Scaling adds a constant to the log doses,
// which leaves their spread alone. For 1, 2, 4 the logs lie at −ln 2, 0 and ln 2 around their
// mean, which gives 2·(ln 2)² = 0.961.
TEST(DoseProportionality, TheUnitAndOrderOfTheDosesNeverMatter) {
    const auto small = dp::plan("crossover", std::vector<double>{1, 2, 4}, {}, {});
    const auto large = dp::plan("crossover", std::vector<double>{100, 25, 50}, {}, {});
    ASSERT_TRUE(small && large);
    EXPECT_EQ(small->dose_ratio, 4);
    EXPECT_EQ(large->dose_ratio, 4);
    EXPECT_NEAR(small->log_dose_spread, large->log_dose_spread, 1e-15);
    EXPECT_NEAR(small->log_dose_spread, 2 * std::log(2.0) * std::log(2.0), 1e-15);
    const auto wide = dp::plan("parallel", sethuraman, {}, {});
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->dose_ratio, 40);
    EXPECT_NEAR(wide->log_dose_spread, 8.02, 0.005);
}

TEST(DoseProportionality, RefusesDosesThatCannotCarryASlope) {
    // refusal_of returns its second argument when nothing is refused, so "checked" in an
    // expectation means that the doses were accepted.
    const auto refused = [](std::vector<double> doses) {
        return refusal_of(dp::checked_doses(doses), "checked");
    };
    EXPECT_EQ(refused({5}),
              "doses: at least two dose levels are needed: the slope is fitted across them");
    EXPECT_EQ(refused({5, 0, 25}),
              "doses: every dose must be positive, because the power model works with its "
              "logarithm; got 0");
    // The first bad dose in the list's own order is the one reported: −2, not the 0 after it. The
    // message writes the true minus sign, U+2212, and not a hyphen.
    EXPECT_EQ(refused({5, -2, 0}),
              "doses: every dose must be positive, because the power model works with its "
              "logarithm; got \u22122");
    const std::string same =
        "doses: each dose level is listed once; a level given twice is the same dose, and the "
        "study's size already counts the participants who receive it";
    // The repeated 5s are not neighbours, so a check of adjacent entries in the order given would
    // miss them.
    EXPECT_EQ(refused({5, 25, 5}), same);
    EXPECT_EQ(refused({5 * (1 + 1e-13), 25, 5}), same);
    // Equality of doses has a relative tolerance: a difference of 1e-13 counts as the same level
    // and one of 1e-11 as a new one.
    EXPECT_EQ(refused({5 * (1 + 1e-11), 25, 5}), "checked");
}

TEST(DoseProportionality, TheDesignIsCheckedBeforeTheBlocksValues) {
    // The block's values are absent here as well, yet the refusal names the design.
    EXPECT_EQ(refusal_of(dp::plan("latin", sethuraman, {}, {}), "plan"),
              "design: `latin` is not one of the dose-proportionality designs");
    // The crossover and the parallel design ignore m and q, even invalid.
    EXPECT_TRUE(dp::plan("crossover", sethuraman, 1.5, -3));
    EXPECT_TRUE(dp::plan("parallel", sethuraman, {}, {}));
    const std::string m =
        "doses_per_participant: an incomplete block gives each participant at least two of the "
        "doses and fewer than all 5 of them; with every dose to every participant choose the "
        "crossover";
    const std::string q =
        "sequences_per_set: each set of doses is given in a whole number of sequences, at least "
        "one";
    // With 5 doses, m has to be a whole number from 2 to 4: 1 gives no comparison within a
    // participant, and 5 would be the crossover. q has to be whole and at least 1. An absent value
    // is refused with the same text as an invalid one.
    const struct {
        std::optional<double> m, q;
        std::string expected;
    } cases[] = {
        {2, 1, "plan"}, {3, 2, "plan"}, {4, 7, "plan"}, {1, 1, m},  {5, 1, m},
        {2.5, 1, m},    {{}, 1, m},     {3, 0.5, q},    {3, {}, q}, {3, 0, q},
    };
    // A −1 in the failure output marks a value that was absent.
    for (const auto& c : cases)
        EXPECT_EQ(refusal_of(dp::plan("incomplete_block", sethuraman, c.m, c.q), "plan"),
                  c.expected)
            << c.m.value_or(-1) << " " << c.q.value_or(-1);
}

TEST(DoseProportionality, TheBlocksEfficiencyFallsWithTheBetweenSubjectVariance) {
    const auto plan = dp::plan("incomplete_block", sethuraman, 3, 2);
    ASSERT_TRUE(plan);
    // C(5, 3) = 10 sets of doses, each in 2 sequences.
    EXPECT_EQ(plan->sequences(), 20);
    // With one participant in each of the 20 sequences a dose is seen 3/5 · 20 = 12 times, so the
    // information before any loss is 12 · 8.02, about 96.2. The checks below compare with this
    // figure. At ω² 0.8 it has fallen to about 80.4, already close to the limit of 5/6.
    const double full = (3.0 / 5) * 20 * plan->log_dose_spread;
    // No between-subject variance: every comparison counts, E = 1.
    EXPECT_DOUBLE_EQ(plan->information(0.198, 0), full);
    // A large one leaves E towards 1 − (K − m)/(m·(K − 1)) = 5/6.
    EXPECT_NEAR(plan->information(0.198, 1e9) / full, 5.0 / 6, 1e-9);
    // Sethuraman et al.'s ω² 0.8: D₂₂ = 0.0124.
    EXPECT_NEAR(1 / plan->information(0.198, 0.8), 0.0124, 5e-5);
    // The other designs ignore it.
    const auto cross = dp::plan("crossover", sethuraman, {}, {});
    // Compared exactly, not within a tolerance: for a crossover the information is the spread of
    // the log doses itself.
    EXPECT_EQ(cross->information(0.198, 0.8), cross->log_dose_spread);
}

// The smallest size each design can be tested at. The crossover and the block have n − 1 degrees
// of freedom, the parallel design has N − 2 over all its groups.
TEST(DoseProportionality, TheDegreesOfFreedomOfEachDesign) {
    const std::string none_at_one =
        "participants: the t tests need at least one degree of freedom, and this design has 0 at "
        "this size";
    EXPECT_EQ(refusal_of(method.power(crossover(1).context())), none_at_one);
    EXPECT_EQ(refusal_of(method.power(crossover(2).context())), "power");
    // Two doses with one participant per group give N = 2 and 0 degrees of freedom. Adding a third
    // dose at the same group size gives N = 3 and 1, which is enough.
    Inputs two = crossover(1);
    two.choices["design"] = "parallel";
    two.vectors["doses"] = {1, 4};
    EXPECT_EQ(refusal_of(method.power(two.context())), none_at_one);
    two.vectors["doses"] = {1, 2, 4};
    EXPECT_EQ(refusal_of(method.power(two.context())), "power");
    // One participant per sequence is 20 in all, but the block counts n per sequence, so 1 − 1 = 0
    // is refused.
    EXPECT_EQ(refusal_of(method.power(block(1).context())), none_at_one);
    // The normal route needs no degrees of freedom.
    Inputs normal = crossover(1);
    normal.choices["power_computed_by"] = "normal";
    EXPECT_EQ(refusal_of(method.power(normal.context())), "power");
}

TEST(DoseProportionality, RefusesInTheOrderItReads) {
    // Spoils a valid block and returns the refusal of its power. Most cases break more than one
    // input, so the message that comes back shows which is read first. The parameter is a plain
    // function pointer, so the lambdas passed in cannot capture.
    const auto refused = [](void (*spoil)(Inputs&)) {
        Inputs in = block();
        spoil(in);
        return refusal_of(method.power(in.context()));
    };
    EXPECT_EQ(refused([](Inputs& x) { x.vectors.clear(); }), "missing doses");
    // The plan before the size and everything after it.
    EXPECT_EQ(refused([](Inputs& x) {
                  x.nums["sequences_per_set"] = 0.5;
                  x.sizes.clear();
                  x.nums.clear();
              }),
              "doses_per_participant: an incomplete block gives each participant at least two "
              "of the doses and fewer than all 5 of them; with every dose to every participant "
              "choose the crossover");
    // The route is unknown here too, but the missing size is what gets reported.
    EXPECT_EQ(refused([](Inputs& x) {
                  x.sizes.clear();
                  x.choices["power_computed_by"] = "bayes";
              }),
              "missing participants");
    // Half a participant is refused before the route is looked at.
    EXPECT_EQ(refused([](Inputs& x) {
                  x.sizes["participants"] = 0.5;
                  x.choices["power_computed_by"] = "bayes";
                  x.nums.erase("log_ratio_limit");
              }),
              "participants: at least one participant is needed");
    // Limit and slope are both gone and the limit is named; the next case removes slope and SD and
    // the slope is named. Together they fix the order limit, slope, SD.
    EXPECT_EQ(refused([](Inputs& x) {
                  x.nums.erase("log_ratio_limit");
                  x.nums.erase("slope");
              }),
              "missing log_ratio_limit");
    EXPECT_EQ(refused([](Inputs& x) {
                  x.nums.erase("slope");
                  x.nums.erase("sd_log");
              }),
              "missing slope");
    EXPECT_EQ(refused([](Inputs& x) { x.nums.erase("sd_log"); }), "missing sd_log");
    // The route is judged only after the limit, the SD and ω².
    const auto after = [](std::string id, double value) {
        // The unknown route stays in place while one number is replaced. A message about the
        // number proves that its check comes first, and a message about `bayes` proves that the
        // number passed.
        Inputs in = block();
        in.choices["power_computed_by"] = "bayes";
        in.nums[id] = value;
        return refusal_of(method.power(in.context()));
    };
    // A log limit of 0 is a ratio of 1, which leaves an interval of no width.
    EXPECT_EQ(after("log_ratio_limit", 0),
              "log_ratio_limit: the acceptance limit must be above 1, as a ratio or as the "
              "slope's upper limit: the interval runs from its reciprocal to it, around exact "
              "proportionality");
    EXPECT_EQ(after("sd_log", -1), "sd_log: the variability must be positive");
    EXPECT_EQ(after("between_variance_log", -0.1),
              "between_variance_log: the between-subject variance cannot be negative");
    EXPECT_EQ(after("between_variance_log", 0),
              "power_computed_by: `bayes` is not one of the ways the power can be computed");
    // An absent ω² counts as 0.
    Inputs absent = block();
    absent.nums.erase("between_variance_log");
    Inputs zero = block();
    zero.nums["between_variance_log"] = 0;
    // Compared without a tolerance, because an absent variance and a zero one have to take the
    // same path to the same result.
    EXPECT_EQ(*method.power(absent.context()), *method.power(zero.context()));
}

TEST(DoseProportionality, ASlopeOutsideTheLimitsCapsThePowerAtTheLevel) {
    Inputs in = crossover();
    // Exactly the upper limit. The slope must lie strictly inside the interval, so the edge is
    // already capped.
    in.nums["slope"] = 1.06;
    const Analysis analysis{Frame::equality(), 0.05, Direction::higher_better};
    const auto note = method.power_ceiling(in.context(analysis), "participants");
    ASSERT_TRUE(note);
    // The ceiling is the alpha of the analysis, the rate at which the tests succeed at the edge of
    // the interval.
    EXPECT_EQ(note->value, 0.05);
    EXPECT_EQ(note->message,
              "the true slope, 1.06, is not inside the acceptance interval 0.94 to 1.06: the "
              "exposure is then not proportional by the criterion, and no number of participants "
              "shows it so more often than the significance level. A slope nearer 1, wider "
              "limits or a narrower dose range would be needed");
    // The ceiling is tied to the axis being solved for, and another axis name gives none.
    EXPECT_FALSE(method.power_ceiling(in.context(analysis), "sequences"));
    // Just below the lower limit of 0.94, to cover the other side of the interval.
    in.nums["slope"] = 0.93;
    EXPECT_TRUE(method.power_ceiling(in.context(analysis), "participants"));
    in.nums["slope"] = 1;
    EXPECT_FALSE(method.power_ceiling(in.context(analysis), "participants"));
    // Comparisons with NaN are false, so a test written as "not inside the limits" would take it
    // for a slope outside them. No ceiling may come from it.
    in.nums["slope"] = std::nan("");
    EXPECT_FALSE(method.power_ceiling(in.context(analysis), "participants"));
    // Missing or refused inputs give no ceiling; the power reports them.
    in.nums["slope"] = 1.2;
    in.vectors["doses"] = {5, 5};
    EXPECT_FALSE(method.power_ceiling(in.context(analysis), "participants"));
    in.vectors.clear();
    EXPECT_FALSE(method.power_ceiling(in.context(analysis), "participants"));
    // The engine reports the ceiling rather than searching.
    Inputs out = crossover(0);
    out.sizes.clear();
    out.nums["slope"] = 1.1;
    EXPECT_FALSE(out.solve(method, 0.8));
}

TEST(DoseProportionality, ConvertsLimitsSpreadsAndBetweenSubjectVariances) {
    Inputs in;
    in.vectors = {{"doses", sethuraman}};
    in.nums = {{"ratio_limit", 1.25}, {"slope_limit", 1.06}, {"cv", 0.2}, {"cv_between", 1.11}};
    // The result has two layers: the outer one fails with a refusal, the inner one is empty when
    // there is no value to give. Two stars read the number, while EXPECT_FALSE on one star below
    // means no refusal and no value.
    const double a = **method.to_canonical("limits", "ratio", in.values());
    EXPECT_DOUBLE_EQ(a, std::log(1.25));
    EXPECT_NEAR(**method.to_canonical("limits", "slope", in.values()), 0.06 * std::log(40.0),
                1e-15);
    // sqrt(ln(1 + 0.2²)) = 0.198, an SD. The between-subject line stays a variance and takes no
    // root: ln(1 + 1.11²) = 0.803.
    EXPECT_NEAR(**method.to_canonical("spread", "cv", in.values()), 0.198, 5e-4);
    EXPECT_NEAR(**method.to_canonical("between", "cv", in.values()), 0.80, 0.005);
    // Zero is treated differently by the two: an SD must be positive, so the spread has no value,
    // while a between-subject variance of 0 is valid and comes back as 0.
    in.nums["cv"] = 0;
    in.nums["cv_between"] = 0;
    EXPECT_FALSE(*method.to_canonical("spread", "cv", in.values()));
    EXPECT_EQ(**method.to_canonical("between", "cv", in.values()), 0.0);
    // A ratio of 0 has no logarithm.
    in.nums["ratio_limit"] = 0;
    EXPECT_FALSE(*method.to_canonical("limits", "ratio", in.values()));
    // The slope variant needs the doses, and returns their refusal.
    in.vectors["doses"] = {5, 0};
    EXPECT_EQ(refusal_of(method.to_canonical("limits", "slope", in.values())),
              "doses: every dose must be positive, because the power model works with its "
              "logarithm; got 0");
    // Missing doses give no value, whereas the invalid ones above gave a refusal.
    in.vectors.clear();
    EXPECT_FALSE(*method.to_canonical("limits", "slope", in.values()));
    EXPECT_EQ(refusal_of(method.to_canonical("limits", "percent", in.values())),
              "unknown_parameterisation");

    Inputs back;
    back.vectors = {{"doses", sethuraman}};
    back.nums = {{"log_ratio_limit", a}, {"sd_log", 0.198}, {"between_variance_log", 0.8}};
    // The way back: 1 + ln 1.25 / ln 40 = 1.0605. This direction needs the doses too, because the
    // same log limit is a different slope over another dose range.
    const auto slope = method.from_canonical("limits", "slope", back.values());
    ASSERT_TRUE(slope);
    EXPECT_NEAR(slope->front().value, 1.0605, 5e-5);
    EXPECT_DOUBLE_EQ(method.from_canonical("limits", "ratio", back.values())->front().value, 1.25);
    EXPECT_NEAR(method.from_canonical("spread", "cv", back.values())->front().value, 0.2, 1e-3);
    EXPECT_NEAR(method.from_canonical("between", "cv", back.values())->front().value, 1.11, 0.005);
    // Going back, refused doses and an unknown variant both end in an empty result, without the
    // refusal text that to_canonical gives.
    back.vectors["doses"] = {5, 5};
    EXPECT_FALSE(method.from_canonical("limits", "slope", back.values()));
    EXPECT_FALSE(method.from_canonical("limits", "percent", back.values()));
}

TEST(DoseProportionality, TheDerivedRowsStopWhereTheirInputsEnd) {
    Inputs in = block();
    // The level and the target power are added because the last row, the normal-approximation
    // size, needs them.
    in.nums["alpha"] = 0.05;
    in.nums["power_target"] = 0.9;
    // The solved size is passed separately from the inputs. A size entered by the user sits in the
    // inputs' own numbers instead, and that difference decides below whether the last row appears.
    const IdMap<double> sized{{"participants", 4}};
    const std::vector<std::string> all = {"dose_ratio",
                                          "log_dose_sum_of_squares",
                                          "slope_limit_lower",
                                          "slope_limit_upper",
                                          "ratio_limit_lower",
                                          "ratio_limit_upper",
                                          "ratio_at_true_slope",
                                          "sequences",
                                          "slope_variance_factor",
                                          "sd_slope_one",
                                          "participants_total",
                                          "se_slope",
                                          "df",
                                          "normal_size_unrounded"};
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), sized)), all);
    // Filters the full list in place of writing out a second one, so the remaining rows are still
    // checked in order.
    const auto without = [&](std::initializer_list<std::string_view> dropped) {
        std::vector<std::string> kept;
        for (const std::string& row : all)
            if (std::ranges::find(dropped, row) == dropped.end()) kept.push_back(row);
        return kept;
    };
    // A size entered for a power: no normal-approximation size.
    Inputs entered = in;
    entered.nums["participants"] = 4;
    EXPECT_EQ(ids_of(method.derived_extras(entered.values(), sized)),
              without({"normal_size_unrounded"}));
    // Nor at a slope other than 1, or a level of 0.5.
    Inputs tilted = in;
    tilted.nums["slope"] = 0.99;
    EXPECT_EQ(ids_of(method.derived_extras(tilted.values(), sized)),
              without({"normal_size_unrounded"}));
    Inputs half = in;
    half.nums["alpha"] = 0.5;
    EXPECT_EQ(ids_of(method.derived_extras(half.values(), sized)),
              without({"normal_size_unrounded"}));
    // Under the normal route no degrees of freedom.
    Inputs normal = in;
    normal.choices["power_computed_by"] = "normal";
    EXPECT_EQ(ids_of(method.derived_extras(normal.values(), sized)), without({"df"}));
    // Without a size the list ends after the SD at a size of one.
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), {})),
              std::vector<std::string>(all.begin(), all.begin() + 10));
    // Without the SD it ends before the variance factor.
    Inputs no_sd = in;
    no_sd.nums.erase("sd_log");
    EXPECT_EQ(ids_of(method.derived_extras(no_sd.values(), sized)),
              std::vector<std::string>(all.begin(), all.begin() + 8));
    // Without a limit or a slope their rows are absent; other designs have
    // no sequences.
    Inputs bare = crossover();
    // Losing the limit removes four rows, the slope limits and the ratio limits, and losing the
    // slope removes ratio_at_true_slope.
    bare.nums.erase("log_ratio_limit");
    bare.nums.erase("slope");
    EXPECT_EQ(
        ids_of(method.derived_extras(bare.values(), sized)),
        (std::vector<std::string>{"dose_ratio", "log_dose_sum_of_squares", "slope_variance_factor",
                                  "sd_slope_one", "participants_total", "se_slope", "df"}));
    // Refused doses give no rows at all.
    Inputs refused = in;
    refused.vectors["doses"] = {5};
    EXPECT_TRUE(method.derived_extras(refused.values(), sized).empty());
    // A ratio at the true slope too large for a double is left out.
    Inputs wide = crossover();
    // The dose ratio, 1e300, still fits in a double. At slope 3 the ratio of dose-normalised
    // exposures is 1e300 to the power 3 − 1, or 1e600, beyond the largest double of about 1.8e308.
    wide.vectors["doses"] = {1e-150, 1e150};
    wide.nums["slope"] = 3;
    EXPECT_EQ(
        ids_of(method.derived_extras(wide.values(), {})),
        (std::vector<std::string>{"dose_ratio", "log_dose_sum_of_squares", "slope_limit_lower",
                                  "slope_limit_upper", "ratio_limit_lower", "ratio_limit_upper",
                                  "slope_variance_factor", "sd_slope_one"}));
    // The values of the block at 4 per sequence.
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), sized);
    // The positions follow the list at the top of this test: 20 sequences, 4 · 20 = 80
    // participants and 4 − 1 = 3 degrees of freedom. The normal size per sequence can be checked
    // by hand: (1.645 + 1.645)² · 0.198² / (80.4 · 0.06²) = 1.465.
    EXPECT_EQ(rows[7].value, 20);
    EXPECT_EQ(rows[10].value, 80);
    EXPECT_EQ(rows[12].value, 3);
    EXPECT_NEAR(rows[13].value, 1.465, 5e-4);
}

TEST(DoseProportionality, TheSentenceNamesEachDesign) {
    CanonicalSet values;
    values.nums = {{"dose_levels", 5}, {"doses_per_participant", 3},  {"sequences_per_set", 2},
                   {"sd_log", 0.198},  {"between_variance_log", 0.8}, {"slope", 1},
                   {"alpha", 0.05}};
    // The table is left empty, so the quotes fall back on the canonical values: 0.199957 is
    // recomputed from the SD of 0.198. Quotes without such a value have no number to show, which
    // is why the expected texts stop before the total and before the degrees of freedom.
    const std::vector<AssumptionRow> rows;
    const IdMap<std::string> variants;
    const IdMap<std::string> choices{{"design", "incomplete_block"}};
    const Reported reported{Selection{variants, choices}, rows, InferenceTarget::sample_size};
    // 4 analysed and 5 recruited per sequence, which brings in the bracket about dropout.
    const std::string two = method.justification(
        values, contract_inputs::solved("participants", 4, 5), reported, 0.979);
    EXPECT_TRUE(two.starts_with(
        "An incomplete-block crossover in which each participant receives 3 of the 5 doses, "
        "every set of 3 doses in 2 sequences, requires 4 participants per sequence (5 recruited "
        "per sequence after dropout inflation), "))
        << two;
    EXPECT_NE(two.find("within-subject coefficient of variation of 0.199957 (a between-subject "
                       "variance of the log intercept of 0.8); each of the two one-sided tests "
                       "is made at a significance level of 0.05, and the power is computed "
                       "exactly, for t tests on "),
              std::string::npos)
        << two;
    EXPECT_NE(two.find("the 90% confidence interval"), std::string::npos) << two;
    // Switches to the text for a single sequence. The size now has no recruited number, so the
    // bracket disappears and the comma follows "sequence" directly.
    values.nums["sequences_per_set"] = 1;
    EXPECT_TRUE(
        method.justification(values, contract_inputs::solved("participants", 4), reported, 0.979)
            .starts_with("An incomplete-block crossover in which each participant "
                         "receives 3 of the 5 doses, every set of 3 doses in one "
                         "sequence, requires 4 participants per sequence, "));
}

// A small parallel study entered through the ratio and the coefficient of variation, so the
// conversions to the canonical scale run as well. dose_levels has to agree with the length of the
// dose list. The French test uses the same request.
ComputeRequest parallel_request() {
    ComputeRequest r;
    r.method_id = std::string(id);
    r.target = InferenceTarget::sample_size;
    example::count(r.values, "dose_levels", 3);
    r.values.set("slope", 1)
        .set("alpha", 0.05)
        .set_vector("doses", std::vector<double>{1, 2, 4})
        .set("ratio_limit", 2)
        .select_variant("limits", "ratio")
        .set("cv", 0.3)
        .select_variant("spread", "cv")
        .set("power_target", 0.8);
    example::choose(r.values, "design", "parallel");
    return r;
}

TEST(DoseProportionality, AComputedSentenceQuotesItsRows) {
    const auto result = catalogue_checks::facade().compute(parallel_request());
    ASSERT_TRUE(result) << result.error().text();
    // 4 per group in 3 groups is 12 in all, and N − 2 gives the 10 degrees of freedom in the
    // sentence.
    EXPECT_EQ(result->size.analysed("participants"), 4);
    const std::string& text = result->justification;
    EXPECT_TRUE(
        text.starts_with("A parallel-group study with one group for each of the 3 doses "
                         "requires 4 participants per dose group, 12 in all, for "))
        << text;
    // The search starts after the achieved power, whose figure is not fixed here. A ratio limit of
    // 2 over a 4-fold range is ln 2 / ln 4 = 0.5 on the slope, hence 0.5 to 1.5.
    EXPECT_NE(
        text.find(
            "% power to show dose proportionality by the power model, ln(exposure) = a + "
            "b·ln(dose): the 90% confidence interval for the slope b must lie within 0.5 to 1.5, "
            "which holds the ratio of dose-normalised exposures at the highest and the lowest dose "
            "within 0.5 to 2 across the 4-fold dose range (Smith et al. 2000). It assumes a true "
            "slope of 1 and a total (between- plus within-subject) coefficient of variation of "
            "0.3; "
            "each of the two one-sided tests is made at a significance level of 0.05, and the "
            "power "
            "is computed exactly, for t tests on 10 degrees of freedom (N − 2, the regression's "
            "own)."),
        std::string::npos)
        << text;
}

TEST(DoseProportionality, TheDetectableLimitRecoversTheEnteredOne) {
    // The crossover's power at 14 participants, then the log limit that
    // reaches it there.
    const double power = *method.power(crossover(14).context());
    // No limit is entered: it is the unknown. The power computed above becomes the target at the
    // same 14 participants, so the answer has to be the limit that crossover() started from.
    ComputeRequest r;
    r.method_id = std::string(id);
    r.target = InferenceTarget::detectable_effect;
    example::count(r.values, "dose_levels", 5);
    r.values.set("slope", 1)
        .set("alpha", 0.05)
        .set_vector("doses", sethuraman)
        .set("sd_log", 0.198)
        .select_variant("spread", "sd_log")
        .set("participants", 14)
        .set("power_target", power);
    const auto result = catalogue_checks::facade().compute(r);
    ASSERT_TRUE(result) << result.error().text();
    // The effect is reported on the log scale. If it is missing, −1 takes its place and fails the
    // comparison.
    EXPECT_NEAR(result->achieved.get("detectable_effect").value_or(-1), 0.06 * std::log(40.0),
                1e-5);
}

TEST(DoseProportionality, EveryTextHasItsFrenchForm) {
    // Kept in a named variable so that the language stays French until the last check of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // From here on most results are thrown away. The calls are made to have the texts rendered in
    // French, so that the final check can report a missing key. A new message in the method needs
    // a call here that reaches it.
    french_texts::localized_and_checked(method);
    const auto result = catalogue_checks::facade().compute(parallel_request());
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->justification.starts_with("Une étude en groupes parallèles"))
        << result->justification;
    CanonicalSet values;
    values.nums = {{"dose_levels", 5}, {"sequences_per_set", 2}};
    const IdMap<std::string> none;
    // Three designs by two routes, with a recruited size, cover the design, recruited, plan and
    // route clauses.
    for (const char* design : {"crossover", "parallel", "incomplete_block"}) {
        for (const char* route : {"exact_t", "normal"}) {
            const IdMap<std::string> choices{{"design", design}, {"power_computed_by", route}};
            method.justification(values, contract_inputs::solved("participants", 4, 5),
                                 Reported{Selection{none, choices}, {}}, 0.8);
        }
    }
    // Reaches the text for one sequence per set. The empty size also takes the sentence through
    // the case without an analysed or recruited number.
    values.nums["sequences_per_set"] = 1;
    const IdMap<std::string> one{{"design", "incomplete_block"}};
    method.justification(values, DesignSize{}, Reported{Selection{none, one}, {}}, 0.8);
    Inputs in = crossover();
    // A slope of 2 lies outside the limits, which brings out the ceiling's message.
    in.nums["slope"] = 2;
    method.power_ceiling(in.context(), "participants");
    // One list for each refusal of the doses: too few, not positive, repeated.
    for (const auto& doses : {std::vector<double>{1}, {1, -1}, {1, 1}})
        (void)dp::checked_doses(doses);
    (void)dp::plan("other", sethuraman, {}, {});
    (void)dp::plan("incomplete_block", sethuraman, {}, {});
    (void)dp::plan("incomplete_block", sethuraman, 3, {});
    // −1 is out of range for all three, so each pass reaches a different refusal.
    for (const char* spoilt : {"log_ratio_limit", "sd_log", "between_variance_log"}) {
        Inputs bad = block();
        bad.nums[spoilt] = -1;
        (void)method.power(bad.context());
    }
    // The last refusals of the power: an unknown route, then no degrees of freedom at 1
    // participant, then less than one participant at 0.5.
    Inputs route = crossover();
    route.choices["power_computed_by"] = "other";
    (void)method.power(route.context());
    (void)method.power(crossover(1).context());
    (void)method.power(crossover(0.5).context());
    // With a level, a target and a size the block yields its full list of rows, so all their
    // labels are rendered.
    Inputs rows = block();
    rows.nums["alpha"] = 0.05;
    rows.nums["power_target"] = 0.9;
    method.derived_extras(rows.values(), {{"participants", 4}});
    // Has to come last, after the calls that render the texts.
    french_texts::expect_no_missing_keys(method);
}

TEST(DoseProportionality, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced(id, 30);
}

}  // namespace
}  // namespace sorvelt::pharma
