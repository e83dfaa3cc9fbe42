// The single-arm tests by Wu: powers against R's integration of the four
// moments (follow-ups far longer than the latency survival included), the integrands that stay finite however late the time, the
// refusals in their order, the two entries of one type, the conversions,
// the derived rows, the sentences and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/survival/wu_one_sample/wu_one_sample.hpp"
#include "methods/survival/wu_one_sample/wu_one_sample_model.hpp"

namespace sorvelt::survival {
namespace {

using std::numbers::ln2;

// One class serves two methods, and the flag chooses between them: first is the cure model, which
// reads two cured fractions, and second is the Weibull entry, which ignores them. The tests share
// these two objects.
const OneSampleWu cure(VariantFlag::first);
const OneSampleWu weibull(VariantFlag::second);

// A row of the reference tables. The rows are braced lists filled in by position, so the order of
// the fields is part of the file format. The two yes/no columns, cure_entry and one_sided, are
// stored as numbers and read with > 0.
struct Reference {
    double cure_entry, shape, scale, cure_control, cure_treatment, log_hazard_reduction, accrual,
        follow_up, n, one_sided, alpha, power, power_unlimited;
};

constexpr Reference reference[] = {
#include "methods/survival/wu_one_sample/tests/reference/wu_reference.inc"
};

// Follow-ups of 10 to 10⁶ at shapes 1 to 5, so follow-up^shape reaches 10³⁰
// against a latency scale near 1.
constexpr Reference long_follow_up[] = {
#include "methods/survival/wu_one_sample/tests/reference/wu_long_follow_up_reference.inc"
};

// A complete, valid set of inputs that a test copies and then alters. The follow-up sits among the
// sizes and not the numbers, because the method treats it as a size axis beside the participants.
struct Inputs {
    // The scale comes from a median through λ = ln 2 / m^κ: 1.54^1.67 ≈ 2.057, so λ ≈ 0.337. No
    // sidedness is set, which leaves the method's default in force.
    IdMap<double> nums{{"weibull_shape", 1.67},        {"hazard_control", ln2 / std::pow(1.54, 1.67)},
                       {"log_hazard_reduction", -std::log(0.7)}, {"cure_rate_control", 0.32},
                       {"cure_rate_treatment", 0.32},   {"accrual_duration", 3}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"follow_up_duration", 1}, {"participants", 370}};
    Analysis analysis{};

    PowerContext context() const { return {nums, choices, vectors, sizes, analysis}; }
    std::expected<double, ComputeError> power(const Method& m) const {
        return m.power(context());
    }
};

using refusal_text::refusal_of;

TEST(WuOneSample, PowersAgreeWithIntegrationInR) {
    // Guards against an empty or cut-down table, with which the loop below would pass without
    // checking much.
    ASSERT_GE(std::size(reference), 100u);
    ASSERT_GE(std::size(long_follow_up), 100u);
    std::vector<Reference> all(std::begin(reference), std::end(reference));
    all.insert(all.end(), std::begin(long_follow_up), std::end(long_follow_up));
    for (const Reference& r : all) {
        Inputs in;
        // The maps are replaced whole, so none of the defaults in Inputs can slip into a reference
        // row.
        in.nums = {{"weibull_shape", r.shape},
                   {"hazard_control", r.scale},
                   {"log_hazard_reduction", r.log_hazard_reduction},
                   {"cure_rate_control", r.cure_control},
                   {"cure_rate_treatment", r.cure_treatment},
                   {"accrual_duration", r.accrual}};
        in.sizes = {{"follow_up_duration", r.follow_up}, {"participants", r.n}};
        in.choices = {{"tails", r.one_sided > 0 ? "one_sided" : "two_sided"}};
        in.analysis.alpha = r.alpha;
        const OneSampleWu& m = r.cure_entry > 0 ? cure : weibull;
        // A refusal would have no value to dereference, so the table must hold valid designs only.
        EXPECT_NEAR(*in.power(m), r.power, 1e-8)
            << m.id() << " shape " << r.shape << " cure " << r.cure_control << "/"
            << r.cure_treatment << " eta " << r.log_hazard_reduction << " accrual " << r.accrual
            << " follow-up " << r.follow_up;
        // The second comparison asks for the power under unlimited follow-up, which is what false
        // selects; the 0 passed as follow-up is not the follow-up being tested. The design is
        // built without choices and with a default Analysis, so the row's alpha and sidedness play
        // no part in this column.
        const auto design = wu_one_sample::design_from(
            r.cure_entry > 0 ? VariantFlag::first : VariantFlag::second, in.nums, {});
        EXPECT_NEAR(wu_one_sample::power(*design, false, Analysis{}, r.n, 0), r.power_unlimited,
                    1e-12)
            << m.id() << " unlimited, shape " << r.shape;
    }
}

// The study ends at 3 + 1.2 = 4.2, and 4.2^5 ≈ 1307. Times ln 2 that is about 906, while e^(−x) in
// a double is already 0 from roughly x = 746. An integrand that divides by such a survival, or
// takes its logarithm, would spoil the whole integral.
TEST(WuOneSample, LateTimesGiveNoNotANumber) {
    // Shape 5, median 1, HR 1/1.5, accrual 3, follow-up 1.2, one-sided 0.05:
    // λ·u reaches 750 within the study, where e^(−λu)/S and −ln S are 0/0
    // and −ln 0.
    Inputs in;
    // The cured fractions are left out on purpose: the Weibull entry has to work without them.
    in.nums = {{"weibull_shape", 5},
               {"hazard_control", ln2},
               {"log_hazard_reduction", std::log(1.5)},
               {"accrual_duration", 3}};
    in.choices = {{"tails", "one_sided"}};
    in.sizes = {{"follow_up_duration", 1.2}, {"participants", 40}};
    // The expected power is known to four decimals, so the tolerance is half a unit of the last
    // one.
    EXPECT_NEAR(*in.power(weibull), 0.7752, 5e-5);
    // The participants are what the search solves for, so the entry is removed and the follow-up
    // stays fixed.
    in.sizes.erase("participants");
    const engine::Evaluation at{weibull, in.nums, in.choices, in.vectors, 1.0, in.analysis};
    // Since 40 participants reach 0.775, the size for 0.9 must be larger. The search tries the
    // power at several sizes, so a NaN at one of them could mislead it.
    const auto solved = engine::solve_size(
        at, 0.9, in.sizes, SizeAxis::participants("participants", "Participants"), "sample_size");
    ASSERT_TRUE(solved) << solved.error().text();
    EXPECT_EQ(solved->whole, 63);
}

// Two passes over the same order: first nothing is given and the values arrive one at a time, then
// every listed input is wrong and they are mended one at a time. The cure entry is used because it
// checks the cured fractions as well.
TEST(WuOneSample, RefusalsInTheirOrder) {
    Inputs in;
    in.nums.clear();
    in.sizes.clear();
    const Inputs full;
    // The flag tells which map an id belongs to, true for a size and false for a number. The list
    // is in the order in which the method must report missing values, so a new required input has
    // to be inserted at its own place.
    for (const auto& [axis, id] : std::vector<std::pair<bool, std::string>>{
             {false, "weibull_shape"},
             {false, "hazard_control"},
             {false, "log_hazard_reduction"},
             {false, "cure_rate_control"},
             {false, "cure_rate_treatment"},
             {false, "accrual_duration"},
             {true, "follow_up_duration"},
             {true, "participants"}}) {
        // The refusal is read before the value is supplied, so each turn expects exactly the id
        // that is about to be added.
        EXPECT_EQ(refusal_of(in.power(cure)), "missing " + id);
        (axis ? in.sizes : in.nums)[id] = (axis ? full.sizes : full.nums).at(id);
    }

    // With several faults present at once, the message that comes back shows which check runs
    // first. The infinite scale and the NaN effect show that being a number of the right sign is
    // not enough, and the 1 that the upper end of the cured fraction is excluded.
    in.nums = {{"weibull_shape", 0},           {"hazard_control", INFINITY},
               {"log_hazard_reduction", NAN}, {"cure_rate_control", 1},
               {"cure_rate_treatment", -0.1}, {"accrual_duration", -1}};
    in.choices = {{"tails", "both"}};
    in.sizes = {{"follow_up_duration", -1}, {"participants", 0.5}};
    // A step pairs the message expected now with the change that clears it, and the next message
    // appears only if that change is accepted. Several repairs stop at the edge of the range:
    // accrual 0, control cured fraction 0, one participant. The follow-up takes two steps, since
    // −1 is negative, 0 is allowed by itself but leaves a study of length 0 + 0, and 1 clears
    // both.
    const std::vector<std::pair<std::string, std::function<void(Inputs&)>>> steps = {
        {"weibull_shape: the Weibull shape must be positive",
         [](Inputs& i) { i.nums["weibull_shape"] = 1; }},
        {"hazard_control: the control scale must be positive",
         [](Inputs& i) { i.nums["hazard_control"] = 0.5; }},
        {"log_hazard_reduction: the log hazard reduction must be a finite number",
         [](Inputs& i) { i.nums["log_hazard_reduction"] = 0.3; }},
        {"cure_rate_control: a cured fraction must lie in [0, 1)",
         [](Inputs& i) { i.nums["cure_rate_control"] = 0; }},
        {"cure_rate_treatment: a cured fraction must lie in [0, 1)",
         [](Inputs& i) { i.nums["cure_rate_treatment"] = 0.2; }},
        {"accrual_duration: the accrual period cannot be negative",
         [](Inputs& i) { i.nums["accrual_duration"] = 0; }},
        {"tails: `both` is not one of the sidedness options",
         [](Inputs& i) { i.choices["tails"] = "one_sided"; }},
        {"follow_up_duration: the follow-up cannot be negative",
         [](Inputs& i) { i.sizes["follow_up_duration"] = 0; }},
        {"follow_up_duration: the study needs some length: accrual plus follow-up must be "
         "positive",
         [](Inputs& i) { i.sizes["follow_up_duration"] = 1; }},
        {"participants: at least one participant is required",
         [](Inputs& i) { i.sizes["participants"] = 1; }},
    };
    for (const auto& [expected, mend] : steps) {
        EXPECT_EQ(refusal_of(in.power(cure)), expected);
        mend(in);
    }
    // Everything has been mended by now, and the helper answers "power" for a result that is not a
    // refusal.
    EXPECT_EQ(refusal_of(in.power(cure)), "power") << "accrual 0 is accepted";
}

// With no cured patients the cure model and the Weibull model describe the same survival, so their
// integrals must be identical to the last bit. Their powers still differ, because the two entries
// use different null deviations.
TEST(WuOneSample, TheTwoEntriesOfOneType) {
    Inputs in;
    in.nums["cure_rate_control"] = 0;
    in.nums["cure_rate_treatment"] = 0;
    const auto cured = wu_one_sample::design_from(VariantFlag::first, in.nums, {});
    // The Weibull entry neither reads nor checks the cured fractions.
    in.nums["cure_rate_control"] = 7;
    const auto plain = wu_one_sample::design_from(VariantFlag::second, in.nums, {});
    ASSERT_TRUE(cured && plain);
    // Includes a follow-up of 0, where the accrual of 3 is the sole source of observation time.
    for (const double follow_up : {0.0, 1.0, 4.0}) {
        const auto a = wu_one_sample::integrals(*cured, true, follow_up);
        const auto b = wu_one_sample::integrals(*plain, true, follow_up);
        EXPECT_EQ(a.p0, b.p0);
        EXPECT_EQ(a.p1, b.p1);
        EXPECT_EQ(a.p00, b.p00);
        EXPECT_EQ(a.p01, b.p01);
    }
    // The null deviations differ once p₁ ≠ p₀.
    EXPECT_NE(*in.power(weibull), wu_one_sample::power(*cured, true, Analysis{}, 370, 1));
    // The cured fraction of 7 is still in the inputs, so this also shows that the public power
    // call ignores it. The 370 participants and follow-up of 1 repeat the defaults in Inputs; if
    // those change, these arguments must change too.
    EXPECT_EQ(*in.power(weibull), wu_one_sample::power(*plain, true, Analysis{}, 370, 1));

    EXPECT_EQ(cure.id(), "survival-one-sample-cure");
    EXPECT_EQ(weibull.id(), "survival-one-sample-weibull");
    // The two schemas differ by two parameters, in keeping with the two cured fractions that the
    // Weibull entry does not read.
    EXPECT_EQ(cure.schema().params.size(), 13u);
    EXPECT_EQ(weibull.schema().params.size(), 11u);
    EXPECT_EQ(cure.effect_param(), "log_hazard_reduction");
    EXPECT_EQ(weibull.effect_null(), EffectNull{0.0});
}

TEST(WuOneSample, AccrualAndFollowUpAtTheirEdges) {
    Inputs in;
    // Dereferenced at once, so the default inputs must form a valid design.
    const auto design = *wu_one_sample::design_from(VariantFlag::first, in.nums, {});
    // Everyone in at once and followed t_f; or censored from the start.
    auto at_once = design;
    // Changing the field directly goes around design_from; the copy keeps the original accrual of
    // 3 for the checks that follow.
    at_once.accrual = 0;
    EXPECT_GT(wu_one_sample::integrals(at_once, true, 1).p1, 0);
    // Even with no follow-up after accrual, those who entered early have been observed long enough
    // to have events.
    EXPECT_GT(wu_one_sample::integrals(design, true, 0).p1, 0);
    // Nothing observable: both deviations vanish and the power is 0.
    EXPECT_EQ(wu_one_sample::power(at_once, true, Analysis{}, 100, 0), 0);
    // A fractional size enters unrounded.
    const double p50 = wu_one_sample::power(design, true, Analysis{}, 50, 1);
    const double p51 = wu_one_sample::power(design, true, Analysis{}, 51, 1);
    // Rounding 50.5 either way would make it equal to one of its neighbours, and one of the two
    // strict comparisons below would fail.
    const double between = wu_one_sample::power(design, true, Analysis{}, 50.5, 1);
    EXPECT_LT(p50, between);
    EXPECT_LT(between, p51);
}

using entered_values::Entered;

TEST(WuOneSample, Conversions) {
    // The spellings disagree on purpose. The control scale is 0.4 from the hazard, ln 2 / 2.25 ≈
    // 0.308 from the median and 0.511 / 4 ≈ 0.128 from the proportion, so a conversion that reads
    // the wrong field gives a visibly wrong number.
    Entered e({{"weibull_shape", 2},
               {"hazard_control", 0.4},
               {"median_control", 1.5},
               {"survival_control", 0.6},
               {"survival_time", 2},
               {"hazard_ratio", 0.6},
               {"median_treatment", 2},
               {"survival_treatment", 0.75}});
    EXPECT_EQ(e.canonical(weibull, "baseline", "hazard"), 0.4);
    EXPECT_EQ(e.canonical(weibull, "baseline", "median"), ln2 / std::pow(1.5, 2));
    EXPECT_EQ(e.canonical(weibull, "baseline", "survival"), -std::log(0.6) / std::pow(2, 2));
    EXPECT_EQ(e.canonical(weibull, "effect", "hazard_ratio"), -std::log(0.6));
    // The treatment median goes through the control scale of whichever
    // baseline variant is chosen.
    for (const char* baseline : {"hazard", "median", "survival"}) {
        e.variants["baseline"] = baseline;
        const double scale = *e.canonical(weibull, "baseline", baseline);
        // At shape 2 the median is √(ln 2 / λ), and the reduction is the shape times the log of
        // the ratio of medians. For scale 0.4, m₀ ≈ 1.316 and 2 · ln(2 / 1.316) ≈ 0.837.
        const double m0 = std::sqrt(ln2 / scale);
        EXPECT_NEAR(*e.canonical(weibull, "effect", "median_treatment"), 2 * std::log(2 / m0), 1e-15)
            << baseline;
        // The treatment proportion at t₀ against the control's there: as
        // entered, or read off the control's Weibull, S₀(t₀) = e^(−λ₀ t₀^κ).
        const auto reduction = e.canonical(weibull, "effect", "survival_treatment");
        // When the control is given as a proportion, the entered 0.6 is used as it stands and the
        // match can be exact. Otherwise the control's log survival at time 2 is −λ · 2², for scale
        // 0.4 −1.6, and the detour through the scale is allowed a rounding error.
        if (std::string_view(baseline) == "survival") {
            EXPECT_EQ(reduction, -std::log(std::log(0.75) / std::log(0.6)));
        } else {
            EXPECT_NEAR(*reduction, -std::log(std::log(0.75) / (-scale * 4)), 1e-15) << baseline;
        }
    }
    // A treatment proportion written from the canonical values reads back as
    // the same reduction, whichever way the control is given.
    for (const char* baseline : {"hazard", "median"}) {
        Entered round({{"weibull_shape", 2}, {"hazard_control", 0.4}, {"median_control", 1.5},
                       {"survival_time", 2}, {"log_hazard_reduction", 0.3}});
        round.variants["baseline"] = baseline;
        // from_canonical reads the canonical scale while to_canonical goes through the baseline
        // variant. Storing the converted scale makes both directions start from the same control;
        // otherwise the median case would write with 0.4 and read back with 0.308.
        round.nums["hazard_control"] = *round.canonical(weibull, "baseline", baseline);
        const auto written = weibull.from_canonical("effect", "survival_treatment", round.values());
        ASSERT_TRUE(written.has_value()) << baseline;
        round.nums["survival_treatment"] = written->front().value;
        EXPECT_NEAR(*round.canonical(weibull, "effect", "survival_treatment"), 0.3, 1e-14) << baseline;
    }
    // Works on a copy. With the control given by its median, the time is needed for the treatment
    // proportion alone, and its absence counts as a field not yet filled in, not as an error.
    Entered timeless = e;
    timeless.variants["baseline"] = "median";
    timeless.nums.erase("survival_time");
    EXPECT_EQ(timeless.canonical(weibull, "effect", "survival_treatment"), std::nullopt);
    // A ratio of 0 would have an infinite log reduction, so it yields no value.
    EXPECT_EQ(Entered({{"hazard_ratio", 0}}).canonical(weibull, "effect", "hazard_ratio"), std::nullopt);
    // A median converts to a scale only through the shape, so without one there is nothing to
    // return.
    EXPECT_EQ(Entered({{"median_control", 1.5}}).canonical(weibull, "baseline", "median"), std::nullopt)
        << "no shape";
    // In contrast to the missing values above, a variant name that does not exist is an error
    // carrying both the group and the name.
    const auto unknown = weibull.to_canonical("baseline", "odds", e.values());
    EXPECT_EQ(std::get<ComputeError::UnknownParameterisation>(unknown.error().kind),
              (ComputeError::UnknownParameterisation{"baseline", "odds"}));

    using Ids = std::vector<IdValue>;
    // Holds canonical values plus the two things they do not determine, the shape and the time.
    const Entered c({{"weibull_shape", 2}, {"hazard_control", 0.4},
                     {"log_hazard_reduction", -std::log(0.5)}, {"survival_time", 2}});
    const auto back = [&](std::string_view group, std::string_view variant) {
        return weibull.from_canonical(group, variant, c.values());
    };
    EXPECT_EQ(back("baseline", "survival"),
              (Ids{{"survival_control", std::exp(-0.4 * 4)}, {"survival_time", 2}}));
    EXPECT_EQ(back("baseline", "median"), (Ids{{"median_control", std::pow(ln2 / 0.4, 0.5)}}));
    // Computed by way of the logarithm and not written as 0.5, because the checks below compare
    // exactly and should go through the same rounding as the conversion.
    const double hr = std::exp(std::log(0.5));
    EXPECT_EQ(back("effect", "hazard_ratio"), (Ids{{"hazard_ratio", hr}}));
    // The treatment scale is the control's times the ratio, 0.4 · 0.5 = 0.2, which gives a median
    // of √(ln 2 / 0.2) ≈ 1.86.
    EXPECT_EQ(back("effect", "median_treatment"),
              (Ids{{"median_treatment", std::pow(ln2 / (0.4 * hr), 0.5)}}));
    EXPECT_EQ(back("effect", "survival_treatment"),
              (Ids{{"survival_treatment", std::exp(-hr * 0.4 * 4)}}));
    // The proportion cannot be written without the time at which it is stated.
    Entered no_time = c;
    no_time.nums.erase("survival_time");
    EXPECT_EQ(weibull.from_canonical("baseline", "survival", no_time.values()), std::nullopt);
}

// A treatment proportion at t₀ beside a control given by its median reads
// the control's survival at that t₀ off its Weibull: the same power as with
// the control entered as its proportion surviving there. t₀ is then a field
// of the effect, and no derived row of the control.
TEST(WuOneSample, ATreatmentProportionAtT0BesideAControlMedian) {
    const double shape = 1.5;
    const double median = 2;
    const double t0 = 3;
    // The control's survival at t₀ on its own Weibull: the exponent is ln 2 · (3/2)^1.5 ≈ 1.273,
    // so s₀ ≈ 0.280.
    const double s0 = std::exp(-ln2 / std::pow(median, shape) * std::pow(t0, shape));
    // Both control spellings are set in both requests, and the selected variant decides which one
    // is read. The requests thus differ in nothing but the baseline.
    const auto request = [&](std::string_view baseline) {
        ComputeRequest r;
        r.method_id = "survival-one-sample-cure";
        r.target = InferenceTarget::power;
        r.values.set("weibull_shape", shape)
            .set("median_control", median)
            .set("survival_control", s0)
            .set("survival_time", t0)
            .set("survival_treatment", 0.35)
            .set("participants", 80)
            .set("follow_up_duration", 2);
        r.values.select_variant("baseline", std::string(baseline))
            .select_variant("effect", "survival_treatment");
        return r;
    };
    const auto facade = catalogue_checks::facade;
    const auto by_median = facade().compute(request("median"));
    const auto by_proportion = facade().compute(request("survival"));
    ASSERT_TRUE(by_median) << by_median.error().text();
    ASSERT_TRUE(by_proportion) << by_proportion.error().text();
    EXPECT_NEAR(*by_median->achieved.get("power"), *by_proportion->achieved.get("power"), 1e-12);
    // The time is already in use as an input of the effect, so listing it again as a derived value
    // of the control would show it twice.
    const auto rows = facade().derived_values("survival-one-sample-cure", {}, request("median").values);
    ASSERT_TRUE(rows) << rows.error().text();
    EXPECT_EQ(std::ranges::find(*rows, "survival_time", &AssumptionRow::param_id), rows->end());
}

TEST(WuOneSample, DerivedRows) {
    Entered e({{"weibull_shape", 1.67},
               {"hazard_control", ln2 / std::pow(1.54, 1.67)},
               {"log_hazard_reduction", -std::log(0.7)},
               {"cure_rate_control", 0.32},
               {"cure_rate_treatment", 0.32},
               {"accrual_duration", 3}});
    // Captures e by reference, so the change of shape at the end of the test takes effect in later
    // calls.
    const auto ids = [&](const IdMap<double>& sizes) {
        std::vector<std::string> out;
        for (const DerivedExtra& row : cure.derived_extras(e.values(), sizes))
            out.push_back(row.id);
        return out;
    };
    // The order is compared as well as the set of rows.
    EXPECT_EQ(ids({{"follow_up_duration", 1}, {"participants", 370}}),
              (std::vector<std::string>{"probability_event", "expected_events",
                                        "expected_events_null", "power_ceiling"}));
    // Without a follow-up just the power ceiling remains, because it does not depend on how long
    // the study runs.
    EXPECT_EQ(ids({{"participants", 370}}), (std::vector<std::string>{"power_ceiling"}));
    // Half a participant is below the minimum of one. The rows that scale with the size drop out
    // and the per-participant probability stays.
    EXPECT_EQ(ids({{"follow_up_duration", 1}, {"participants", 0.5}}),
              (std::vector<std::string>{"probability_event"}));
    // A negative shape leaves no valid design, and with it no rows, even though both sizes are
    // given.
    e.nums["weibull_shape"] = -1;
    EXPECT_TRUE(ids({{"follow_up_duration", 1}, {"participants", 370}}).empty());
}

// Builds the solved size that a justification receives. The follow-up's value travels in the
// floating-point field; the integer beside it is a fixed 1, so a sentence that printed the integer
// would fail the check for 3.
DesignSize design(std::int64_t n, double follow_up) {
    return DesignSize{{{"participants", SizeStage::analysed, n, static_cast<double>(n), true},
                       {"follow_up_duration", SizeStage::analysed, 1, follow_up, false}}};
}

TEST(WuOneSample, Sentences) {
    CanonicalSet values;
    // The effect is the log of 1.75, so the sentences must print the ratio 1 / 1.75 = 0.571429.
    // The cured fractions are present for both methods, and the Weibull sentence must not mention
    // them.
    values.nums = {{"weibull_shape", 1.22},
                   {"hazard_control", ln2 / std::pow(9, 1.22)},
                   {"log_hazard_reduction", std::log(1.75)},
                   {"accrual_duration", 5},
                   {"alpha", 0.05},
                   {"cure_rate_control", 0.35},
                   {"cure_rate_treatment", 0.45}};
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    // The 16.6 events have to appear in the sentence as "about 17".
    const std::vector<AssumptionRow> rows = {
        {"expected_events", "Events", 16.6, "16.6", std::nullopt, ParamRole::derived, {}}};
    const Reported reported{Selection{none, one_sided}, rows};
    EXPECT_EQ(weibull.justification(values, design(88, 3), reported, 0.8),
              "A single-arm survival trial requires 88 participants, about 17 events, for the "
              "one-sample log-rank test to detect a hazard ratio of 0.571429 with 80.0% power at "
              "a one-sided significance level of 0.05, against a historical control whose "
              "survival is Weibull with shape 1.22 and median 9 (scale as entered), with 5 of "
              "accrual and 3 of further follow-up (Wu 2015, Pharm Stat 14:26).");
    // Neither a sidedness nor derived rows are reported here, so the sentence falls back to
    // two-sided and leaves out the events clause. The achieved 0.80567 is shown to one decimal,
    // 80.6%.
    const Reported bare{Selection{none, none}, {}};
    EXPECT_EQ(cure.justification(values, design(93, 1), bare, 0.80567),
              "A single-arm survival trial requires 93 participants for Wu's one-sample "
              "cure-model test to detect a hazard ratio of 0.571429 and a cured fraction of 0.45 "
              "against the control's 0.35 with 80.6% power at a two-sided significance level of "
              "0.05, against a historical control whose survival is Weibull with shape 1.22 and "
              "median 9 (of the uncured), with 5 of accrual and 1 of further follow-up (Wu 2015, "
              "Pharm Stat 14:226).");

    // The language holds for as long as this object lives, so the English expectations have to
    // come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Besides the words, this pins the French number format: decimal commas, and a narrow no-break
    // space before the percent sign.
    EXPECT_EQ(weibull.justification(values, design(88, 3), reported, 0.8),
              "Un essai de survie à un seul bras requiert 88 participants, soit environ 17 "
              "événements, pour que le test du log-rank à un échantillon détecte un rapport des "
              "risques de 0,571429 avec une puissance de 80,0\u202F% à un seuil de signification "
              "unilatéral de 0,05, par rapport à un témoin historique dont la survie suit une loi "
              "de Weibull de forme 1,22 et de médiane 9 (échelle telle que saisie), avec 5 "
              "d’inclusion et 3 de suivi supplémentaire (Wu 2015, Pharm Stat 14:26).");
    for (const OneSampleWu* m : {&cure, &weibull}) {
        french_texts::localized_and_checked(*m);
    }
}

// The language is switched before the fixtures are built, so a description that used the current
// number format would come out with decimal commas and fail. The published examples must read the
// same in every language.
TEST(WuOneSample, PublishedExamplesWithEnglishNumbersInEveryLanguage) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::vector<Fixture> w = weibull.fixtures();
    const std::vector<Fixture> c = cure.fixtures();
    // Asserted first because the checks below index into the lists. The positions are fixed too:
    // an example added in the middle shifts the ones after it.
    ASSERT_EQ(w.size(), 40u);
    ASSERT_EQ(c.size(), 35u);
    EXPECT_EQ(w[0].id, "pass-714-example-1-tf1-hr0.7");
    EXPECT_EQ(w[0].description,
              "Median 1.54, Weibull shape 1.67, HR 0.7, accrual 1, follow-up 1, two-sided 0.05, "
              "90% => 208 (77 events)");
    EXPECT_EQ(w[6].id, "wu-2015b-pbc-example");
    EXPECT_EQ(w[8].id, "wu-2015b-table-1-kappa0.1-delta1.3");
    EXPECT_EQ(w[8].description,
              "Median 1, Weibull shape 0.1, hazard ratio 1/1.3, accrual 3, follow-up 1, one-sided "
              "0.05, 90% => 269");
    EXPECT_EQ(w.back().id, "wu-2015b-table-1-kappa5-delta1.4");
    EXPECT_EQ(w.back().tolerance, 1);
    EXPECT_EQ(c[0].id, "pass-713-example-1-hr0.7");
    EXPECT_EQ(c[3].id, "wu-2015a-example-scenario-1");
    EXPECT_EQ(c[5].id, "wu-2015a-table-i-pi0-0-s0.2-0.35-kappa0.5");
    EXPECT_EQ(c[5].source, "Wu 2015, Pharm Stat 14:228-230, Table I (Weibull)");
    EXPECT_EQ(c[5].description,
              "Cure 0 against 0, survival at two years 0.2 against 0.35, shape 0.5, accrual 3, "
              "follow-up 1, one-sided 0.05, 80% => 44");
    EXPECT_EQ(c.back().id, "wu-2015a-table-iii-pi0.1-0.25-s0.6-0.7-kappa2");
    // The cure examples must all solve for the number of participants; one with another target
    // would need its own expected key.
    for (const Fixture& f : c) {
        EXPECT_EQ(f.expect_key, "participants");
        EXPECT_EQ(f.target, InferenceTarget::sample_size);
    }
}

}  // namespace
}  // namespace sorvelt::survival
