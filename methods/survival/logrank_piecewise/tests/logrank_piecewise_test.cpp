// The piecewise log-rank method through its contract and the catalogue: the
// reading of its inputs and their refusals in order, the treatment hazards
// from the onset, the power at a hazard ratio of 1 and under weights, the
// derived rows, the sentence and its weights clause in both languages, the
// catalogue row and the published examples in their order.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/survival/logrank_piecewise/logrank_piecewise.hpp"

namespace sorvelt::survival {
namespace {

// One constant instance serves the tests; what varies between cases lives in Inputs.
const LogrankPiecewise method;

// Lakatos's cardiovascular design: two years, hazards 1 and 0.5, 3% lost,
// 5% drop-in and 4% non-compliance a year, everyone entering at once.
struct Inputs {
    // The reduction of ln 2 turns the control hazard of 1 into a treatment hazard of 0.5. The
    // accrual length is present but isn't read under simultaneous entry. No allocation ratio or
    // sidedness is given, so the power runs on the defaults: equal arms and a two-sided test.
    IdMap<double> nums{{"periods", 2},
                       {"accrual_periods", 1},
                       {"log_hazard_reduction", std::log(2.0)},
                       {"intervals_per_period", 100}};
    IdMap<std::string> choices{{"entry", "simultaneous"}};
    IdMap<std::vector<double>> vectors{
        {"hazard_control", {1, 1}},      {"effect_onset", {1, 1}},
        {"loss_control", {0.03, 0.03}},  {"loss_treatment", {0.03, 0.03}},
        {"dropin", {0.05, 0.05}},        {"noncompliance", {0.04, 0.04}},
        {"period_weights", {1, 1}},      {"accrual_pattern", {1}}};
    IdMap<double> sizes{{"participants_total", 139}};
    Analysis analysis{};

    // Builds the context from the fields as they stand at the call, so a test can alter one field
    // and ask again.
    std::expected<double, ComputeError> power() const {
        return method.power({nums, choices, vectors, sizes, analysis});
    }
};

using refusal_text::refusal_of;

// Starts with almost nothing entered and mends one fault at a time, so each expectation shows the
// first complaint still standing. Together they fix the order in which the inputs are read. The
// steps build on each other and can't be shuffled.
TEST(LogrankPiecewise, TheInputsAreReadAndRefusedInTheirOrder) {
    const Inputs full;
    Inputs in;
    in.nums.clear();
    in.vectors.clear();
    in.sizes.clear();
    // The bad "tails" value is planted at the start and left in place. That it isn't reported
    // until the lists are complete shows that the sidedness is read after them.
    in.choices = {{"entry", "staggered"}, {"tails", "both"}};
    // Captures the inputs by reference, so each call sees the repairs made up to that point.
    const auto missing = [&](const std::string& id) { return refusal_of(in.power()) == "missing " + id; };
    EXPECT_TRUE(missing("periods"));
    in.nums["periods"] = 2;
    // The accrual length is still missing here, so this refusal also shows that the entry pattern
    // is judged before it.
    in.choices["entry"] = "late";
    EXPECT_EQ(refusal_of(in.power()), "entry: `late` is not one of the entry patterns");
    in.choices["entry"] = "staggered";
    EXPECT_TRUE(missing("accrual_periods"));
    in.nums["accrual_periods"] = 3;
    EXPECT_EQ(refusal_of(in.power()),
              "accrual_periods: accrual over 3 periods cannot exceed the study's 2");
    // Under simultaneous entry the accrual is neither compared nor read.
    in.choices["entry"] = "simultaneous";
    EXPECT_TRUE(missing("hazard_control"));
    in.vectors["hazard_control"] = {1, 1};
    EXPECT_TRUE(missing("effect_onset"));
    // This list is checked against the number of periods as it is read, unlike drop-in, whose
    // length is refused only at the end of this test, after the size has been accepted.
    in.vectors["effect_onset"] = {1};
    EXPECT_EQ(refusal_of(in.power()), "effect_onset: one value per period is needed, 2 in all");
    in.vectors["effect_onset"] = {1, INFINITY};
    EXPECT_EQ(refusal_of(in.power()),
              "effect_onset: an onset fraction must be a finite number; got inf");
    // Fractions outside 0 to 1 are accepted as long as they are finite, which is why the next
    // complaint is about the following input.
    in.vectors["effect_onset"] = {-1, 2};
    EXPECT_TRUE(missing("log_hazard_reduction"));
    in.nums["log_hazard_reduction"] = NAN;
    EXPECT_EQ(refusal_of(in.power()),
              "log_hazard_reduction: the log hazard reduction must be a finite number");
    in.nums["log_hazard_reduction"] = std::log(2.0);
    EXPECT_TRUE(missing("intervals_per_period"));
    // With a zero allocation ratio in place, 1000.9 gets past the interval check and the ratio is
    // refused instead. At 1001 the interval refusal comes first although the ratio is still zero,
    // which fixes both the edge of the range and the order of the two checks.
    in.nums["intervals_per_period"] = 1000.9;
    in.nums["allocation_ratio"] = 0;
    EXPECT_EQ(refusal_of(in.power()), "allocation_ratio: the allocation ratio must be positive");
    in.nums["intervals_per_period"] = 1001;
    EXPECT_EQ(refusal_of(in.power()),
              "intervals_per_period: the sub-intervals per period must lie between 1 and 1000");
    in.nums["intervals_per_period"] = 100;
    in.nums["allocation_ratio"] = 1;
    // The ids stand in the order they are read. Each pass confirms that one is missing and then
    // fills it from the untouched design, which uncovers the next.
    for (const char* id : {"loss_control", "loss_treatment", "dropin", "noncompliance",
                           "period_weights"}) {
        EXPECT_TRUE(missing(id)) << id;
        in.vectors[id] = full.vectors.at(id);
    }
    EXPECT_EQ(refusal_of(in.power()), "tails: `both` is not one of the sidedness options");
    in.choices["tails"] = "two_sided";
    EXPECT_TRUE(missing("participants_total"));
    in.sizes["participants_total"] = 1.5;
    EXPECT_EQ(refusal_of(in.power()),
              "participants_total: a two-arm trial needs at least two participants");
    // Two participants is the smallest size accepted. Here refusal_of answers "power", its reply
    // when a power was computed and there is nothing to refuse.
    in.sizes["participants_total"] = 2;
    EXPECT_EQ(refusal_of(in.power()), "power");
    // The lists' lengths and ranges are the model's to check.
    in.vectors["dropin"] = {0.05};
    EXPECT_EQ(refusal_of(in.power()), "dropin: 1 value was given for 2 periods");
}

TEST(LogrankPiecewise, TheOnsetScalesTheLogHazardRatioPeriodByPeriod) {
    const std::vector<double> control{0.4, 0.4, 0.4};
    EXPECT_EQ(logrank_piecewise::treatment_hazards(control, std::vector<double>{0, 1, 1},
                                                   std::log(2.0)),
              (std::vector<double>{0.4, 0.2, 0.2}));
    // An onset of −1 turns the halving into a doubling, 0.4 × 2 = 0.8. An onset of 0.5 is half the
    // effect on the log scale, a division by √2 to about 0.283, and not the 0.3 that halving on
    // the hazard scale would give.
    const auto harmful = logrank_piecewise::treatment_hazards(
        control, std::vector<double>{-1, 0.5, 1}, std::log(2.0));
    EXPECT_NEAR(harmful[0], 0.8, 1e-15);
    EXPECT_NEAR(harmful[1], 0.4 / std::sqrt(2.0), 1e-15);
}

TEST(LogrankPiecewise, PowersAtAHazardRatioOfOneAndUnderWeights) {
    Inputs in;
    const double lakatos = *in.power();
    // The tolerance is half a unit in the fifth decimal, so the power has to agree with 0.90150 as
    // written.
    EXPECT_NEAR(lakatos, 0.90150, 5e-6);
    // With no effect, switching treatment changes nobody's hazard, and the losses are equal in the
    // two arms. The power is then the test's level, 0.05. Getting the full 0.05 and not 0.025
    // shows that rejections on both sides are counted.
    in.nums["log_hazard_reduction"] = 0;
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);
    in.nums["log_hazard_reduction"] = std::log(2.0);
    // A common factor cancels between the statistic's mean and its standard deviation, so doubling
    // both weights may alter the power by no more than rounding.
    in.vectors["period_weights"] = {2, 2};
    EXPECT_NEAR(*in.power(), lakatos, 1e-14);
    // Weights that leave no event in the statistic are no test at all.
    in.vectors["period_weights"] = {0, 0};
    EXPECT_EQ(refusal_of(in.power()),
              "period_weights: the period weights leave no event in the test statistic; give a "
              "positive weight to some period in which events occur");
    // A hazard certain to strike within one sub-interval is refused, not
    // answered as a power that is not a number.
    in.vectors["period_weights"] = {1, 1};
    // With a single sub-interval per period the hazard of 40 acts in one step. The chance of
    // escaping it, e^−40, is about 4e-18, too small to register beside 1 in a double, so the event
    // probability is exactly 1. Cut into 100 sub-intervals, the same hazard would be 0.4 per step.
    in.vectors["hazard_control"] = {40, 40};
    in.nums["intervals_per_period"] = 1;
    // Looks only for the parameter and the period, leaving the rest of the message free to change.
    // Both periods have the same hazard, and the first is the one named.
    EXPECT_NE(refusal_of(in.power()).find("hazard_control: in period 1"), std::string::npos);
}

using entered_values::Entered;

TEST(LogrankPiecewise, ConversionsAndDerivedRows) {
    // The logarithm of zero isn't finite, so the conversion reports no value instead of an
    // infinite effect.
    EXPECT_EQ(Entered({{"hazard_ratio", 0}}).canonical(method, "effect", "hazard_ratio"),
              std::nullopt);
    EXPECT_NEAR(*Entered({{"hazard_ratio", 0.5}}).canonical(method, "effect", "hazard_ratio"),
                std::log(2.0), 1e-15);
    using Unknown = ComputeError::UnknownParameterisation;
    // The two kinds of unknown name are told apart: an unknown group is reported without a
    // variant, while a known group with an unknown variant reports both names.
    EXPECT_EQ(std::get<Unknown>(method.to_canonical("events", "x", Entered().values()).error().kind),
              (Unknown{"events", std::nullopt}));
    EXPECT_EQ(std::get<Unknown>(method.to_canonical("effect", "medians", Entered().values()).error().kind),
              (Unknown{"effect", "medians"}));
    EXPECT_NEAR((*method.from_canonical("effect", "hazard_ratio",
                                        Entered({{"log_hazard_reduction", std::log(2.0)}}).values()))[0]
                    .value,
                0.5, 1e-15);

    Inputs in;
    // Two treated participants for each control split 150 into 150 / 3 = 50 controls and 100
    // treated, the figures checked below.
    in.nums["allocation_ratio"] = 2;
    const Values values{in.nums, in.vectors, Selection{{}, in.choices}};
    const auto rows = method.derived_extras(values, {{"participants_total", 150}});
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    // The order is part of the check, because the rows are read by position from here on. The two
    // probabilities come first and don't depend on the size; the participants and events do.
    EXPECT_EQ(ids, (std::vector<std::string>{"event_probability_control",
                                             "event_probability_treatment",
                                             "participants_control", "participants_treatment",
                                             "expected_events_control",
                                             "expected_events_treatment", "expected_events"}));
    EXPECT_EQ(rows[2].value, 50);
    EXPECT_EQ(rows[3].value, 100);
    EXPECT_NEAR(rows[4].value, 50 * rows[0].value, 1e-12);
    EXPECT_NEAR(rows[6].value, rows[4].value + rows[5].value, 1e-12);
    // Below two participants the counts are left out but the two event probabilities remain.
    EXPECT_EQ(method.derived_extras(values, {{"participants_total", 1.5}}).size(), 2u);
    // A drop-in of 2 isn't a proportion, so the model can't be evaluated and no row appears, not
    // even the probabilities.
    in.vectors["dropin"] = {2, 2};
    EXPECT_TRUE(method.derived_extras(Values{in.nums, in.vectors, Selection{{}, in.choices}}, {})
                    .empty());
}

// Fixes the achieved power at 0.902, which the expected sentence prints as 90.2%.
std::string sentence(const CanonicalSet& values, const IdMap<std::string>& choices,
                     std::span<const AssumptionRow> rows, const DesignSize& size) {
    const IdMap<std::string> none;
    return method.justification(values, size, Reported{Selection{none, choices}, rows}, 0.902);
}

// Checks the full sentence once with its optional clauses present, then the parts that change when
// they are absent, then the French. The language stays French from where the scope is opened to
// the end of the test, so the English expectations have to come first.
TEST(LogrankPiecewise, TheSentenceAndItsWeightsClause) {
    CanonicalSet values;
    values.nums = {{"log_hazard_reduction", std::log(2.0)}, {"alpha", 0.05}, {"periods", 3},
                   {"accrual_periods", 1}, {"allocation_ratio", 2}};
    values.vectors = {{"period_weights", {1, 1, 1}}};
    // The analysed and recruited stages share one axis id. The first supplies the leading count
    // and the second the remark on dropout inflation.
    const DesignSize size{{{"participants_total", SizeStage::analysed, 139, 139, true},
                           {"participants_total", SizeStage::recruited, 155, 155, true}}};
    AssumptionRow events;
    events.param_id = "expected_events";
    // A half, chosen so that the expected "about 102 events" also pins the rounding away from
    // zero.
    events.value = 101.5;
    const std::vector<AssumptionRow> rows{events};
    EXPECT_EQ(
        sentence(values, {}, rows, size),
        "A two-arm time-to-event trial requires 139 participants in total (155 recruited "
        "after dropout inflation), about 102 events in all, for the log-rank test to "
        "detect a hazard ratio of 0.5 with 90.2% power at a two-sided significance level "
        "of 0.05, over 3 periods with accrual in the first 1 period allocated 2:1 to treatment, "
        "under Lakatos's Markov model with the control hazard, the effect's onset, losses, "
        "drop-in and non-compliance as listed period by period (Lakatos 1988; Wu 2018, "
        "Chapter 7).");
    // Equal weights of 2 give the same test as weights of 1, but the wording goes by exact ones,
    // so they are still listed.
    values.vectors["period_weights"] = {2, 2, 2};
    // Without a ratio the arms count as equal and the allocation clause disappears, so "at once"
    // is followed directly by the comma.
    values.nums.erase("allocation_ratio");
    const std::string weighted =
        sentence(values, {{"entry", "simultaneous"}, {"tails", "one_sided"}}, {}, DesignSize{});
    // No rows and no sizes were passed: the count falls back to 0, the events clause closes up
    // without a gap, and the weights are formatted from the numbers.
    EXPECT_NE(weighted.find("requires 0 participants in total for the weighted log-rank test "
                            "with period weights 2, 2, 2 to detect"),
              std::string::npos)
        << weighted;
    EXPECT_NE(weighted.find("one-sided significance level of 0.05, over 3 periods with everyone "
                            "entering at once, under"),
              std::string::npos)
        << weighted;

    // In French the display of 1.1, 1 reads "1,1 ; 1": the clause is decided
    // on the numbers, not on the digits of that text.
    const auto french = i18n::scope(i18n::Lang::Fr);
    values.vectors["period_weights"] = {1.1, 1};
    AssumptionRow shown;
    shown.param_id = "period_weights";
    shown.display = "1,1\u202F; 1";
    EXPECT_NE(sentence(values, {}, std::vector<AssumptionRow>{shown}, size)
                  .find("pour que le test du log-rank pondéré, avec les poids de période "
                        "1,1\u202F; 1, détecte"),
              std::string::npos);
    values.vectors["period_weights"] = {1, 1, 1};
    EXPECT_NE(sentence(values, {}, {}, size).find("pour que le test du log-rank détecte"),
              std::string::npos);
}

// Ties the catalogue row to the schema and the examples. The examples are checked by position, so
// inserting or reordering one shifts the indices below.
TEST(LogrankPiecewise, CatalogueRowFrenchTextsAndPublishedExamples) {
    const auto row = catalogue_checks::row("survival-logrank-piecewise");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->admitted_modifiers, (std::vector<std::string>{"allocation", "dropout"}));
    EXPECT_EQ(row->available_targets,
              (std::vector<InferenceTarget>{InferenceTarget::sample_size, InferenceTarget::power,
                                            InferenceTarget::detectable_effect}));

    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all[0].id, "lakatos-1988-cardiovascular-size");
    EXPECT_EQ(all[2].expect_key, "power");
    EXPECT_EQ(all[11].modifiers, (std::vector<std::string>{"allocation"}));
    EXPECT_EQ(all[12].id, "pass-879-example-8-w1");
    EXPECT_EQ(all[12].tolerance, 1.5);
    // The hazard ratios come from survival proportions at the same time point, as ln S2 / ln S1.
    // With S1 = 0.50, S2 = 0.65 gives 0.4308 / 0.6931 = 0.6215; the next two correspond to 0.70
    // and 0.75. They are compared at full precision, so a rounded ratio would fail.
    EXPECT_EQ(all[3].values.values.at("hazard_ratio"), ParamValue::real(0.6214883767462701));
    EXPECT_EQ(all[5].values.values.at("hazard_ratio"), ParamValue::real(0.5145731728297583));
    EXPECT_EQ(all[7].values.values.at("hazard_ratio"), ParamValue::real(0.4150374992788438));

    // Opened after the first reading of the examples so that they can be read again in French.
    // Their ids and descriptions are expected to stay as they are, with decimal points and not
    // commas.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::vector<Fixture> en_francais = method.fixtures();
    EXPECT_EQ(en_francais[3].id, "pass-902-example-1-s2-0.65-power-0.8");
    EXPECT_EQ(en_francais[3].description,
              "S1 0.50, S2 0.65 at one year, accrual one year of three, 5% lost, 3% drop-in, 4% "
              "non-compliance, two-sided 0.05, 80% power => 226 in all (PASS splits it 113/113)");
    EXPECT_EQ(en_francais[4].id, "pass-902-example-1-s2-0.65-power-0.9");
    const MethodMeta meta = french_texts::localized(method).meta;
    // The localized list must have as many synonyms as the method's own, so an entry lost in
    // translation shows up.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.survival.piecewise");
}

}  // namespace
}  // namespace sorvelt::survival
