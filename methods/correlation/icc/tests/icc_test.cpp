// The intraclass correlation through the method contract: identity and
// schema, the reading of its inputs with every refusal in its order, the
// F-test at the null and in either direction, the degrees of freedom of the
// two models, both precision rules with their own refusals, Zou's assurance
// at its edge, the derived rows at a whole size, the conversions, the
// sentences in English and French and the published examples in their order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "methods/correlation/icc/icc.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Shared by the tests. It is const, so they can call only its const members and cannot reconfigure
// it for one another.
const Icc method;
// Serves both as a bad input and as the fallback of the two helpers below. NaN compares false with
// everything, so a refused result also fails whatever equality, ordering or nearness check follows
// it.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Takes the two correlations themselves but stores the reference and the difference, because the
// difference is the method's effect parameter. entered(0.2, 0.3, 2, 50) therefore holds a
// difference of 0.3 − 0.2, which in floating point is slightly below 0.1. No precision rule is
// set, so half-widths built from this use the default rule.
Inputs entered(double rho0, double rho1, double k, double n, std::string model = "one_way",
               std::string tails = "one_sided") {
    Inputs in;
    in.nums = {{"icc_null", rho0},
               {"difference", rho1 - rho0},
               {"observations_per_subject", k},
               {"alpha", 0.05}};
    in.choices = {{"anova_model", std::move(model)}, {"tails", std::move(tails)}};
    in.sizes = {{"participants", n}};
    return in;
}

// The reference is 0, so the stored difference equals the anticipated correlation of 0.6. Tests
// that compare against the icc functions directly must repeat that 0.6.
Inputs assured(double k, double n, double assurance) {
    Inputs in = entered(0, 0.6, k, n);
    in.choices["precision_rule"] = "assured_width";
    in.nums["assurance_probability"] = assurance;
    return in;
}

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value. A
// refusal is recorded with its text and the test goes on with NaN, so an error is never
// dereferenced.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(at_level(alpha)));
    EXPECT_TRUE(power.has_value()) << refusal_of(power);
    return power.value_or(nan);
}

// Takes no level: the context is built with its default analysis. The assurance test below passes
// 0.05 explicitly when it checks a half-width from here, so that default has to stay 0.05.
double half_width_at(const Inputs& in) {
    const auto half_width = method.half_width(in.context());
    EXPECT_TRUE(half_width.has_value()) << refusal_of(half_width);
    return half_width.value_or(nan);
}

TEST(IccMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "reliability-icc");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M6");
    EXPECT_EQ(meta.title, "Intraclass correlation (reliability study)");
    EXPECT_EQ(meta.synonyms.size(), 10u);
    EXPECT_EQ(meta.tags, (std::vector<std::string>{"reliability", "correlation", "continuous",
                                                   "single-group", "precision"}));
    EXPECT_EQ(meta.maturity, Maturity::validated);
    // A span has no equality operator, hence the copy into a vector. Begin and end come from two
    // separate calls, so the method must return a view of the same storage each time.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    EXPECT_EQ(method.effect_param(), "difference");
    EXPECT_EQ(method.references().size(), 6u);

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order is part of the contract here, because the checks that follow reach parameters by
    // position: 0 is the reference, 2 the difference, 3 the observations, 5 the tails, 6 the
    // precision rule and 7 its assurance. Inserting a parameter shifts them all.
    EXPECT_EQ(ids, (std::vector<std::string>{"icc_null", "icc", "difference",
                                             "observations_per_subject", "anova_model", "tails",
                                             "precision_rule", "assurance_probability"}));
    // std::get throws if the parameter at that position is not a real, so the lambda checks the
    // kind as well as fetching the bounds.
    const auto real_bounds = [&](std::size_t i) {
        return std::get<ParamType::Real>(s.params[i].param_type.kind).bounds;
    };
    EXPECT_TRUE(real_bounds(0).admits(0));
    EXPECT_FALSE(real_bounds(0).admits(1));
    // The difference is an advanced entry with no default; the group opens on the "icc" variant,
    // checked further down, from which the difference is derived.
    EXPECT_TRUE(s.params[2].advanced);
    EXPECT_FALSE(s.params[2].default_value);
    EXPECT_EQ(s.params[3].default_value, ParamValue::integer(2));
    const Bounds k = std::get<ParamType::Integer>(s.params[3].param_type.kind).bounds;
    EXPECT_TRUE(k.admits(2));
    EXPECT_FALSE(k.admits(1));
    EXPECT_EQ(s.params[5].default_value, ParamValue::choice("one_sided"));
    const auto& tails = std::get<ParamType::Choice>(s.params[5].param_type.kind).options;
    EXPECT_EQ(tails.at(0).id, "one_sided");
    EXPECT_EQ(s.params[6].default_value, ParamValue::choice("expected_width"));
    EXPECT_TRUE(s.params[7].advanced);
    EXPECT_EQ(s.params[7].default_value, ParamValue::real(0.8));
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "icc");
    EXPECT_EQ(s.size_axes.at(0).label, "Subjects");
    ASSERT_EQ(s.targets.size(), 6u);
    // Only the first four of the six targets are checked for availability. The assertion on the
    // count keeps the indexing within the vector.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
}

TEST(IccMethod, TheInputsAreRefusedInTheirOrder) {
    const std::string three =
        "participants: at least three subjects are needed for the F-test's "
        "degrees of freedom";
    const std::string two_k =
        "observations_per_subject: at least two observations per subject "
        "are needed";
    struct Case {
        Inputs in;
        std::string answer;
    };
    // Removes one number from an otherwise valid set, so the answer can only be about the missing
    // entry.
    const auto without = [](std::string id) {
        Inputs in = entered(0.2, 0.3, 2, 50);
        in.nums.erase(id);
        return in;
    };
    Inputs no_size = entered(0.2, 0.3, 2, 50);
    no_size.sizes.clear();
    Inputs defaults = entered(0.2, 0.3, 2, 50);
    defaults.choices.clear();
    // The difference is set by hand: 0.9 + 0.1 rounds to exactly 1, the excluded upper end of [0,
    // 1), so the sum is refused although both parts are acceptable alone.
    Inputs beyond = entered(0.9, 0.9, 2, 50);
    beyond.nums["difference"] = 0.1;
    // The first two rows are accepted and sit on the limits: a correlation of 0 as reference or as
    // anticipated value, 2 observations and 3 subjects. The value 2.9 must not be rounded up to 3,
    // and NaN must be refused too, which a plain "less than three" comparison would let through.
    const std::vector<Case> cases = {
        {entered(0, 0.3, 2, 3), "power"},
        {entered(0.2, 0, 2, 3), "power"},
        {entered(0.2, 0.3, 2, 50, "one_way", "sideways"),
         "tails: `sideways` is not one of the sidedness options"},
        {entered(0.2, 0.3, 2, 50, "nested", "sideways"),
         "anova_model: `nested` is not one of the ANOVA models"},
        {entered(0.2, 0.3, 2, 2.9, "nested"), three},
        {entered(0.2, 0.3, 2, nan), three},
        {no_size, "missing participants"},
        {entered(0.2, 0.3, 1.9, 2), two_k},
        {entered(0.2, 0.3, nan, 2), two_k},
        {without("observations_per_subject"), "missing observations_per_subject"},
        {beyond,
         "difference: the reference 0.9 plus the difference is 1, which is not an "
         "intraclass correlation in [0, 1)"},
        {entered(0.5, -0.25, 1, 2),
         "difference: the reference 0.5 plus the difference is \u22120.25, which is not an "
         "intraclass correlation in [0, 1)"},
        {without("difference"), "missing difference"},
        {entered(-0.1, 0.3, 1, 2),
         "icc_null: an intraclass correlation must lie in [0, 1); got "
         "\u22120.1"},
        {entered(1, 0.3, 1, 2), "icc_null: an intraclass correlation must lie in [0, 1); got 1"},
        {without("icc_null"), "missing icc_null"},
        {defaults, "power"},
    };
    for (const Case& c : cases) {
        // An accepted input gives the word "power" here instead of a refusal text. The half-width
        // call passes the same word explicitly, so one answer column serves both methods. It also
        // shows that the half-width refuses a bad sidedness although the sidedness does not enter
        // its result.
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer);
        EXPECT_EQ(refusal_of(method.half_width(c.in.context()), "power"), c.answer);
    }
    // The defaults are the one-way model and the one-sided test.
    EXPECT_EQ(power_at(defaults), power_at(entered(0.2, 0.3, 2, 50)));
}

// With equal correlations the ratio of the two variance factors is 1, so the power falls back to
// the probability of the rejection region, which is the level. Two-sided, the two tails of half
// the level add up to it again. The size 12.5 shows that fractional sizes and degrees of freedom
// are accepted.
TEST(IccMethod, NoDifferenceRejectsAtTheLevel) {
    for (const char* model : {"one_way", "two_way"}) {
        for (const char* tails : {"one_sided", "two_sided"}) {
            for (const double rho : {0.0, 0.4, 0.95}) {
                for (const double n : {3.0, 12.5, 400.0}) {
                    for (const double alpha : {0.01, 0.05}) {
                        EXPECT_NEAR(power_at(entered(rho, rho, 3, n, model, tails), alpha), alpha,
                                    1e-12)
                            << model << " " << tails << " " << rho << " " << n;
                    }
                }
            }
        }
    }
}

TEST(IccMethod, TheOneSidedTestLooksInTheDirectionOfTheDifference) {
    // Walter et al.'s worked size: 544 subjects reach 0.80033.
    EXPECT_NEAR(power_at(entered(0.2, 0.3, 2, 544)), 0.80033, 5e-6);
    // These two swap the reference and the anticipated value. A test that looked only upwards
    // would give the second a power below 0.05, so both exceeding 0.5 shows that the side follows
    // the sign of the difference and not the analysis, which says higher_better in both.
    const double up = power_at(entered(0.4, 0.6, 3, 40));
    const double down = power_at(entered(0.6, 0.4, 3, 40));
    EXPECT_GT(up, 0.5);
    EXPECT_GT(down, 0.5);
    // Downwards the lower critical value: written out.
    const double f0 = 1 + 3 * 0.6 / 0.4;
    const double f1 = 1 + 3 * 0.4 / 0.6;
    // The factors are 5.5 under the reference and 3 under the anticipated value. With 40 subjects
    // and 3 observations the degrees of freedom are 39 and 40 · 2 = 80. Rejection lies below the
    // 5% quantile, which is scaled by 5.5 / 3 before the distribution function is read, so the
    // power grows as the factors move apart.
    EXPECT_NEAR(down, dist::f_cdf(dist::f_quantile(0.05, 39, 80) * f0 / f1, 39, 80), 1e-15);
    // Two-sided adds the far tail, a little, and splits the level.
    EXPECT_LT(power_at(entered(0.4, 0.6, 3, 40, "one_way", "two_sided")), up);
}

TEST(IccMethod, TheModelsDegreesOfFreedomAtTheSmallestDesign) {
    // K 2, N 3: ν₂ = (K − 1)(N − b), 2 two-way and 3 one-way, read through
    // the one-sided critical ratio.
    const double f0 = 1 + 2 * 0.5 / 0.5;
    struct Case {
        const char* model;
        double df2;
    };
    // The variance factor under the reference is 3. With 2 and 2 degrees of freedom the 95%
    // quantile of F is 19, giving a critical ratio of 57; with 2 and 3 it is about 9.55, giving
    // about 28.7. At this size the choice of model therefore shows clearly.
    for (const Case& c : {Case{"two_way", 2}, Case{"one_way", 3}}) {
        const Inputs in = entered(0.5, 0.7, 2, 3, c.model);
        const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
        // Three rows, because no assured width is asked for and the assurance row is left out. The
        // assertion protects the access to rows[2].
        ASSERT_EQ(rows.size(), 3u) << c.model;
        EXPECT_EQ(rows[2].id, "critical_f_ratio");
        EXPECT_NEAR(rows[2].value, f0 * dist::f_quantile(0.95, 2, c.df2), 1e-12) << c.model;
        // Here 3 / 5.67, about 0.53: the factor under the reference over the one under the
        // anticipated 0.7. It carries the critical value over to the anticipated hypothesis, and
        // the power is the upper tail beyond the product.
        const double r = f0 / (1 + 2 * 0.7 / 0.3);
        EXPECT_NEAR(power_at(in), 1 - dist::f_cdf(dist::f_quantile(0.95, 2, c.df2) * r, 2, c.df2),
                    1e-15)
            << c.model;
    }
}

TEST(IccMethod, ThePrecisionRulesAndTheirRefusals) {
    struct Case {
        Inputs in;
        std::string answer;
    };
    // Erasing the number is not an error: the expected answer is the success word "half-width".
    // The value that stands in for it is compared below.
    Inputs no_assurance = assured(2, 183, 0.8);
    no_assurance.nums.erase("assurance_probability");
    Inputs unknown_rule = entered(0, 0.6, 2, 183);
    unknown_rule.choices["precision_rule"] = "widest";
    const std::string assurance =
        "assurance_probability: the assurance probability must lie "
        "strictly between 0 and 1";
    const std::vector<Case> cases = {
        {assured(2, 183, 0), assurance},
        {assured(2, 183, 1), assurance},
        {assured(2, 183, nan), assurance},
        {unknown_rule, "precision_rule: `widest` is not one of the precision rules"},
        {no_assurance, "half-width"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal_of(method.half_width(c.in.context()), "half-width"), c.answer);
        // The power never reads the rule or its assurance.
        EXPECT_TRUE(method.power(c.in.context())) << c.answer;
    }
    // An absent assurance probability is 0.8.
    EXPECT_EQ(half_width_at(no_assurance), half_width_at(assured(2, 183, 0.8)));
    // Zou's worked size: 183 meets 0.1 with assurance 0.8 and 182 does not.
    EXPECT_LE(half_width_at(assured(2, 183, 0.8)), 0.1);
    EXPECT_GT(half_width_at(assured(2, 182, 0.8)), 0.1);
    // The sidedness and the reference do not enter either rule.
    for (const bool assured_rule : {false, true}) {
        Inputs one = assured_rule ? assured(4, 96, 0.9) : entered(0, 0.5, 3, 513, "two_way");
        Inputs other = one;
        // The reference rises by 0.3 and the difference falls by 0.3, so the anticipated
        // correlation stays the same, for example 0.3 + 0.3 = 0.6 instead of 0 + 0.6. The
        // tolerance only covers rounding in that sum.
        other.choices["tails"] = "two_sided";
        other.nums["icc_null"] = 0.3;
        other.nums["difference"] = one.nums["difference"] - 0.3;
        EXPECT_NEAR(half_width_at(other), half_width_at(one), 1e-15) << assured_rule;
    }
}

TEST(IccMethod, ZousAssuranceAtItsEdge) {
    // K 2 and ρ 0: h = 0, the half-width is m/c and the assurance a step.
    const double m = 1;
    // The square root of 99, about 9.95, from 100 subjects and 2 observations. With the 1.96 of a
    // two-sided 95% interval the half-width comes to about 0.197.
    const double c = std::sqrt(99.0 * 2 * 1 / 2);
    const double z = 1.959963984540054;
    const double at = m * z / c;
    // The two probes lie a hundredth of a percent either side of the step. On the step itself
    // rounding would decide between 0 and 1.
    EXPECT_EQ(icc::assurance_at(0, 2, 100, 0.05, at * 1.0001), 1.0);
    EXPECT_EQ(icc::assurance_at(0, 2, 100, 0.05, at * 0.9999), 0.0);
    // Elsewhere the assured half-width is met with its assurance exactly.
    for (const double gamma : {0.6, 0.8, 0.95}) {
        const double w = half_width_at(assured(4, 96, gamma));
        // A round trip: the half-width found for an assurance is handed to the function that gives
        // the assurance of a half-width, and the starting value must come back. The arguments
        // repeat what assured(4, 96, gamma) enters, together with the 0.05 level.
        EXPECT_NEAR(icc::assurance_at(0.6, 4, 96, 0.05, w), gamma, 1e-12) << gamma;
    }
}

TEST(IccMethod, TheDerivedRowsAtTheWholeSize) {
    Inputs in = assured(2, 100, 0.8);
    // The target is what the actual assurance is measured against. Without a positive target, or
    // under the other precision rule, the fourth row disappears, as checked further down.
    in.nums["half_width_target"] = 0.1;
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    ASSERT_EQ(ids, (std::vector<std::string>{"interval_lower", "interval_upper", "critical_f_ratio",
                                             "assurance_actual"}));
    const icc::Interval interval = icc::exact_interval(0.6, 2, 100, 0, 0.05);
    // Exact equality, not nearness: the rows must come from the same computation with the same
    // arguments as the direct call.
    EXPECT_EQ(rows[0].value, interval.lower);
    EXPECT_EQ(rows[1].value, interval.upper);
    EXPECT_LT(rows[0].value, 0.6);
    EXPECT_GT(rows[1].value, 0.6);
    EXPECT_EQ(rows[0].label,
              "Lower limit of the exact-F 95% confidence interval at this size and the "
              "anticipated ICC");
    EXPECT_EQ(rows[3].value, icc::assurance_at(0.6, 2, 100, 0.05, 0.1));
    // The critical ratio is the one-sided one under a two-sided test too.
    Inputs two_sided = in;
    two_sided.choices["tails"] = "two_sided";
    EXPECT_EQ(method.derived_extras(two_sided.values(), in.sizes)[2].value, rows[2].value);
    // Rows are given for the whole number of subjects a solved size leads to. 99.3 goes up to 100,
    // while 100.0000000001 also counts as 100: a plain ceiling would make it 101 and describe a
    // study one subject larger than the one reported.
    for (const double size : {99.3, 100.0000000001}) {
        const std::vector<DerivedExtra> at =
            method.derived_extras(in.values(), {{"participants", size}});
        ASSERT_EQ(at.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(at[i].value, rows[i].value) << size << " " << rows[i].id;
    }
    Inputs expected = in;
    expected.choices["precision_rule"] = "expected_width";
    Inputs no_target = in;
    no_target.nums["half_width_target"] = 0;
    EXPECT_EQ(method.derived_extras(expected.values(), in.sizes).size(), 3u);
    EXPECT_EQ(method.derived_extras(no_target.values(), in.sizes).size(), 3u);
    Inputs no_alpha = in;
    no_alpha.nums.erase("alpha");
    Inputs bad_model = in;
    bad_model.choices["anova_model"] = "nested";
    // Each of these gives no rows instead of an error. Unlike the power, the rows need "alpha"
    // among the values. A size of 2.5 would go up to an acceptable 3, so the empty answer shows
    // that the minimum is applied to the size before it is made whole.
    for (const Inputs& none : {no_alpha, bad_model, entered(0, 0.6, 2, 2.5), entered(0, 1, 2, 50),
                               entered(0, 0.6, 1, 50), entered(-0.1, 0.6, 2, 50)}) {
        EXPECT_TRUE(method.derived_extras(none.values(), none.sizes).empty());
    }
}

TEST(IccMethod, TheEffectInEachVariant) {
    Inputs in;
    in.nums = {{"icc", 0.7}, {"icc_null", 0.5}};
    // Two layers are unwrapped: the outer one holds an error for an unknown group or variant, the
    // inner one is empty when an input is still missing. The next check shows the second case,
    // where a correlation without a reference is no error.
    EXPECT_NEAR(**method.to_canonical("effect", "icc", in.values()), 0.2, 1e-15);
    in.nums = {{"icc", 0.7}};
    EXPECT_EQ(*method.to_canonical("effect", "icc", in.values()), std::nullopt);
    in.nums = {{"difference", -0.2}};
    EXPECT_EQ(*method.to_canonical("effect", "difference", in.values()), -0.2);
    EXPECT_EQ(method.to_canonical("effect", "kappa", in.values()).error(),
              ComputeError::unknown_variant("effect", "kappa"));
    EXPECT_EQ(method.to_canonical("model", "icc", in.values()).error(),
              ComputeError::unknown_group("model"));
    in.nums = {{"difference", 0.1}, {"icc_null", 0.2}};
    // The expected value is written as a sum because the comparison is exact: 0.2 + 0.1 in
    // floating point is not the double nearest to 0.3.
    EXPECT_EQ(method.from_canonical("effect", "icc", in.values()),
              (std::vector<IdValue>{{"icc", 0.2 + 0.1}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.1}}));
    // In this direction an unknown group gives an empty optional, not an error.
    EXPECT_FALSE(method.from_canonical("model", "icc", in.values()));
}

TEST(IccMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    const IdMap<std::string> two_way_two_sided = {{"anova_model", "two_way"},
                                                  {"tails", "two_sided"}};
    const IdMap<std::string> assured_rule = {{"precision_rule", "assured_width"}};
    CanonicalSet values;
    values.nums = {
        {"icc_null", 0.2}, {"difference", 0.1}, {"observations_per_subject", 2}, {"alpha", 0.05}};
    const std::vector<AssumptionRow> rows = {
        {"observations_per_subject", "K", 2.0, "2", std::nullopt, ParamRole::entered, {}},
        {"half_width_target", "Half-width", 0.1, "0.1", std::nullopt, ParamRole::entered, {}},
        {"assurance_probability", "Assurance", 0.9, "0.9", std::nullopt, ParamRole::entered, {}}};
    // An empty map of choices stands for the defaults: one-way model, one-sided test, expected
    // width. The target picks the sentence: sample size and power share the one about detecting,
    // precision has the one about estimating.
    const Reported sized{Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 544), sized, 0.80033),
        "A reliability study measuring each of 544 subjects 2 times detects an intraclass "
        "correlation of 0.3 against a reference of 0.2 with 80.0% power at a one-sided "
        "significance level of 0.05, by the exact F-test of the one-way random-effects "
        "model (Walter, Eliasziw and Donner).");
    const Reported two{Selection{none, two_way_two_sided}, rows, InferenceTarget::power};
    // The second number given to solved() is the recruited size. When it is left out, as in the
    // sentence above, the whole parenthesis about dropout goes with it.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 544, 605), two, 0.7),
        "A reliability study measuring each of 544 subjects (605 recruited after dropout "
        "inflation) 2 times detects an intraclass correlation of 0.3 against a reference of "
        "0.2 with 70.0% power at a two-sided significance level of 0.05, by the exact "
        "F-test of the two-way random-effects model (Walter, Eliasziw and Donner).");
    // From here on the reference is 0 and the anticipated correlation 0.6, also for the French
    // sentences below, including the one that reuses the one-sided selection.
    values.nums = {
        {"icc_null", 0}, {"difference", 0.6}, {"observations_per_subject", 2}, {"alpha", 0.05}};
    const Reported zou{Selection{none, assured_rule}, rows, InferenceTarget::precision};
    // The achieved value is passed as 0 because the precision sentences do not quote it. The ±0.1
    // is the target taken from the rows.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 196), zou, 0),
              "A reliability study measuring each of 196 subjects 2 times estimates an intraclass "
              "correlation of about 0.6 to within ±0.1 at two-sided 95% confidence with "
              "probability 0.9 — Zou's assured width of the Wald interval.");
    const Reported exact{Selection{none, two_way_two_sided}, rows, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 866), exact, 0),
              "A reliability study measuring each of 866 subjects 2 times estimates an intraclass "
              "correlation of about 0.6 to within ±0.1 at two-sided 95% confidence — half the "
              "width of the exact-F interval (two-way model).");

    // The guard has to stay in a named variable: French applies while it lives, so the English
    // sentences must be checked before this point.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 1866, 2074), exact, 0),
        "Une étude de fiabilité mesurant 2 fois chacun de 1\u202F866 sujets (2\u202F074 à "
        "recruter après majoration pour les sorties d’étude) estime une corrélation "
        "intraclasse d’environ 0,6 à ±0.1 près, avec une confiance bilatérale de 95\u202F% "
        "— la demi-largeur de l’intervalle F exact (modèle à deux facteurs).");
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 50), sized, 0.9),
              "Une étude de fiabilité mesurant 2 fois chacun de 50 sujets détecte une corrélation "
              "intraclasse de 0,6 face à une référence de 0 avec une puissance de 90,0\u202F% à "
              "un seuil de signification unilatéral de 0,05, par le test F exact du modèle à "
              "effets aléatoires à un facteur (Walter, Eliasziw et Donner).");
    french_texts::expect_no_missing_keys(method);
}

TEST(IccMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = icc_examples();
    // The same count appears in the catalogue test below, so adding an example means changing
    // both. The assertion also protects the fixed positions used from here on, which mark where
    // each run of examples begins.
    ASSERT_EQ(own.size(), 37u);
    EXPECT_EQ(own[0].id, "pass-810-ex1-n50-k2");
    EXPECT_EQ(own[0].description,
              "ρ 0.3 against 0.2, 2 observations, 50 subjects, one-sided 0.05 => power 0.18333");
    // One unit in the last of the five decimals that the description quotes, 0.18333.
    EXPECT_EQ(own[0].tolerance, 0.00001);
    EXPECT_EQ(own[7].id, "pass-810-ex1-n150-k5");
    EXPECT_EQ(own[8].id, "pass-810-ex2-walter");
    EXPECT_EQ(own[9].id, "pass-828-ex1-k2");
    EXPECT_EQ(own[9].description,
              "lower 95% bound at least 0.5 with assurance 0.9 when ρ is 0.6, 2 observations => "
              "416 subjects — the one-sided test at 0.05 with 90% power");
    EXPECT_EQ(own[14].id, "pass-828-ex2-zou-exact");
    EXPECT_EQ(own[15].id, "pass-817-ex1-k2");
    EXPECT_EQ(own[15].target, InferenceTarget::precision);
    EXPECT_EQ(own[19].id, "pass-817-ex2-virevi-k2");
    EXPECT_EQ(own[23].id, "pass-829-ex1-k2");
    EXPECT_EQ(own[23].description,
              "Wald 95% interval, planning ICC 0.6, 2 observations, half-width 0.1 with "
              "assurance 0.9 => 196 subjects");
    EXPECT_EQ(own[28].id, "pass-829-ex2-zou-table-1");
    EXPECT_EQ(own[29].id, "walter-1998-table-1-rho0-0.2-n20");
    EXPECT_EQ(own[29].description,
              "ρ 0.2 against 0, 20 observations a subject, one-sided 0.05, power 0.80 => k 5.00, "
              "so 5 subjects");
    EXPECT_EQ(own.back().id, "walter-1998-table-1-rho0.8-0.9-n10");
    EXPECT_EQ(own.back().expected, 22);
    // No example states its sidedness, so they all rest on the one-sided default; changing that
    // default would change what they compute. They also give the anticipated correlation, not the
    // difference, and so pass through the conversion to the canonical effect.
    for (const Fixture& f : own) {
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_EQ(f.values.variants.at("effect"), "icc") << f.id;
        EXPECT_FALSE(f.values.values.contains("tails")) << f.id;
    }
}

TEST(IccMethod, TheCatalogueReproducesEveryPublishedExample) {
    // Goes by the identifier, not by this file's method object, so it also needs the method to be
    // registered in the catalogue under that name.
    catalogue_checks::expect_examples_reproduced("reliability-icc", 37);
}

TEST(IccMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Corrélation intraclasse (étude de fiabilité)");
    // Refusals are worded in the active language down to the value: a decimal comma, and the
    // French form of the half-open interval.
    EXPECT_EQ(refusal_of(method.power(entered(-0.1, 0.3, 2, 50).context())),
              "icc_null: une corrélation intraclasse doit appartenir à [0, 1[\u202F; valeur "
              "reçue\u202F: \u22120,1");
    EXPECT_EQ(refusal_of(method.power(entered(0.2, 0.3, 2, 2.9).context())),
              "participants: il faut au moins trois sujets pour les degrés de liberté du test F");
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::correlation
