// The restricted-mean method through its contract and the catalogue: the
// design's refusals in order (the horizon past the longest follow-up
// among them), the power at no effect and on either side, the shares, the
// derived rows by scale, the sentence in both languages, the catalogue row
// and the published examples.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"
#include "methods/survival/rmst/rmst.hpp"

namespace sorvelt::survival {
namespace {

const Rmst method;

// A valid baseline that the tests spoil one field at a time: four periods, entry over the first
// two, no effect in the first period and a horizon of 3. With no choices set it is a two-sided
// test of the difference.
struct Inputs {
    // A log hazard reduction of 0.4 is a hazard ratio of exp(-0.4) = 0.67.
    IdMap<double> nums{{"periods", 4}, {"accrual_periods", 2}, {"log_hazard_reduction", 0.4},
                       {"horizon", 3}};
    IdMap<std::string> choices;
    // Vectors have one entry per period, except the accrual pattern, which has one per accrual
    // period. In period 2 the onset is 1, so the treatment hazard is 0.3 × 0.67 = 0.201, while in
    // period 1 both arms have 0.3.
    IdMap<std::vector<double>> vectors{{"hazard_control", {0.3, 0.3, 0.2, 0.2}},
                                       {"effect_onset", {0, 1, 1, 1}},
                                       {"accrual_pattern", {1, 1}},
                                       {"loss_control", {0.02, 0.02, 0.02, 0.02}},
                                       {"loss_treatment", {0.02, 0.02, 0.02, 0.02}}};
    IdMap<double> sizes{{"participants_total", 400}};
    Analysis analysis{};

    std::expected<double, ComputeError> power() const {
        // Filled by position. The first and fourth maps have the same type, so swapping them would
        // still compile.
        return method.power({nums, choices, vectors, sizes, analysis});
    }
};

using refusal_text::refusal_of;

// The changes build up: each step mends the last fault or adds a later one, so an expected text
// also shows that the earlier checks come first.
TEST(Rmst, TheDesignIsRefusedInItsOrder) {
    Inputs in;
    in.vectors.erase("hazard_control");
    EXPECT_EQ(refusal_of(in.power()), "missing hazard_control");
    in = Inputs();
    in.nums.erase("horizon");
    EXPECT_EQ(refusal_of(in.power()), "missing horizon");
    const std::string range =
        "horizon: the horizon must lie in (0, 4], the study's length in periods";
    // Covers both ends of the range and the values that are not finite; 0 is outside it and
    // 4.000001 lies just past the fourth period.
    for (const double tau : {0.0, -1.0, 4.000001, double(NAN), double(INFINITY)}) {
        in.nums["horizon"] = tau;
        EXPECT_EQ(refusal_of(in.power()), range) << tau;
    }
    // τ = K is accepted when the first accrual period has entries …
    in.nums["horizon"] = 4;
    // Both choices are wrong at once and the scale is named; once that is mended the tails are
    // refused in turn.
    in.choices = {{"scale", "odds"}, {"tails", "left"}};
    EXPECT_EQ(refusal_of(in.power()), "scale: `odds` is not one of the scales");
    in.choices["scale"] = "ratio";
    EXPECT_EQ(refusal_of(in.power()), "tails: `left` is not one of the sidedness options");
    in.choices["tails"] = "one_sided";
    in.sizes.clear();
    EXPECT_EQ(refusal_of(in.power()), "missing participants_total");
    // The total need not be whole, so the limit is probed just below 2 and then at 2 exactly.
    in.sizes["participants_total"] = 1.99;
    EXPECT_EQ(refusal_of(in.power()),
              "participants_total: a two-arm trial needs at least two participants");
    in.sizes["participants_total"] = 2;
    // refusal_of answers "power" when there is a result and no refusal, which here shows that two
    // participants and a horizon equal to the study's length are both accepted.
    EXPECT_EQ(refusal_of(in.power()), "power");
    // … but not past the longest follow-up when the first period has none:
    // nobody would be at risk there and the variance would leave it out.
    in.vectors["accrual_pattern"] = {0, 1};
    EXPECT_EQ(refusal_of(in.power()),
              "horizon: the horizon cannot pass the longest follow-up, 3 periods: nobody enters "
              "early enough to be followed beyond it");
    // The longest follow-up itself is an accepted horizon.
    in.nums["horizon"] = 3;
    EXPECT_EQ(refusal_of(in.power()), "power");
    // No control hazard before the horizon: no variance, and no power to speak of.
    in.vectors["hazard_control"] = {0, 0, 0.2, 0.2};
    // The control hazard is zero for the first two periods, so a horizon of 2 ends just where
    // events could begin. Half a period more brings in the 0.2 hazard, and the power exists again.
    in.nums["horizon"] = 2;
    EXPECT_EQ(refusal_of(in.power()),
              "horizon: no event can happen by the horizon, 2 periods: the control hazard is "
              "zero up to it, so both restricted means equal the horizon and no test can tell "
              "them apart; move the horizon past the first period with a hazard");
    in.nums["horizon"] = 2.5;
    EXPECT_EQ(refusal_of(in.power()), "power");
}

TEST(Rmst, PowerAtNoEffectOnEitherSideAndWithUnequalArms) {
    Inputs in;
    for (const char* scale : {"difference", "ratio"}) {
        in.choices["scale"] = scale;
        // No effect is reached in two ways: a zero log hazard reduction, and a reduction of 0.4
        // whose onset is zero throughout. In both the arms have the same curve, and the two tails
        // of 0.025 add up to 0.05.
        in.nums["log_hazard_reduction"] = 0;
        EXPECT_NEAR(*in.power(), 0.05, 1e-15) << scale;
        in.nums["log_hazard_reduction"] = 0.4;
        in.vectors["effect_onset"] = {0, 0, 0, 0};
        EXPECT_NEAR(*in.power(), 0.05, 1e-15) << scale;
        // Put back so that the second scale starts from the same onset as the first.
        in.vectors["effect_onset"] = {0, 1, 1, 1};
    }
    // One-sided on the size of the effect: a treatment that shortens the
    // restricted mean is found as surely as one that lengthens it.
    in.choices = {{"tails", "one_sided"}};
    // One-sided at 0.025 goes with the critical value 1.959963984540054 written out below.
    in.analysis.alpha = 0.025;
    for (const double beta : {0.4, -0.4}) {
        in.nums["log_hazard_reduction"] = beta;
        const auto design = rmst::design_from(in.nums, in.vectors, in.choices);
        const auto [effect, se] = design->effect_and_se(400);
        EXPECT_EQ(effect > 0, beta > 0);
        // The expression 0.5 erfc(-x / √2) is the normal distribution function at x, so this works
        // the power out independently of z_approx. An effect 1.96 standard errors wide would give
        // 0.5.
        EXPECT_NEAR(*in.power(), 0.5 * std::erfc(-(std::fabs(effect) / se - 1.959963984540054) /
                                                 std::sqrt(2.0)),
                    1e-14)
            << beta;
        // Rules out a test that looks in one direction only: it would have power below 0.025 for
        // one of the two signs.
        EXPECT_GT(*in.power(), 0.1) << beta;
    }
    in.analysis.alpha = 0.05;
    // The shares weigh the arms' variances: 2:1 against 1:1 at the same total.
    in.nums["log_hazard_reduction"] = 0.4;
    in.choices = {};
    const auto design = rmst::design_from(in.nums, in.vectors, in.choices);
    ASSERT_TRUE(design);
    EXPECT_EQ(design->model.share[0], 0.5);
    in.nums["allocation_ratio"] = 2;
    const auto unequal = rmst::design_from(in.nums, in.vectors, in.choices);
    // The ratio is treatment to control, so 2 gives shares of 2/3 and 1/3.
    EXPECT_NEAR(unequal->model.share[1], 2.0 / 3, 1e-16);
    const double v_c = design->model.rmst_variance(0, 3);
    const double v_t = design->model.rmst_variance(1, 3);
    // Dividing by shares of 1/3 and 2/3 multiplies the variances by 3 and 1.5, against 2 and 2 for
    // equal arms. The variances can be taken from the 1:1 design because they do not depend on the
    // shares.
    EXPECT_NEAR(unequal->effect_and_se(400).second, std::sqrt((v_c * 3 + v_t * 1.5) / 400),
                1e-15);
}

TEST(Rmst, ConversionsAndDerivedRowsByScale) {
    Inputs in;
    const IdMap<std::string> none;
    // Captures the inputs by reference, so later changes to the scale and the horizon reach the
    // next call.
    const auto rows = [&](const IdMap<double>& sizes) {
        return method.derived_extras(Values{in.nums, in.vectors, Selection{none, in.choices}},
                                     sizes);
    };
    const auto ids = [](const std::vector<DerivedExtra>& list) {
        std::vector<std::string> out;
        for (const DerivedExtra& row : list)
            out.push_back(row.id);
        return out;
    };
    const auto difference = rows({{"participants_total", 200}});
    // The order is checked too: both means, then the contrast, then the shared rows, of which the
    // last three need the total.
    EXPECT_EQ(ids(difference),
              (std::vector<std::string>{"rmst_control", "rmst_treatment", "rmst_difference",
                                        "event_probability_control", "event_probability_treatment",
                                        "participants_control", "participants_treatment",
                                        "expected_events"}));
    EXPECT_NEAR(difference[2].value, difference[1].value - difference[0].value, 1e-15);
    // A positive log hazard reduction lengthens survival under treatment, so the difference has to
    // be above zero.
    EXPECT_GT(difference[2].value, 0);
    in.choices["scale"] = "ratio";
    const auto ratio = rows({});
    EXPECT_EQ(ids(ratio), (std::vector<std::string>{"rmst_control", "rmst_treatment",
                                                    "rmst_ratio", "event_probability_control",
                                                    "event_probability_treatment"}));
    EXPECT_NEAR(ratio[2].value, ratio[1].value / ratio[0].value, 1e-15);
    // A horizon of 9 is past the four periods, so the design is refused and the list comes back
    // empty.
    in.nums["horizon"] = 9;
    EXPECT_TRUE(rows({}).empty());

    using Unknown = ComputeError::UnknownParameterisation;
    const IdMap<double> hr{{"hazard_ratio", 0.6}};
    const IdMap<std::vector<double>> no_vectors;
    const Values entered{hr, no_vectors, Selection{none, none}};
    EXPECT_EQ(*method.to_canonical("effect", "hazard_ratio", entered).value(), -std::log(0.6));
    // A group that the method does not have is refused under the group's own name.
    EXPECT_EQ(std::get<Unknown>(method.to_canonical("scale", "x", entered).error().kind),
              (Unknown{"scale", std::nullopt}));
    const IdMap<double> beta{{"log_hazard_reduction", -std::log(0.6)}};
    EXPECT_NEAR((*method.from_canonical("effect", "hazard_ratio",
                                        Values{beta, no_vectors, Selection{none, none}}))[0]
                    .value,
                0.6, 1e-16);
    // These values hold the entered hazard ratio but no log hazard reduction, so there is nothing
    // to convert back.
    EXPECT_EQ(method.from_canonical("effect", "hazard_ratio", entered), std::nullopt);
}

using reported_rows::row;

TEST(Rmst, TheSentenceInBothLanguages) {
    CanonicalSet values;
    values.nums = {{"log_hazard_reduction", -std::log(0.71)}, {"alpha", 0.05}, {"periods", 8},
                   {"accrual_periods", 3}, {"horizon", 8}, {"allocation_ratio", 2}};
    // The analysed size supplies the number required and the recruited size the figure in
    // brackets; 432 is 480 less a tenth.
    const DesignSize size{{{"participants_total", SizeStage::analysed, 432, 432, true},
                           {"participants_total", SizeStage::recruited, 480, 480, true}}};
    // The first row has many decimals, to show the rounding to 0.412346. The hazard ratio also
    // carries its text, which is quoted as it stands.
    const std::vector<AssumptionRow> rows{row("rmst_difference", 0.41234567),
                                          row("hazard_ratio", 0.71, "0.71")};
    const IdMap<std::string> none;
    const auto sentence = [&](const IdMap<std::string>& choices,
                              std::span<const AssumptionRow> shown, const DesignSize& at) {
        return method.justification(values, at, Reported{Selection{none, choices}, shown}, 0.9012);
    };
    EXPECT_EQ(
        sentence({}, rows, size),
        "A two-arm time-to-event trial requires 432 participants in total (480 recruited "
        "after dropout inflation) for the test of the restricted mean survival time to a "
        "horizon of 8 periods to detect a difference in restricted mean survival time of "
        "0.412346 periods (hazard ratio 0.71 where the effect is in force) with 90.1% power "
        "at a two-sided significance level of 0.05, over 8 periods with accrual over the "
        "first 3 periods, allocated 2:1 to treatment, with the control hazard, the effect's onset "
        "and the losses as listed period by period, the Kaplan–Meier estimate's "
        "large-sample variance allowing for the censoring (Royston & Parmar 2013; Yung & "
        "Zov 2020).");
    // No rows and no sizes: the sentence falls back to the wording without a value, prints 0
    // participants and leaves out the recruited clause.
    const std::string ratio =
        sentence({{"scale", "ratio"}, {"tails", "one_sided"}}, {}, DesignSize{});
    EXPECT_NE(ratio.find("requires 0 participants in total for the test"), std::string::npos);
    EXPECT_NE(ratio.find("to detect a ratio of restricted mean survival times (hazard ratio 0.71 "
                         "where"),
              std::string::npos)
        << ratio;
    EXPECT_NE(ratio.find("one-sided significance level"), std::string::npos);
    const std::vector<AssumptionRow> with_ratio{row("rmst_ratio", 1.25)};
    EXPECT_NE(sentence({{"scale", "ratio"}}, with_ratio, size)
                  .find("a ratio of restricted mean survival times of 1.25 (hazard"),
              std::string::npos);

    // The language holds for as long as this object lives, so the English expectations have to
    // come before it, and it needs a name to last beyond its own line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Computed numbers take a decimal comma, but the quoted hazard ratio keeps its point. The
    // plural rule differs as well: 0,412346 takes the singular in French, where English writes
    // "periods".
    EXPECT_EQ(
        sentence({}, rows, size),
        "Un essai à deux bras sur un délai de survenue d’événement requiert 432 "
        "participants au total (480 à recruter après majoration pour les sorties d’étude) "
        "pour que le test du temps de survie moyen restreint à un horizon de 8 périodes "
        "détecte une différence de temps de survie moyen restreint de 0,412346 période "
        "(rapport des risques de 0.71 là où l’effet s’exerce) avec une puissance de "
        "90,1\u202F% à un seuil de signification bilatéral de 0,05, sur 8 périodes avec une "
        "inclusion au cours des 3 premières périodes, réparti à 2:1 en faveur du traitement, avec "
        "le risque du bras contrôle, la mise en place de l’effet et les pertes de vue "
        "indiqués période par période, la variance asymptotique de l’estimateur de "
        "Kaplan–Meier tenant compte de la censure (Royston et Parmar 2013\u202F; Yung et Zov "
        "2020).");
}

TEST(Rmst, CatalogueRowFrenchTextsAndPublishedExamples) {
    const auto found = catalogue_checks::row("survival-rmst");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->admitted_modifiers, (std::vector<std::string>{"allocation", "dropout"}));
    EXPECT_EQ(found->available_targets,
              (std::vector<InferenceTarget>{InferenceTarget::sample_size, InferenceTarget::power,
                                            InferenceTarget::detectable_effect}));

    const std::vector<Fixture> all = method.fixtures();
    // Asserted, not just expected, because the fixed positions below would read past the end of a
    // shorter list.
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(all[0].id, "zhao-2025-table-1-rmst-ph");
    EXPECT_EQ(all[3].description,
              "Control median 12 months, 35% against 25% surviving at two years under crossing "
              "hazards (1.3 for three months), twelve months' enrolment, three-year study, "
              "dropout 0.001, 698 participants, one-sided 0.025 => power 0.382");
    EXPECT_EQ(all[4].id, "royston-parmar-2013-table-1-ph-k1-1");
    EXPECT_EQ(all[17].id, "royston-parmar-2013-table-1-nph-k1-7");
    EXPECT_EQ(all[17].description,
              "GOG-0111 control hazards by year, hazard ratios 0.53 to 1.00 by year (NPH), "
              "recruitment 7 years, follow-up 1 years, horizon 3.8, two-sided 0.05, 90% => 351 "
              "(theirs, by Monte Carlo; the integral gives it within six)");
    EXPECT_EQ(all[17].values.values.at("tails"), ParamValue::choice("two_sided"));
    EXPECT_EQ(all[17].tolerance, 6);

    // The checks above look only at ids, wording and settings; this one compares the computed
    // results with the published figures.
    catalogue_checks::expect_examples_reproduced("survival-rmst");

    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized(method).meta;
    EXPECT_EQ(meta.title, "Différence des temps de survie moyens restreints (Royston et Parmar)");
    french_texts::expect_no_missing_keys(method);
    // The shared period form has texts of its own, used by this method's schema and sentence, so
    // its keys are checked separately.
    french_texts::expect_no_missing_keys("methods.survival.nph");
}

}  // namespace
}  // namespace sorvelt::survival
