// The logistic regression method through its contract: identity and schema,
// the published examples through the catalogue, the power's behaviour at no
// effect, at ±β₁, at the size's edges and under adjustment, its refusals
// (among them the inputs the information cannot be computed at), the
// conversions, the derived rows and the sentence in English and French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/regression/logistic/logistic.hpp"
#include "methods/regression/logistic/logistic_information.hpp"
#include "methods/regression/wald_power.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::regression {
namespace {

const Logistic method;

using contract_inputs::Inputs;
using refusal_text::refusal_of;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// G*Power's §29.4 setting: OR 1.5 per standard deviation at p₁ 0.5.
Inputs normal_at(double n, std::string_view method_option) {
    // R² and the sidedness are left out on purpose: an absent R² acts as zero and an absent
    // sidedness as two-sided. Callers that loop over the methods pass "" and fill in the method
    // later.
    Inputs in;
    in.nums = {{"event_probability_null", 0.5}, {"log_odds_ratio", std::log(1.5)}};
    in.choices = {{"covariate", "continuous_normal"}, {"method", std::string(method_option)}};
    in.sizes = {{"participants", n}};
    return in;
}

// Its binary setting: p₁ 0.05 against p₂ 0.10, half exposed.
Inputs binary_at(double n, std::string_view method_option) {
    // Starts from the normal setting for its size and method, then replaces the whole map of
    // numbers so that nothing of the normal setting remains. The effect is the difference of two
    // log odds, about 0.747.
    Inputs in = normal_at(n, method_option);
    in.nums = {{"event_probability_null", 0.05},
               {"log_odds_ratio", std::log(0.1 / 0.9) - std::log(0.05 / 0.95)},
               {"binary_prevalence", 0.5}};
    in.choices["covariate"] = "binary";
    return in;
}

// A refusal is recorded as a failure with its text, and not-a-number is returned so that the test
// can go on; a later comparison by EXPECT_NEAR or EXPECT_EQ then fails as well.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(Analysis{Frame::equality(), alpha}));
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(nan);
}

// The three ids the schema offers, for the tests whose claim holds for each method.
const std::vector<std::string> all_methods = {"demidenko_corrected", "demidenko", "hsieh"};

TEST(LogisticMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "regression-logistic");
    EXPECT_EQ(method.metadata().id, "regression-logistic");
    EXPECT_EQ(method.metadata().module, "M7");
    EXPECT_EQ(method.metadata().title, "Logistic regression coefficient");
    EXPECT_EQ(method.metadata().maturity, Maturity::validated);
    EXPECT_EQ(method.effect_param(), "log_odds_ratio");
    EXPECT_EQ(method.effect_null(), 0.0);
    // Dropout is the one modifier admitted. The result is copied into a vector so that it can be
    // compared as a whole.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    EXPECT_EQ(method.size_search({}), SizeSearch::continuous);

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids, advanced;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (p.advanced) advanced.push_back(p.id);
        EXPECT_TRUE(p.required) << p.id;
    }
    // Fixes the order of the parameters, on which the indices used below depend: 4 is the
    // covariate, 6 is R² and 7 the method.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"event_probability_null", "odds_ratio", "event_probability",
                                        "log_odds_ratio", "covariate", "binary_prevalence",
                                        "r_squared_covariates", "method", "tails"}));
    EXPECT_EQ(advanced, std::vector<std::string>{"log_odds_ratio"});
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.5));
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(1.5));
    EXPECT_EQ(s.params[4].default_value, ParamValue::choice("continuous_normal"));
    EXPECT_EQ(s.params[6].default_value, ParamValue::real(0));
    EXPECT_EQ(s.params[7].default_value, ParamValue::choice("demidenko_corrected"));
    EXPECT_EQ(s.params[8].label, "Sidedness of the equality test");
    EXPECT_EQ(s.params[2].variant, "probability");
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "odds_ratio");
    EXPECT_EQ(s.groups[0].canonical_variant, "log_odds_ratio");
    ASSERT_EQ(s.groups[0].variants.size(), 3u);
    EXPECT_EQ(s.groups[0].variants[1].params, std::vector<std::string>{"event_probability"});
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "participants");
    EXPECT_EQ(s.size_axes[0].label, "Subjects");
    // An assertion rather than an expectation, because the lines below read up to index 5.
    ASSERT_EQ(s.targets.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    EXPECT_EQ(s.targets[3].reason,
              "A confidence-interval width for a logistic regression coefficient is not sized "
              "here: the G*Power manual offers none and PASS's chapter is not on disk.");
    EXPECT_FALSE(s.targets[4].available);
    EXPECT_EQ(s.targets[5].reason,
              "This design has no time axis: each subject is observed once, so calendar time does "
              "not enter the power function.");
}

TEST(LogisticMethod, ThirtyPublishedExamplesReproduce) {
    const std::vector<Fixture> examples = method.fixtures();
    // Guards the indices below. Positions 0 to 9 are the G*Power examples, 10 to 27 the two curves
    // of nine sizes, and 28 and 29 the single validations.
    ASSERT_EQ(examples.size(), 30u);
    EXPECT_EQ(examples[0].id, "gpower-29-normal-hsieh-r20");
    EXPECT_EQ(examples[3].id, "gpower-29-normal-demidenko-r20.1");
    // This example gives the size and asks for the power, so the target power must have been
    // removed from its inputs.
    EXPECT_EQ(examples[4].values.values.count("power_target"), 0u);
    EXPECT_EQ(examples[8].id, "gpower-29-binary-demidenko_corrected-b0.2");
    EXPECT_EQ(examples[8].description,
              "binary covariate with 0.2 exposed, p₁ 0.05 and p₂ 0.10, two-sided 0.05, power "
              "0.95, a fifth exposed => 2158 subjects");
    // The second curve starts at 19 and its third size is 100, hence index 21.
    EXPECT_EQ(examples[21].id, "pass-860-example-1-or2.0-n100");
    EXPECT_EQ(examples[21].description,
              "Standard-normal covariate, baseline probability 0.07, odds ratio 2.0, two-sided "
              "0.05, 100 observations => power 0.42410 (Hsieh)");
    EXPECT_EQ(examples.back().values.variants.at("effect"), "probability");
    catalogue_checks::expect_examples_reproduced("regression-logistic", 30);
}

// With β₁ = 0 the Wald test rejects as often as its level says. The corrected method agrees
// because the null and alternative variances are then equal and the correction factor is 1.
// Hsieh's two-sided formula counts a single tail, so it gives Φ(−z) with z taken at α/2, which is
// α/2.
TEST(LogisticMethod, NoEffectGivesTheLevelOrHalfItUnderHsiehTwoSided) {
    for (double alpha : {0.01, 0.05}) {
        for (const Inputs& setting : {normal_at(120, ""), binary_at(120, "")}) {
            for (bool one_sided : {true, false}) {
                for (const std::string& m : all_methods) {
                    Inputs in = setting;
                    in.nums["log_odds_ratio"] = 0;
                    in.choices["method"] = m;
                    in.choices["tails"] = one_sided ? "one_sided" : "two_sided";
                    // At a level of 0.05, two-sided, this is 0.025 for Hsieh and 0.05 for the
                    // other two methods; one-sided, each of the three gives 0.05.
                    const double level = m == "hsieh" && !one_sided ? alpha / 2 : alpha;
                    EXPECT_NEAR(power_at(in, alpha), level, 1e-12)
                        << m << " " << in.choices["covariate"] << " " << one_sided;
                }
            }
        }
    }
}

TEST(LogisticMethod, NoEffectFindsNoSize) {
    Inputs in = normal_at(100, "demidenko_corrected");
    in.nums["log_odds_ratio"] = 0;
    // The size is the unknown here, so the 100 from the helper is removed.
    in.sizes.clear();
    const auto n = in.solve(method, 0.8);
    ASSERT_FALSE(n);
    EXPECT_EQ(n.error().kind_name(), "no_solution");
}

// A standard normal covariate is symmetric: replacing x by −x turns β₁ into −β₁ and leaves the
// distribution as it was. In the information only the cross term changes sign, and it enters
// squared. This does not hold in general for a binary covariate, whose two levels are not
// interchangeable.
TEST(LogisticMethod, TheSignOfTheSlopeDoesNotChangeTheNormalCovariatesPower) {
    for (const std::string& m : all_methods) {
        for (bool one_sided : {true, false}) {
            for (double beta : {0.2, 0.8, 1.7}) {
                Inputs up = normal_at(90, m);
                // At a probability of 0.5 the intercept would be zero and the model would have a
                // further symmetry; 0.3 avoids resting on that special case.
                up.nums["event_probability_null"] = 0.3;
                up.choices["tails"] = one_sided ? "one_sided" : "two_sided";
                // Copied after the probability and the sidedness are set, so the two inputs differ
                // in the sign of the slope alone.
                Inputs down = up;
                up.nums["log_odds_ratio"] = beta;
                down.nums["log_odds_ratio"] = -beta;
                EXPECT_NEAR(power_at(down), power_at(up), 1e-13) << m << " " << beta;
            }
        }
    }
    // A one-sided Demidenko test at a negative slope rejects in the lower tail.
    Inputs down = normal_at(90, "demidenko");
    down.nums["log_odds_ratio"] = -0.5;
    down.choices["tails"] = "one_sided";
    // The intercept is 0 because p₁ is 0.5, and the prevalence is not read for a normal covariate.
    const logistic::Information info = logistic::information(false, 0, -0.5, 0.5);
    // The expected power is written out independently: the critical value at 0.95 and the size of
    // the slope in standard errors, 0.5·√(90/v₁), with a plus sign although the slope is negative.
    // Were the upper tail used, the shift would be subtracted and the power would fall below the
    // level.
    EXPECT_DOUBLE_EQ(power_at(down), dist::norm_cdf(-dist::norm_quantile(0.95) +
                                                    0.5 * std::sqrt(90 / info.slope_variance)));
}

// Two subjects is the lower edge and is accepted. Not-a-number has to be refused with the same
// text, which a plain test for n < 2 would let through, since comparisons with it are false.
TEST(LogisticMethod, TwoSubjectsAreTheFewestAndTheSizeIsUsedUnrounded) {
    for (const std::string& m : all_methods) {
        EXPECT_TRUE(method.power(normal_at(2, m).context())) << m;
        EXPECT_EQ(refusal_of(method.power(normal_at(1.5, m).context())),
                  "participants: at least two subjects are needed")
            << m;
        EXPECT_EQ(refusal_of(method.power(normal_at(nan, m).context())),
                  "participants: at least two subjects are needed")
            << m;
        // The size search needs a power that changes between whole numbers, so 317.4 must not be
        // rounded to 317.
        EXPECT_GT(power_at(normal_at(317.4, m)), power_at(normal_at(317, m))) << m;
        // A size that is absent is reported as a missing parameter, which differs from one that is
        // present but too small.
        Inputs no_size = normal_at(100, m);
        no_size.sizes.clear();
        EXPECT_EQ(method.power(no_size.context()).error(),
                  ComputeError::missing_parameter("participants"))
            << m;
    }
}

// With R² = 0.1 a design of 400 must have the power of 400 × 0.9 = 360 unadjusted subjects, and
// one of 1500 that of 1350. The rule is the same in the three methods and for both covariates.
TEST(LogisticMethod, AdjustmentScalesTheEffectiveSizeInEveryMethod) {
    for (const std::string& m : all_methods) {
        for (const Inputs& setting : {normal_at(400, m), binary_at(1500, m)}) {
            Inputs adjusted = setting;
            adjusted.nums["r_squared_covariates"] = 0.1;
            Inputs reduced = setting;
            reduced.sizes["participants"] *= 0.9;
            EXPECT_NEAR(power_at(adjusted), power_at(reduced), 1e-14) << m;
            adjusted.nums["r_squared_covariates"] = 0;
            // Exact equality: entering an R² of zero must give the same number as leaving it out.
            EXPECT_EQ(power_at(adjusted), power_at(setting)) << m;
        }
    }
    // The size of 0 is a placeholder and is removed on the next line, because the search supplies
    // the size.
    Inputs in = normal_at(0, "demidenko");
    in.sizes.clear();
    EXPECT_EQ(in.solve(method, 0.95), 355);
    in.nums["r_squared_covariates"] = 0.1;
    // 355 / 0.9 = 394.4, rounded up to 395; this is the same pair of sizes as in the published
    // examples.
    EXPECT_EQ(in.solve(method, 0.95), 395);
    // An R² of 1 would leave 400 × 0 = 0 subjects' worth of information, so the upper end of the
    // range is excluded.
    in.nums["r_squared_covariates"] = 1;
    in.sizes["participants"] = 400;
    EXPECT_EQ(refusal_of(method.power(in.context())),
              "r_squared_covariates: the covariate's R² on the others must lie in [0, 1)");
}

TEST(LogisticMethod, TheShareExposedCountsForABinaryCovariateOnly) {
    for (const std::string& m : all_methods) {
        const double reference = power_at(normal_at(300, m));
        // For a share these are both closed ends, a value beyond the range, and not-a-number. A
        // normal covariate must ignore each of them and a binary one must refuse each of them.
        for (double b : {0.0, 1.0, 7.0, nan}) {
            Inputs normal = normal_at(300, m);
            normal.nums["binary_prevalence"] = b;
            // Exact equality shows that the share does not enter the calculation at all, rather
            // than having a small effect.
            EXPECT_EQ(power_at(normal), reference) << m << " " << b;
            Inputs binary = binary_at(300, m);
            binary.nums["binary_prevalence"] = b;
            EXPECT_EQ(refusal_of(method.power(binary.context())),
                      "binary_prevalence: the proportion with X = 1 must lie strictly between 0 "
                      "and 1")
                << m << " " << b;
        }
    }
}

// Rebuilds the corrected power from its parts. The variance under the null is (1 − λ)v₁ + λv₀,
// with λ = 1 for a normal covariate, so that v₀ alone counts, and λ = 0.85 for a binary one.
TEST(LogisticMethod, TheCorrectionWeighsTheNullVarianceByCovariate) {
    struct Case {
        Inputs setting;
        double lambda;
    };
    const Case cases[] = {{normal_at(300, ""), 1.0}, {binary_at(1400, ""), 0.85}};
    for (const Case& c : cases) {
        const bool binary = c.setting.choices.at("covariate") == "binary";
        const double p1 = c.setting.nums.at("event_probability_null");
        const double beta0 = std::log(p1 / (1 - p1));
        const double beta1 = c.setting.nums.at("log_odds_ratio");
        // The variance under the alternative, at the intercept given by p₁ and the real slope. Its
        // mean probability then defines the null model.
        const logistic::Information alt = logistic::information(binary, beta0, beta1, 0.5);
        const double mean = alt.mean_probability;
        // The null model has slope zero and an intercept chosen to give the same average event
        // probability. In the normal setting the mean is 0.5, so v₀ = 1/(0.5·0.5) = 4; in the
        // binary one it is 0.075, so v₀ is about 57.7 against a v₁ of 64.3.
        const double v0 =
            logistic::information(binary, std::log(mean / (1 - mean)), 0, 0.5).slope_variance;
        const double v1 = alt.slope_variance;
        // If the two variances were equal, the correction would do nothing and the comparison
        // below would prove nothing.
        EXPECT_NE(v0, v1);
        // The slope in units of its standard error under the alternative: in the binary setting
        // 0.747·√(1400/64.3), about 3.49.
        const double shift = beta1 * std::sqrt(c.setting.sizes.at("participants") / v1);
        Inputs corrected = c.setting;
        corrected.choices["method"] = "demidenko_corrected";
        // The factor is the null standard error relative to the alternative one. In the binary
        // setting the null variance is 0.15·64.3 + 0.85·57.7, about 58.7, and √(58.7/64.3) is
        // about 0.955.
        EXPECT_NEAR(
            power_at(corrected),
            wald_power(false, shift, std::sqrt(((1 - c.lambda) * v1 + c.lambda * v0) / v1), 0.05),
            1e-15);
        Inputs plain = c.setting;
        plain.choices["method"] = "demidenko";
        // Without the correction both variances are taken as v₁, so the factor is 1.
        EXPECT_NEAR(power_at(plain), wald_power(false, shift, 1, 0.05), 1e-15);
        EXPECT_NE(power_at(plain), power_at(corrected));
    }
}

// Most cases break one input of an otherwise complete design and expect the refusal for that
// input. The two that break two inputs show the order: the refusal must be the one for the input
// read first. Changing the order of the checks in power() changes these answers.
TEST(LogisticMethod, RefusalsInTheOrderTheInputsAreRead) {
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    // Builds a fresh valid design for each case, so that a change made for one does not reach the
    // next.
    const auto with = [](auto change) {
        Inputs in = binary_at(500, "demidenko_corrected");
        change(in);
        return in;
    };
    const std::vector<Case> cases = {
        {"no p1", with([](Inputs& in) { in.nums.erase("event_probability_null"); }),
         "missing event_probability_null"},
        {"p1 of 1", with([](Inputs& in) { in.nums["event_probability_null"] = 1; }),
         "event_probability_null: the event probability must lie strictly between 0 and 1"},
        {"p1 NaN first", with([](Inputs& in) {
             // Not-a-number for p₁ together with a missing effect: p₁ is read first, so its
             // refusal is the one expected. It also has to fail the range check, which needs a
             // comparison written to reject it.
             in.nums["event_probability_null"] = nan;
             in.nums.erase("log_odds_ratio");
         }),
         "event_probability_null: the event probability must lie strictly between 0 and 1"},
        {"no effect", with([](Inputs& in) { in.nums.erase("log_odds_ratio"); }),
         "missing log_odds_ratio"},
        {"infinite effect", with([](Inputs& in) {
             // The negative infinity checks that finiteness is tested, not just an upper limit.
             in.nums["log_odds_ratio"] = -std::numeric_limits<double>::infinity();
         }),
         "log_odds_ratio: the log odds ratio must be finite"},
        {"covariate", with([](Inputs& in) { in.choices["covariate"] = "uniform"; }),
         "covariate: `uniform` is not one of the covariate distributions"},
        {"prevalence", with([](Inputs& in) { in.nums["binary_prevalence"] = 0; }),
         "binary_prevalence: the proportion with X = 1 must lie strictly between 0 and 1"},
        {"r2", with([](Inputs& in) { in.nums["r_squared_covariates"] = -0.1; }),
         "r_squared_covariates: the covariate's R² on the others must lie in [0, 1)"},
        {"method", with([](Inputs& in) { in.choices["method"] = "whittemore"; }),
         "method: `whittemore` is not one of the methods"},
        {"size", with([](Inputs& in) { in.sizes["participants"] = 1; }),
         "participants: at least two subjects are needed"},
        {"tails", with([](Inputs& in) { in.choices["tails"] = "both"; }),
         "tails: `both` is not one of the sidedness options"},
        {"method before size", with([](Inputs& in) {
             // An unknown method and a missing size together: the method is read first. The empty
             // id must be refused and not taken as the default.
             in.choices["method"] = "";
             in.sizes.clear();
         }),
         "method: `` is not one of the methods"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;
}

// Inputs whose exp(β₁) or whose information leave the doubles are refused
// on the input concerned instead of answering a power of not-a-number, one
// half or one; finite values nearby are answered as computed.
TEST(LogisticMethod, InputsBeyondDoublePrecisionAreRefusedOnTheInputConcerned) {
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    // Takes the three inputs that can push the calculation beyond the doubles; the size stays at
    // 400, so that it is not the cause of a refusal.
    const auto normal = [](std::string_view m, double p1, double beta) {
        Inputs in = normal_at(400, m);
        in.nums["event_probability_null"] = p1;
        in.nums["log_odds_ratio"] = beta;
        return in;
    };
    const auto binary = [](std::string_view m, double p1, double beta, double b) {
        Inputs in = binary_at(400, m);
        in.nums["event_probability_null"] = p1;
        in.nums["log_odds_ratio"] = beta;
        in.nums["binary_prevalence"] = b;
        return in;
    };
    // The parts of the messages that several cases share; the beginning of each message names the
    // input held responsible.
    const std::string range = "log_odds_ratio: a log odds ratio of ";
    const std::string lost = " that the information about the slope can no longer be computed";
    // exp(710) exceeds the largest double and exp(−746) rounds to zero. At p₁ = 1e-200 the
    // information's determinant, near 1e-400, underflows. At p₁ = 1e-18 and β₁ = 40 the exposed
    // group has odds of about 0.24, so w₀ = 5e-19 vanishes beside w₁ = 0.08 and the determinant is
    // zero. A share of 1e-310 makes the variance overflow. The last p₁ is the smallest positive
    // double, so it passes the range check and the average fails instead.
    const std::vector<Case> cases = {
        {"exp overflows", normal("hsieh", 0.5, 710),
         range + "710 puts the odds ratio exp(β₁) too far from 1 to be computed"},
        {"exp underflows", binary("demidenko", 0.5, -746, 0.5),
         range + "\u2212746 puts the odds ratio exp(β₁) too far from 1 to be computed"},
        {"normal, tiny p1", normal("demidenko_corrected", 1e-200, 0.4),
         "event_probability_null: the event probability at the reference is so close to 0 or 1" +
             lost},
        {"binary, tiny p1", binary("demidenko_corrected", 1e-18, 40, 0.5),
         "log_odds_ratio: with this log odds ratio the event probability comes so close to 0 or 1 "
         "over the covariate's range" +
             lost},
        {"binary, tiny share", binary("demidenko", 0.3, 0.5, 1e-310),
         "binary_prevalence: the proportion with X = 1 is so close to 0 or 1" + lost},
        {"hsieh, mean rounds to 0", binary("hsieh", 5e-324, 0.5, 0.5),
         "event_probability_null: the event probability is so close to 0 or 1 that its average "
         "over the two groups can no longer be computed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;

    // Small but representable: a power near the level, not clamped or refused.
    EXPECT_NEAR(power_at(normal("demidenko_corrected", 1e-12, 0.4)), 0.05, 1e-9);
    // exp(709), about 8e307, is still a double, so this effect just inside the limit is answered
    // and the power is 1.
    EXPECT_NEAR(power_at(normal("hsieh", 0.5, 709)), 1, 1e-15);
}

TEST(LogisticMethod, TheEffectInEachVariant) {
    struct Case {
        std::string variant;
        IdMap<double> entered;
        std::optional<double> canonical;
    };
    // An input that is not there yet gives an empty answer, not an error; the probability variant
    // needs both p₁ and p₂. Equal probabilities give exactly zero, and a log odds ratio passes
    // through unchanged.
    const std::vector<Case> cases = {
        {"odds_ratio", {{"odds_ratio", 1.5}}, std::log(1.5)},
        {"odds_ratio", {}, std::nullopt},
        {"probability",
         {{"event_probability", 0.1}, {"event_probability_null", 0.05}},
         std::log(0.1 / 0.9) - std::log(0.05 / 0.95)},
        {"probability", {{"event_probability", 0.3}, {"event_probability_null", 0.3}}, 0.0},
        {"probability", {{"event_probability", 0.3}}, std::nullopt},
        {"probability", {{"event_probability_null", 0.3}}, std::nullopt},
        {"log_odds_ratio", {{"log_odds_ratio", -0.7}}, -0.7},
        {"log_odds_ratio", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums = c.entered;
        const auto value = method.to_canonical("effect", c.variant, in.values());
        // Checks that there was no error; the value inside may still be empty, which the next line
        // compares.
        ASSERT_TRUE(value) << c.variant;
        EXPECT_EQ(*value, c.canonical) << c.variant;
    }

    struct Refused {
        std::string variant;
        IdMap<double> entered;
        std::string answer;
    };
    // Both probabilities are refused under the id of p₂, the input that belongs to the effect,
    // even when p₁ is the one out of range.
    const std::string probabilities =
        "event_probability: event probabilities must lie strictly between 0 and 1";
    // A logarithm needs a positive odds ratio, so zero, a negative value and not-a-number share
    // one refusal. A probability of 1 would make the odds infinite.
    const std::vector<Refused> refused = {
        {"odds_ratio", {{"odds_ratio", 0}}, "odds_ratio: an odds ratio must be positive"},
        {"odds_ratio", {{"odds_ratio", -2}}, "odds_ratio: an odds ratio must be positive"},
        {"odds_ratio", {{"odds_ratio", nan}}, "odds_ratio: an odds ratio must be positive"},
        {"probability", {{"event_probability", 1}, {"event_probability_null", 0.2}}, probabilities},
        {"probability", {{"event_probability", 0.2}, {"event_probability_null", 1}}, probabilities},
    };
    for (const Refused& r : refused) {
        Inputs in;
        in.nums = r.entered;
        EXPECT_EQ(refusal_of(method.to_canonical("effect", r.variant, in.values())), r.answer)
            << r.variant;
    }
    Inputs in;
    // Unknown names are refused even with no numbers entered. The variant is checked within a
    // known group; with an unknown group, the group is reported although the variant exists.
    EXPECT_EQ(method.to_canonical("effect", "beta", in.values()).error(),
              ComputeError::unknown_variant("effect", "beta"));
    EXPECT_EQ(method.to_canonical("slope", "odds_ratio", in.values()).error(),
              ComputeError::unknown_group("slope"));

    in.nums = {{"log_odds_ratio", std::log(2.0)}, {"event_probability_null", 0.2}};
    // The way back from the canonical effect, exp(ln 2) = 2, is compared exactly.
    EXPECT_EQ(method.from_canonical("effect", "odds_ratio", in.values()),
              (std::vector<IdValue>{{"odds_ratio", 2.0}}));
    const auto p2 = method.from_canonical("effect", "probability", in.values());
    ASSERT_TRUE(p2);
    EXPECT_NEAR(p2->at(0).value, 1.0 / 3, 1e-15);  // odds 0.25 doubled to 0.5
    EXPECT_EQ(method.from_canonical("effect", "log_odds_ratio", in.values()),
              (std::vector<IdValue>{{"log_odds_ratio", std::log(2.0)}}));
    // With no effect the probability one unit higher must be p₁ itself, which checks the
    // conversion to odds and back.
    in.nums["log_odds_ratio"] = 0;
    EXPECT_NEAR(method.from_canonical("effect", "probability", in.values())->at(0).value, 0.2,
                1e-15);
    // p₂ cannot be computed without p₁. Unlike to_canonical, this direction has no errors, so a
    // missing input, an unknown variant and an unknown group each give an empty result.
    in.nums.erase("event_probability_null");
    EXPECT_FALSE(method.from_canonical("effect", "probability", in.values()));
    EXPECT_FALSE(method.from_canonical("effect", "beta", in.values()));
    EXPECT_FALSE(method.from_canonical("slope", "odds_ratio", in.values()));
    in.nums.clear();
    EXPECT_FALSE(method.from_canonical("effect", "odds_ratio", in.values()));
}

TEST(LogisticMethod, DerivedRowsAtTheSize) {
    // Hsieh's formulas do not use the Fisher information, yet the rows below are expected to come
    // from it: they describe the design and not the chosen method.
    Inputs in = normal_at(317, "hsieh");
    const auto rows = method.derived_extras(in.values(), in.sizes);
    // The probability one unit higher is the effect's own spelling (p₂),
    // which the effect group shows; it is not derived a second time.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "overall_event_probability");
    EXPECT_NEAR(rows[0].value, 0.5, 1e-15);  // symmetric about the mean
    EXPECT_EQ(rows[1].id, "standard_error_at_size");
    // v₁ is about 4.49 here, so the standard error at 317 subjects is about √(4.49/317) = 0.119.
    const double v1 = logistic::information(false, 0, std::log(1.5), 0.5).slope_variance;
    EXPECT_DOUBLE_EQ(rows[1].value, std::sqrt(v1 / 317));
    EXPECT_EQ(rows[1].label,
              "Large-sample standard error of the log odds ratio at this size, √(v₁/(N(1−R²)))");

    struct Case {
        double n;
        double subjects;
    };
    // The size is rounded up to whole subjects after 1e-9 is taken off, so 317.0000000001 still
    // counts as 317 while 317.1 becomes 318. With R² = 0.2 the 317 subjects count as 317 × 0.8 =
    // 253.6 in the standard error.
    for (const Case c : {Case{317.0000000001, 317}, Case{317.1, 318}, Case{2, 2}}) {
        in.sizes["participants"] = c.n;
        in.nums["r_squared_covariates"] = 0.2;
        const auto at = method.derived_extras(in.values(), in.sizes);
        // Ends the test if a row is missing, because the next line reads the second one.
        ASSERT_EQ(at.size(), 2u) << c.n;
        EXPECT_DOUBLE_EQ(at[1].value, std::sqrt(v1 / (c.subjects * 0.8))) << c.n;
    }

    // Applies one change to a complete binary design and tells whether no rows are left.
    const auto none_when = [&](auto change) {
        Inputs other = binary_at(400, "hsieh");
        change(other);
        return method.derived_extras(other.values(), other.sizes).empty();
    };
    // The unchanged design must give rows; otherwise the checks below would pass without showing
    // anything.
    EXPECT_FALSE(none_when([](Inputs&) {}));
    // The limit of two applies to the size as entered: 1.99 gives no rows, although rounding up
    // would make it 2.
    EXPECT_TRUE(none_when([](Inputs& in) { in.sizes["participants"] = 1.99; }));
    EXPECT_TRUE(none_when([](Inputs& in) { in.sizes.clear(); }));
    EXPECT_TRUE(none_when([](Inputs& in) { in.nums.erase("event_probability_null"); }));
    EXPECT_TRUE(none_when([](Inputs& in) { in.nums["event_probability_null"] = 0; }));
    EXPECT_TRUE(none_when([](Inputs& in) { in.nums.erase("log_odds_ratio"); }));
    EXPECT_TRUE(none_when([](Inputs& in) { in.nums["binary_prevalence"] = 1; }));
    // A row that is no finite number is left out, the others kept.
    const auto singular = [&] {
        Inputs other = binary_at(400, "hsieh");
        // As in the refusals above, w₀ is lost beside w₁ and the slope variance is not finite. The
        // average probability can still be computed, so its row must remain.
        other.nums["event_probability_null"] = 1e-18;
        other.nums["log_odds_ratio"] = 40;
        return method.derived_extras(other.values(), other.sizes);
    }();
    // Ends the test when the vector is empty, before its first row is read.
    ASSERT_EQ(singular.size(), 1u);
    EXPECT_EQ(singular[0].id, "overall_event_probability");
}

TEST(LogisticMethod, SentencesInEnglishAndFrench) {
    CanonicalSet values;
    values.nums = {
        {"log_odds_ratio", std::log(1.5)}, {"event_probability_null", 0.5}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    // Nothing is selected and no rows are reported, so the clauses fall back to a normal
    // covariate, two-sided, corrected, and the numbers come from the canonical values.
    const Reported defaults{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 337), defaults,
                                   0.95012),
              "A logistic regression requires 337 subjects to detect an odds ratio of 1.5 for a "
              "continuous covariate, per standard deviation, from an event probability of 0.5 at "
              "the reference, adjusted for other covariates explaining 0 of it, with 95.0% power "
              "at a two-sided significance level of 0.05, by the Wald test sized by Demidenko's "
              "large-sample method with variance correction.");

    // "upper" is not an id the schema offers; the sentence treats whatever is not "two_sided" as
    // one-sided.
    const IdMap<std::string> binary = {
        {"covariate", "binary"}, {"method", "hsieh"}, {"tails", "upper"}};
    // Each row pairs a number with the text it was reported as. The sentence must quote the text,
    // "20%" and "5%", rather than print 0.2 and 0.05.
    const std::vector<AssumptionRow> rows = {
        reported_rows::row("binary_prevalence", 0.2, "20%"),
        reported_rows::row("event_probability_null", 0.05, "5%"),
        reported_rows::row("r_squared_covariates", 0.1, "0.1")};
    const Reported quoted{Selection{none, binary}, rows, InferenceTarget::sample_size};
    values.nums["log_odds_ratio"] = std::log(2.0);
    // The second count is the number recruited, which brings in the clause in brackets; the
    // sentence above had none.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1437, 1597),
                                   quoted, 0.950047),
              "A logistic regression requires 1437 subjects (1597 recruited after dropout "
              "inflation) to detect an odds ratio of 2 for a binary covariate with 20% of "
              "subjects exposed, from an event probability of 5% at the reference, adjusted for "
              "other covariates explaining 0.1 of it, with 95.0% power at a one-sided "
              "significance level of 0.05, by the Wald test sized by Hsieh, Bloch and Larsen's "
              "formula.");
    // Only the method is selected, so the covariate falls back to normal. The searched text also
    // shows that "subjects" is followed directly by "to" when there is no recruited count.
    const IdMap<std::string> plain = {{"method", "demidenko"}};
    EXPECT_NE(method
                  .justification(values, contract_inputs::solved("participants", 10),
                                 Reported{Selection{none, plain}, {}, InferenceTarget::power}, 0.5)
                  .find("subjects to detect an odds ratio of 2 for a continuous covariate"),
              std::string::npos);

    // Held in a named variable so that French stays in force until the end of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Numbers formatted by the sentence follow French usage, with a decimal comma and narrow
    // spaces, as in 0,05 and 1 437. Quoted entries such as "20%" and "0.1" stay as they were
    // reported.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1437, 1597),
                                   quoted, 0.950047),
              "Une régression logistique requiert 1\u202F437 sujets (1\u202F597 à recruter après "
              "majoration pour les sorties d’étude) pour détecter un rapport de cotes de 2 pour "
              "une covariable binaire avec une proportion de 20% de sujets exposés, à partir "
              "d’une probabilité de l’événement de 5% à la référence, avec un ajustement sur "
              "d’autres covariables qui en expliquent 0.1, avec une puissance de 95,0\u202F% à un "
              "seuil de signification unilatéral de 0,05, par le test de Wald dimensionné selon "
              "la formule de Hsieh, Bloch et Larsen.");
    french_texts::expect_no_missing_keys(method);
}

TEST(LogisticMethod, EveryTextIsInFrench) {
    // Must come before the texts are built, because they are rendered in the language in force at
    // that moment.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_EQ(texts.meta.title, "Coefficient d’une régression logistique");
    EXPECT_EQ(texts.schema.params[0].label, "Probabilité de l’événement à la référence (p₁)");
    // Index 3 is the interval width target, the same one whose English reason is checked in
    // IdentityAndSchema.
    EXPECT_TRUE(texts.schema.targets[3].reason->starts_with("La largeur d’un intervalle"));
    // Every refusal, clause and row label renders from the catalogue.
    for (const std::string& m : all_methods) {
        // One subject is below the least size, so the call answers with a refusal. The results are
        // discarded, because here the calls serve to render their texts in French.
        Inputs in = binary_at(1, m);
        (void)method.power(in.context());
        in.nums["event_probability_null"] = 1e-18;
        in.nums["log_odds_ratio"] = 40;
        (void)method.power(in.context());
    }
    (void)method.derived_extras(normal_at(300, "").values(), normal_at(300, "").sizes);
    // Stands last, after the calls above have asked for their texts in French.
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::regression
