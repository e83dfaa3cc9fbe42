// The survey proportion from a one-stage cluster sample through its
// contract: its identity and schema, its own check of the anticipated
// proportion, the refusals in their order, a sample without clustering
// against a simple one, the conversions both ways, the sentences in English
// and French and the published examples (Bennett's 13 clusters raised to 18
// by the correlation).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/epidemiology/survey_proportion_cluster/survey_proportion_cluster.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::epidemiology {
namespace {

using contract_inputs::Inputs;
using contract_inputs::reason_of;
using contract_inputs::solved;
using refusal_text::refused_on;

// One constant object serves all the tests, which is possible because the class declares no fields
// and its methods are const.
const SurveyProportionCluster method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// half_width takes z from alpha alone; the frame and the direction are there to complete the
// Analysis.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// A valid starting point that the tests then alter: at 74 clusters and the default ICC it is the
// published row for clusters of 10 and a half-width of 0.05.
Inputs clusters(double k, double icc = 0.1) {
    Inputs in;
    in.nums = {
        {"p_anticipated", 0.4}, {"cluster_size", 10}, {"cluster_size_cv", 0.3}, {"icc", icc}};
    in.sizes = {{"clusters", k}};
    return in;
}

TEST(SurveyProportionClusterMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "survey-proportion-cluster");
    EXPECT_EQ(method.metadata().maturity, Maturity::validated);
    EXPECT_TRUE(method.admitted_modifiers().empty());
    EXPECT_EQ(method.effect_param(), "p_anticipated");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Pins the order as well as the names, so inserting or moving a parameter in the schema fails
    // here.
    EXPECT_EQ(ids, (std::vector<std::string>{"p_anticipated", "cluster_size", "cluster_size_cv",
                                             "icc", "half_width_target", "relative_error"}));
    EXPECT_FALSE(s.size_axes[0].attrition_applies);
    // Ten clusters would be a valid sample, so the refusal comes from the method itself and not
    // from its inputs.
    EXPECT_EQ(method.power(clusters(10).context()).error().kind_name(), "unsupported_target");
}

TEST(SurveyProportionClusterMethod, RefusalsInTheirOrder) {
    struct Case {
        // what labels a failure, change spoils otherwise valid inputs, and refusal is the exact
        // text expected, led by the parameter it concerns.
        const char* what;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    const std::string p =
        "p_anticipated: the anticipated proportion must lie strictly between 0 and 1";
    // The cases follow the order of the checks in half_width: P present, P in range, the cluster
    // parameters, then the number of clusters.
    const std::vector<Case> cases = {
        {"no P",
         [](Inputs& in) {
             // Two values are removed but only P is reported, which shows that P is read before
             // the cluster parameters.
             in.nums.erase("p_anticipated");
             in.nums.erase("icc");
         },
         "missing p_anticipated"},
        {"P of 0", [](Inputs& in) { in.nums["p_anticipated"] = 0; }, p},
        {"P of 1", [](Inputs& in) { in.nums["p_anticipated"] = 1; }, p},
        {"NaN P", [](Inputs& in) { in.nums["p_anticipated"] = nan; }, p},
        {"no icc", [](Inputs& in) { in.nums.erase("icc"); }, "missing icc"},
        {"CV of -0.1", [](Inputs& in) { in.nums["cluster_size_cv"] = -0.1; },
         "cluster_size_cv: the coefficient of variation of the cluster sizes is zero or more"},
        {"half a cluster", [](Inputs& in) { in.sizes["clusters"] = 0.5; },
         "clusters: a cluster sample holds at least one cluster"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so one case's change cannot leak into the next.
        Inputs in = clusters(74);
        c.change(in);
        EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))), c.refusal) << c.what;
    }
    // Calls the check directly with a value above 1, which the cases through half_width do not
    // cover.
    EXPECT_EQ(reason_of(survey_proportion_cluster::check_p(1.2).error()),
              "the anticipated proportion must lie strictly between 0 and 1");
}

TEST(SurveyProportionClusterMethod, WithoutClusteringTheSampleIsASimpleOne) {
    Inputs in = clusters(20, 0);
    in.nums["cluster_size_cv"] = 0;
    // With an ICC of 0 the design effect is 1, so 20 clusters of 10 count as 200 independent
    // units. The variance is then 0.4 × 0.6 / 200, and the half-width about 0.068.
    EXPECT_NEAR(*method.half_width(in.context(at_level(0.05))),
                1.959963984540054 * std::sqrt(0.24 / 200), 1e-12);
    // The first example: DEFF 1.227 at M = 3, K = 150.8 rounded up.
    Inputs first = clusters(151);
    // The remaining inputs keep the ICC of 0.1 and the CV of 0.3, so only the cluster size differs
    // from the helper's values.
    first.nums["cluster_size"] = 3;
    // Checks that 151 is the smallest sufficient number: the half-width is about 0.04997 at 151
    // clusters and about 0.05014 at 150.
    EXPECT_LE(*method.half_width(first.context(at_level(0.05))), 0.05);
    first.sizes["clusters"] = 150;
    EXPECT_GT(*method.half_width(first.context(at_level(0.05))), 0.05);
}

TEST(SurveyProportionClusterMethod, ConversionsBothWays) {
    Inputs in;
    in.nums = {{"relative_error", 0.1}, {"p_anticipated", 0.3}};
    // Two dereferences, one for the expected and one for the optional inside it.
    EXPECT_NEAR(**method.to_canonical("precision", "relative_error", in.values()), 0.03, 1e-15);
    in.nums["p_anticipated"] = 1.2;
    // An invalid P makes the outer expected fail, unlike the missing relative error tested next.
    EXPECT_FALSE(method.to_canonical("precision", "relative_error", in.values()).has_value());
    in.nums.erase("relative_error");
    // P has to be valid again, so that the empty result below comes only from the absent relative
    // error.
    in.nums["p_anticipated"] = 0.3;
    // The arrow reaches through a successful expected to the optional inside: nothing to convert
    // is not a failure.
    EXPECT_FALSE(method.to_canonical("precision", "relative_error", in.values())->has_value());
    Inputs back;
    back.nums = {{"half_width_target", 0.03}, {"p_anticipated", 0.3}};
    const auto r = method.from_canonical("precision", "relative_error", back.values());
    ASSERT_TRUE(r.has_value());
    // The starting half-width of 0.03 is the result of the forward conversion above, so the two
    // directions are seen to undo each other.
    EXPECT_NEAR((*r)[0].value, 0.1, 1e-15);
}

TEST(SurveyProportionClusterMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"p_anticipated", 0.2}, {"cluster_size", 20},        {"cluster_size_cv", 0},
                   {"icc", 0.02},          {"half_width_target", 0.05}, {"alpha", 0.05}};
    // An empty selection, which makes the sentence fall back to the half-width wording.
    const Reported plain{Selection{none, none}, {}, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, solved("clusters", 18), plain, 0),
              "A cluster sample of 18 clusters, with 20 units measured in each on average and an "
              "intracluster correlation of 0.02, estimates a proportion anticipated at 0.2 to "
              "within ±0.05 with 95% confidence (PASS chapter 114, after Zur, Ruv and Vodir, "
              "2015).");
    const IdMap<std::string> relative{{"precision", "relative_error"}};
    // Agrees with the other values: a half-width of 0.05 on a P of 0.2 is a relative error of
    // 0.25.
    values.nums["relative_error"] = 0.25;
    // The language holds while this object lives, so all the calls below, up to the end of the
    // test, are rendered in French. The English expectation has to stay above it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved("clusters", 18),
                                   {Selection{relative, none}, {}, InferenceTarget::precision}, 0),
              "Un échantillon de 18 grappes, où 20 unités en moyenne sont mesurées dans chacune, "
              "avec une corrélation intragrappe de 0,02, estime une proportion attendue à 0,2 à "
              "25\u202F% près de sa vraie valeur avec une confiance de 95\u202F% (PASS, chapitre "
              "114, d’après Zur, Ruv et Vodir, 2015).");
    // The results of these three calls are dropped; they are made to render, in French, the
    // half-width clause, the two derived labels and the power refusal before the check for missing
    // keys.
    method.justification(values, solved("clusters", 18), plain, 0);
    method.derived_extras(clusters(18).values(), {{"clusters", 18}});
    method.power(clusters(1).context());
    french_texts::expect_no_missing_keys(method);
}

TEST(SurveyProportionClusterMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // Ten rows of the table and two of the prevalence example; the positions used below depend on
    // that order.
    ASSERT_EQ(own.size(), 12u);
    EXPECT_EQ(own[0].id, "pass-114-ex1-d0.05-m3");
    EXPECT_EQ(own[9].id, "pass-114-ex1-d0.1-m20");
    EXPECT_EQ(own[10].id, "bennett-1991-p102-icc0.02");
    EXPECT_EQ(own[10].source,
              "Bennett, Woods, Liyanage & Smith 1991, \"Estimating sample size\" (printed p. 102)");
    EXPECT_EQ(own[10].description,
              "p 20%, roh 0.02, so D = 1.38, 20 responses a cluster, ±5% as two standard errors "
              "(z = 2) => 18 clusters");
    EXPECT_EQ(own[11].id, "bennett-1991-p102-icc0");
    EXPECT_EQ(own[11].expected, 13);
}

TEST(SurveyProportionClusterMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    // The French list must hold as many synonyms as the English one, so adding a synonym to the
    // metadata calls for a translation too.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::epidemiology
