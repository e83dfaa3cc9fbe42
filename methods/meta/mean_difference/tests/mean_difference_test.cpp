// The review of standardised mean differences through its contract and the
// catalogue: identity and schema, the study's variance and Hedges and
// Pigott's worked powers, the refusals in their order and the lenient study
// beside them, the raw and standardised spellings, the rows, the sentence in
// both languages and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/meta/mean_difference/mean_difference.hpp"
#include "methods/meta/tests/review_requests.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::meta {
namespace {

using call_inputs::Inputs;
using refusal_text::refusal_of;
using testing::facade;
using testing::request;

const MetaMeanDifference method;

// Hedges and Pigott's p. 207: groups of 12 and 36, δ 0.2, 18 studies.
Inputs hedges_pigott() {
    // The base case that other tests copy and change in one place. With a ratio of 3, the group of
    // 12 gives a second group of 36.
    Inputs in;
    in.nums = {{"standardised_difference", 0.2}, {"group_size_ratio", 3}, {"tau_squared", 0}};
    in.sizes = {{"studies", 18}, {"participants_per_group", 12}};
    return in;
}

std::vector<std::string> row_ids(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    return ids;
}

// The ids are compared as an ordered list, so moving a parameter in the schema fails here just as
// removing one does.
TEST(MetaMeanDifference, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "meta-mean-difference");
    EXPECT_EQ(method.metadata().module, "M15");
    EXPECT_EQ(method.metadata().maturity, Maturity::validated);
    EXPECT_EQ(method.effect_param(), "standardised_difference");
    const ParameterSchema schema = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : schema.params)
        ids.push_back(p.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"standardised_difference", "difference", "sd",
                                             "group_size_ratio", "tau_squared",
                                             "heterogeneity_ratio", "i_squared", "design_effect",
                                             "icc", "cluster_size", "cluster_size_cv", "tails"}));
    EXPECT_EQ(schema.groups[0].canonical_variant, "standardised");
    EXPECT_EQ(schema.size_axes[1].default_value, 25);
    EXPECT_EQ(method.references().size(), 5u);
}

TEST(MetaMeanDifference, TheStudyAndHedgesAndPigottsPowers) {
    const auto study = MetaMeanDifference::design(hedges_pigott().nums, hedges_pigott().sizes);
    ASSERT_TRUE(study);
    // Groups of 12 and 36 give (12 + 36)/(12 · 36) = 48/432, and δ²/(2 · 48) = 0.04/96 is added
    // for the estimated standard deviation, about 0.11153 in all.
    EXPECT_NEAR(study->variance(), 48.0 / 432 + 0.04 / 96, 1e-15);
    // Over 18 studies the standard error is √(0.11153/18) ≈ 0.0787, so z is about 2.541 and the
    // power about Φ(2.541 − 1.960) ≈ 0.719.
    EXPECT_NEAR(call_inputs::power_of(method, hedges_pigott()), 0.71934, 5e-6);
    Inputs random = hedges_pigott();
    // τ² is entered as a third of the within-study variance, about 0.0371. The standard error
    // rises to about 0.0909 and z falls to about 2.20, which costs the review some 12 points of
    // power.
    random.nums["tau_squared"] = 0.333 * study->variance();
    EXPECT_NEAR(call_inputs::power_of(method, random), 0.59513, 5e-6);
    // No effect under the two-sided equality frame: the level.
    random.nums["standardised_difference"] = 0;
    EXPECT_NEAR(call_inputs::power_of(method, random), 0.05, 1e-15);
}

// Each case starts from a fresh copy of the base and spoils one input, so the expected text
// belongs to that input alone. The sizes 1.5 and 2 lie on either side of the minimum of two
// participants, and 1.999 studies shows that the count is not rounded up before its check.
TEST(MetaMeanDifference, TheInputsAreRefusedInTheirOrder) {
    const struct {
        const char* erase;
        const char* param;
        double value;
        const char* answer;
    } cases[] = {
        {"standardised_difference", nullptr, 0, "missing standardised_difference"},
        {"participants_per_group", nullptr, 0, "missing participants_per_group"},
        {nullptr, "participants_per_group", 1.5,
         "participants_per_group: each group needs at least two participants on average for a "
         "standard deviation to exist"},
        {nullptr, "participants_per_group", 2, "power"},
        {nullptr, "group_size_ratio", 0, "group_size_ratio: the group-size ratio must be positive"},
        {nullptr, "design_effect", 0.5, "design_effect: a design effect is at least one"},
        {nullptr, "studies", 1.999,
         "studies: a meta-analysis combines at least two studies; with one there is nothing to "
         "pool, and the single-study methods size that trial"},
    };
    for (const auto& c : cases) {
        Inputs in = hedges_pigott();
        if (c.erase) {
            // The name may be in either map, so it is erased from both; erasing an absent key
            // changes nothing.
            in.nums.erase(c.erase);
            in.sizes.erase(c.erase);
        }
        // A name already among the sizes is replaced there and any other goes to the numbers. That
        // is how design_effect, which the base does not hold, is added.
        if (c.param) (in.sizes.contains(c.param) ? in.sizes : in.nums)[c.param] = c.value;
        EXPECT_EQ(refusal_of(method.power(in.context())), c.answer);
    }
    // A per-group size of 1.5 is refused by the power, while the lenient
    // study behind the rows and the conversions still reads it.
    Inputs small = hedges_pigott();
    // The size goes into nums because study_at reads a single map. The copy of 12 in sizes plays
    // no part in these calls.
    small.nums["participants_per_group"] = 1.5;
    EXPECT_TRUE(MetaMeanDifference::study_at(small.nums));
    EXPECT_FALSE(row_ids(method.derived_extras(small.values(), {{"studies", 20}})).empty());
    small.nums["participants_per_group"] = 0;
    // Zero is where the lenient reading stops too, as a study without participants has no
    // variance.
    EXPECT_FALSE(MetaMeanDifference::study_at(small.nums));
}

// The conversions have three outcomes: a value, an empty optional when the inputs cannot give one,
// and an error when the group or variant is unknown.
TEST(MetaMeanDifference, TheRawAndStandardisedSpellings) {
    Inputs in;
    in.nums = {{"difference", 3}, {"sd", 10}, {"standardised_difference", 0.3}};
    // 3/10 = 0.3, allowed a rounding error; the standardised spelling is already the canonical
    // value and has to come back exactly.
    EXPECT_NEAR(method.to_canonical("effect", "raw", in.values())->value(), 0.3, 1e-15);
    EXPECT_EQ(method.to_canonical("effect", "standardised", in.values())->value(), 0.3);
    // Going back needs the sd as well: 0.3 · 10 = 3. The pair is returned with the difference
    // first and the sd unchanged after it.
    const auto back = method.from_canonical("effect", "raw", in.values());
    ASSERT_TRUE(back);
    EXPECT_NEAR((*back)[0].value, 3, 1e-15);
    EXPECT_EQ((*back)[1], (IdValue{"sd", 10}));
    for (const double sd : {0.0, -1.0}) {
        in.nums["sd"] = sd;
        const auto converted = method.to_canonical("effect", "raw", in.values());
        // The outer result has to succeed while the inner optional is empty: an sd of zero or
        // below is treated like an unfinished form, not as an error.
        EXPECT_TRUE(converted && !*converted) << sd;
        EXPECT_FALSE(method.from_canonical("effect", "raw", in.values())) << sd;
    }
    in.nums.erase("sd");
    const auto without = method.to_canonical("effect", "raw", in.values());
    EXPECT_TRUE(without && !*without);
    // A variant or group that does not exist is an error, unlike the missing sd just above.
    EXPECT_EQ(refusal_of(method.to_canonical("effect", "d", in.values())),
              "unknown_parameterisation");
    EXPECT_EQ(refusal_of(method.to_canonical("effects", "raw", in.values())),
              "unknown_parameterisation");
}

// Which rows appear depends on the design, so the ids are checked as well as the values. A design
// effect of 1 brings neither an effective size nor a design-effect row.
TEST(MetaMeanDifference, TheRowsOfTheAverageStudy) {
    Inputs in;
    in.nums = {{"standardised_difference", 0.1},
               {"tau_squared", 0},
               {"group_size_ratio", 1.5},
               {"design_effect", 1}};
    const auto unequal = method.derived_extras(in.values(), {{"participants_per_group", 20}});
    EXPECT_EQ(row_ids(unequal),
              (std::vector<std::string>{"participants_group2", "within_study_variance"}));
    // The second group is 1.5 · 20 = 30.
    EXPECT_EQ(unequal[0].value, 30);
    // A ratio this close to 1 counts as equal groups, so rounding noise does not bring up a
    // second-group row.
    in.nums["group_size_ratio"] = 1 + 1e-13;
    EXPECT_EQ(row_ids(method.derived_extras(in.values(), {{"participants_per_group", 20}})),
              (std::vector<std::string>{"within_study_variance"}));
    // The clustered examples: DE 1.8135, effective groups of 150/1.8135.
    in.nums = {{"standardised_difference", 0.1},
               {"tau_squared", 0},
               {"icc", 0.04},
               {"cluster_size", 15},
               {"cluster_size_cv", 0.65},
               {"design_effect", 1.8135}};
    in.variants = {{"clustering", "cluster"}};
    // 150/1.8135 gives about 82.713 effective participants, and 150/15 gives 10 clusters per
    // group. The design effect itself agrees with the cluster inputs: 1 + ((0.65² + 1) · 15 − 1) ·
    // 0.04 = 1.8135.
    const auto clustered = method.derived_extras(in.values(), {{"participants_per_group", 150}});
    EXPECT_EQ(row_ids(clustered),
              (std::vector<std::string>{"effective_group_size", "clusters_per_group",
                                        "design_effect", "within_study_variance"}));
    EXPECT_NEAR(clustered[0].value, 82.713, 5e-4);
    EXPECT_EQ(clustered[1].value, 10);
    // Entered as a design effect, the design-effect row stays.
    in.variants.clear();
    EXPECT_EQ(row_ids(method.derived_extras(in.values(), {{"participants_per_group", 150}})),
              (std::vector<std::string>{"effective_group_size", "design_effect",
                                        "within_study_variance"}));
    // Without a per-group size no study can be formed, so there are no rows at all.
    EXPECT_TRUE(method.derived_extras(in.values(), {}).empty());
}

TEST(MetaMeanDifference, TheSentenceInBothLanguages) {
    RawValues v = RawValues()
                      .set("standardised_difference", 0.3)
                      .set("participants_per_group", 25)
                      .set("alpha", 0.05)
                      .set("power_target", 0.9);
    // With groups of 25 and δ 0.3 the within-study variance is 0.08 + 0.0009 = 0.0809. Hence τ² =
    // 0.667 · 0.0809 ≈ 0.05396 and I² = 0.667/1.667 ≈ 0.4, the figures the sentence quotes.
    // Fifteen studies would reach only about 88.6% power, so 16 are needed, or 16 · 50 = 800
    // participants.
    v.select_variant("heterogeneity", "heterogeneity_ratio").set("heterogeneity_ratio", 0.667);
    const auto english =
        facade().compute(request("meta-mean-difference", InferenceTarget::sample_size, v));
    ASSERT_TRUE(english) << english.error().text();
    // The text is cut before " The target", so only the method's own sentence is compared. If that
    // marker is absent, find gives npos and the whole text is kept.
    EXPECT_EQ(english->justification.substr(0, english->justification.find(" The target")),
              "A meta-analysis of 16 two-group studies, each with an average of 25 participants "
              "per group (800 in all), has 90.5% power to detect a pooled standardised mean "
              "difference of 0.3 under a random-effects model with a between-study variance of "
              "0.05396 (I² 0.4) at a two-sided significance level of 0.05. The test is the "
              "normal test of the pooled effect (PASS chapters 630–631 and 643–644, after Hedges "
              "and Pigott, 2001).");
    // The language holds for the lifetime of this object, so it is made after the English result
    // and kept to the end of the test, where the key checks run.
    const auto scope = i18n::scope(i18n::Lang::Fr);
    const auto french =
        facade().compute(request("meta-mean-difference", InferenceTarget::sample_size, v));
    ASSERT_TRUE(french) << french.error().text();
    // French takes a decimal comma and a narrow no-break space (U+202F) before the percent sign;
    // an ordinary space there would not match.
    EXPECT_NE(french->justification.find(
                  "Une méta-analyse de 16 études à deux groupes, comptant chacune en moyenne 25 "
                  "participants par groupe (800 au total), a une puissance de 90,5\u202F%"),
              std::string::npos)
        << french->justification;
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.meta.");
}

// Fixtures are checked by index at chosen places in the list, so one inserted, dropped or moved
// before such a place shows up as a wrong id.
TEST(MetaMeanDifference, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> fixtures = method.fixtures();
    ASSERT_EQ(fixtures.size(), 33u);
    EXPECT_EQ(fixtures[0].id, "pass-630-ex1-d0.2-studies");
    EXPECT_EQ(fixtures[0].description,
              "fixed effect, groups of 25, δ 0.2, 90% power two-sided => 22 studies");
    // With a variance of 0.0804 per study, 22 studies give z ≈ 3.308 and a power of about 0.911.
    // With 21 it is about 0.898, short of the 90% asked for in the first example.
    EXPECT_EQ(fixtures[1].description, "the same design at 22 studies => power 0.91124");
    EXPECT_EQ(fixtures[6].id, "pass-630-ex2-hedges-pigott-p207");
    EXPECT_EQ(fixtures[7].id, "pass-631-ex1-r0-studies");
    EXPECT_EQ(fixtures[7].description,
              "random effects R 0, groups of 25, δ 0.3, 90% power => 10 studies");
    EXPECT_EQ(fixtures[9].id, "pass-631-ex1-r0.333-studies");
    EXPECT_EQ(fixtures[16].id, "pass-643-ex1-d0.1-studies");
    EXPECT_EQ(fixtures[22].tolerance, 6e-5);
    EXPECT_EQ(fixtures[23].id, "pass-644-ex1-i2-0.25-studies");
    EXPECT_EQ(fixtures[23].description,
              "random effects I² 0.25, cluster-randomised studies, δ 0.15, 90% power => 16 "
              "studies");
    EXPECT_EQ(fixtures[30].id, "griffin-2021-p31-fixed");
    EXPECT_EQ(fixtures[30].tolerance, 5e-8);
    EXPECT_EQ(fixtures[32].id, "harrer-2021-14-moderate");
}

TEST(MetaMeanDifference, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // The scope has to be open before the texts are collected, or they would be checked in the
    // default language.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto texts = french_texts::localized_and_checked(method);
    // The lengths are compared so that a synonym lost in translation is noticed.
    EXPECT_EQ(texts.meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::meta
