// The average-hazard-ratio method through its contract and the catalogue:
// the pieces of the study, the refusals in order, the average under
// proportional hazards and the information under either hypothesis, the
// power at no effect, the derived rows, the sentence in both languages, the
// catalogue row and the published examples.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"
#include "methods/survival/average_hazard_ratio/average_hazard_ratio.hpp"

namespace sorvelt::survival {
namespace {

// The class declares no fields of its own, so one const instance serves all the tests.
const AverageHazardRatio method;

// A valid baseline request that each test edits before calling power() or model(). Everyone enters
// during the first two of four periods, the hazard is a constant 0.3, and the effect is a hazard
// ratio of exp(−0.5) ≈ 0.607 from the first period on. Nothing is cached, so an edit takes effect
// at the next call.
struct Inputs {
    IdMap<double> nums{{"periods", 4}, {"accrual_periods", 2}, {"log_hazard_reduction", 0.5}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors{{"hazard_control", {0.3, 0.3, 0.3, 0.3}},
                                       {"effect_onset", {1, 1, 1, 1}},
                                       {"accrual_pattern", {1, 1}},
                                       {"loss_control", {0.02, 0.02, 0.02, 0.02}},
                                       {"loss_treatment", {0.02, 0.02, 0.02, 0.02}}};
    IdMap<double> sizes{{"participants_total", 400}};
    Analysis analysis{};

    // Goes through the method's public entry and hands back the refusal unopened, so that a test
    // can compare its text.
    std::expected<double, ComputeError> power() const {
        return method.power({nums, choices, vectors, sizes, analysis});
    }
    // value() throws if the inputs are refused, which fails the test at once. The model is
    // returned by value because the design it belongs to is a temporary.
    nph::Model model() const {
        return average_hazard_ratio::design_from(nums, vectors, choices).value().model;
    }
};

using refusal_text::refusal_of;

// The expected figures are rebuilt from the model's own event probabilities. The test therefore
// pins how periods are grouped, weighted and summed, and leaves the event probabilities themselves
// untested here.
TEST(AverageHazardRatio, ThePiecesOfTheStudy) {
    // Equal hazards throughout are one piece, whose information is
    // d₀d₁/(d₀ + d₁) over the whole study; under proportional hazards the
    // average is the hazard ratio whatever the events.
    Inputs in;
    const nph::Model flat = in.model();
    const auto one = average_hazard_ratio::average(flat);
    ASSERT_TRUE(one);
    EXPECT_NEAR(one->log_ahr, -0.5, 1e-15);
    // The model's probabilities are per participant of an arm, whereas Average is per participant
    // of the trial. With equal allocation each arm contributes half.
    const double d0 = 0.5 * flat.event_probability(0);
    const double d1 = 0.5 * flat.event_probability(1);
    EXPECT_NEAR(one->info_alternative, d0 * d1 / (d0 + d1), 1e-15);
    // Under the null the information is the events times the product of the two arms' shares, here
    // 1/2 × 1/2.
    EXPECT_NEAR(one->info_null, one->events / 4, 1e-17);
    EXPECT_NEAR(one->events, d0 + d1, 1e-15);

    // A delay of two periods: no effect, then the full effect.
    in.vectors["effect_onset"] = {0, 0, 1, 1};
    const nph::Model delayed = in.model();
    const auto two = average_hazard_ratio::average(delayed);
    const std::vector<double> e0 = delayed.events_by_period(0);
    const std::vector<double> e1 = delayed.events_by_period(1);
    // Only the last two periods carry a log hazard ratio of −0.5; the first two contribute zero to
    // the sum but still count in the total events. If three quarters of the events came late, the
    // average would be −0.375.
    const double late = 0.5 * (e0[2] + e0[3] + e1[2] + e1[3]);
    EXPECT_NEAR(two->log_ahr, -0.5 * late / two->events, 1e-15);

    // The information adds up piece by piece.
    const auto pieces = [&](std::vector<double> control, std::vector<double> onset) {
        // Both vectors are replaced at each call, so no case inherits the delayed onset set above
        // or the hazards of the case before it.
        in.vectors["hazard_control"] = std::move(control);
        in.vectors["effect_onset"] = std::move(onset);
        const nph::Model m = in.model();
        const auto avg = average_hazard_ratio::average(m);
        const std::vector<double> c = m.events_by_period(0);
        const std::vector<double> t = m.events_by_period(1);
        return std::pair{avg->info_alternative, std::pair{c, t}};
    };
    // Gives ab / (a + b), and needs both arms' events above zero. Pooling pieces never lowers this
    // sum and raises it when the arms' event ratios differ: (1, 1) and (1, 3) give 0.5 + 0.75 =
    // 1.25 apart but 1.33 pooled. That is how a wrong grouping shows up in the information.
    const auto harmonic = [](double a, double b) { return 1 / (1 / a + 1 / b); };
    {
        // Two runs of equal hazards around a different period are three
        // pieces.
        const auto [info, events] = pieces({0.3, 0.3, 0.5, 0.3}, {1, 1, 1, 1});
        const auto& [c, t] = events;
        // The fourth period has the same hazard as the first two but is not adjacent to them, so
        // it stands alone instead of joining their piece.
        const double expected = harmonic(0.5 * (c[0] + c[1]), 0.5 * (t[0] + t[1])) +
                                harmonic(0.5 * c[2], 0.5 * t[2]) + harmonic(0.5 * c[3], 0.5 * t[3]);
        EXPECT_NEAR(info, expected, 1e-15);
    }
    {
        // A drift of 0.6e-12 a period keeps the second period in the first
        // run, the third (1.2e-12 from the first) starts a new one.
        const double h = 0.3;
        // Each neighbour is only 0.6e-12 away, so comparing neighbours would leave a single piece.
        // The reference restarts with each run, which is why the fourth period, 0.6e-12 from the
        // third, stays with it.
        const auto [info, events] = pieces({h, h + 0.6e-12, h + 1.2e-12, h + 1.8e-12}, {1, 1, 1, 1});
        const auto& [c, t] = events;
        const double expected = harmonic(0.5 * (c[0] + c[1]), 0.5 * (t[0] + t[1])) +
                                harmonic(0.5 * (c[2] + c[3]), 0.5 * (t[2] + t[3]));
        EXPECT_NEAR(info, expected, 1e-15);
    }
}

// One Inputs is carried through the whole test. Each step repairs the previous fault before
// planting the next, so the order of the statements matters, and the allocation ratio stays at 2
// from the second step on.
TEST(AverageHazardRatio, RefusalsInTheirOrder) {
    Inputs in;
    in.nums["allocation_ratio"] = -1;
    EXPECT_EQ(refusal_of(in.power()), "allocation_ratio: the allocation ratio must be positive");
    in.nums["allocation_ratio"] = 2;
    in.choices["tails"] = "both";
    EXPECT_EQ(refusal_of(in.power()), "tails: `both` is not one of the sidedness options");
    in.choices.clear();
    in.sizes.clear();
    EXPECT_EQ(refusal_of(in.power()), "missing participants_total");
    // Just below the limit, to show that the size is compared as a real number and not rounded up
    // to 2 first. The next step takes exactly 2, where the text "power" means that a power came
    // back instead of a refusal.
    in.sizes["participants_total"] = 1.99;
    EXPECT_EQ(refusal_of(in.power()),
              "participants_total: a two-arm trial needs at least two participants");
    in.sizes["participants_total"] = 2;
    EXPECT_EQ(refusal_of(in.power()), "power");
    // A treatment arm without hazard where the control arm has events.
    in.nums["log_hazard_reduction"] = 800;
    // exp(−800) underflows to exactly zero, so the treated hazard vanishes wherever the effect is
    // in force. The first period has no effect and keeps equal hazards, so the refusal names
    // period 2, counted from one.
    in.vectors["effect_onset"] = {0, 1, 1, 1};
    EXPECT_EQ(refusal_of(in.power()),
              "hazard_control: period 2 has events in one arm and no hazard in the other, so its "
              "hazard ratio has no logarithm to average");
    // A piece with no events at all is left out without that test …
    in.nums["log_hazard_reduction"] = 0.5;
    in.vectors["hazard_control"] = {0.3, 0.3, 0, 0};
    EXPECT_EQ(refusal_of(in.power()), "power");
    // … and a study whose every event falls past the analysis has none.
    in.vectors["hazard_control"] = {0, 0, 0, 0.3};
    // With all entries in the second period and the analysis after four, nobody is followed for
    // more than three periods. The only hazard lies in the fourth period of follow-up, which is
    // never reached.
    in.vectors["accrual_pattern"] = {0, 1};
    in.nums["accrual_periods"] = 2;
    EXPECT_EQ(refusal_of(in.power()), "hazard_control: no events are expected in either arm");
}

TEST(AverageHazardRatio, PowerAtNoEffectSharesAndDerivedRows) {
    Inputs in;
    in.nums["log_hazard_reduction"] = 0;
    // Without an effect the power is the level of the test. The full 0.05 shows that both tails
    // are counted; one tail alone would give 0.025.
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);
    in.nums["log_hazard_reduction"] = 0.5;
    in.nums["allocation_ratio"] = 2;
    const auto avg = average_hazard_ratio::average(in.model());
    // At two to one the shares are 2/3 and 1/3, so the factor is 2/9 instead of the 1/4 of equal
    // arms.
    EXPECT_NEAR(avg->info_null, 2.0 / 9 * avg->events, 1e-16);

    const IdMap<std::string> none;
    const auto rows = method.derived_extras(Values{in.nums, in.vectors, Selection{none, in.choices}},
                                            {{"participants_total", 300}});
    // The rows are read by position below, so adding or reordering a derived row moves these
    // indices.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].id, "average_hazard_ratio");
    // The effect is in force throughout, so the average is exp(−0.5) even though the allocation is
    // now unequal.
    EXPECT_NEAR(rows[0].value, std::exp(-0.5), 1e-15);
    EXPECT_EQ(rows[5].id, "expected_events");
    // 300 participants split two to one make arms of 200 and 100.
    EXPECT_NEAR(rows[3].value, 100, 1e-12);
    // With no hazard there are no events to average over, and the call also passes no sizes. The
    // result is an empty list, since this function has no way to return an error.
    in.vectors["hazard_control"] = {0, 0, 0, 0};
    EXPECT_TRUE(method.derived_extras(Values{in.nums, in.vectors, Selection{none, in.choices}}, {})
                    .empty());
}

using reported_rows::row;

TEST(AverageHazardRatio, TheSentenceInBothLanguages) {
    CanonicalSet values;
    // These are the half-month figures of the 510-participant example: 17 months of accrual make
    // 34 periods, and 6 more months of follow-up make 46.
    values.nums = {{"log_hazard_reduction", -std::log(0.625)}, {"alpha", 0.05}, {"periods", 46},
                   {"accrual_periods", 34}};
    const DesignSize size{{{"participants_total", SizeStage::analysed, 510, 510, true},
                           {"participants_total", SizeStage::recruited, 567, 567, true}}};
    // The values are chosen to show the two treatments: the event count is rounded to 341, while
    // the ratio keeps its five decimals.
    const std::vector<AssumptionRow> rows{row("expected_events", 340.9),
                                          row("average_hazard_ratio", 0.70921)};
    const IdMap<std::string> none;
    const IdMap<std::string> choices;
    // Takes the rows as an argument so that the same design can be worded with and without its
    // derived figures.
    const auto sentence = [&](std::span<const AssumptionRow> shown) {
        return method.justification(values, size, Reported{Selection{none, choices}, shown}, 0.8859);
    };
    EXPECT_EQ(
        sentence(rows),
        "A two-arm time-to-event trial requires 510 participants in total (567 recruited "
        "after dropout inflation), about 341 events in all, for the log-rank test to "
        "detect a hazard ratio of 0.625 where the effect is in force — an average hazard "
        "ratio of 0.70921 over the study — with 88.6% power at a two-sided significance "
        "level of 0.05, over 46 periods with accrual over the first 34 periods, with the control "
        "hazard, the effect's onset and the losses as listed period by period, by the "
        "average hazard ratio method with the statistic's information taken under the "
        "null and the alternative (Mukhopadhyay et al. 2020; Zhao et al. 2025).");
    // Without rows both optional clauses disappear, and the text around them has to close up with
    // no comma, dash or double space left behind.
    EXPECT_NE(sentence({}).find("in total (567 recruited after dropout inflation) for the log-rank "
                                "test to detect a hazard ratio of 0.625 where the effect is in "
                                "force with 88.6%"),
              std::string::npos);
    // The language stays French while this object lives, so the English expectations have to come
    // first. The French text also checks the decimal comma.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_NE(sentence(rows).find("soit environ 341 événements au total, pour que le test du "
                                  "log-rank détecte un rapport des risques de 0,625 là où l’effet "
                                  "s’exerce — un rapport des risques moyen de 0,70921 sur "
                                  "l’étude —"),
              std::string::npos)
        << sentence(rows);
}

TEST(AverageHazardRatio, CatalogueRowFrenchTextsAndPublishedExamples) {
    const auto found = catalogue_checks::row("survival-average-hazard-ratio");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->admitted_modifiers, (std::vector<std::string>{"allocation", "dropout"}));

    // Fixtures are read by position: indices 0 to 3 are the scenarios, then each design takes
    // three in the order ratio, events, power. The power of the second design is therefore at 4 +
    // 3 + 2 = 9.
    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 13u);
    EXPECT_EQ(all[2].description,
              "Control median 12 months, 35% against 25% surviving at two years under a six-month "
              "delay, twelve months' enrolment, three-year study, dropout 0.001, 698 "
              "participants, one-sided 0.025 => power 0.724 (the unprinted post-24-month control "
              "hazard reconstructed as ln 2 / 36 puts this 0.001 above the print)");
    EXPECT_EQ(all[4].id, "mukhopadhyay-2020-n510-average_hazard_ratio");
    EXPECT_EQ(all[9].id, "mukhopadhyay-2020-n600-power");
    EXPECT_NEAR(all[9].tolerance, 0.0153692, 1e-7);
    EXPECT_EQ(all[10].source,
              "Mukhopadhyay et al. 2020, §3 text (printed p. 7 of the online-first PDF)");
    EXPECT_EQ(all[7].description,
              "control median 7 months, hazard ratio 1 for two months then 0.625, 600 patients "
              "over 20 months at 30 a month, 1.5 months' follow-up, two-sided 0.05 => average "
              "hazard ratio 0.725");
    EXPECT_EQ(all[11].expect_key, "expected_events");
    EXPECT_EQ(all[11].tolerance, 0.8);
    // Months become half-month periods: (20 + 1.5) × 2 = 43 in the study and 20 × 2 = 40 with
    // accrual. The half month of follow-up is what makes the first count odd.
    const RawValues design = average_hazard_ratio::mukhopadhyay_design(600, 20, 1.5);
    EXPECT_EQ(design.values.at("periods"), ParamValue::integer(43));
    EXPECT_EQ(design.values.at("accrual_periods"), ParamValue::integer(40));

    catalogue_checks::expect_examples_reproduced("survival-average-hazard-ratio");

    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
}

}  // namespace
}  // namespace sorvelt::survival
