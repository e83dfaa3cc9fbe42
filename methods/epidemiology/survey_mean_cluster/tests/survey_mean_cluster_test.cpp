// The survey mean from a one-stage cluster sample through its contract: its
// identity and schema, the refusals in their order, a sample without
// correlation or unequal clusters against a simple random sample of K·M
// units, the first published example against its closed form, the
// conversions, the derived rows, the sentences in English and French and the
// published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/epidemiology/survey_mean_cluster/survey_mean_cluster.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::epidemiology {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::solved;
using refusal_text::refused_on;

// One instance serves all the tests: it is const, so they can call nothing but its const methods.
const SurveyMeanCluster method;
// The upper 2.5% point of the standard normal, written out so that the expected values do not come
// from the quantile function under test.
constexpr double z95 = 1.959963984540054;

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Valid inputs that a test can then spoil or trim. The defaults are those of the published
// examples at M = 10, with σ = 35. No half-width target is set, because half_width computes that
// quantity from the count of clusters.
Inputs clusters(double k, double m = 10, double cv = 0.3, double icc = 0.01) {
    Inputs in;
    in.nums = {{"sd", 35}, {"cluster_size", m}, {"cluster_size_cv", cv}, {"icc", icc}};
    in.sizes = {{"clusters", k}};
    return in;
}

TEST(SurveyMeanClusterMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "survey-mean-cluster");
    EXPECT_EQ(method.metadata().maturity, Maturity::beta);
    EXPECT_TRUE(method.admitted_modifiers().empty());
    EXPECT_EQ(method.effect_param(), "sd");
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Compares order as well as content, so moving a push_back in the schema fails here.
    EXPECT_EQ(
        ids, (std::vector<std::string>{"sd", "cluster_size", "cluster_size_cv", "icc",
                                       "half_width_target", "relative_error", "mean_anticipated"}));
    // An assertion rather than an expectation, since the lines below index the first axis and
    // would read past the end of an empty list.
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "clusters");
    EXPECT_EQ(s.size_axes[0].label, "Clusters sampled (K)");
    EXPECT_FALSE(s.size_axes[0].attrition_applies);
    EXPECT_TRUE(s.targets[0].available);
    // Uses inputs that half_width accepts, so the refusal comes from the target and not from a bad
    // value.
    EXPECT_EQ(method.power(clusters(10).context()).error().kind_name(), "unsupported_target");
}

// Each case spoils a valid set of inputs and expects one exact message. Cases with two faults show
// which check runs first.
TEST(SurveyMeanClusterMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void(Inputs&)> change;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"no sd",
         [](Inputs& in) {
             // Both values are missing and the standard deviation is the one named, so it is read
             // before the cluster parameters.
             in.nums.erase("sd");
             in.nums.erase("cluster_size");
         },
         "missing sd"},
        {"zero sd", [](Inputs& in) { in.nums["sd"] = 0; },
         "sd: the standard deviation must be positive"},
        {"no M",
         [](Inputs& in) {
             // With the mean cluster size and the correlation both gone, the size is reported
             // first.
             in.nums.erase("cluster_size");
             in.nums.erase("icc");
         },
         "missing cluster_size"},
        {"no icc", [](Inputs& in) { in.nums.erase("icc"); }, "missing icc"},
        {"M of 0.5", [](Inputs& in) { in.nums["cluster_size"] = 0.5; },
         "cluster_size: a cluster holds on average at least one sampled unit"},
        {"CV of -0.1", [](Inputs& in) { in.nums["cluster_size_cv"] = -0.1; },
         "cluster_size_cv: the coefficient of variation of the cluster sizes is zero or more"},
        {"icc of 1",
         [](Inputs& in) {
             // The correlation is out of range and the clusters are missing too; the message about
             // the correlation shows that the cluster parameters are checked before the count.
             in.nums["icc"] = 1;
             in.sizes.clear();
         },
         "icc: the intracluster correlation lies in [0, 1)"},
        {"no clusters", [](Inputs& in) { in.sizes.clear(); }, "missing clusters"},
        {"half a cluster", [](Inputs& in) { in.sizes["clusters"] = 0.5; },
         "clusters: a cluster sample holds at least one cluster"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so that one case's change does not leak into the next.
        Inputs in = clusters(100);
        c.change(in);
        EXPECT_EQ(refused_on(method.half_width(in.context(at_level(0.05)))), c.refusal) << c.what;
    }
    // One cluster is the smallest count accepted, the near side of the limit that the case of half
    // a cluster falls below.
    EXPECT_TRUE(method.half_width(clusters(1).context(at_level(0.05))).has_value());
}

TEST(SurveyMeanClusterMethod, WithoutClusteringTheSampleIsASimpleOne) {
    // With ρ = 0 the design effect is 1 + (10 − 1) × 0 = 1, which leaves 40 × 10 = 400 units as in
    // a simple random sample.
    Inputs in = clusters(40, 10, 0, 0);
    // The CV may be left out: half_width still returns a value, where a missing size or
    // correlation is refused.
    in.nums.erase("cluster_size_cv");
    // The expected value is 1.96 × 35 / 20, about 3.43.
    EXPECT_NEAR(*method.half_width(in.context(at_level(0.05))), z95 * 35 / std::sqrt(400.0), 1e-12);
    // The first example: DEFF 1.0227 at M = 3, K = 1604.2 rounded up.
    const double deff = 1 + 0.01 * (3 * 1.09 - 1);
    // Solves the half-width formula for K at d = 1: z²σ²·DEFF / M = 3.8415 × 1225 × 1.0227 / 3.
    EXPECT_NEAR(z95 * z95 * 35 * 35 * deff / 3, 1604.2, 0.05);
    EXPECT_NEAR(*method.half_width(clusters(1605, 3).context(at_level(0.05))),
                z95 * 35 * std::sqrt(deff / (1605 * 3)), 1e-12);
    // Together with the next line this shows that 1605 is the smallest whole number of clusters
    // that meets the target: 1604 gives a half-width just over 1.
    EXPECT_LE(*method.half_width(clusters(1605, 3).context(at_level(0.05))), 1.0);
    EXPECT_GT(*method.half_width(clusters(1604, 3).context(at_level(0.05))), 1.0);
}

TEST(SurveyMeanClusterMethod, Conversions) {
    Inputs in;
    in.nums = {{"relative_error", 0.05}, {"mean_anticipated", 40}};
    // A relative error of 0.05 on a mean of 40 is a half-width of 2. The first star opens the
    // expected, the second the optional inside it.
    EXPECT_EQ(**method.to_canonical("precision", "relative_error", in.values()), 2.0);
    in.nums["mean_anticipated"] = 0;
    const auto refused = method.to_canonical("precision", "relative_error", in.values());
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(param_of(refused.error()), "mean_anticipated");
    // The mean is still zero here, yet the result is empty rather than refused: without a relative
    // error there is nothing to convert, and the mean raises no error.
    in.nums.erase("relative_error");
    EXPECT_FALSE(method.to_canonical("precision", "relative_error", in.values())->has_value());
    Inputs back;
    // The way back divides: 2 / 40 = 0.05.
    back.nums = {{"half_width_target", 2}, {"mean_anticipated", 40}};
    EXPECT_EQ(method.from_canonical("precision", "relative_error", back.values()),
              (std::vector<IdValue>{{"relative_error", 0.05}}));
}

TEST(SurveyMeanClusterMethod, DerivedRows) {
    Inputs in;
    in.nums = {{"cluster_size", 10}, {"cluster_size_cv", 0}, {"icc", 0.05}};
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), {{"clusters", 100}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].label, "Design effect (1 + (M(1 + C²) − 1)ρ)");
    // 1 + (10 × (1 + 0) − 1) × 0.05 = 1.45; the second row is 100 clusters × 10 units.
    EXPECT_DOUBLE_EQ(rows[0].value, 1.45);
    EXPECT_EQ(rows[1].value, 1000);
    // A missing correlation removes both rows, including the count of units, which does not depend
    // on it.
    in.nums.erase("icc");
    EXPECT_TRUE(method.derived_extras(in.values(), {{"clusters", 100}}).empty());
}

TEST(SurveyMeanClusterMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"sd", 35},    {"cluster_size", 3},      {"cluster_size_cv", 0.3},
                   {"icc", 0.01}, {"half_width_target", 1}, {"alpha", 0.05}};
    const Reported plain{Selection{none, none}, {}, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, solved("clusters", 1605), plain, 0),
              "A cluster sample of 1605 clusters, with 3 units measured in each on average and "
              "an intracluster correlation of 0.01, estimates a mean, with a standard deviation "
              "of 35, to within ±1 with 95% confidence (PASS chapter 119, after Zur, Ruv and "
              "Vodir, 2015).");
    // A design without any sizes must still give a sentence, with the count read as 0.
    EXPECT_NE(method.justification(values, DesignSize{}, plain, 0).find("of 0 clusters"),
              std::string::npos);
    // Selecting this variant switches the sentence from ±1 to a percentage of the true value, and
    // brings in the anticipated mean.
    const IdMap<std::string> relative{{"precision", "relative_error"}};
    values.nums["relative_error"] = 0.05;
    values.nums["mean_anticipated"] = 40;
    // Kept in a named local so that French stays in force for the rest of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved("clusters", 1605),
                                   {Selection{relative, none}, {}, InferenceTarget::precision}, 0),
              "Un échantillon de 1\u202F605 grappes, où 3 unités en moyenne sont mesurées dans "
              "chacune, avec une corrélation intragrappe de 0,01, estime une moyenne, "
              "d’écart-type 35, à 5\u202F% près de sa vraie valeur (attendue à 40) avec une "
              "confiance de 95\u202F% (PASS, chapitre 119, d’après Zur, Ruv et Vodir, 2015).");
    // The results of these three calls are dropped. They run so that the half-width sentence, the
    // row labels and the power refusal are also rendered in French before the check for missing
    // keys.
    method.justification(values, solved("clusters", 1605), plain, 0);
    method.derived_extras(Inputs{}.values(), {});
    method.power(clusters(1).context());
    french_texts::expect_no_missing_keys(method);
}

TEST(SurveyMeanClusterMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    ASSERT_EQ(own.size(), 10u);
    EXPECT_EQ(own[0].id, "pass-119-ex1-d1-m3");
    EXPECT_EQ(own[0].description,
              "standard deviation 35, ICC 0.01, 3 subjects a cluster on average with a CV of 0.3, "
              "half-width 1, 95% => 1605 clusters");
    // The first row at the second half-width: five cluster sizes are listed for each half-width.
    EXPECT_EQ(own[5].id, "pass-119-ex1-d1.5-m3");
    EXPECT_EQ(own[9].expected, 127);
    // The published counts are whole clusters, so they are to be matched exactly, on the clusters
    // axis.
    for (const Fixture& f : own) {
        EXPECT_EQ(f.expect_key, "clusters") << f.id;
        EXPECT_EQ(f.tolerance, 0) << f.id;
    }
}

TEST(SurveyMeanClusterMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    // The translated list of synonyms must keep as many entries as the one metadata() returns.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
}

}  // namespace
}  // namespace sorvelt::epidemiology
