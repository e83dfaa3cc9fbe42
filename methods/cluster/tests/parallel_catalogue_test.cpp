// The parallel cluster designs of means, proportions, event rates and time
// to event as the catalogue holds them: their rows, their schemas' texts in
// French, their published examples in order with the ids and descriptions
// built from the tables, and whole computations through the facade on each
// size axis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/cluster/parallel_means/parallel_means.hpp"
#include "methods/cluster/parallel_proportions/parallel_proportions.hpp"
#include "methods/cluster/parallel_rates/parallel_rates.hpp"
#include "methods/cluster/parallel_survival/parallel_survival.hpp"
#include "methods/cluster/tests/catalogue_requests.hpp"
#include "methods/shared/assurance_target.hpp"

namespace sorvelt::cluster {
namespace {

// Static instances read directly for ids, schemas, fixtures and references, while the computations
// go through the facade by string id. The catalogue tests join the two sides by looking up each
// object's id among the facade's rows, so an id that differs between them fails there first.
const ClusterParallelMeans means;
const ClusterParallelProportions proportions;
const ClusterParallelRates rates;
const ClusterParallelSurvival survival;

using testing::choose;
using testing::expect_schema_in_french;
using testing::facade;
using testing::request;

// No warning of the method's own: the notes of the inputs the request left to
// their defaults aside.
bool only_defaults_named(const std::vector<Warning>& warnings) {
    // An empty list passes too, since all_of holds on an empty range. The check therefore means
    // "nothing but default notes", not "some default was noted".
    return std::ranges::all_of(warnings, [](const Warning& w) { return w.code == "default_input"; });
}

// Means and proportions share one loop because their modifiers, targets and axis flags are
// identical. What differs between them, the default cluster size and the number of references, is
// checked after the loop.
TEST(ParallelClusterCatalogue, RowsAndTargets) {
    // The rows need a named vector: find returns an iterator into it, which is read several
    // statements later.
    const std::vector<MethodSummary> rows = facade().catalogue();
    // The casts give both list elements the type const Method*. Pointers to two different classes
    // would leave the braced list without a single element type to deduce.
    for (const Method* method :
         {static_cast<const Method*>(&means), static_cast<const Method*>(&proportions)}) {
        const auto row = std::ranges::find(rows, method->id(), &MethodSummary::id);
        ASSERT_NE(row, rows.end()) << method->id();
        EXPECT_EQ(row->module, "M10");
        // Vector equality compares order as well as content, so moving a modifier within the
        // method's list fails here just as dropping one does.
        EXPECT_EQ(row->admitted_modifiers,
                  (std::vector<std::string>{"posterior_error", "frame", "multiplicity", "fdr",
                                            "allocation", "dropout", "nonadherence", "assurance"}));
        EXPECT_EQ(row->available_targets, (std::vector<InferenceTarget>{
                                              InferenceTarget::sample_size, InferenceTarget::power,
                                              InferenceTarget::detectable_effect}));
        const ParameterSchema schema = method->schema();
        // The target at position 4 carries the reason why assurance cannot be asked for directly.
        // It is compared with the shared helper's text rather than a literal, so rewording the
        // helper leaves the test valid, while reordering the schema's targets does not.
        EXPECT_EQ(schema.targets[4].reason, targets::assurance_needs_modifier().reason);
        ASSERT_EQ(schema.size_axes.size(), 2u);
        EXPECT_EQ(schema.size_axes[0].id, "clusters_per_arm");
        EXPECT_TRUE(schema.size_axes[0].whole);
        // Attrition belongs to the participants inside a cluster and not to the number of
        // clusters, hence the opposite flags on the two axes. The whole flag is opposite as well:
        // the cluster count must be an integer, whereas the cluster size may be fractional.
        EXPECT_FALSE(schema.size_axes[0].attrition_applies);
        EXPECT_EQ(schema.size_axes[1].id, "cluster_size");
        EXPECT_FALSE(schema.size_axes[1].whole);
        EXPECT_TRUE(schema.size_axes[1].attrition_applies);
        EXPECT_EQ(method->effect_param(), "difference");
        EXPECT_EQ(method->effect_null(), 0.0);
    }
    EXPECT_EQ(means.schema().size_axes[1].default_value, 20);
    EXPECT_EQ(proportions.schema().size_axes[1].default_value, 100);
    EXPECT_EQ(means.references().size(), 5u);
    EXPECT_EQ(proportions.references().size(), 4u);
}

TEST(ParallelClusterCatalogue, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // The scope is kept in a named variable so that French stays in force through the whole loop.
    // An unnamed temporary would be destroyed at the end of this statement.
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const Method* method :
         {static_cast<const Method*>(&means), static_cast<const Method*>(&proportions),
          static_cast<const Method*>(&rates), static_cast<const Method*>(&survival)}) {
        expect_schema_in_french(*method);
    }
}

// The size assertion comes before the indexing, so a shortened list stops the test instead of
// reading past the end. The positions picked are mostly those where one published example gives
// way to the next, which makes an insertion or a swap show up as a wrong id.
TEST(ParallelClusterCatalogue, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> m = means.fixtures();
    ASSERT_EQ(m.size(), 14u);
    EXPECT_EQ(m[1].id, "pass-482-ex1-k5-m10");
    EXPECT_EQ(m[1].description,
              "difference 1, SD 2, ICC 0.01, CV 0.65, 5 clusters of 10 per arm, subject-level t => "
              "power 0.6439");
    // The tolerance is half a unit in the last printed decimal: 0.6439 accepts computed powers
    // from 0.64385 to 0.64395. The proportions example printed to five places, 0.70424, has
    // 0.000005 by the same rule.
    EXPECT_EQ(m[1].tolerance, 0.00005);
    EXPECT_EQ(m[8].id, "pass-482-ex2-donner-klar-m100");
    EXPECT_EQ(m[12].id, "pass-482-ex3-campbell-walters-cv0.725");
    EXPECT_EQ(m[12].description,
              "difference 0.3247, SD 1, ICC 0.05, clusters of 10, CV 0.725, 90% power => 33 "
              "clusters per arm");
    EXPECT_EQ(m[12].expect_key, "clusters_per_arm");
    EXPECT_EQ(m[13].id, "ruda-15.1-bone-density");
    EXPECT_EQ(m[13].expected, 57);

    const std::vector<Fixture> p = proportions.fixtures();
    ASSERT_EQ(p.size(), 28u);
    EXPECT_EQ(p[1].id, "pass-230-ex1-k10-m20");
    EXPECT_EQ(p[1].description,
              "p2 0.44, difference 0.07, ICC 0.02, 10 clusters of 20 per arm, unpooled z => power "
              "0.2233");
    EXPECT_EQ(p[5].id, "pass-230-ex1-k15-m10");
    EXPECT_EQ(p[19].expected, 0.70424);
    EXPECT_EQ(p[19].tolerance, 0.000005);
    EXPECT_EQ(p[20].id, "pass-230-ex2-solve-cluster-size");
    EXPECT_EQ(p[20].expect_key, "cluster_size");
    EXPECT_EQ(p[22].id, "pass-230-ex3-icc0.015");
    EXPECT_EQ(p[22].description,
              "p2 0.44, difference 0.07, ICC 0.015, clusters of 300, 90% power => 20 clusters per "
              "arm");
    EXPECT_EQ(p[26].id, "pass-230-ex4-donner-klar");
    EXPECT_EQ(p[27].id, "ruda-15.2-surgical-site-infection");
    for (const std::vector<Fixture>* list : {&m, &p})
        for (const Fixture& f : *list)
            EXPECT_TRUE(f.modifiers.empty()) << f.id;
}

// Neither size axis is set here. Each caller adds one of them, and the sample-size request then
// solves for the other. A fresh object per call keeps one request's settings out of the next.
RawValues pass_230() {
    return RawValues()
        .set("p_control", 0.44)
        .set("difference", 0.07)
        .set("icc", 0.02)
        .set("power_target", 0.9);
}

TEST(ParallelClusterCatalogue, SolvesEitherAxisAndStopsAtTheCeiling) {
    // The clusters at 300 per cluster, then the cluster size at 25 clusters.
    const auto clusters =
        facade().compute(request("cluster-parallel-proportions", InferenceTarget::sample_size,
                                 pass_230().set("cluster_size", 300)));
    ASSERT_TRUE(clusters) << clusters.error().text();
    // By hand: the unpooled variance is 0.44·0.56 + 0.51·0.49 = 0.4963, the design effect 1 +
    // 299·0.02 = 6.98 and (1.960 + 1.282)² about 10.51. Then 10.51·0.4963·6.98 / (300·0.07²) is
    // about 24.8, rounded up to 25.
    EXPECT_EQ(clusters->size.analysed("clusters_per_arm"), 25);
    const auto per_cluster =
        facade().compute(request("cluster-parallel-proportions", InferenceTarget::sample_size,
                                 pass_230().set("clusters_per_arm", 25)));
    ASSERT_TRUE(per_cluster) << per_cluster.error().text();
    // Fixing the rounded-up 25 does not lead back to 300. The slack from 24.8 to 25 clusters lets
    // the size fall: 0.98/m + 0.02 may be at most about 0.02349, so m is about 280.7, rounded up
    // to 281. The total in the justification is 2·25·281 = 14050.
    EXPECT_EQ(per_cluster->size.analysed("cluster_size"), 281);
    EXPECT_EQ(per_cluster->size.analysed("clusters_per_arm"), 25);
    EXPECT_NE(per_cluster->justification.find(
                  "requires 25 clusters per arm (50 in all), with 281 participants observed in "
                  "each (14050 in all)"),
              std::string::npos)
        << per_cluster->justification;
    // Fifty clusters in all leave the normal critical value close enough.
    EXPECT_TRUE(only_defaults_named(per_cluster->warnings));

    // Ten clusters per arm never reach 90%, however large they are.
    const auto capped =
        facade().compute(request("cluster-parallel-proportions", InferenceTarget::sample_size,
                                 pass_230().set("clusters_per_arm", 10)));
    // With 10 clusters the variance of the difference never falls below 0.4963·0.02/10, a standard
    // error of about 0.0315. Then 0.07/0.0315 − 1.96 is about 0.26, a power near 60%. About 21.3
    // clusters per arm is the limit below which 90% is out of reach, so 25 can be solved and 10
    // cannot.
    ASSERT_FALSE(capped);
    const auto* no = std::get_if<ComputeError::NoSolution>(&capped.error().kind);
    // get_if returns null for another kind of error, so a refusal for a missing or invalid input
    // does not pass as the ceiling.
    ASSERT_NE(no, nullptr);
    EXPECT_NE(no->detail.find("the power along `cluster_size` cannot exceed"), std::string::npos);
    EXPECT_NE(no->detail.find("at 10 clusters per arm the participants per cluster can grow"),
              std::string::npos)
        << no->detail;

    // The means on both axes, with the warning in the result.
    RawValues ruda = RawValues()
                         .set("difference", 0.2)
                         .set("sd", std::sqrt(0.6))
                         .set("icc", 0.2)
                         .set("cluster_size", 20)
                         .set("power_target", 0.8);
    choose(ruda, "analysis", "z");
    const auto schools =
        facade().compute(request("cluster-parallel-means", InferenceTarget::sample_size, ruda));
    ASSERT_TRUE(schools) << schools.error().text();
    // The variance is 0.6 and the design effect 1 + 19·0.2 = 4.8, so 2·7.849·0.6·4.8 / (20·0.2²)
    // is about 56.5, rounded up to 57. This is also the value the last means fixture expects.
    EXPECT_EQ(schools->size.analysed("clusters_per_arm"), 57);
    EXPECT_TRUE(only_defaults_named(schools->warnings));
    // The target drops to 0.15 because 8 clusters per arm cannot get far above 0.21 at any cluster
    // size. A target under that ceiling gives the solver a finite size to find.
    RawValues few = ruda.clone().set("clusters_per_arm", 8).set("power_target", 0.15);
    // The clone inherits the cluster size of 20. It has to go, since the axis left out of the
    // request is the one solved for.
    few.values.erase("cluster_size");
    const auto children =
        facade().compute(request("cluster-parallel-means", InferenceTarget::sample_size, few));
    ASSERT_TRUE(children) << children.error().text();
    const SizeComponent* m = children->size.get("cluster_size", SizeStage::analysed);
    ASSERT_NE(m, nullptr);
    // The power at the size found reaches the target; one fewer does not.
    RawValues at = few.clone().set("cluster_size", static_cast<double>(m->value));
    const auto reached =
        facade().compute(request("cluster-parallel-means", InferenceTarget::power, at));
    ASSERT_TRUE(reached) << reached.error().text();
    EXPECT_GE(*reached->achieved.get("power"), 0.15);
    // Taking one participant away shows that the size is the smallest that works; checking only
    // the size found would also accept one that is too large.
    at.set("cluster_size", static_cast<double>(m->value - 1));
    const auto short_of =
        facade().compute(request("cluster-parallel-means", InferenceTarget::power, at));
    ASSERT_TRUE(short_of);
    EXPECT_LT(*short_of->achieved.get("power"), 0.15);
    // Beside the remark on the unusual target power.
    const auto few_clusters = std::ranges::find(children->warnings, "few_clusters", &Warning::code);
    ASSERT_NE(few_clusters, children->warnings.end());
    EXPECT_EQ(few_clusters->param_id, "clusters_per_arm");
    EXPECT_TRUE(few_clusters->message.starts_with(
        "With 16 clusters in all, the analysis chosen is optimistic."));

    // The detectable difference at 57 schools of 20 is just below 0.2.
    RawValues effect = ruda.clone().set("clusters_per_arm", 57);
    const auto detectable = facade().compute(
        request("cluster-parallel-means", InferenceTarget::detectable_effect, effect));
    ASSERT_TRUE(detectable) << detectable.error().text();
    EXPECT_LT(*detectable->achieved.get("detectable_effect"), 0.2);
    EXPECT_GT(*detectable->achieved.get("detectable_effect"), 0.19);
}

TEST(ParallelClusterCatalogue, TheMeansStopAtTheirCeilingToo) {
    // Ruda's schools at 8 per arm: σ·√(2ρ/8) leaves at most about 21%.
    RawValues few = RawValues()
                        .set("difference", 0.2)
                        .set("sd", std::sqrt(0.6))
                        .set("icc", 0.2)
                        .set("clusters_per_arm", 8)
                        .set("power_target", 0.8);
    // No analysis is chosen here, unlike the z of the schools above, so the ceiling is also
    // exercised under the default analysis. The between-cluster part alone gives a standard error
    // of about 0.173 for a difference of 0.2.
    const auto capped =
        facade().compute(request("cluster-parallel-means", InferenceTarget::sample_size, few));
    ASSERT_FALSE(capped);
    const auto* no = std::get_if<ComputeError::NoSolution>(&capped.error().kind);
    ASSERT_NE(no, nullptr);
    EXPECT_NE(no->detail.find("the power along `cluster_size` cannot exceed"), std::string::npos)
        << no->detail;
    EXPECT_NE(no->detail.find("at 8 clusters per arm the participants per cluster can grow"),
              std::string::npos)
        << no->detail;
}

TEST(ParallelClusterCatalogue, RatesAndSurvivalRowsAndTargets) {
    const std::vector<MethodSummary> rows = facade().catalogue();
    const auto rates_row = std::ranges::find(rows, rates.id(), &MethodSummary::id);
    const auto survival_row = std::ranges::find(rows, survival.id(), &MethodSummary::id);
    ASSERT_NE(rates_row, rows.end());
    ASSERT_NE(survival_row, rows.end());
    EXPECT_EQ(rates_row->module, "M10");
    EXPECT_EQ(survival_row->module, "M10");
    EXPECT_EQ(rates_row->admitted_modifiers,
              (std::vector<std::string>{"frame", "allocation", "nonadherence"}));
    EXPECT_EQ(survival_row->admitted_modifiers,
              (std::vector<std::string>{"posterior_error", "multiplicity", "fdr", "allocation",
                                        "dropout", "assurance"}));
    for (const auto& row : {*rates_row, *survival_row}) {
        EXPECT_EQ(row.available_targets, (std::vector<InferenceTarget>{
                                             InferenceTarget::sample_size, InferenceTarget::power,
                                             InferenceTarget::detectable_effect}));
    }
    // The two reasons follow from the modifier lists above: rates do not admit assurance at all,
    // while survival admits it as a modifier and points the user there.
    EXPECT_EQ(rates.schema().targets[4].reason, targets::assurance_not_admitted().reason);
    EXPECT_EQ(survival.schema().targets[4].reason, targets::assurance_needs_modifier().reason);

    const std::vector<SizeAxis> rate_axes = rates.schema().size_axes;
    ASSERT_EQ(rate_axes.size(), 2u);
    EXPECT_EQ(rate_axes[0].id, "clusters_per_arm");
    EXPECT_FALSE(rate_axes[0].attrition_applies);
    EXPECT_EQ(rate_axes[1].id, "person_years_per_cluster");
    EXPECT_EQ(rate_axes[1].kind, SizeKind::duration);
    EXPECT_EQ(rate_axes[1].unit, "person-years");
    EXPECT_FALSE(rate_axes[1].whole);
    // Person-time takes no attrition on either axis, in step with the absence of dropout among the
    // modifiers for rates. Survival lists dropout, and its cluster size has the flag set.
    EXPECT_FALSE(rate_axes[1].attrition_applies);
    EXPECT_EQ(rate_axes[1].default_value, 100);

    const std::vector<SizeAxis> survival_axes = survival.schema().size_axes;
    ASSERT_EQ(survival_axes.size(), 2u);
    EXPECT_EQ(survival_axes[1].id, "cluster_size");
    EXPECT_FALSE(survival_axes[1].whole);
    EXPECT_TRUE(survival_axes[1].attrition_applies);
    EXPECT_EQ(survival_axes[1].default_value, 10);

    EXPECT_EQ(rates.effect_param(), "rate_treatment");
    EXPECT_EQ(survival.effect_param(), "hazard_ratio");
    EXPECT_EQ(rates.references().size(), 4u);
    EXPECT_EQ(survival.references().size(), 5u);
}

TEST(ParallelClusterCatalogue, RatesAndSurvivalPublishedExamplesInTheirOrder) {
    const std::vector<Fixture> r = rates.fixtures();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].id, "ruda-15.6-crossover-pairs");
    EXPECT_EQ(r[0].expected, 31);
    EXPECT_EQ(r[1].id, "pass-439-ex2-hayes-moulton");
    EXPECT_EQ(r[1].tolerance, 0.00005);
    EXPECT_EQ(r[2].id, "ruda-15.3-room-cleaning");
    EXPECT_EQ(r[2].expect_key, "clusters_per_arm");

    const std::vector<Fixture> s = survival.fixtures();
    // The last block runs from position 18 to 41, so 24 entries separate the first tabulated case
    // from the last. An entry added earlier shifts every later index checked here.
    ASSERT_EQ(s.size(), 42u);
    EXPECT_EQ(s[0].id, "pass-699-ex1-k5-m4");
    EXPECT_EQ(s[0].description,
              "S1 0.50, S2 0.60 (HR 0.737), ICC 0.20, 5 clusters of 4 per arm => power 0.0732");
    EXPECT_EQ(s[9].id, "pass-699-ex1-k40-m8");
    EXPECT_EQ(s[12].id, "pass-699-ex2-xie-waksman-icc0.4");
    EXPECT_EQ(s[12].description,
              "S1 0.223, S2 0.129, 100 clusters per arm of an average 2.7, ICC 0.4 => power "
              "0.7090, which Xie & Waksman print as 0.71");
    EXPECT_EQ(s[16].id, "pass-699-ex3-gao-icc0.05");
    EXPECT_EQ(s[16].description,
              "S1 0.75, S2 0.60, clusters of 2, ICC 0.05, 80% power => 82 clusters per group");
    EXPECT_EQ(s[18].id, "xie-waksman-2003-table-1-n100-icc0");
    EXPECT_EQ(s[18].description,
              "100 subjects (50 per arm), clusters of an average 2.7, S1 0.223, S2 0.129, ICC 0, "
              "two-sided 0.05 => computed power 0.63");
    // The table prints two decimals, so half a unit is 0.005 and 0.63 accepts 0.625 to 0.635.
    EXPECT_EQ(s[18].tolerance, 0.005);
    EXPECT_EQ(s[41].id, "xie-waksman-2003-table-1-n400-icc0.9");
    for (const std::vector<Fixture>* list : {&r, &s})
        for (const Fixture& f : *list)
            EXPECT_TRUE(f.modifiers.empty()) << f.id;
}

RawValues room_cleaning() {
    RawValues v = RawValues()
                      .set("rate_control", 4.5)
                      .set("rate_treatment", 3.6)
                      .set("rate_cv", 0.4)
                      .set("power_target", 0.8);
    // choose edits v in place, and the explicit move lets the values leave through its result
    // without relying on the automatic move of a plainly named local.
    return std::move(choose(v, "denominator", "ruda"));
}

TEST(ParallelClusterCatalogue, RatesSolveEitherAxisAndTheDetectableRate) {
    const auto hospitals =
        facade().compute(request("cluster-parallel-rates", InferenceTarget::sample_size,
                                 room_cleaning().set("person_years_per_cluster", 50)));
    ASSERT_TRUE(hospitals) << hospitals.error().text();
    // Per arm, (4.5 + 3.6)/50 = 0.162 is the Poisson part and 0.4²·(4.5² + 3.6²) = 5.314 the
    // between-cluster part. Their sum times 7.849/0.9² is about 53.1, rounded up to 54.
    EXPECT_EQ(hospitals->size.analysed("clusters_per_arm"), 54);
    EXPECT_NE(hospitals->justification.find("requires 54 clusters per arm (108 in all), each "
                                            "observed for 50 units of person-time"),
              std::string::npos)
        << hospitals->justification;
    // Ruda's divisor at 108 clusters: no warning.
    EXPECT_TRUE(only_defaults_named(hospitals->warnings));

    // The person-time at 60 hospitals per arm, on the duration route: a
    // continuous size, at which the power is the target.
    const auto time =
        facade().compute(request("cluster-parallel-rates", InferenceTarget::sample_size,
                                 room_cleaning().set("clusters_per_arm", 60)));
    ASSERT_TRUE(time) << time.error().text();
    const SizeComponent* m = time->size.get("person_years_per_cluster", SizeStage::analysed);
    ASSERT_NE(m, nullptr);
    // At 60 clusters the same arithmetic leaves about 0.878 for the Poisson part, so the
    // person-time is about 8.1/0.878 = 9.2. The between-cluster part alone needs about 51.5
    // clusters, which is why 60 has a solution and 30 has none.
    EXPECT_GT(m->exact, 5);
    EXPECT_LT(m->exact, 50);
    EXPECT_NE(m->exact, std::floor(m->exact));
    const auto at = facade().compute(request(
        "cluster-parallel-rates", InferenceTarget::power,
        room_cleaning().set("clusters_per_arm", 60).set("person_years_per_cluster", m->exact)));
    ASSERT_TRUE(at) << at.error().text();
    // The exact size goes back in unrounded, so the power must equal the target and not merely
    // reach it. A size rounded up to a whole number would overshoot this tolerance.
    EXPECT_NEAR(*at->achieved.get("power"), 0.8, 1e-9);
    // At 30 hospitals the variation between them alone exceeds what 80%
    // allows: no person-time is enough.
    EXPECT_FALSE(facade().compute(request("cluster-parallel-rates", InferenceTarget::sample_size,
                                          room_cleaning().set("clusters_per_arm", 30))));

    // The detectable treated rate lies above the control rate (the search
    // starts from the control rate, the null), at the target power.
    RawValues effect =
        room_cleaning().set("clusters_per_arm", 54).set("person_years_per_cluster", 50);
    const auto detectable = facade().compute(
        request("cluster-parallel-rates", InferenceTarget::detectable_effect, effect));
    ASSERT_TRUE(detectable) << detectable.error().text();
    const double rate = *detectable->achieved.get("detectable_effect");
    // The upward gap is about 1.1, wider than the 0.9 between 4.5 and 3.6, because the variance
    // grows with the treated rate. The band excludes a root found on the lower side.
    EXPECT_GT(rate, 5.4);
    EXPECT_LT(rate, 5.8);
    const auto check = facade().compute(request("cluster-parallel-rates", InferenceTarget::power,
                                                effect.clone().set("rate_treatment", rate)));
    ASSERT_TRUE(check) << check.error().text();
    EXPECT_NEAR(*check->achieved.get("power"), 0.8, 1e-6);
}

RawValues gao(double icc) {
    RawValues v = RawValues()
                      .set("survival_control", 0.75)
                      .set("survival_treatment", 0.6)
                      .set("icc", icc)
                      .set("power_target", 0.8);
    // The effect is given as two survival proportions instead of a hazard ratio, so the variant
    // must be switched for them to be used. They imply ln 0.6 / ln 0.75, about 1.78: here the
    // treated arm fares worse.
    v.select_variant("effect", "survival");
    return v;
}

TEST(ParallelClusterCatalogue, SurvivalSolvesEitherAxis) {
    const auto clusters =
        facade().compute(request("cluster-parallel-survival", InferenceTarget::sample_size,
                                 gao(0.05).set("cluster_size", 2)));
    ASSERT_TRUE(clusters) << clusters.error().text();
    EXPECT_EQ(clusters->size.analysed("clusters_per_arm"), 82);
    EXPECT_NE(clusters->justification.find("requires 82 clusters per arm (164 in all), with 2 "
                                           "participants in each (328 in all)"),
              std::string::npos)
        << clusters->justification;

    // The cluster size at 20 clusters per arm: the smallest whole size that
    // reaches 80%, with the few-clusters warning beside it.
    const auto per_cluster =
        facade().compute(request("cluster-parallel-survival", InferenceTarget::sample_size,
                                 gao(0.05).set("clusters_per_arm", 20)));
    ASSERT_TRUE(per_cluster) << per_cluster.error().text();
    const auto m = per_cluster->size.analysed("cluster_size");
    // The count may be absent, so it is checked before the dereferences that build the two power
    // requests around it.
    ASSERT_TRUE(m);
    RawValues at =
        gao(0.05).set("clusters_per_arm", 20).set("cluster_size", static_cast<double>(*m));
    const auto reached =
        facade().compute(request("cluster-parallel-survival", InferenceTarget::power, at));
    ASSERT_TRUE(reached) << reached.error().text();
    EXPECT_GE(*reached->achieved.get("power"), 0.8);
    at.set("cluster_size", static_cast<double>(*m - 1));
    const auto short_of =
        facade().compute(request("cluster-parallel-survival", InferenceTarget::power, at));
    ASSERT_TRUE(short_of) << short_of.error().text();
    EXPECT_LT(*short_of->achieved.get("power"), 0.8);
    // Stricter than only_defaults_named: at 20 clusters per arm, 40 in all, not even a default
    // note is allowed.
    EXPECT_TRUE(per_cluster->warnings.empty());
    const auto few =
        facade().compute(request("cluster-parallel-survival", InferenceTarget::sample_size,
                                 gao(0.02).set("clusters_per_arm", 8)));
    // The lower ICC of 0.02 shrinks the part of the variance that larger clusters cannot remove,
    // and the solve at 8 per arm has to succeed before its warnings can be read.
    ASSERT_TRUE(few) << few.error().text();
    const auto warning = std::ranges::find(few->warnings, "few_clusters", &Warning::code);
    ASSERT_NE(warning, few->warnings.end());
    // The code few_clusters is shared with the means, but the sentence is the method's own: here
    // it speaks of the normal approximation, there of the analysis chosen.
    EXPECT_TRUE(warning->message.starts_with("With 16 clusters in all, the normal approximation"));
}

}  // namespace
}  // namespace sorvelt::cluster
