// The survey proportion from a stratified sample through its contract: its
// identity and schema, a proportion of 0 or 1 refused before the
// populations, the overall proportion and the conversions through it, the
// derived rows, the two citation clauses, the sentences in English and
// French and the published examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/epidemiology/survey_proportion_stratified/survey_proportion_stratified.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::epidemiology {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refusal_of;
using refusal_text::refused_on;

// Shared by all the tests, which is possible because they call only const members on it.
const SurveyProportionStratified method;

// Returns a new set on each call, so a test may change its lists freely. Choices are left unset,
// and the fallbacks "n_minus_one" and "proportional" then apply.
Inputs age_strata() {
    Inputs in;
    in.vectors = {{"stratum_population", {14000, 18000, 6000, 10000}},
                  {"stratum_proportion", {0.25, 0.20, 0.15, 0.10}}};
    return in;
}

TEST(SurveyProportionStratifiedMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "survey-proportion-stratified");
    EXPECT_EQ(method.metadata().maturity, Maturity::beta);
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Fixes the order as well as the names, which the indices 2, 4 and 5 below rely on.
    EXPECT_EQ(ids, (std::vector<std::string>{"strata", "stratum_population", "stratum_proportion",
                                             "allocation", "finite_population_correction",
                                             "half_width_target", "relative_error"}));
    EXPECT_EQ(s.params[2].param_type.if_vector()->fill, VectorFill::linear(0.1, 0.3));
    EXPECT_EQ(s.params[4].default_value, ParamValue::choice("n_minus_one"));
    EXPECT_EQ(s.params[5].default_value, ParamValue::real(0.03));
    EXPECT_EQ(method.size_search({{"allocation", "equal"}}), SizeSearch::exhaustive);
    // Power is refused for any input, so an empty context is enough and error() may be read
    // directly.
    EXPECT_NE(method.power(Inputs{}.context()).error().text().find("estimates a proportion"),
              std::string::npos);
}

TEST(SurveyProportionStratifiedMethod, AProportionOfZeroOrOneIsRefusedFirst) {
    Inputs in = age_strata();
    // Stratum 2 is wrong in both lists, with a population of 1 and a proportion of 1. The refusal
    // that comes back therefore shows which check runs first.
    in.vectors["stratum_population"] = {14000, 1, 6000, 10000};
    in.vectors["stratum_proportion"] = {0.25, 1, 0.15, 0.10};
    in.sizes = {{"sample_size", 229}};
    EXPECT_EQ(refused_on(method.half_width(in.context())),
              "stratum_proportion: every stratum's anticipated proportion must lie strictly "
              "between 0 and 1");
    // The same bad proportion yields no rows at all here, not even the overall one, since this
    // method has no way to report an error.
    EXPECT_TRUE(method.derived_extras(in.values(), {{"sample_size", 229}}).empty());
    // With the proportions mended, the population of 1 that was hidden before is now refused.
    in.vectors["stratum_proportion"] = {0.25, 0.20, 0.15, 0.10};
    EXPECT_EQ(refused_on(method.half_width(in.context())),
              "stratum_population: every stratum's population is a count of at least two units");
    // Covers the other end of the interval by calling overall directly. The population of 1 is
    // still in place but does not matter, as overall checks only the proportions.
    in.vectors["stratum_proportion"] = {0, 0.20, 0.15, 0.10};
    EXPECT_EQ(refusal_of(survey_proportion_stratified::overall(in.vectors["stratum_population"],
                                                               in.vectors["stratum_proportion"])),
              "stratum_proportion: every stratum's anticipated proportion must lie strictly "
              "between 0 and 1");
}

TEST(SurveyProportionStratifiedMethod, TheOverallProportionAndTheConversions) {
    Inputs in = age_strata();
    // 3500 + 3600 + 900 + 1000 = 9000, divided by 48,000.
    EXPECT_DOUBLE_EQ(*survey_proportion_stratified::overall(in.vectors["stratum_population"],
                                                            in.vectors["stratum_proportion"]),
                     0.1875);
    in.nums = {{"relative_error", 0.1}};
    // Two dereferences are needed, one for the expected and one for the optional inside it. The
    // value is 0.1 · 0.1875.
    EXPECT_DOUBLE_EQ(**method.to_canonical("precision", "relative_error", in.values()), 0.01875);
    // Replaces the whole map, so relative_error is gone and the way back has only the half-width
    // to work from: 0.03 / 0.1875 = 0.16.
    in.nums = {{"half_width_target", 0.03}};
    const auto back = method.from_canonical("precision", "relative_error", in.values());
    ASSERT_TRUE(back.has_value());
    EXPECT_DOUBLE_EQ((*back)[0].value, 0.16);
    // Lists of different lengths: no canonical value, but the way back pairs
    // the entries up to the shorter list.
    in.vectors["stratum_proportion"] = {0.25, 0.20, 0.15};
    // Has to be entered again after the replacement above. Otherwise the empty result below could
    // come from the absent error and not from the unequal lists.
    in.nums["relative_error"] = 0.1;
    EXPECT_FALSE(method.to_canonical("precision", "relative_error", in.values())->has_value());
    // Three pairs over the full 48,000 give 1/6, so the result would be about 0.18. Only its
    // presence is tested.
    EXPECT_TRUE(method.from_canonical("precision", "relative_error", in.values()));
    EXPECT_EQ(method.to_canonical("effect", "half_width", in.values()).error().kind_name(),
              "unknown_parameterisation");
}

TEST(SurveyProportionStratifiedMethod, TheOverallRowComesFirst) {
    Inputs in = age_strata();
    in.choices = {{"allocation", "proportional"}};
    const std::vector<DerivedExtra> rows =
        method.derived_extras(in.values(), {{"sample_size", 229}});
    // One overall row and four strata. The rows checked below, 67 and 48, are the first and last
    // shares of 229.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].id, "overall_proportion");
    EXPECT_DOUBLE_EQ(rows[0].value, 0.1875);
    EXPECT_EQ(rows[1].value, 67);
    EXPECT_EQ(rows[4].id, "stratum_4_size");
    EXPECT_EQ(rows[4].value, 48);
    // Without a total there is nothing to allocate, and the overall row stands alone.
    EXPECT_EQ(method.derived_extras(in.values(), {}).size(), 1u);
}

TEST(SurveyProportionStratifiedMethod, SentencesAndTheirCitations) {
    const IdMap<std::string> none;
    const IdMap<std::string> unit{{"finite_population_correction", "n"}};
    CanonicalSet values;
    values.nums = {{"strata", 4}, {"half_width_target", 0.05}, {"alpha", 0.05}};
    // Nothing is selected, so this sentence shows each fallback at once: half-width, proportional
    // allocation and the exact correction.
    EXPECT_EQ(method.justification(values, solved("sample_size", 229),
                                   {Selection{none, none}, {}, InferenceTarget::precision}, 0),
              "A stratified random sample of 229 units across 4 strata, allocated in proportion "
              "to the strata's sizes, estimates the overall proportion to within ±0.05 with 95% "
              "confidence (Yamane, 1967; PASS chapter 117).");
    // Only the correction differs from the case above, which ties the change of source to that
    // choice alone.
    EXPECT_NE(method
                  .justification(values, solved("sample_size", 229),
                                 {Selection{none, unit}, {}, InferenceTarget::precision}, 0)
                  .find("(Levy and Lemeshow, 2008, §6.7)."),
              std::string::npos);
    const IdMap<std::string> relative{{"precision", "relative_error"}};
    const IdMap<std::string> equal{{"allocation", "equal"}};
    values.nums["relative_error"] = 0.16;
    // Must stay alive to the end of the test, because all the texts rendered after this line are
    // expected in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // 300 is the number to approach for 272 analysed, which adds the clause in brackets that the
    // first sentence lacks. The relative error of 0.16 is shown as 16, and the escapes are narrow
    // no-break spaces.
    EXPECT_EQ(method.justification(values, solved("sample_size", 272, 300),
                                   {Selection{relative, equal}, {}, InferenceTarget::precision}, 0),
              "Un échantillon aléatoire stratifié de 272 unités (300 à solliciter, compte tenu de "
              "la non-réponse) sur 4 strates, réparti également, estime la proportion globale à "
              "16\u202F% près de sa vraie valeur avec une confiance de 95\u202F% (Yamane, "
              "1967\u202F; PASS, chapitre 117).");
    const IdMap<std::string> neyman{{"allocation", "neyman"}};
    // The results are dropped here and in the calls below: what counts is that their texts are
    // rendered in French before expect_no_missing_keys runs. A total of 1 also takes the singular
    // form.
    for (const auto* choices : {&none, &unit, &neyman})
        method.justification(values, solved("sample_size", 1),
                             {Selection{none, *choices}, {}, InferenceTarget::precision}, 0);
    method.derived_extras(age_strata().values(), {});
    method.power(Inputs{}.context());
    Inputs bad = age_strata();
    // Refused at the first entry, which renders the proportion refusal in French.
    bad.vectors["stratum_proportion"] = {0, 1, 1, 1};
    bad.sizes = {{"sample_size", 1}};
    method.half_width(bad.context());
    french_texts::expect_no_missing_keys(method);
}

TEST(SurveyProportionStratifiedMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // Nine totals, two sets of four strata and four values for the three cities. A fixture added
    // anywhere but at the end moves the positions checked below.
    ASSERT_EQ(own.size(), 21u);
    EXPECT_EQ(own[0].id, "pass-117-ex1-proportional-d0.01");
    EXPECT_EQ(own[0].description,
              "four age strata of 14,000/18,000/6,000/10,000 with proportions "
              "0.25/0.20/0.15/0.10, proportional allocation, half-width 0.01, 95% => 5126");
    EXPECT_EQ(own[9].id, "pass-117-ex1-d0.05-stratum-1");
    EXPECT_EQ(own[9].description, "229 in all, proportionally: stratum 1 receives 67");
    // The second set of strata starts here, after nine totals and four proportional strata.
    EXPECT_EQ(own[13].id, "pass-117-ex3-d0.01-stratum-1");
    EXPECT_EQ(own[13].expect_key, "stratum_1_size");
    // Position 20 is the last fixture, so this also confirms that the cities come at the end.
    EXPECT_EQ(own[20].id, "pass-117-ex2-yamane-stratum_3_size");
    EXPECT_EQ(own[20].description,
              "families with two or more television sets in three cities of 2,000/3,000/5,000, "
              "proportions 0.10/0.15/0.20, half-width 0.03, confidence 0.9973, proportional => "
              "stratum_3_size 600 (PASS's correction: Yamane's page prints 1,220 and strata of "
              "260/390/650)");
}

TEST(SurveyProportionStratifiedMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    // The translated list must hold as many synonyms as metadata returns, so adding one there
    // calls for a French counterpart.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::epidemiology
