// The survey proportion from a simple random sample through its contract:
// its identity and schema, the check of the anticipated proportion, the
// refusals in their order, the two conventions against their closed forms,
// the conversions, the derived rows of PASS's first row, the three citation
// clauses, the sentences in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/epidemiology/survey_proportion_simple_random/survey_proportion_simple_random.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::epidemiology {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;
using refusal_text::refused_on;

// The class declares no data members, so one constant instance serves all the tests.
const SurveyProportionSimpleRandom method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// The two-sided 95% normal quantile, written out so that the expected half-widths do not rest on
// the library's own quantile function.
constexpr double z95 = 1.959963984540054;

// half_width itself reads only alpha from the analysis; the frame and the direction just fill the
// structure.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// An omitted population or convention is left out of the inputs altogether, so the tests can reach
// the infinite population and the method's own default.
Inputs sample(double p, double n, std::optional<double> population = std::nullopt,
              std::string convention = "") {
    Inputs in;
    in.nums = {{"p_anticipated", p}};
    if (population) in.nums["population_size"] = *population;
    if (!convention.empty()) in.choices["finite_population_correction"] = convention;
    in.sizes = {{"sample_size", n}};
    return in;
}

TEST(SurveyProportionSimpleRandomMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "survey-proportion-simple-random");
    EXPECT_EQ(method.effect_param(), "p_anticipated");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Compares the whole list, so adding, dropping or moving a parameter fails here before the
    // positional checks below mislead.
    EXPECT_EQ(ids, (std::vector<std::string>{"p_anticipated", "population_size",
                                             "finite_population_correction", "half_width_target",
                                             "relative_error"}));
    EXPECT_EQ(s.params[2].default_value, ParamValue::choice("n_minus_one"));
    // The second variant of the precision group is the relative error, and it takes that one
    // parameter.
    EXPECT_EQ(s.groups[0].variants[1].params, (std::vector<std::string>{"relative_error"}));
    // The second target is power, listed with its reason rather than left out.
    EXPECT_EQ(s.targets[1].reason,
              "This design estimates a proportion and runs no hypothesis test, so there is no "
              "power to solve for; the Precision target sizes the interval.");
    // Neither a level nor a population is given: power is refused without looking at the inputs.
    EXPECT_EQ(method.power(sample(0.5, 10).context()).error().kind_name(), "unsupported_target");
}

TEST(SurveyProportionSimpleRandomMethod, TheAnticipatedProportionLiesStrictlyBetweenZeroAndOne) {
    EXPECT_EQ(survey_proportion_simple_random::check_p(0.3), 0.3);
    // The two ends pin the strict comparison, and not-a-number pins the form of the condition,
    // since it fails both comparisons.
    for (const double p : {0.0, 1.0, -0.1, 1.2, nan}) {
        const auto refused = survey_proportion_simple_random::check_p(p);
        ASSERT_FALSE(refused.has_value()) << p;
        EXPECT_EQ(param_of(refused.error()), "p_anticipated");
        EXPECT_EQ(reason_of(refused.error()),
                  "the anticipated proportion must lie strictly between 0 and 1");
    }
}

// Each case spoils a valid request and names the one refusal expected. The first three carry two
// faults at once, so the text shows which check runs first: P, then the population, then the size.
// The last three carry a single fault.
TEST(SurveyProportionSimpleRandomMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"no P",
         [](Inputs& in) {
             in.nums.erase("p_anticipated");
             // A population of 1 would be refused on its own, so naming P proves that P is read
             // before it.
             in.nums["population_size"] = 1;
         },
         "missing p_anticipated"},
        {"P of 1",
         [](Inputs& in) {
             in.nums["p_anticipated"] = 1;
             in.nums["population_size"] = 1;
         },
         "p_anticipated: the anticipated proportion must lie strictly between 0 and 1"},
        {"population of 1",
         [](Inputs& in) {
             // With the size removed too, the refusal still names the population.
             in.nums["population_size"] = 1;
             in.sizes.clear();
         },
         "population_size: a finite population holds at least two units; leave the field blank "
         "for an infinite one"},
        {"no size", [](Inputs& in) { in.sizes.clear(); }, "missing sample_size"},
        {"half a unit", [](Inputs& in) { in.sizes["sample_size"] = 0.5; },
         "sample_size: a sample holds at least one unit"},
        {"beyond the population", [](Inputs& in) { in.sizes["sample_size"] = 3000.5; },
         "sample_size: a sample of 3000.5 cannot be drawn without replacement from a population "
         "of 3000"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one change from leaking into the next.
        Inputs in = sample(0.2, 341, 3000);
        c.change(in);
        EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))), c.refusal) << c.what;
    }
}

TEST(SurveyProportionSimpleRandomMethod, TheTwoConventionsAndABlankPopulation) {
    // Unwraps the result without asking, so it is meant for inputs that half_width accepts.
    const auto at = [](Inputs in) { return *method.half_width(in.context(at_level(0.05))); };
    const double pq = 0.2 * 0.8;
    // The default is the exact correction (N − n)/(N − 1).
    EXPECT_NEAR(at(sample(0.2, 341, 3000)), z95 * std::sqrt(pq / 341 * (3000.0 - 341) / 2999),
                1e-12);
    // About 0.03997, against about 0.03998 for the exact correction above; the tolerance of 1e-12
    // is tight enough to tell the conventions apart.
    EXPECT_NEAR(at(sample(0.2, 341, 3000, "n")), z95 * std::sqrt(pq / 341 * (1 - 341 / 3000.0)),
                1e-12);
    // Together with the next line this shows 341 to be the smallest size for d 0.04: 341 units
    // give about 0.03997 and 340 give about 0.04004.
    EXPECT_LE(at(sample(0.2, 341, 3000, "n")), 0.04);
    EXPECT_GT(at(sample(0.2, 340, 3000, "n")), 0.04);
    // With no population the correction falls away and the half-width rises to about 0.0425, above
    // the 0.04 met from 3000.
    EXPECT_NEAR(at(sample(0.2, 341)), z95 * std::sqrt(pq / 341), 1e-12);
    // Compared exactly: without a population the convention may make no difference at all.
    EXPECT_EQ(at(sample(0.2, 341, std::nullopt, "n")), at(sample(0.2, 341)));
    // Sampling the whole population is accepted, and N − n = 0 makes the half-width exactly zero.
    EXPECT_EQ(at(sample(0.2, 3000, 3000)), 0.0);
}

TEST(SurveyProportionSimpleRandomMethod, ConversionsOfThePrecisionGroup) {
    Inputs in;
    in.nums = {{"relative_error", 0.1}, {"p_anticipated", 0.5}};
    // The outer dereference unwraps the success, the inner one the optional: 0.1 · 0.5 = 0.05.
    EXPECT_EQ(**method.to_canonical("precision", "relative_error", in.values()), 0.05);
    // Unchecked, this P would turn the relative error into a plausible half-width of 0.12.
    in.nums["p_anticipated"] = 1.2;
    const auto refused = method.to_canonical("precision", "relative_error", in.values());
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(reason_of(refused.error()),
              "the anticipated proportion must lie strictly between 0 and 1");
    // P is still 1.2 here, yet the call succeeds with an empty optional: with no relative error
    // there is nothing to convert, and P is not checked.
    in.nums.erase("relative_error");
    EXPECT_FALSE(method.to_canonical("precision", "relative_error", in.values())->has_value());

    Inputs back;
    back.nums = {{"half_width_target", 0.05}, {"p_anticipated", 0.5}};
    // The inverse of the first conversion: 0.05 / 0.5 = 0.1.
    EXPECT_EQ(method.from_canonical("precision", "relative_error", back.values()),
              (std::vector<IdValue>{{"relative_error", 0.1}}));
    // No upper check on the way back.
    back.nums["p_anticipated"] = 1.2;
    EXPECT_TRUE(method.from_canonical("precision", "relative_error", back.values()));
    // Without P there is nothing to divide by, so the relative error cannot be shown.
    back.nums.erase("p_anticipated");
    EXPECT_FALSE(method.from_canonical("precision", "relative_error", back.values()));
}

// Covers the three states that decide which rows appear: a size within the population, a size
// beyond it, and no population.
TEST(SurveyProportionSimpleRandomMethod, DerivedRowsOfPassFirstRow) {
    Inputs in;
    in.nums = {{"p_anticipated", 0.2},
               {"population_size", 3000},
               {"half_width_target", 0.04},
               {"alpha", 0.05}};
    in.choices = {{"finite_population_correction", "n"}};
    const std::vector<DerivedExtra> rows =
        method.derived_extras(in.values(), {{"sample_size", 341}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "relative_error_at_size");
    // The bounds bracket 0.03997 / 0.2, about 0.1999: just under the 0.2 that the target of 0.04
    // stands for, because 341 is rounded up.
    EXPECT_LT(rows[0].value, 0.2);
    EXPECT_GT(rows[0].value, 0.199);
    EXPECT_EQ(rows[1].id, "sampling_fraction");
    EXPECT_NEAR(rows[1].value, 341.0 / 3000, 1e-15);
    EXPECT_EQ(rows[2].id, "infinite_population_size");
    // The size before the correction, 3.8415 · 0.16 / 0.0016, kept as a fraction rather than
    // rounded up to 385.
    EXPECT_NEAR(rows[2].value, 384.15, 0.005);
    // A size beyond the population drops only the relative error.
    const std::vector<DerivedExtra> beyond =
        method.derived_extras(in.values(), {{"sample_size", 3001}});
    ASSERT_EQ(beyond.size(), 2u);
    EXPECT_EQ(beyond[0].id, "sampling_fraction");
    // The half-width target remains, but the uncorrected size goes with the population, as does
    // the sampling fraction.
    in.nums.erase("population_size");
    const std::vector<DerivedExtra> infinite =
        method.derived_extras(in.values(), {{"sample_size", 341}});
    ASSERT_EQ(infinite.size(), 1u);
    EXPECT_EQ(infinite[0].id, "relative_error_at_size");
}

TEST(SurveyProportionSimpleRandomMethod, TheCitationFollowsThePopulationAndTheConvention) {
    // No recorded choice, so the clause falls back to "n_minus_one".
    const IdMap<std::string> none;
    const IdMap<std::string> unit{{"finite_population_correction", "n"}};
    CanonicalSet values;
    values.nums = {{"p_anticipated", 0.2}, {"half_width_target", 0.04}, {"alpha", 0.05}};
    // Captures the values by reference, so the population added further down reaches the later
    // sentences.
    const auto sentence = [&](const IdMap<std::string>& choices) {
        return method.justification(values, solved("sample_size", 341),
                                    {Selection{none, choices}, {}, InferenceTarget::precision}, 0);
    };
    EXPECT_EQ(sentence(none),
              "A simple random sample of 341 units estimates a proportion anticipated at 0.2 to "
              "within ±0.04 with 95% confidence (Levy and Lemeshow, 2008, Box 3.5).");
    values.nums["population_size"] = 3000;
    EXPECT_EQ(sentence(unit),
              "A simple random sample of 341 units from a population of 3000 estimates a "
              "proportion anticipated at 0.2 to within ±0.04 with 95% confidence (Machin et al., "
              "2009; PASS chapter 116).");
    // The same population with no choice recorded cites the exact relation, which confirms the
    // fallback.
    EXPECT_NE(sentence(none).find("(Levy and Lemeshow, 2008, Box 3.5, relation 3.16)."),
              std::string::npos);
}

TEST(SurveyProportionSimpleRandomMethod, TheRelativeErrorSentenceInFrench) {
    // The selected variant alone brings in the relative error clause; no half-width is among the
    // values.
    const IdMap<std::string> relative{{"precision", "relative_error"}};
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"p_anticipated", 0.8},
                   {"relative_error", 0.0667},
                   {"population_size", 20000},
                   {"alpha", 0.05}};
    const Reported reported{Selection{relative, none}, {}, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, solved("sample_size", 494), reported, 0),
              "A simple random sample of 494 units from a population of 20000 estimates a "
              "proportion anticipated at 0.8 within 6.67% of its true value with 95% confidence "
              "(Levy and Lemeshow, 2008, Box 3.5, relation 3.16).");
    // Held in a named variable so that French stays in force to the end of the test; the sentence
    // above was rendered in English before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The second count, 549, is the units to approach and brings in the nonresponse clause that
    // the English sentence lacks. French also changes the numbers: a decimal comma, and a narrow
    // no-break space in 20 000 and before the percent sign.
    EXPECT_EQ(method.justification(values, solved("sample_size", 494, 549), reported, 0),
              "Un échantillon aléatoire simple de 494 unités (549 à solliciter, compte tenu de "
              "la non-réponse) tiré d’une population de 20\u202F000 estime une proportion "
              "attendue à 0,8 à 6,67\u202F% près de sa vraie valeur avec une confiance de "
              "95\u202F% (Levy et Lemeshow, 2008, encadré 3.5, relation 3.16).");
    const IdMap<std::string> unit{{"finite_population_correction", "n"}};
    // The results of this and the next calls are discarded. They render the texts not yet reached
    // in French, here the half-width clause and the citation for "n", so that the final check on
    // missing keys covers them.
    method.justification(values, solved("sample_size", 1), {Selection{none, unit}, {}, {}}, 0);
    values.nums.erase("population_size");
    // With the population gone, this reaches the citation for an infinite population.
    method.justification(values, solved("sample_size", 1), {Selection{none, none}, {}, {}}, 0);
    Inputs all;
    all.nums = {{"p_anticipated", 0.2}, {"population_size", 3000}, {"half_width_target", 0.04}};
    // A finite population and a positive target make all three rows appear, so each label is
    // rendered.
    method.derived_extras(all.values(), {{"sample_size", 341}});
    french_texts::expect_no_missing_keys(method);
}

TEST(SurveyProportionSimpleRandomMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // One hospital example and the fifteen rows of the PASS table.
    ASSERT_EQ(own.size(), 16u);
    EXPECT_EQ(own[0].id, "levy-lemeshow-3.7-hospital");
    EXPECT_EQ(own[1].id, "pass-116-ex1-d0.04-p0.2");
    EXPECT_EQ(own[1].description,
              "population 3,000, P 0.2, half-width 0.04, 95%, correction 1 − n/N => 341");
    EXPECT_EQ(own[15].id, "pass-116-ex1-d0.08-p0.4");
    EXPECT_EQ(own[15].expected, 138);
    for (const Fixture& f : own) {
        EXPECT_EQ(f.expect_key, "sample_size") << f.id;
        // A tolerance of zero means a size off by a single unit fails the example.
        EXPECT_EQ(f.tolerance, 0) << f.id;
    }
}

TEST(SurveyProportionSimpleRandomMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    // Guards against a translated list that drops or adds a synonym.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::epidemiology
