// The stratified log-rank method through its contract and the catalogue:
// one stratum is Schoenfeld's test, the shares are normalised, the inputs
// are refused in their order, the event probability is the exponential
// model's, the exponential test against its inverse-variance form, the
// ceiling, the conversions, the sentence in both languages and the
// published examples in their order.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/survival/exponential_model.hpp"
#include "methods/survival/logrank_schoenfeld/logrank_schoenfeld.hpp"
#include "methods/survival/logrank_stratified/logrank_stratified.hpp"

namespace sorvelt::survival {
namespace {

// Shared by the tests below and the default argument of Inputs::power; it is const, so no test can
// alter it for another.
const LogrankStratified method;

// Palta and Amini's worked example at 144.73 participants.
struct Inputs {
    // The log reduction is −ln(ln 0.3 / ln 0.1) = −ln 0.523 = 0.648, already in canonical form,
    // because power reads no other spelling of the effect.
    IdMap<double> nums{{"survival_time", 1},
                       {"accrual_duration", 1},
                       {"log_hazard_reduction", -std::log(std::log(0.3) / std::log(0.1))}};
    // No "test" is chosen, so the log-rank default applies unless a test sets it.
    IdMap<std::string> choices{{"tails", "one_sided"}};
    IdMap<std::vector<double>> vectors{{"stratum_share", {1, 1}},
                                       {"stratum_survival_control", {0.1, 0.32}}};
    // The size is the unrounded root, not the plan of 145; the first test depends on its digits.
    IdMap<double> sizes{{"participants_total", 144.72555617522798}, {"follow_up_duration", 0.25}};
    // Alpha is not among the numbers: it comes from this default. The exponential test below
    // agrees with a hand calculation at 0.05.
    Analysis analysis{};

    // Passes the fields as they stand at the call, so a test edits them and calls again. Another
    // method can be given to run on the same inputs. Tests expecting a number dereference the
    // result; those expecting a refusal hand it to refusal_of.
    std::expected<double, ComputeError> power(const Method& m = method) const {
        return m.power({nums, choices, vectors, sizes, analysis});
    }
};

using refusal_text::refusal_of;

// Putting the root back in must return the power it was solved for, within 1e-12. The plan of 145
// would give slightly more than 0.9.
TEST(LogrankStratified, PaltaAndAminisRootReachesItsPower) {
    EXPECT_NEAR(*Inputs{}.power(), 0.9, 1e-12);
}

// Compares two separate methods at equal and 2:1 allocation and at both sidednesses. The single
// share of 3 also shows that a lone stratum holds the whole trial whatever its weight.
TEST(LogrankStratified, OneStratumIsSchoenfeldsTest) {
    for (const double r : {1.0, 2.0}) {
        for (const char* tails : {"one_sided", "two_sided"}) {
            Inputs in;
            in.vectors = {{"stratum_share", {3}}, {"stratum_survival_control", {0.4}}};
            in.nums["allocation_ratio"] = r;
            in.choices["tails"] = tails;
            in.sizes = {{"participants_total", 300}, {"follow_up_duration", 1.5}};
            const double lambda = -std::log(0.4);
            const double hr = std::exp(-in.nums["log_hazard_reduction"]);
            // The last two arguments are the accrual, 1, and the total length, 1 + 1.5 = 2.5.
            const double p_c = logrank_exponential::event_probability(lambda, 0, 0, 1, 2.5);
            const double p_t = logrank_exponential::event_probability(hr * lambda, 0, 0, 1, 2.5);
            // Schoenfeld's Ψ pools the arms 1 : r over the control arm's n.
            Inputs events = in;
            // The pooled probability weighs the arms by size: at r = 2 it is (p_c + 2 p_t) / 3,
            // and the control arm below holds 300 / 3 = 100.
            events.nums["event_probability"] = (p_c + r * p_t) / (1 + r);
            events.sizes = {{"participants_per_arm", 300 / (1 + r)}};
            EXPECT_NEAR(*in.power(), *events.power(LogrankSchoenfeld{}), 1e-14) << r << tails;
        }
    }
}

// Exact equality is justified because doubling both weights is exact in binary, so the normalised
// shares agree to the last bit. A factor such as 3 or 0.1 might need a tolerance.
TEST(LogrankStratified, SharesAreNormalised) {
    Inputs half;
    half.vectors["stratum_share"] = {2, 1};
    Inputs doubled;
    doubled.vectors["stratum_share"] = {4, 2};
    EXPECT_EQ(*half.power(), *doubled.power());
    // Repeated for the exponential test, which combines the strata differently.
    doubled.choices["test"] = "exponential";
    half.choices["test"] = "exponential";
    EXPECT_EQ(*half.power(), *doubled.power());
}

// Starts with everything missing or wrong and mends one input at a time. Since the later faults
// are still present, each expectation fixes both a message and its place in the order of checks.
// Moving a check in the method changes which message appears first here.
TEST(LogrankStratified, TheInputsAreRefusedInTheirOrder) {
    const Inputs full;
    Inputs in;
    in.vectors.clear();
    in.nums.clear();
    in.sizes.clear();
    // Two unknown options are set from the start, yet they surface only near the end, which shows
    // that the choices are checked after all the numbers.
    in.choices = {{"test", "wald"}, {"tails", "both"}};
    EXPECT_EQ(refusal_of(in.power()), "missing stratum_share");
    // An empty list counts as missing, not as a list of no strata.
    in.vectors["stratum_share"] = {};
    EXPECT_EQ(refusal_of(in.power()), "missing stratum_share");
    in.vectors["stratum_share"] = {1, 1, 1};
    EXPECT_EQ(refusal_of(in.power()), "missing stratum_survival_control");
    // There are now three shares and two survivals, but the absent time is reported before the
    // mismatch in length.
    in.vectors["stratum_survival_control"] = {0.1, 0.32};
    EXPECT_EQ(refusal_of(in.power()), "missing survival_time");
    // A time of 0 is present, so the length mismatch comes up next. That the time is not positive
    // is reported only once the shares and survivals are valid.
    in.nums["survival_time"] = 0;
    EXPECT_EQ(refusal_of(in.power()),
              "stratum_survival_control: 3 shares but 2 survival probabilities; there must be "
              "one of each per stratum");
    in.vectors["stratum_share"] = {1, 0};
    EXPECT_EQ(refusal_of(in.power()),
              "stratum_share: every stratum's share must be positive; got 0");
    in.vectors["stratum_share"] = {1, 1};
    // Both ends of the interval are refused: survival 0 has an infinite hazard and survival 1 a
    // zero one.
    for (const double s : {0.0, 1.0}) {
        in.vectors["stratum_survival_control"] = {0.1, s};
        EXPECT_EQ(refusal_of(in.power()),
                  "stratum_survival_control: a proportion event-free must lie strictly between 0 "
                  "and 1; got " +
                      std::to_string(static_cast<int>(s)));
    }
    in.vectors["stratum_survival_control"] = {0.1, 0.32};
    EXPECT_EQ(refusal_of(in.power()),
              "survival_time: the time the survival probabilities are stated at must be positive");
    in.nums["survival_time"] = 1;
    EXPECT_EQ(refusal_of(in.power()), "missing log_hazard_reduction");
    // Infinity is present and would pass a mere check for absence; the method asks for a finite
    // value.
    in.nums["log_hazard_reduction"] = INFINITY;
    EXPECT_EQ(refusal_of(in.power()),
              "log_hazard_reduction: the log hazard reduction must be a finite number");
    in.nums["log_hazard_reduction"] = 0.5;
    EXPECT_EQ(refusal_of(in.power()), "missing accrual_duration");
    in.nums["accrual_duration"] = 0;
    EXPECT_EQ(refusal_of(in.power()), "accrual_duration: the accrual period must be positive");
    in.nums["accrual_duration"] = 1;
    EXPECT_EQ(refusal_of(in.power()), "missing follow_up_duration");
    // The follow-up is refused below 0 but accepted at 0, where the accrual above had to be
    // strictly positive.
    in.sizes["follow_up_duration"] = -0.1;
    EXPECT_EQ(refusal_of(in.power()), "follow_up_duration: the follow-up cannot be negative");
    in.sizes["follow_up_duration"] = 0;
    EXPECT_EQ(refusal_of(in.power()), "missing participants_total");
    // The limit is applied to the unrounded number: 1.9 is refused and not rounded up to 2, which
    // passes next.
    in.sizes["participants_total"] = 1.9;
    EXPECT_EQ(refusal_of(in.power()),
              "participants_total: a two-arm trial needs at least two participants");
    in.sizes["participants_total"] = 2;
    // The ratio was absent until now without being reported missing, so it is optional; once
    // given, it must be positive.
    in.nums["allocation_ratio"] = -1;
    EXPECT_EQ(refusal_of(in.power()), "allocation_ratio: the allocation ratio must be positive");
    // Both choices are still invalid, and the test statistic is reported before the sidedness.
    in.nums["allocation_ratio"] = 1;
    EXPECT_EQ(refusal_of(in.power()), "test: `wald` is not one of the test statistics");
    in.choices["test"] = "exponential";
    EXPECT_EQ(refusal_of(in.power()), "tails: `both` is not one of the sidedness options");
    // With nothing left to refuse, refusal_of gives "power" in place of a message.
    in.choices["tails"] = "two_sided";
    // A follow-up of 0 leaves the events of the accrual period.
    EXPECT_EQ(refusal_of(in.power()), "power");
}

TEST(LogrankStratified, TheExponentialTestWeighsTheStrataByTheirInverseVariances) {
    // Bernstein and Lagakos's example at 200: power 0.847268.
    Inputs in;
    // At τ = 1 the survivals exp(−h) stand for hazards of 1, 0.8 and 0.5, the same as in the hand
    // calculation below.
    in.vectors = {{"stratum_share", {0.4, 0.4, 0.2}},
                  {"stratum_survival_control", {std::exp(-1.0), std::exp(-0.8), std::exp(-0.5)}}};
    in.nums = {{"survival_time", 1}, {"accrual_duration", 2}, {"log_hazard_reduction", std::log(1.5)}};
    in.choices["test"] = "exponential";
    in.sizes = {{"participants_total", 200}, {"follow_up_duration", 2}};
    // The margin of 5e-7 is half a unit in the sixth decimal of the quoted power.
    EXPECT_NEAR(*in.power(), 0.847268, 5e-7);
    // The same from its definition.
    double info_alt = 0.0;
    double info_null = 0.0;
    const double shares[] = {0.4, 0.4, 0.2};
    const double hazards[] = {1.0, 0.8, 0.5};
    for (int s = 0; s < 3; ++s) {
        // The strata hold 80, 80 and 40 participants, half of them in each arm, so an arm expects
        // n × p / 2 events.
        const double n = shares[s] * 200;
        const double p_c = logrank_exponential::event_probability(hazards[s], 0, 0, 2, 4);
        const double p_t = logrank_exponential::event_probability(hazards[s] / 1.5, 0, 0, 2, 4);
        // A stratum's log hazard ratio has variance 1/events in one arm plus 1/events in the
        // other, which is 2/(n p_c) + 2/(n p_t). Its inverse is the stratum's weight, and the
        // weights add up.
        info_alt += 1 / (2 / (n * p_c) + 2 / (n * p_t));
        // Under the null both arms have the control hazard, so the two terms are equal and sum to
        // 4 / (n p_c).
        info_null += 1 / (4 / (n * p_c));
    }
    // The critical value is set on the log scale with the null information, and its distance from
    // ln 1.5 is then standardised with the alternative information. Using one information for both
    // would give a different power.
    const double expected = dist::norm_cdf(
        (std::log(1.5) - dist::norm_quantile(0.95) / std::sqrt(info_null)) * std::sqrt(info_alt));
    EXPECT_NEAR(*in.power(), expected, 1e-14);
    // The log-rank test asks for a few more.
    in.choices["test"] = "logrank";
    // Lower power at the same 200 participants means the log-rank test needs more to reach the
    // same target.
    EXPECT_LT(*in.power(), expected);
}

using entered_values::Entered;

// With τ = 1 and R = 1, the hazard −ln S equals λR, so the two survivals put it at 0.00099999 and
// 0.00100001, one on each side of the switch. A jump between the two formulas would show as a
// difference in power.
TEST(LogrankStratified, SmallHazardsUseTheSeriesAndStayContinuous) {
    // λR straddling the switch to the series at 0.001.
    Inputs in;
    in.vectors["stratum_share"] = {1};
    // No follow-up leaves the accrual period alone, where an event has a probability of only about
    // λR / 2 = 0.0005; a million participants supply enough events to compute a power.
    in.sizes = {{"participants_total", 1e6}, {"follow_up_duration", 0}};
    std::vector<double> powers;
    for (const double s : {std::exp(-0.00099999), std::exp(-0.00100001)}) {
        in.vectors["stratum_survival_control"] = {s};
        powers.push_back(*in.power());
    }
    EXPECT_NEAR(powers[0], powers[1], 1e-7);
}

// Checks the rows that go with a size, their order, and which of them remain when inputs are
// missing or inconsistent.
TEST(LogrankStratified, DerivedRowsAndTheCeiling) {
    Entered e({{"survival_time", 1}, {"accrual_duration", 1}, {"log_hazard_reduction", 0.5},
               {"alpha", 0.05}});
    e.vectors = {{"stratum_share", {1, 1}}, {"stratum_survival_control", {0.1, 0.32}}};
    e.choices = {{"tails", "one_sided"}};
    const auto rows = method.derived_extras(e.values(), {{"participants_total", 144.2},
                                                         {"follow_up_duration", 0.25}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "event_probability_pooled");
    EXPECT_EQ(rows[1].id, "expected_events");
    // The expected events use the whole number of participants, so 144.2 counts as 145.
    EXPECT_NEAR(rows[1].value, rows[0].value * 145, 1e-12);
    EXPECT_EQ(rows[2].id, "power_ceiling");
    // The ceiling is the power with every event observed, whatever R and F.
    Inputs far;
    // Follow-up of 500 makes every event probability 1 to double precision, since the smaller
    // treatment hazard, about 0.69, leaves a survival near e^−345. The ceiling is compared at
    // 144.2, not at the rounded 145.
    far.nums["log_hazard_reduction"] = 0.5;
    far.sizes = {{"participants_total", 144.2}, {"follow_up_duration", 500}};
    EXPECT_NEAR(rows[2].value, *far.power(), 1e-12);
    // No follow-up is given this time, so the two rows that need it are absent and the ceiling
    // moves to index 0. A different accrual leaves its value exactly the same.
    e.nums["accrual_duration"] = 7;
    EXPECT_EQ(method.derived_extras(e.values(), {{"participants_total", 144.2}})[0].value,
              rows[2].value);
    // A size below two yields no rows at all, and neither do three shares with two survivals: the
    // rows are left out without an error.
    EXPECT_TRUE(method.derived_extras(e.values(), {{"participants_total", 1.9}}).empty());
    e.vectors["stratum_share"] = {1, 1, 1};
    EXPECT_TRUE(method.derived_extras(e.values(), {{"participants_total", 144}}).empty());
}

// Both spellings are entered together, so each conversion must read the one named by its variant.
// Only the treatment survival also needs the control list, and only its first stratum.
TEST(LogrankStratified, Conversions) {
    Entered e({{"survival_treatment_stratum_1", 0.3}, {"hazard_ratio", 0.6}});
    e.vectors = {{"stratum_survival_control", {0.1, 0.32}}};
    EXPECT_NEAR(*e.canonical(method, "effect", "survival_treatment_stratum_1"),
                -std::log(std::log(0.3) / std::log(0.1)), 1e-15);
    EXPECT_NEAR(*e.canonical(method, "effect", "hazard_ratio"), -std::log(0.6), 1e-15);
    // A control survival of 1 has ln S_C = 0, which leaves no ratio to divide by, so the
    // conversion gives no value.
    e.vectors["stratum_survival_control"] = {1, 0.32};
    EXPECT_EQ(e.canonical(method, "effect", "survival_treatment_stratum_1"), std::nullopt);
    using Unknown = ComputeError::UnknownParameterisation;
    EXPECT_EQ(std::get<Unknown>(method.to_canonical("effect", "medians", e.values()).error().kind),
              (Unknown{"effect", "medians"}));
    Entered back({{"log_hazard_reduction", std::log(2.0)}});
    // The way back also needs the control survival of stratum 1, so it has no value before the
    // list is set.
    EXPECT_EQ(method.from_canonical("effect", "survival_treatment_stratum_1", back.values()),
              std::nullopt);
    back.vectors = {{"stratum_survival_control", {0.25, 0.5}}};
    // A reduction of ln 2 is a hazard ratio of 0.5, and 0.25^0.5 = 0.5.
    EXPECT_NEAR((*method.from_canonical("effect", "survival_treatment_stratum_1", back.values()))[0]
                    .value,
                0.5, 1e-15);
}

TEST(LogrankStratified, TheSentenceInBothLanguages) {
    CanonicalSet values;
    values.nums = {{"strata", 2},           {"log_hazard_reduction", std::log(2.0)},
                   {"alpha", 0.05},         {"survival_time", 1},
                   {"accrual_duration", 1}, {"allocation_ratio", 2}};
    // Each component holds a rounded and an exact value. The sentence must print 145 for the
    // participants but 0.25 for the follow-up, so the test catches a mix-up of the two.
    const DesignSize size{{{"participants_total", SizeStage::analysed, 145, 144.7, true},
                           {"follow_up_duration", SizeStage::analysed, 1, 0.25, false}}};
    const IdMap<std::string> none;
    const IdMap<std::string> choices{{"tails", "one_sided"}};
    // Nothing is given for display, so the sentence falls back on its general phrases and on the
    // canonical numbers.
    const Reported reported{Selection{none, choices}, {}};
    EXPECT_EQ(method.justification(values, size, reported, 0.9),
              "A two-arm time-to-event trial stratified into 2 strata requires 145 participants "
              "in total for the stratified log-rank test to detect a hazard ratio of 0.5 with "
              "90.0% power at a one-sided significance level of 0.05, with control survival at "
              "time 1 of the entered proportions in strata holding the entered shares of the "
              "participants allocated 2:1 to treatment within every stratum, accrual over 1 and "
              "a follow-up of 0.25 after it (Palta and Amini 1985, Equation 2, after Schoenfeld "
              "1983).");
    // The scope must be held in a named variable: the language stays French until the variable
    // goes out of scope at the end of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Without a ratio the allocation counts as equal and its clause disappears.
    values.nums.erase("allocation_ratio");
    // No sidedness is chosen here, and the sentence then reads two-sided, "bilatéral".
    const IdMap<std::string> exponential{{"test", "exponential"}};
    EXPECT_EQ(method.justification(values, size, Reported{Selection{none, exponential}, {}}, 0.9),
              "Un essai à deux bras sur un délai de survenue d’événement, stratifié en 2 strates, "
              "requiert 145 participants au total pour que le test exponentiel stratifié de "
              "Bernstein et Lagakos (1978) détecte un rapport des risques de 0,5 avec une "
              "puissance de 90,0\u202F% à un seuil de signification bilatéral de 0,05, avec une "
              "survie du bras contrôle au temps 1 de les proportions saisies dans des strates "
              "réunissant les parts saisies des participants, une inclusion sur 1 et un suivi de "
              "0,25 après celle-ci (Bernstein et Lagakos 1978, section 2).");
}

TEST(LogrankStratified, CatalogueRowFrenchTextsAndPublishedExamples) {
    const auto row = catalogue_checks::row("survival-logrank-stratified");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->admitted_modifiers, (std::vector<std::string>{"allocation", "dropout"}));
    EXPECT_EQ(row->available_targets,
              (std::vector<InferenceTarget>{InferenceTarget::sample_size, InferenceTarget::power,
                                            InferenceTarget::duration}));

    // The examples are generated under French on purpose of comparison: ids and descriptions must
    // still have decimal points, as in "prob0.1", and not commas.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 51u);
    EXPECT_EQ(all[0].id, "palta-amini-1985-example");
    EXPECT_EQ(all[1].id, "palta-amini-1985-table-1-m1-prob0.1-delta1.6-t1-b0.5");
    EXPECT_EQ(all[1].description,
              "1 equal strata, control one-unit survival 0.1 in stratum 1, hazard ratio 0.5 "
              "between extreme strata, Δ = 1.6, total length 1 => 1/μ² = 33.56, so 207.486621 "
              "participants at one-sided 0.05 and power 0.80");
    // 33.56 × 6.1826 = 207.4866, the unrounded value; rounding it to 207 or 208 would fail here.
    EXPECT_NEAR(all[1].expected, 207.49, 5e-3);
    EXPECT_EQ(all[1].tolerance, 1.05);
    // Index 10 is 1 + 6 + 3: after the worked example and the six one-stratum lengths, the fourth
    // two-stratum length, which is t = 1.25 and b = 2.
    EXPECT_EQ(all[10].id, "palta-amini-1985-table-1-m2-prob0.1-delta1.6-t1.25-b2");
    EXPECT_EQ(all[10].values.values.at("stratum_survival_control"),
              ParamValue::vector({0.1, std::pow(0.1, 2.0)}));
    // The last entry of the table, 1 + 3 × 12 + 6 + 5 = 48, confirms the loop order from the other
    // end.
    EXPECT_EQ(all[48].id, "palta-amini-1985-table-1-m2-prob0.5-delta2-t2-b2");
    EXPECT_EQ(all[49].id, "bernstein-lagakos-1978-power");
    EXPECT_EQ(all[50].id, "bernstein-lagakos-1978-accrual");
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    // The translated list must have as many synonyms as the original, so adding one to the
    // metadata calls for a French one too.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::survival
