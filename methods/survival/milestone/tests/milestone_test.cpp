// The milestone method through its contract and the catalogue: the
// milestone's refusals in order, the five scales with their effect and
// slope, the power at no effect and on either side, the derived rows, the
// sentence in both languages, the catalogue row and the published examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"
#include "methods/survival/milestone/milestone.hpp"

namespace sorvelt::survival {
namespace {

// The method holds no data of its own, so one constant instance serves all the tests.
const Milestone method;

// A valid design that each test then spoils or varies: four periods, two of them accrual, with one
// hazard, onset and loss per period and one accrual entry per accrual period. The effect is absent
// from the first period, so the hazards are not proportional.
struct Inputs {
    IdMap<double> nums{{"periods", 4}, {"accrual_periods", 2}, {"log_hazard_reduction", 0.4},
                       {"milestone", 2}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors{{"hazard_control", {0.3, 0.3, 0.2, 0.2}},
                                       {"effect_onset", {0, 1, 1, 1}},
                                       {"accrual_pattern", {1, 1}},
                                       {"loss_control", {0.02, 0.02, 0.02, 0.02}},
                                       {"loss_treatment", {0.02, 0.02, 0.02, 0.02}}};
    IdMap<double> sizes{{"participants_total", 400}};
    Analysis analysis{};

    // The context is filled by position, so this order must follow the fields of PowerContext.
    std::expected<double, ComputeError> power() const {
        return method.power({nums, choices, vectors, sizes, analysis});
    }
};

using refusal_text::refusal_of;

// The steps build on one another: each repairs the input just refused and so uncovers the next
// check. A step moved or left out changes what the later ones see.
TEST(Milestone, TheMilestoneIsRefusedInItsOrder) {
    Inputs in;
    in.nums.erase("periods");
    EXPECT_EQ(refusal_of(in.power()), "missing periods");
    in = Inputs();
    in.nums.erase("milestone");
    EXPECT_EQ(refusal_of(in.power()), "missing milestone");
    // Zero is excluded and 4 itself is not in this list, since the range is closed at the study's
    // length; 4.000001 falls just outside. NaN is refused as well.
    for (const double t : {0.0, -1.0, 4.000001, double(NAN)}) {
        in.nums["milestone"] = t;
        EXPECT_EQ(refusal_of(in.power()),
                  "milestone: the milestone must lie in (0, 4], the study's length in periods")
            << t;
    }
    // Under staggered entry nobody has been followed for the study's length.
    in.nums["milestone"] = 4;
    const std::string nobody =
        "milestone: no one is under observation at the milestone: bring it forward or lengthen "
        "the study";
    EXPECT_EQ(refusal_of(in.power()), nobody);
    in.choices["entry"] = "simultaneous";
    // An answer of "power" here means that a value came back and nothing was refused: with
    // simultaneous entry the milestone at the study's end is reached.
    EXPECT_EQ(refusal_of(in.power()), "power");
    // A milestone before any control hazard leaves survival at 1.
    in.vectors["hazard_control"] = {0, 0.3, 0.2, 0.2};
    in.nums["milestone"] = 0.5;
    // With no hazard in the first period, survival at 0.5 is exp(0) = 1, which the open interval
    // excludes.
    EXPECT_EQ(refusal_of(in.power()),
              "milestone: both survival curves must lie strictly between 0 and 1 at the "
              "milestone");
    in.nums["milestone"] = 2;
    // Both choices are wrong at once, so the answer shows that the transformation is read before
    // the tails. Assigning the whole map also drops the simultaneous entry set above, which a
    // milestone of 2 does not need.
    in.choices = {{"transformation", "probit"}, {"tails", "left"}};
    EXPECT_EQ(refusal_of(in.power()), "transformation: `probit` is not one of the transformations");
    in.choices["transformation"] = "logit";
    EXPECT_EQ(refusal_of(in.power()), "tails: `left` is not one of the sidedness options");
    in.choices["tails"] = "one_sided";
    // The design is valid again by now, so the missing total comes from power itself, after
    // design_from.
    in.sizes.clear();
    EXPECT_EQ(refusal_of(in.power()), "missing participants_total");
    in.sizes["participants_total"] = 1.99;
    EXPECT_EQ(refusal_of(in.power()),
              "participants_total: a two-arm trial needs at least two participants");
    in.sizes["participants_total"] = 2;
    EXPECT_EQ(refusal_of(in.power()), "power");
}

TEST(Milestone, TheFiveScales) {
    using milestone::Scale;
    struct Case {
        const char* id;
        Scale scale;
        double g, slope_squared;
    };
    const double s = 0.3;
    // The expected values are written out as closed formulas at s = 0.3, not obtained from the
    // functions under test. A scale added to the enum needs a row here.
    const Case cases[] = {
        {"difference", Scale::difference, 0.3, 1},
        {"log", Scale::log, std::log(0.3), 1 / 0.09},
        {"cloglog", Scale::cloglog, -std::log(-std::log(0.3)),
         1 / (0.09 * std::log(0.3) * std::log(0.3))},
        {"arcsine", Scale::arcsine, std::asin(std::sqrt(0.3)), 1 / (4 * 0.3 * 0.7)},
        {"logit", Scale::logit, std::log(0.3 / 0.7), 1 / (0.09 * 0.49)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(*milestone::scale_from_id(c.id), c.scale);
        EXPECT_NEAR(milestone::transformed(c.scale, s), c.g, 1e-15) << c.id;
        // The tolerance is relative because the squared slopes range from 1 to about 22.7 on the
        // logit scale.
        EXPECT_NEAR(milestone::slope_squared(c.scale, s), c.slope_squared,
                    1e-13 * c.slope_squared)
            << c.id;
        // Every g increases with survival, so a better treatment is positive.
        EXPECT_GT(milestone::transformed(c.scale, 0.31), milestone::transformed(c.scale, s));
    }
    EXPECT_FALSE(milestone::scale_from_id("Difference"));
}

// The inputs carry over from block to block, so each part states what it changes. The last part
// checks the derived rows for the harmful treatment set just before it.
TEST(Milestone, PowerAtNoEffectOnEitherSideAndTheDerivedRows) {
    Inputs in;
    std::vector<double> powers;
    for (const char* scale : {"difference", "cloglog", "log", "arcsine", "logit"}) {
        in.choices["transformation"] = scale;
        in.nums["log_hazard_reduction"] = 0;
        // With a log hazard reduction of 0 the two arms share hazards and losses, so the effect is
        // exactly 0 on each scale and the power falls back to the two-sided level, 0.05.
        EXPECT_NEAR(*in.power(), 0.05, 1e-15) << scale;
        in.nums["log_hazard_reduction"] = 0.4;
        powers.push_back(*in.power());
    }
    // The scales differ little in power.
    EXPECT_GT(*std::ranges::min_element(powers), 0.2);
    EXPECT_LT(*std::ranges::max_element(powers) - *std::ranges::min_element(powers), 0.002);
    // One-sided on the size of the effect: a harmful treatment is found too.
    in.choices = {{"tails", "one_sided"}};
    // This assignment of choices also returns the test to the difference scale, and the level is
    // halved to match the single side.
    in.analysis.alpha = 0.025;
    in.nums["log_hazard_reduction"] = -0.4;
    EXPECT_GT(*in.power(), 0.2);

    const IdMap<std::string> none;
    // The lambda holds the inputs by reference, so later edits to the choices or the milestone
    // show up in the next call.
    const auto rows = [&](const IdMap<double>& sizes) {
        return method.derived_extras(Values{in.nums, in.vectors, Selection{none, in.choices}},
                                     sizes);
    };
    const auto listed = rows({{"participants_total", 300}});
    // Three rows come from the milestone method and five from the shared model rows, which close
    // with the expected events.
    ASSERT_EQ(listed.size(), 8u);
    EXPECT_EQ(listed[0].id, "survival_control_at_milestone");
    // Two periods at a control hazard of 0.3 accumulate 0.6, so survival at the milestone is
    // exp(-0.6), about 0.549.
    EXPECT_NEAR(listed[0].value, std::exp(-0.6), 1e-15);
    EXPECT_EQ(listed[2].id, "survival_difference");
    EXPECT_NEAR(listed[2].value, listed[1].value - listed[0].value, 1e-16);
    // Still the harmful effect of -0.4, so treatment survival lies below control.
    EXPECT_LT(listed[2].value, 0);
    EXPECT_EQ(listed[7].id, "expected_events");
    in.choices["transformation"] = "cloglog";
    // Neither the new scale nor the missing total may move the difference in survival, hence the
    // exact comparison.
    EXPECT_EQ(rows({})[2].value, listed[2].value);
    in.nums["milestone"] = 4;
    // A milestone at the study's end under staggered entry is refused by design_from, and a
    // refusal means no rows at all.
    EXPECT_TRUE(rows({}).empty());
}

using reported_rows::row;

TEST(Milestone, TheSentenceInBothLanguages) {
    CanonicalSet values;
    // The ratio fits the survivals used below: under proportional hazards it is ln(0.35) /
    // ln(0.25) = 0.757287.
    values.nums = {{"log_hazard_reduction", -std::log(0.7572865864148792)}, {"alpha", 0.025},
                   {"periods", 36}, {"accrual_periods", 12}, {"milestone", 24}};
    // Only the analysed stage is given, so the sentence carries no clause on recruitment.
    const DesignSize size{{{"participants_total", SizeStage::analysed, 698, 698, true}}};
    const std::vector<AssumptionRow> rows{row("survival_control_at_milestone", 0.25),
                                          row("survival_treatment_at_milestone", 0.35)};
    const IdMap<std::string> none;
    const auto sentence = [&](const IdMap<std::string>& choices,
                              std::span<const AssumptionRow> shown) {
        return method.justification(values, size, Reported{Selection{none, choices}, shown}, 0.821);
    };
    // No transformation is chosen here, so the text also proves the fallback to the difference.
    EXPECT_EQ(
        sentence({{"tails", "one_sided"}}, rows),
        "A two-arm time-to-event trial requires 698 participants in total for the Wald test "
        "on the difference of the Kaplan–Meier estimates at a milestone of 24 periods to "
        "detect a hazard ratio of 0.757287 where the effect is in force (0.35 against 0.25 "
        "surviving) with 82.1% power at a one-sided significance level of 0.025, over 36 "
        "periods with accrual over the first 12 periods, with the control hazard, the effect's "
        "onset and the losses as listed period by period, Greenwood's variance allowing "
        "for the censoring (Klein et al. 2007; Yung & Zov 2020).");
    // Without rows the bracketed survivals vanish, and without a tails choice the test reads as
    // two-sided; the second search below checks both, spacing included.
    const std::string cloglog = sentence({{"transformation", "cloglog"}}, {});
    EXPECT_NE(cloglog.find("on the complementary log-log of the Kaplan–Meier estimates at"),
              std::string::npos);
    EXPECT_NE(cloglog.find("in force with 82.1% power at a two-sided"), std::string::npos);
    // French stays in force until the end of the scope, so the English sentences have to be
    // checked before this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The numbers are localised too, with a decimal comma: 0,757287.
    EXPECT_NE(sentence({{"transformation", "arcsine"}}, rows)
                  .find("le test de Wald sur l’arc sinus de la racine carrée des estimations de "
                        "Kaplan–Meier à un jalon de 24 périodes détecte un rapport des risques de "
                        "0,757287 là où l’effet s’exerce (0,35 contre 0,25 de survivants)"),
              std::string::npos);
}

TEST(Milestone, CatalogueRowFrenchTextsAndPublishedExamples) {
    const auto found = catalogue_checks::row("survival-milestone");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->admitted_modifiers, (std::vector<std::string>{"allocation", "dropout"}));

    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 4u);
    // Fixes the order of the scenarios and the way the id is put together from the scenario's
    // name.
    EXPECT_EQ(all[2].id, "zhao-2025-table-1-milestone-delay6");
    EXPECT_EQ(all[2].description,
              "Control median 12 months, 35% against 25% surviving at two years under a "
              "six-month delay, twelve months' enrolment, three-year study, dropout 0.001, 698 "
              "participants, one-sided 0.025, the difference scale => power 0.821");
    for (const Fixture& f : all) {
        EXPECT_EQ(f.expected, 0.821);
        EXPECT_EQ(f.values.values.at("transformation"), ParamValue::choice("difference"));
    }
    // Goes beyond the stored numbers above: the examples are run through the catalogue and must
    // give the published power.
    catalogue_checks::expect_examples_reproduced("survival-milestone");

    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
}

}  // namespace
}  // namespace sorvelt::survival
