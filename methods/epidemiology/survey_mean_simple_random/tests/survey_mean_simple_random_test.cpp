// The survey mean from a simple random sample through its contract: its
// identity and schema, the refusals in their order, the half-width at the
// edges of Moore & McCabe's example and at a census, the population as the
// largest sample, the conversions of the precision group, the derived rows
// of Levy and Lemeshow's pharmacies, the sentences in English and French and
// the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/survey_mean_simple_random/survey_mean_simple_random.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::epidemiology {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::solved;
using refusal_text::refused_on;

// One constant instance serves all the tests below, so none of them can leave state behind for
// another.
const SurveyMeanSimpleRandom method;
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Only alpha varies between the tests, and through the normal quantile it sets the width; the
// frame and the direction merely complete the structure.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// A blank population is an absent key, not an infinite value, which the method refuses when
// entered. No correction convention is set either, so the method falls back to "n" unless a test
// adds the choice.
Inputs sample(double sd, double n, std::optional<double> population = std::nullopt) {
    Inputs in;
    in.nums = {{"sd", sd}};
    if (population) in.nums["population_size"] = *population;
    in.sizes = {{"sample_size", n}};
    return in;
}

TEST(SurveyMeanSimpleRandomMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "survey-mean-simple-random");
    EXPECT_EQ(method.metadata().module, "M11");
    EXPECT_EQ(method.metadata().maturity, Maturity::validated);
    // Copied into a vector because a span has no equality operator.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              (std::vector<std::string_view>{"dropout"}));
    EXPECT_EQ(method.effect_param(), "sd");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(
        ids, (std::vector<std::string>{"sd", "population_size", "finite_population_correction",
                                       "half_width_target", "relative_error", "mean_anticipated"}));
    // The positions used here and on the next check follow the order of ids just compared: 2 is
    // the correction convention and 1 the population.
    EXPECT_EQ(s.params[2].default_value, ParamValue::choice("n"));
    EXPECT_FALSE(s.params[1].required);
    // Asserted, not expected, so that a wrong count ends the test before the indexing below reads
    // past the end.
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].variants[1].params,
              (std::vector<std::string>{"relative_error", "mean_anticipated"}));
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "sample_size");
    EXPECT_TRUE(s.size_axes[0].attrition_applies);
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_EQ(s.targets[0].target, InferenceTarget::precision);
    EXPECT_TRUE(s.targets[0].available);
    EXPECT_EQ(s.targets[2].reason,
              "This design estimates a mean and runs no hypothesis test, so there is no power to "
              "solve for; the Precision target sizes the interval.");
}

TEST(SurveyMeanSimpleRandomMethod, PowerIsRefused) {
    // The inputs are complete and valid, so the refusal can only come from the design and not from
    // a missing or bad value.
    const auto power = method.power(sample(3, 9).context(at_level(0.05)));
    ASSERT_FALSE(power.has_value());
    EXPECT_EQ(power.error().kind_name(), "unsupported_target");
    EXPECT_NE(power.error().text().find("this design estimates a mean and runs no hypothesis"),
              std::string::npos);
}

// Each case spoils a valid sample of 36 from 2,500. Most spoil one input; two spoil a pair, which
// fixes the order of the checks: standard deviation first, then population, then sample size.
TEST(SurveyMeanSimpleRandomMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    const std::string population =
        "population_size: a finite population holds at least two units; leave the field blank "
        "for an infinite one";
    const std::vector<Case> cases = {
        {"no sd",
         [](Inputs& in) {
             in.nums.erase("sd");
             // The population is invalid as well, yet the missing standard deviation must be the
             // one reported.
             in.nums["population_size"] = 1;
         },
         "missing sd"},
        {"zero sd", [](Inputs& in) { in.nums["sd"] = 0; },
         "sd: the standard deviation must be positive"},
        {"infinite sd", [](Inputs& in) { in.nums["sd"] = infinity; },
         "sd: the standard deviation must be positive"},
        {"population of 1",
         [](Inputs& in) {
             in.nums["population_size"] = 1;
             // With the size gone too, the refusal must still name the population, which shows
             // that it is checked before the size.
             in.sizes.clear();
         },
         population},
        {"population of +inf entered", [](Inputs& in) { in.nums["population_size"] = infinity; },
         population},
        {"NaN population", [](Inputs& in) { in.nums["population_size"] = nan; }, population},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, "missing sample_size"},
        {"half a unit", [](Inputs& in) { in.sizes["sample_size"] = 0.5; },
         "sample_size: a sample holds at least one unit"},
        {"beyond the population", [](Inputs& in) { in.sizes["sample_size"] = 2501; },
         "sample_size: a sample of 2501 cannot be drawn without replacement from a population "
         "of 2500"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so one change can't carry over into the next.
        Inputs in = sample(14, 36, 2500);
        c.change(in);
        EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))), c.refusal) << c.what;
    }
}

TEST(SurveyMeanSimpleRandomMethod, HalfWidthAroundMooreAndMcCabeAndAtACensus) {
    // Dereferences the result without checking it, so it may be used only with inputs the method
    // accepts.
    const auto at = [](Inputs in, double alpha = 0.05) {
        return *method.half_width(in.context(at_level(alpha)));
    };
    // The square root of 9 cancels the standard deviation of 3 and leaves the quantile itself,
    // about 1.96, just inside the target of 2.
    EXPECT_NEAR(at(sample(3, 9)), 1.959963984540054, 1e-12);
    // One unit fewer gives about 2.08, which misses the target of 2; together with the line above
    // this makes 9 the smallest sufficient size.
    EXPECT_NEAR(at(sample(3, 8)), 3 * 1.959963984540054 / std::sqrt(8.0), 1e-12);
    EXPECT_GT(at(sample(3, 8)), 2.0);
    // At a census the factor 1 − 2500/2500 is exactly zero, so the comparison needs no tolerance.
    // It also shows that a sample equal to the population is accepted, while 2,501 is refused
    // above.
    EXPECT_EQ(at(sample(14, 2500, 2500)), 0.0);
    // The two conventions at the pharmacies' 36 of 2,500, z = 3.
    const double alpha = 2 * dist::norm_cdf(-3);
    // The exact convention gives about 6.951 and the default about 6.949. Both lie within 7, a
    // tenth of the mean of 70, but they differ by far more than the tolerance, so swapping the two
    // formulas would fail.
    Inputs exact = sample(14, 36, 2500);
    exact.choices["finite_population_correction"] = "n_minus_one";
    EXPECT_NEAR(at(exact, alpha), 3 * 14 * std::sqrt((2500.0 - 36) / (2499.0 * 36)), 1e-12);
    EXPECT_NEAR(at(sample(14, 36, 2500), alpha), 3 * 14 * std::sqrt((1 - 36 / 2500.0) / 36), 1e-12);
    // A blank population ignores the convention.
    Inputs blank = sample(3, 9);
    blank.choices["finite_population_correction"] = "n_minus_one";
    EXPECT_EQ(at(blank), at(sample(3, 9)));
}

TEST(SurveyMeanSimpleRandomMethod, ThePopulationIsTheLargestSample) {
    const auto limit = method.size_limit(sample(14, 36, 2500).context(), "sample_size");
    ASSERT_TRUE(limit.has_value());
    EXPECT_EQ(limit->value, 2500);
    // Without a population there is no largest sample, so no limit is returned.
    EXPECT_FALSE(method.size_limit(sample(14, 36).context(), "sample_size"));
    // The limit belongs to the units sampled alone; any other axis gets none, even with a
    // population entered.
    EXPECT_FALSE(method.size_limit(sample(14, 36, 2500).context(), "clusters"));
}

TEST(SurveyMeanSimpleRandomMethod, ConversionsOfThePrecisionGroup) {
    Inputs in;
    in.nums = {{"relative_error", 0.25}, {"mean_anticipated", 80}};
    // The half-width is the relative error times the mean, 0.25 · 80 = 20. These numbers are exact
    // in binary, hence the strict equality.
    const auto d = method.to_canonical("precision", "relative_error", in.values());
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d, 20.0);
    // Zero and a negative mean are both refused, and the error names the mean, not the relative
    // error.
    for (const double mean : {0.0, -5.0}) {
        in.nums["mean_anticipated"] = mean;
        const auto refused = method.to_canonical("precision", "relative_error", in.values());
        ASSERT_FALSE(refused.has_value()) << mean;
        EXPECT_EQ(param_of(refused.error()), "mean_anticipated");
        EXPECT_EQ(contract_inputs::reason_of(refused.error()),
                  "a relative error is a fraction of the mean, which must be positive");
    }
    // The mean is still −5 from the loop, yet the call succeeds with an empty value. A relative
    // error not yet entered therefore counts as nothing to convert, and this is decided before the
    // mean is judged.
    in.nums.erase("relative_error");
    const auto none = method.to_canonical("precision", "relative_error", in.values());
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->has_value());
    // An unknown group and an unknown variant of a known group are told apart by different errors.
    EXPECT_EQ(method.to_canonical("effect", "half_width", in.values()).error().kind_name(),
              "unknown_parameterisation");
    EXPECT_EQ(method.to_canonical("precision", "width", in.values()).error(),
              ComputeError::unknown_variant("precision", "width"));

    Inputs back;
    back.nums = {{"half_width_target", 20}, {"mean_anticipated", 80}};
    // The way back divides by the mean, 20 / 80 = 0.25, and returns the relative error alone, as
    // the mean is an input that doesn't change.
    EXPECT_EQ(method.from_canonical("precision", "relative_error", back.values()),
              (std::vector<IdValue>{{"relative_error", 0.25}}));
    EXPECT_EQ(method.from_canonical("precision", "half_width", back.values()),
              (std::vector<IdValue>{{"half_width_target", 20}}));
    // Dividing by a zero mean has no meaning, so the way back returns nothing; unlike to_canonical
    // it has no error to report.
    back.nums["mean_anticipated"] = 0;
    EXPECT_FALSE(method.from_canonical("precision", "relative_error", back.values()));
    back.nums.erase("half_width_target");
    EXPECT_FALSE(method.from_canonical("precision", "half_width", back.values()));
}

TEST(SurveyMeanSimpleRandomMethod, DerivedRowsOfThePharmacies) {
    Inputs in;
    // The half-width is given as 7, the converted form of 10% of 70, because the derived rows work
    // from the canonical value.
    in.nums = {{"sd", 14},
               {"mean_anticipated", 70},
               {"population_size", 2500},
               {"half_width_target", 7},
               {"alpha", 2 * dist::norm_cdf(-3)}};
    const std::vector<DerivedExtra> rows =
        method.derived_extras(in.values(), {{"sample_size", 36}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "relative_variance");
    // The relative variance is (14 / 70)² = 0.04.
    EXPECT_NEAR(rows[0].value, 0.04, 1e-15);
    EXPECT_EQ(rows[1].id, "sampling_fraction");
    // The sampling fraction is 36 / 2500 = 0.0144.
    EXPECT_NEAR(rows[1].value, 0.0144, 1e-15);
    EXPECT_EQ(rows[2].id, "infinite_population_size");
    // Uncorrected, the size is (3 · 14 / 7)² = 36. The tolerance is wider than above because z is
    // recovered from alpha through the normal quantile.
    EXPECT_NEAR(rows[2].value, 36, 1e-9);
    // Without a population only the relative variance is left; an invalid
    // standard deviation or population leaves nothing.
    in.nums.erase("population_size");
    EXPECT_EQ(method.derived_extras(in.values(), {{"sample_size", 36}}).size(), 1u);
    // A population of 1 removes even the relative variance, which doesn't depend on it: invalid
    // input empties the whole list, whereas a blank population drops only the two rows that need
    // it.
    in.nums["population_size"] = 1;
    EXPECT_TRUE(method.derived_extras(in.values(), {{"sample_size", 36}}).empty());
    in.nums["population_size"] = 2500;
    in.nums["sd"] = -1;
    EXPECT_TRUE(method.derived_extras(in.values(), {{"sample_size", 36}}).empty());
}

// Stands in for a row of the reported assumptions; the display text is what the sentence should
// quote.
AssumptionRow row(std::string id, double value, std::string display) {
    return {std::move(id), "", value, std::move(display), std::nullopt, ParamRole::entered, {}};
}

TEST(SurveyMeanSimpleRandomMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"sd", 3}, {"half_width_target", 2}, {"alpha", 0.05}};
    // With both selection maps empty the sentence falls back to the half-width wording and the
    // unit convention.
    const Reported plain{Selection{none, none}, {}, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, solved("sample_size", 9), plain, 0),
              "A simple random sample of 9 units estimates a mean, with a standard deviation of "
              "3, to within ±2 with 95% confidence (Levy and Lemeshow, 2008, Box 3.5; PASS "
              "chapter 420).");
    // The recruited clause comes straight after "units", before the population.
    values.nums["population_size"] = 2500;
    // The row's display text, "2,500", appears in the sentence as it stands. The later case has no
    // rows, so the same population is formatted from the number as 2500.
    const std::vector<AssumptionRow> rows{row("population_size", 2500, "2,500")};
    const Reported from{Selection{none, none}, rows, InferenceTarget::precision};
    // The third argument is the number to approach; when it is absent, as above, the recruited
    // clause disappears.
    EXPECT_EQ(method.justification(values, solved("sample_size", 9, 12), from, 0),
              "A simple random sample of 9 units (12 to be approached, allowing for "
              "nonresponse) from a population of 2,500 estimates a mean, with a standard "
              "deviation of 3, to within ±2 with 95% confidence (Levy and Lemeshow, 2008, Box "
              "3.5; PASS chapter 420).");

    // The variant of the precision group goes into the first map of the selection and the
    // correction convention into the second.
    const IdMap<std::string> relative{{"precision", "relative_error"}};
    const IdMap<std::string> exact{{"finite_population_correction", "n_minus_one"}};
    values.nums = {{"sd", 14},
                   {"mean_anticipated", 70},
                   {"relative_error", 0.1},
                   {"population_size", 2500},
                   {"alpha", 0.05}};
    const Reported pharmacies{Selection{relative, exact}, {}, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, solved("sample_size", 36), pharmacies, 0),
              "A simple random sample of 36 units from a population of 2500 estimates a mean, "
              "with a standard deviation of 14, within 10% of its true value (anticipated at 70) "
              "with 95% confidence (Levy and Lemeshow, 2008, Box 3.5, relation 3.15).");
    // The language holds for as long as this object lives, so everything below it in the test is
    // rendered in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved("sample_size", 36, 40), pharmacies, 0),
              "Un échantillon aléatoire simple de 36 unités (40 à solliciter, compte tenu de la "
              "non-réponse) tiré d’une population de 2\u202F500 estime une moyenne, d’écart-type "
              "14, à 10\u202F% près de sa vraie valeur (attendue à 70) avec une confiance de "
              "95\u202F% (Levy et Lemeshow, 2008, encadré 3.5, relation 3.15).");
    // The next two calls discard their results and serve to render the remaining French texts: the
    // half-width clause, the other citation and the derived rows. The values no longer fit the
    // sentence, which doesn't matter as nobody reads it.
    values.nums.erase("population_size");
    method.justification(values, solved("sample_size", 36), plain, 0);
    // Empty inputs also show that the derived rows cope with every value missing.
    method.derived_extras(Inputs{}.values(), {});
    french_texts::expect_no_missing_keys(method);
}

TEST(SurveyMeanSimpleRandomMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // Guards the indexing below, which relies on the published order.
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0].id, "levy-lemeshow-3.7-pharmacies");
    EXPECT_EQ(own[0].expected, 36);
    EXPECT_EQ(own[1].id, "pass-420-ex2-moore-mccabe");
    EXPECT_EQ(own[2].id, "pass-420-ex3-ostle-malone");
    for (const Fixture& f : own) {
        EXPECT_EQ(f.target, InferenceTarget::precision) << f.id;
        EXPECT_EQ(f.expect_key, "sample_size") << f.id;
        // No tolerance is allowed: a published size must be met to the unit.
        EXPECT_EQ(f.tolerance, 0) << f.id;
    }
}

TEST(SurveyMeanSimpleRandomMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Runs under the French scope above, so the metadata it returns is the translated one.
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title,
              "Enquête\u202F: une moyenne ou un total sur un échantillon aléatoire simple");
    // Translation must keep one entry for each synonym, so a dropped or extra one shows as a
    // different count.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::epidemiology
