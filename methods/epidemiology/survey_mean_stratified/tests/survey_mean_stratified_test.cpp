// The survey mean from a stratified sample through its contract and the
// whole engine: its identity and schema, a standard deviation of 0 refused
// before the populations, Neyman's 30 units with its overdrawn stratum, the
// equal-allocation limit at 1,010 units and the 50,000 cap of equal
// allocation, the per-stratum rows, the conversions, the sentences in
// English and French and the published examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/epidemiology/survey_mean_stratified/survey_mean_stratified.hpp"
#include "methods/registration.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::epidemiology {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refusal_of;
using refusal_text::refused_on;

// One constant instance serves the tests that call the method directly; having no fields, it
// carries nothing from one test to the next.
const SurveyMeanStratified method;

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// A request for the whole engine rather than for the method alone. The correction is deliberately
// not set, so the engine fills in the default and adds a "default_input" note, which the warning
// test has to filter out.
ComputeRequest request(std::vector<double> populations, std::vector<double> sds,
                       std::string_view allocation, double d) {
    ComputeRequest r;
    r.method_id = "survey-mean-stratified";
    r.target = InferenceTarget::precision;
    r.values = RawValues().set("half_width_target", d).set("alpha", 0.05);
    example::count(r.values, "strata", static_cast<std::int64_t>(populations.size()));
    r.values.set_vector("stratum_population", populations).set_vector("stratum_sd", sds);
    example::choose(r.values, "allocation", allocation);
    return r;
}

TEST(SurveyMeanStratifiedMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "survey-mean-stratified");
    EXPECT_EQ(method.effect_param(), "half_width_target");
    // Equal allocation needs the exhaustive search because its totals move in steps of one unit
    // per stratum; with no allocation chosen, the continuous search applies.
    EXPECT_EQ(method.size_search({{"allocation", "equal"}}), SizeSearch::exhaustive);
    EXPECT_EQ(method.size_search({}), SizeSearch::continuous);
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"strata", "stratum_population", "stratum_sd", "allocation",
                                        "finite_population_correction", "half_width_target",
                                        "relative_error", "mean_anticipated"}));
    // These defaults must agree with the fallbacks in the computing code, such as "n" for the
    // correction.
    EXPECT_EQ(s.params[0].default_value, ParamValue::integer(3));
    EXPECT_EQ(s.params[1].param_type.if_vector()->fill, VectorFill::constant(1000));
    EXPECT_EQ(s.params[2].param_type.if_vector()->fill, VectorFill::linear(1, 2));
    EXPECT_EQ(s.params[2].param_type.if_vector()->length_param, "strata");
    EXPECT_EQ(s.params[4].default_value, ParamValue::choice("n"));
    EXPECT_EQ(s.size_axes[0].label, "Units sampled (all strata)");
    EXPECT_EQ(method.power(Inputs{}.context()).error().kind_name(), "unsupported_target");
}

// Starts from inputs with several faults and mends them one by one, so each expected message
// proves which check comes first. Later steps remove inputs again to show the order among missing
// ones.
TEST(SurveyMeanStratifiedMethod, RefusalsInTheirOrder) {
    Inputs in;
    // Two faults at once: the second stratum holds a single unit and has a standard deviation of
    // 0.
    in.vectors = {{"stratum_population", {600, 1, 400}}, {"stratum_sd", {1, 0, 1}}};
    in.sizes = {{"sample_size", 100}};
    // A standard deviation of 0 comes before the populations.
    EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))),
              "stratum_sd: every stratum's standard deviation must be positive");
    in.vectors["stratum_sd"] = {1, 1, 1};
    EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))),
              "stratum_population: every stratum's population is a count of at least two units");
    // Two populations now face three standard deviations. Each entry is valid by itself, so only
    // the comparison of lengths can refuse.
    in.vectors["stratum_population"] = {600, 500};
    EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))),
              "strata: the per-stratum lists must have one entry per stratum");
    in.vectors["stratum_population"] = {600, 500, 400};
    // The design is valid again, which lets the call get as far as looking for the total.
    in.sizes.clear();
    EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))), "missing sample_size");
    // The total is still missing too, yet the list is named, because the design is built first.
    in.vectors.erase("stratum_sd");
    EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))), "missing stratum_sd");
    // With both lists gone, the populations are reported, being the first input read.
    in.vectors.clear();
    EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))),
              "missing stratum_population");
}

// Neyman shares follow N·S: 10·100 and 1000·1 are equal, so 30 units split 15 and 15, though the
// first stratum holds 10. Such a design is still answered, with a warning instead of a refusal.
TEST(SurveyMeanStratifiedMethod, NeymansThirtyUnitsOverdrawTheSmallStratum) {
    const Ulvarn facade = methods::ulvarn({});
    const auto result = facade.compute(request({10, 1000}, {100, 1}, "neyman", 0.5));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->size.analysed("sample_size"), 30);
    // The overdrawn stratum adds nothing, since 1/15 − 1/10 is negative and is cut to 0. The
    // second gives 1.96·(1000/1010)·√(1/15 − 1/1000), about 0.497. At 29 units the result would be
    // about 0.506, above the target of 0.5.
    EXPECT_NEAR(*result->achieved.get("half_width"), 0.497, 5e-4);
    // Beside the notes of the inputs left to their defaults, the one warning.
    std::vector<Warning> own = result->warnings;
    std::erase_if(own, [](const Warning& w) { return w.code == "default_input"; });
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].code, "stratum_overdrawn");
    EXPECT_EQ(own[0].param_id, "allocation");
}

TEST(SurveyMeanStratifiedMethod, EqualAllocationStopsAtThePopulationOrAtFiftyThousand) {
    const Ulvarn facade = methods::ulvarn({});
    // At 1010 units each stratum is given 505. The small one counts as fully known, while the
    // large one is sampled by about half, which leaves a half-width of 0.060755. The target of
    // 0.05 is therefore out of reach although the total equals the whole population.
    const auto small = facade.compute(request({10, 1000}, {100, 1}, "equal", 0.05));
    ASSERT_FALSE(small.has_value());
    EXPECT_EQ(small.error().kind_name(), "no_solution");
    EXPECT_NE(small.error().text().find("the design admits, 1010, the precision reached is "
                                        "0.060755"),
              std::string::npos)
        << small.error().text();
    EXPECT_NE(small.error().text().find("the sample cannot exceed the population of 1010 units"),
              std::string::npos);
    // Four strata of 100,000: the total the population admits, beyond the cap
    // of the whole-total search, is refused under equal allocation only.
    const std::vector<double> large(4, 100000);
    const std::vector<double> sds{10, 15, 20, 30};
    // With four strata of the same size, proportional and equal shares coincide, so both need
    // about 59,111 units. Only the search differs, which isolates the cap as the cause of the
    // refusal that follows.
    const auto proportional = facade.compute(request(large, sds, "proportional", 0.15));
    ASSERT_TRUE(proportional.has_value()) << proportional.error().text();
    EXPECT_EQ(proportional->size.analysed("sample_size"), 59111);
    const auto equal = facade.compute(request(large, sds, "equal", 0.15));
    ASSERT_FALSE(equal.has_value());
    EXPECT_NE(equal.error().text().find("under equal allocation the total is searched up to 50000 "
                                        "units; a larger total needs proportional or Neyman "
                                        "allocation"),
              std::string::npos)
        << equal.error().text();
    // Within the cap the whole-total search answers.
    const auto within = facade.compute(request(large, sds, "equal", 0.2));
    ASSERT_TRUE(within.has_value()) << within.error().text();
    // Divisibility by 4 shows that the search moved over totals giving each stratum the same whole
    // number.
    EXPECT_EQ(*within->size.analysed("sample_size") % 4, 0);
}

TEST(SurveyMeanStratifiedMethod, RowsAndConversions) {
    Inputs in;
    // The standard deviations are the square roots of 0.245, 0.296 and 0.436, so this is the
    // three-strata design of the published examples and its numbers can be compared with them.
    in.vectors = {{"stratum_population", {600, 500, 400}},
                  {"stratum_sd", {0.494974746830583, 0.5440588203494177, 0.6603029607687671}}};
    // Without a total there is nothing to share out, and the answer is an empty list.
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
    const std::vector<DerivedExtra> rows =
        method.derived_extras(in.values(), {{"sample_size", 872}});
    ASSERT_EQ(rows.size(), 3u);
    // The rounded shares must add up to the total again; rounding each one separately would not
    // ensure that.
    EXPECT_EQ(rows[0].value + rows[1].value + rows[2].value, 872);
    EXPECT_EQ(rows[0].value, 349);
    // A design that half_width would refuse produces no rows and no error here.
    in.vectors["stratum_sd"] = {1, 0, 1};
    EXPECT_TRUE(method.derived_extras(in.values(), {{"sample_size", 872}}).empty());

    Inputs c;
    c.nums = {{"relative_error", 0.2}, {"mean_anticipated", 0}};
    EXPECT_EQ(refusal_of(method.to_canonical("precision", "relative_error", c.values()), "d"),
              "mean_anticipated: a relative error is a fraction of the mean, which must be "
              "positive");
    // A missing mean differs from a mean of 0: the conversion succeeds but holds no value, which
    // is why the outer result is dereferenced before has_value is asked.
    c.nums.erase("mean_anticipated");
    EXPECT_FALSE(method.to_canonical("precision", "relative_error", c.values())->has_value());
}

// Renders the sentence directly from hand-made values, without solving, so the numbers need not
// belong to one consistent design. The French half then renders the remaining texts and checks
// that none lacks a translation.
TEST(SurveyMeanStratifiedMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"strata", 4}, {"half_width_target", 1}, {"alpha", 0.05}};
    // Nothing is selected here, so the sentence must fall back to proportional allocation and to
    // the half-width wording.
    const Reported plain{Selection{none, none}, {}, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, solved("sample_size", 1312), plain, 0),
              "A stratified random sample of 1312 units across 4 strata, allocated in proportion "
              "to the strata's sizes, estimates the overall mean to within ±1 with 95% "
              "confidence (Levy and Lemeshow, 2008, §6.7; PASS chapter 118).");
    const IdMap<std::string> relative{{"precision", "relative_error"}};
    const IdMap<std::string> neyman{{"allocation", "neyman"}};
    values.nums["relative_error"] = 0.2;
    values.nums["mean_anticipated"] = 0.1839;
    // The second size, 956, is the number to approach; its presence brings in the nonresponse
    // clause that the first sentence lacks.
    EXPECT_EQ(
        method.justification(values, solved("sample_size", 860, 956),
                             {Selection{relative, neyman}, {}, InferenceTarget::precision}, 0),
        "A stratified random sample of 860 units (956 to be approached, allowing for "
        "nonresponse) across 4 strata, allocated optimally (Neyman), estimates the overall "
        "mean within 20% of its true value (anticipated at 0.1839) with 95% confidence "
        "(Levy and Lemeshow, 2008, §6.7; PASS chapter 118).");
    // The guard must stay alive to the end of the test, since the texts rendered below rely on
    // French being the current language.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const IdMap<std::string> equal{{"allocation", "equal"}};
    // Besides the wording this pins French typography: a narrow no-break space (U+202F) in 1 280,
    // before the percent sign and before the semicolon.
    EXPECT_EQ(method.justification(values, solved("sample_size", 1280),
                                   {Selection{none, equal}, {}, InferenceTarget::precision}, 0),
              "Un échantillon aléatoire stratifié de 1\u202F280 unités sur 4 strates, réparti "
              "également, estime la moyenne globale à ±1 près avec une confiance de 95\u202F% "
              "(Levy et Lemeshow, 2008, §6.7\u202F; PASS, chapitre 118).");
    // The returned sentences are dropped on purpose. These calls exist to render the
    // relative-error, nonresponse and remaining allocation clauses in French, ahead of the closing
    // check for missing keys.
    for (const auto* choices : {&none, &neyman})
        method.justification(values, solved("sample_size", 1, 2),
                             {Selection{relative, *choices}, {}, InferenceTarget::precision}, 0);
    // Renders the refusal of power, again for its text alone.
    method.power(Inputs{}.context());
    Inputs in;
    // The standard deviation of 0 triggers this method's own refusal text before the population of
    // 1 is looked at.
    in.vectors = {{"stratum_population", {600, 1}}, {"stratum_sd", {1, 0}}};
    method.half_width(in.context());
    french_texts::expect_no_missing_keys(method);
}

TEST(SurveyMeanStratifiedMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // The three groups contribute 8 + 9 + 4 fixtures. The indices checked below sit at the edges
    // of the groups, so a row added, dropped or moved shows up.
    ASSERT_EQ(own.size(), 21u);
    EXPECT_EQ(own[0].id, "levy-lemeshow-6.7-hmo-proportional-sample_size");
    EXPECT_EQ(own[0].description,
              "HMO members 600/500/400 by age, episode variances 0.245/0.296/0.436, means "
              "0.164/0.166/0.236, within 20% with virtual certainty, proportional allocation => "
              "sample_size 872");
    EXPECT_EQ(own[7].expect_key, "stratum_3_size");
    EXPECT_EQ(own[8].id, "pass-118-ex1-proportional-d1");
    EXPECT_EQ(own[8].source, "PASS chapter 118, Example 1 (printed p. 118-6)");
    EXPECT_EQ(own[8].description,
              "four strata, standard deviations 10/15/20/30, proportional allocation, half-width "
              "1, 95% => 1312");
    EXPECT_EQ(own[16].id, "pass-118-ex4-equal-d5");
    EXPECT_EQ(own[20].id, "pass-118-ex2-yamane-stratum_3_size");
    // Sample sizes are whole numbers, so each example must be met exactly, not approximately.
    for (const Fixture& f : own)
        EXPECT_EQ(f.tolerance, 0) << f.id;
}

TEST(SurveyMeanStratifiedMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    // Equal counts show that the French description neither loses nor adds a search synonym.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::epidemiology
