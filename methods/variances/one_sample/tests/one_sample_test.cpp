// The one-sample variance method through its contract: its identity and
// schema, the refusals in their order, the test at no difference, the fewest
// observations, the interval by width, tolerance and relative error (with the
// refusal of a relative error of 100% or more), the conversions, the derived
// rows, the sentences in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/variances/one_sample/one_sample.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::solved;

// Checks the method directly, without a size search: inputs are assembled by hand in canonical
// form and passed to power, half_width, the conversions, the derived rows and the sentences.
// Expected values come from chi-square and F quantiles worked out in the tests, or from exact
// texts. Several tests pin an order (parameters, refusals, fixtures), so a reordering in the
// method shows up here even when its numbers stay right. The method object is const and shared,
// and each test builds its own inputs.
const VarianceOneSample method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Measures the variance against a constant of 2: design(3, 10) stores ln 1.5, and design(2, n)
// stores 0, the case of no difference.
Inputs design(double variance, double n, std::string tails = "two_sided") {
    Inputs in;
    in.nums = {{"log_variance_ratio", std::log(variance / 2.0)}, {"variance_null", 2.0}};
    in.choices = {{"tails", std::move(tails)}};
    in.sizes = {{"participants", n}};
    return in;
}

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

TEST(VarianceOneSampleMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "variance-one-sample");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M16");
    EXPECT_EQ(meta.title, "One variance against a constant");
    // The two iterators come from two separate calls, so admitted_modifiers must give a view of
    // one lasting range; returning a new container each time would break this comparison.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"multiplicity", "fdr", "dropout"}));
    EXPECT_EQ(method.effect_param(), "log_variance_ratio");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order matters as well as the names. The last four ids come from the shared precision and
    // tolerance helpers, so a change there shows up here too.
    EXPECT_EQ(ids, (std::vector<std::string>{"variance_null", "variance", "sd", "variance_ratio",
                                             "log_variance_ratio", "tails", "scale", "criterion",
                                             "half_width_target", "interval_width",
                                             "tolerance_probability", "pilot_size"}));
    // An ASSERT, because the groups are indexed right after it.
    ASSERT_EQ(s.groups.size(), 2u);
    EXPECT_EQ(s.groups[0].default_variant, "variance");
    EXPECT_EQ(s.groups[1].default_variant, "width");
    // The first four targets can be solved for; the last two are listed but marked unavailable.
    ASSERT_EQ(s.targets.size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    EXPECT_FALSE(s.targets[4].available);
    EXPECT_FALSE(s.targets[5].available);
}

TEST(VarianceOneSampleMethod, RefusalsInTheirOrder) {
    // One way of spoiling valid inputs, with the parameter and the kind of error that the refusal
    // must name.
    struct Case {
        const char* what;
        std::function<void(Inputs&)> change;
        std::string param;
        std::string kind;
    };
    const std::vector<Case> cases = {
        {"no effect",
         [](Inputs& in) {
             // Removes the constant along with the effect. The refusal must still name the effect,
             // which shows that it is checked first.
             in.nums.erase("log_variance_ratio");
             in.nums.erase("variance_null");
         },
         "log_variance_ratio", "missing_parameter"},
        {"no constant",
         [](Inputs& in) {
             // With the sizes cleared as well, naming the constant shows that it is checked before
             // the size.
             in.nums.erase("variance_null");
             in.sizes.clear();
         },
         "variance_null", "missing_parameter"},
        {"zero constant",
         [](Inputs& in) {
             // Zero is present but unusable, so the kind is "invalid" and not "missing". The
             // cleared sizes show that the range of the constant is also checked ahead of the
             // size.
             in.nums["variance_null"] = 0;
             in.sizes.clear();
         },
         "variance_null", "invalid_parameter"},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, "participants", "missing_parameter"},
        {"1.999 observations", [](Inputs& in) { in.sizes["participants"] = 1.999; }, "participants",
         "invalid_parameter"},
        {"NaN observations", [](Inputs& in) { in.sizes["participants"] = nan; }, "participants",
         "invalid_parameter"},
        {"unknown tails", [](Inputs& in) { in.choices["tails"] = "both"; }, "tails",
         "invalid_parameter"},
    };
    // Every case starts from a fresh valid design, so the changes do not add up.
    for (const Case& c : cases) {
        Inputs in = design(3, 10);
        c.change(in);
        const auto power = method.power(in.context(at_level(0.05)));
        ASSERT_FALSE(power.has_value()) << c.what;
        EXPECT_EQ(param_of(power.error()), c.param) << c.what;
        EXPECT_EQ(power.error().kind_name(), c.kind) << c.what;
    }
    // Two observations (one degree of freedom) are the fewest accepted.
    EXPECT_TRUE(method.power(design(3, 2).context(at_level(0.05))).has_value());
    // The interval keeps the same floor as the test, 2 accepted and 1.999 refused, because both
    // need a degree of freedom.
    EXPECT_TRUE(method.half_width(design(3, 2).context(at_level(0.05))).has_value());
    EXPECT_FALSE(method.half_width(design(3, 1.999).context(at_level(0.05))).has_value());
}

// When the variance equals the constant the power is the chance of a false rejection, so it must
// equal α. For the two-sided test this holds only if the two tails together add up to α.
TEST(VarianceOneSampleMethod, NoDifferenceRejectsAtTheLevelOneAndTwoSided) {
    for (const char* tails : {"two_sided", "one_sided"}) {
        for (const double alpha : {0.01, 0.05, 0.2}) {
            // Covers the smallest size allowed and a fractional one; sizes need not be whole,
            // since a continuous search may ask for values in between.
            for (const double n : {2.0, 7.5, 120.0}) {
                EXPECT_NEAR(*method.power(design(2, n, tails).context(at_level(alpha))), alpha,
                            1e-12)
                    << tails << " alpha " << alpha << " n " << n;
            }
        }
    }
}

TEST(VarianceOneSampleMethod, TheIntervalByWidthAndByToleranceProbability) {
    // Degrees of freedom for the 28 observations used below.
    const double k = 27;
    // The larger quantile belongs to the lower limit, since the limits are k·v / quantile.
    const double chi_hi = dist::chi2_quantile(0.975, k);
    const double chi_lo = dist::chi2_quantile(0.025, k);
    // v is the variance the interval is expected to be built on, which a tolerance probability
    // raises above the anticipated 24.
    struct Case {
        const char* what;
        IdMap<double> extra;
        std::string scale;
        double v;
    };
    // A known population variance is raised to the value that s² stays below with probability 0.9:
    // 24 · 36.74 / 27 ≈ 32.7. With a pilot the anticipated value is itself an estimate, so an F
    // quantile with 27 and 16 - 1 = 15 degrees of freedom takes over and gives a larger value.
    const std::vector<Case> cases = {
        {"plain variance", {}, "variance", 24},
        {"plain SD", {}, "standard_deviation", 24},
        {"tolerance, population value",
         {{"tolerance_probability", 0.9}},
         "variance",
         24 * dist::chi2_quantile(0.9, k) / k},
        {"tolerance, pilot of 16",
         {{"tolerance_probability", 0.9}, {"pilot_size", 16}},
         "variance",
         24 * dist::f_quantile(0.9, k, 15)},
        // Without a tolerance probability the pilot is ignored.
        {"pilot alone", {{"pilot_size", 16}}, "variance", 24},
    };
    for (const Case& c : cases) {
        Inputs in = design(24, 28);
        for (const auto& [id, x] : c.extra)
            in.nums[id] = x;
        in.choices["scale"] = c.scale;
        const double lower = k * c.v / chi_hi;
        const double upper = k * c.v / chi_lo;
        // For the SD the roots of the limits are taken before subtracting; the root of the
        // variance width would be a different number.
        const double expected =
            c.scale == "variance" ? (upper - lower) / 2 : (std::sqrt(upper) - std::sqrt(lower)) / 2;
        // The margin is scaled by the expected value, so it is a relative error of 1e-12 on both
        // scales.
        EXPECT_NEAR(*method.half_width(in.context(at_level(0.05))), expected, 1e-12 * expected)
            << c.what;
    }
}

TEST(VarianceOneSampleMethod, TheRelativeErrorIsAnErrorNeverAWidthAndRefusedFromOneUp) {
    // 769 is the published size for a relative error of 0.1 on the variance.
    Inputs in = design(24, 769);
    in.choices["criterion"] = "relative_error";
    in.nums["tolerance_probability"] = 0.9;  // ignored under this criterion
    const double r = *method.half_width(in.context(at_level(0.05)));
    // Just enough participants for 0.1 must give an error slightly below it. The lower bound of
    // 0.09 rules out an answer that is far too small, and half a width, several units at this
    // variance, would fail the upper one.
    EXPECT_LT(r, 0.1);
    EXPECT_GT(r, 0.09);
    // No target was set above, and half_width still answered; these values show that a target is
    // also accepted right up to 1.
    for (const double target : {0.5, 0.999}) {
        in.nums["half_width_target"] = target;
        EXPECT_TRUE(method.half_width(in.context(at_level(0.05))).has_value()) << target;
    }
    // The limit itself is refused: 1.0 fails just as 1.5 does.
    for (const double target : {1.0, 1.5}) {
        in.nums["half_width_target"] = target;
        const auto refused = method.half_width(in.context(at_level(0.05)));
        ASSERT_FALSE(refused.has_value()) << target;
        EXPECT_EQ(param_of(refused.error()), "half_width_target");
        // The message repeats the value without trailing zeros, "1" and not "1.0".
        EXPECT_EQ(contract_inputs::reason_of(refused.error()),
                  "a relative error must be below 1 (100% of the true value); got " +
                      std::string(target == 1.0 ? "1" : "1.5"));
    }
    // Under the width criterion a half-width of 1 or more is an ordinary target.
    in.choices["criterion"] = "interval_width";
    // half_width_target still holds 1.5 from the loop, so the same number that was refused as an
    // error passes as a half-width.
    EXPECT_TRUE(method.half_width(in.context(at_level(0.05))).has_value());
}

TEST(VarianceOneSampleMethod, ConversionsOfBothGroups) {
    Inputs in;
    // All the spellings are present at once and partly disagree: an SD of 3 means a variance of 9,
    // and a width of 30 means a half-width of 15, not 7. The result therefore tells which entry a
    // variant has read.
    in.nums = {{"variance_null", 2},
               {"variance", 3},
               {"sd", 3},
               {"variance_ratio", 1.5},
               {"log_variance_ratio", -0.4},
               {"interval_width", 30},
               {"half_width_target", 7}};
    const Values v = in.values();
    // The first star opens the result, which may be an error; the second opens the value inside,
    // which may be empty. The variance gives 3 / 2 = 1.5, and the SD gives 9 / 2 = 4.5.
    EXPECT_NEAR(**method.to_canonical("effect", "variance", v), std::log(1.5), 1e-15);
    EXPECT_NEAR(**method.to_canonical("effect", "sd", v), std::log(4.5), 1e-15);
    EXPECT_NEAR(**method.to_canonical("effect", "variance_ratio", v), std::log(1.5), 1e-15);
    // Compared exactly, because the canonical spelling passes through without arithmetic.
    EXPECT_EQ(**method.to_canonical("effect", "log_variance_ratio", v), -0.4);
    // The width is halved on the way in and doubled back.
    EXPECT_EQ(**method.to_canonical("precision", "width", v), 15);
    EXPECT_EQ(**method.to_canonical("precision", "half_width", v), 7);
    // Starts from the canonical half-width of 7 and ignores the interval_width of 30 that is also
    // present.
    EXPECT_EQ(method.from_canonical("precision", "width", v)->front().value, 14);
    Inputs back;
    back.nums = {{"log_variance_ratio", std::log(1.5)}, {"variance_null", 2}};
    // The way back needs the constant as well: 2 · exp(ln 1.5) = 3, and its root for the SD.
    EXPECT_NEAR(method.from_canonical("effect", "variance", back.values())->front().value, 3,
                1e-14);
    EXPECT_NEAR(method.from_canonical("effect", "sd", back.values())->front().value, std::sqrt(3),
                1e-14);
    // The standard deviation needs the constant to convert.
    Inputs no_null;
    // A missing constant is not an error: the call succeeds with an empty value, so one star is
    // enough here. An unknown variant, by contrast, gives an error.
    no_null.nums = {{"sd", 3}};
    EXPECT_FALSE(*method.to_canonical("effect", "sd", no_null.values()));
    EXPECT_EQ(method.to_canonical("effect", "cv", v).error().kind_name(),
              "unknown_parameterisation");
    EXPECT_EQ(method.to_canonical("precision", "cv", v).error().kind_name(),
              "unknown_parameterisation");
    // An unknown group has an error of its own, distinct from an unknown variant in a known group.
    EXPECT_EQ(method.to_canonical("other", "x", v).error(), ComputeError::unknown_group("other"));
}

TEST(VarianceOneSampleMethod, DerivedLimitsRoundTheSizeUpWithSlack) {
    Inputs in;
    // The variance is 2 · 12 = 24, so the limits can be compared with the plain chi-square
    // formula.
    in.nums = {{"log_variance_ratio", std::log(12.0)}, {"variance_null", 2}, {"alpha", 0.05}};
    const auto at = [&](double n) {
        return method.derived_extras(in.values(), {{"participants", n}});
    };
    // The excess of 1e-10 counts as rounding noise, so the size is taken as 28 and the rows match
    // those at 28 exactly. Rounding it up to 29 would show limits for one participant too many.
    const std::vector<DerivedExtra> rows = at(28.0000000001);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "interval_lower");
    EXPECT_EQ(rows[0].label, "Lower confidence limit for the variance at this size");
    EXPECT_EQ(rows[0].value, at(28)[0].value);
    EXPECT_NEAR(rows[0].value, 27 * 24 / dist::chi2_quantile(0.975, 27), 1e-12);
    // The third row is the whole width, upper limit minus lower.
    EXPECT_NEAR(rows[2].value, rows[1].value - rows[0].value, 1e-12);
    // 0.01 is more than the slack allows, so this size does move up and the limit changes.
    EXPECT_NE(at(28.01)[0].value, rows[0].value);
    // Below the minimum size the rows are left out altogether; there is no error to handle.
    EXPECT_TRUE(at(1.5).empty());
}

TEST(VarianceOneSampleMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    CanonicalSet values;
    values.nums = {
        {"log_variance_ratio", std::log(2.6898 / 1.5)}, {"variance_null", 1.5}, {"alpha", 0.05}};
    // The rows carry the text as entered next to the number, and the sentence quotes that text.
    const std::vector<AssumptionRow> rows = {{"variance_null",
                                              "Variance tested against",
                                              1.5,
                                              "1.5",
                                              std::nullopt,
                                              ParamRole::entered,
                                              {}},
                                             {"variance",
                                              "Anticipated variance",
                                              2.6898,
                                              "2.6898",
                                              std::nullopt,
                                              ParamRole::entered,
                                              {}}};
    const Reported test{Selection{none, one_sided}, rows, InferenceTarget::sample_size};
    // The power of 0.90123 is rounded to 90.1%, while 1.5 and 2.6898 come from the rows unchanged.
    EXPECT_EQ(method.justification(values, solved("participants", 51), test, 0.90123),
              "A single-group study requires 51 participants to have 90.1% power to detect that "
              "the variance is larger than 1.5 — a variance of 2.6898 — with a one-sided "
              "chi-square test at a significance level of 0.05. The test is the chi-square test "
              "of a normal variance (Zar 1999, §7.11–7.12).");

    const IdMap<std::string> sd_scale{{"scale", "standard_deviation"}};
    // No rows are given here, so the sentence has to format the numbers itself.
    const Reported interval{Selection{none, sd_scale}, {}, InferenceTarget::precision};
    CanonicalSet sd;
    // With a constant of 1 the log ratio is the log of the variance 34², and the SD scale must
    // bring it back to 34.
    sd.nums = {{"log_variance_ratio", std::log(34.0 * 34.0)},
               {"variance_null", 1},
               {"alpha", 0.05},
               {"half_width_target", 8},
               {"tolerance_probability", 0.9},
               {"pilot_size", 12}};
    // Covers several steps at once: the half-width 8 becomes a width of 16, 300 analysed is told
    // apart from 334 recruited, and the pilot is mentioned inside the tolerance clause.
    EXPECT_EQ(method.justification(sd, solved("participants", 300, 334), interval, 0),
              "A single-group study requires 300 participants (334 recruited after dropout "
              "inflation) for the 95% confidence interval for the standard deviation to be no "
              "wider than 16, assuming a standard deviation of 34, with probability 0.9 that the "
              "width is met, the variance having been estimated from a pilot of 12. The interval "
              "is the chi-square interval for a normal variance (PASS chapters 640–642 and "
              "651–653; Zar 1999, §7.10).");

    const IdMap<std::string> relative{{"criterion", "relative_error"}};
    const Reported error{Selection{none, relative}, {}, InferenceTarget::precision};
    // Without the probability the whole clause must go, although pilot_size is still 12; the
    // French text below mentions neither.
    sd.nums.erase("tolerance_probability");
    sd.nums["half_width_target"] = 0.05;
    // The language holds as long as this object lives, so everything from here to the end of the
    // test is rendered in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(sd, solved("participants", 3074), error, 0),
              "Une étude à un groupe nécessite 3\u202F074 participants pour que l’estimation "
              "(variance) s’écarte de sa vraie valeur d’au plus 0,05, avec une confiance de "
              "95\u202F%, en supposant une variance de 1\u202F156. L’intervalle est l’intervalle "
              "du khi-deux d’une variance normale (chapitres 640 à 642 et 651 à 653 de "
              "PASS\u202F; Zar 1999, §7.10).");
    // The computed power gets a decimal comma, but quoted entries keep their point, since they are
    // repeated as typed.
    EXPECT_NE(method.justification(values, solved("participants", 51), test, 0.9)
                  .find("pour détecter avec une puissance de 90,0\u202F% que la variance est "
                        "supérieure à 1.5 — une variance de 2.6898 — par un test du khi-deux "
                        "unilatéral"),
              std::string::npos);
    // The rows are discarded; the call is there to render their labels in French, without any
    // inputs, before the check for missing keys.
    method.derived_extras(Inputs{}.values(), {});
    french_texts::expect_no_missing_keys(method);
}

TEST(VarianceOneSampleMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // Asserted before any indexing. The indices below mostly mark where a block of examples
    // starts, so a row added to an early table shifts the later ones.
    ASSERT_EQ(own.size(), 77u);
    EXPECT_EQ(own[0].id, "zar-7.11-sample-size");
    EXPECT_EQ(own[2].id, "zar-7.12-power-n40");
    EXPECT_EQ(own[3].id, "pass-651-ex1-conf0.95-w30");
    EXPECT_EQ(own[3].description, "variance 24, 95% two-sided interval of width 30 => n 28");
    EXPECT_EQ(own[13].id, "pass-651-ex2-zar");
    EXPECT_EQ(own[14].id, "pass-653-ex1-r0.05");
    EXPECT_EQ(own[19].id, "pass-652-ex1-tp0.7");
    EXPECT_EQ(own[25].id, "pass-640-ex1-conf0.95-w16");
    EXPECT_EQ(own[43].id, "pass-640-ex2-hahn-meeker");
    // The last of the relative-error rows, and the one whose lower confidence selects the other
    // source.
    EXPECT_EQ(own[49].id, "pass-642-conf0.8-r0.1");
    EXPECT_EQ(own[49].source,
              "Greenwood & Sandomire 1950, as PASS chapter 642 Example 2 reproduces it (printed "
              "p. 642-6)");
    EXPECT_EQ(own[50].id, "pass-641-ex1-tp0.7");
    EXPECT_EQ(own[56].id, "pass-650-cell-0");
    EXPECT_EQ(own[56].description,
              "one-sided test of σ² against σ0² 42.5, σ1² 29.75, α 0.05, N 10 => power 0.14448");
    // The powers in this table are checked to half a unit of the fifth decimal.
    EXPECT_EQ(own[56].tolerance, 5e-6);
    // Position 66 is cell 10: seven power cells come first, then index 3 of the sizes, which has
    // variance 0.3 and α 0.05.
    EXPECT_EQ(own[66].description,
              "one-sided test of σ² against σ0² 1, σ1² 0.3, α 0.05, power 0.9 => 15");
    EXPECT_EQ(own.back().id, "pass-650-cell-20");
    for (const Fixture& f : own) {
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        // Fixtures that solve for a size must match the participants exactly; power fixtures are
        // skipped, as they carry a tolerance.
        if (f.target != InferenceTarget::power) {
            EXPECT_EQ(f.expect_key, "participants") << f.id;
            EXPECT_EQ(f.tolerance, 0) << f.id;
        }
    }
}

TEST(VarianceOneSampleMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // Set before the metadata is read, because the texts are rendered in the language in force at
    // the time of the call.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Une variance comparée à une constante");
    // The French list must be as long as the one metadata returns, so a synonym cannot be lost in
    // translation.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::variances
