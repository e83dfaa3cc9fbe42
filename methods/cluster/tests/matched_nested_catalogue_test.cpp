// The matched and the partially nested cluster designs as the catalogue
// holds them: their rows and targets, their schemas' texts in French, their
// published examples in order with the ids and descriptions built from the
// tables, and whole computations through the facade on each size axis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/cluster/matched_means/matched_means.hpp"
#include "methods/cluster/matched_proportions/matched_proportions.hpp"
#include "methods/cluster/partially_nested_means/partially_nested_means.hpp"
#include "methods/cluster/partially_nested_proportions/partially_nested_proportions.hpp"
#include "methods/cluster/tests/catalogue_requests.hpp"
#include "methods/shared/assurance_target.hpp"

namespace sorvelt::cluster {
namespace {

using testing::choose;
using testing::expect_schema_in_french;
using testing::facade;
using testing::request;

// The array below keeps plain pointers to these objects, which live as long as the program, so the
// tests can go through all four as Method.
const ClusterMatchedMeans matched_means_method;
const ClusterMatchedProportions matched_proportions_method;
const ClusterPartiallyNestedMeans nested_means;
const ClusterPartiallyNestedProportions nested_proportions;

const Method* const methods_here[] = {&matched_means_method, &matched_proportions_method,
                                      &nested_means, &nested_proportions};

TEST(MatchedNestedClusterCatalogue, RowsAndTargets) {
    const std::vector<MethodSummary> rows = facade().catalogue();
    for (const Method* method : methods_here) {
        // Looks the row up by id through a projection. The assertion after it has to stop the test
        // when nothing is found, because the end iterator must not be read.
        const auto row = std::ranges::find(rows, method->id(), &MethodSummary::id);
        ASSERT_NE(row, rows.end()) << method->id();
        EXPECT_EQ(row->module, "M10");
        EXPECT_EQ(row->available_targets, (std::vector<InferenceTarget>{
                                              InferenceTarget::sample_size, InferenceTarget::power,
                                              InferenceTarget::detectable_effect}));
        // Targets are read by position, so reordering them in the schema breaks this line even
        // when the reason itself is unchanged.
        EXPECT_EQ(method->schema().targets[4].reason, targets::assurance_not_admitted().reason);
        EXPECT_EQ(method->effect_param(), "difference");
    }
    // The casts give the braced list one element type; pointers to two different classes would
    // leave it none to deduce.
    for (const Method* method : {static_cast<const Method*>(&matched_means_method),
                                 static_cast<const Method*>(&matched_proportions_method)}) {
        const ParameterSchema schema = method->schema();
        ASSERT_EQ(schema.size_axes.size(), 2u);
        EXPECT_EQ(schema.size_axes[0].id, "cluster_pairs");
        EXPECT_FALSE(schema.size_axes[0].attrition_applies);
        // The number of pairs has no default, while its partner axis, the cluster size, starts
        // from 20 for means and 100 for proportions.
        EXPECT_EQ(schema.size_axes[0].default_value, std::nullopt);
        EXPECT_EQ(schema.size_axes[1].id, "cluster_size");
        EXPECT_TRUE(schema.size_axes[1].attrition_applies);
        // The two choices follow the method's own parameters.
        EXPECT_EQ(schema.params[schema.params.size() - 2].id, "cluster_design");
        EXPECT_EQ(schema.params.back().id, "pair_correction");
        EXPECT_EQ(method->admitted_modifiers().size(), 3u);
    }
    EXPECT_EQ(matched_means_method.schema().size_axes[1].default_value, 20);
    EXPECT_EQ(matched_proportions_method.schema().size_axes[1].default_value, 100);
    // Here the axes count different arms: clusters in the treated arm and individuals in the
    // control arm, and attrition applies to the individuals alone.
    for (const Method* method : {static_cast<const Method*>(&nested_means),
                                 static_cast<const Method*>(&nested_proportions)}) {
        const ParameterSchema schema = method->schema();
        ASSERT_EQ(schema.size_axes.size(), 2u);
        EXPECT_EQ(schema.size_axes[0].id, "clusters");
        EXPECT_FALSE(schema.size_axes[0].attrition_applies);
        EXPECT_EQ(schema.size_axes[1].id, "individuals");
        EXPECT_TRUE(schema.size_axes[1].attrition_applies);
        EXPECT_EQ(schema.size_axes[1].default_value, 100);
    }
    EXPECT_EQ(nested_means.admitted_modifiers().size(), 3u);
    EXPECT_EQ(nested_proportions.admitted_modifiers().size(), 2u);
    EXPECT_EQ(nested_means.references().size(), 4u);
}

TEST(MatchedNestedClusterCatalogue, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const Method* method : methods_here) {
        expect_schema_in_french(*method);
    }
}

TEST(MatchedNestedClusterCatalogue, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> mm = matched_means_method.fixtures();
    ASSERT_EQ(mm.size(), 12u);
    EXPECT_EQ(mm[0].id, "ruda-15.4-paired-schools");
    EXPECT_EQ(mm[1].id, "pass-491-example-1-cvm0.05");
    EXPECT_EQ(mm[1].description,
              "Means 8.4 against 7.1, within-cluster SD 2.8, 120 per cluster, within-pair CV "
              "0.05, two-sided 0.05, power 0.90, with Hayes & Moulton's two extra pairs => 5 "
              "pairs");
    // Entries 1 to 10 run from 0.05 to 0.50, and the id keeps the second decimal: 0.50 and not
    // 0.5.
    EXPECT_EQ(mm[10].id, "pass-491-example-1-cvm0.50");
    EXPECT_EQ(mm[11].id, "pass-491-example-2-direct");
    EXPECT_EQ(mm[11].expect_key, "cluster_pairs");

    const std::vector<Fixture> mp = matched_proportions_method.fixtures();
    ASSERT_EQ(mp.size(), 12u);
    EXPECT_EQ(mp[0].id, "ruda-15.5-paired-hospitals");
    EXPECT_EQ(mp[4].id, "pass-158-example-1-cvm0.20");
    EXPECT_EQ(mp[11].id, "pass-158-example-2-hayes-moulton");

    const std::vector<Fixture> nm = nested_means.fixtures();
    ASSERT_EQ(nm.size(), 35u);
    EXPECT_EQ(nm[0].id, "pass-152-example-2-riredezu-wong");
    EXPECT_EQ(nm[0].tolerance, 0.0001);
    EXPECT_EQ(nm[2].id, "riredezu-wong-2008-table-1-rho0.1-theta0.9-n5");
    EXPECT_EQ(nm[2].description,
              "Table I, δ_s 0.5, ρ 0.1, θ 0.9, groups of 5, 15 groups, 80%, two-sided 0.05 => 67 "
              "controls");
    // Three entries after the first cell the group size is back at 5 and θ has moved on, so the
    // group size varies fastest. In these ids a whole number loses its decimals: theta1, not
    // theta1.0.
    EXPECT_EQ(nm[5].id, "riredezu-wong-2008-table-1-rho0.1-theta1-n5");
    // The table fills entries 2 to 28, which makes 27 cells; an added or dropped cell would shift
    // this one and the examples that follow.
    EXPECT_EQ(nm[28].id, "riredezu-wong-2008-table-1-rho0.4-theta1.1-n15");
    EXPECT_EQ(nm[29].id, "riredezu-wong-2008-p2855-rounded-down");
    EXPECT_EQ(nm[31].description,
              "§5, pain coping with the nesting ignored, ρ 0, 12 groups, 80%, two-sided 0.05 => "
              "95 controls");
    EXPECT_EQ(nm[32].id, "riredezu-wong-2008-figure-1-n5");
    // This figure example has a tolerance fifty times as wide as the 0.0001 of the first example.
    EXPECT_EQ(nm[34].tolerance, 0.005);

    const std::vector<Fixture> np = nested_proportions.fixtures();
    ASSERT_EQ(np.size(), 4u);
    EXPECT_EQ(np[2].id, "pass-153-example-1-n2-210");
    EXPECT_EQ(np[2].description,
              "0.25 against 0.4, ρ 0.01, clusters of 10, 210 individuals, 90% power => 21 "
              "clusters");
    EXPECT_EQ(np[3].expect_key, "clusters");
    for (const auto* list : {&mm, &mp, &nm, &np})
        for (const Fixture& f : *list)
            EXPECT_TRUE(f.modifiers.empty()) << f.id;
}

TEST(MatchedNestedClusterCatalogue, TheCorrectionStartsTheSearchAtFourPairs) {
    // PASS 158 at k 0.05: four pairs already exceed 90%.
    const double k = 0.05;
    // The treated proportion 0.58 is entered as a difference of −0.22. The between-pair SD is
    // derived from the coefficient k: (0.64 + 0.3364) · 0.0025 · 80 / 158 ≈ 0.001236, whose root
    // is about 0.0352.
    RawValues v =
        RawValues()
            .set("p_control", 0.8)
            .set("difference", 0.58 - 0.8)
            .set("sd_between_pair", std::sqrt((0.8 * 0.8 + 0.58 * 0.58) * k * k * 80 / (2 * 79)))
            .set("cluster_size", 80)
            .set("power_target", 0.9);
    // Changes v in place, so it must come before the request, which takes its own copy of the
    // values.
    choose(v, "pair_correction", "hayes_moulton");
    const auto pairs =
        facade().compute(request("cluster-matched-proportions", InferenceTarget::sample_size, v));
    ASSERT_TRUE(pairs) << pairs.error().text();
    // The cluster size is given, so the pairs are solved for; 4 is the first number the search
    // tries under this correction.
    EXPECT_EQ(pairs->size.analysed("cluster_pairs"), 4);

    // The cluster size at 30 of Ruda's school pairs, with the sentence.
    RawValues schools = RawValues()
                            .set("difference", 0.2)
                            .set("sd_within", std::sqrt(0.48))
                            .set("sd_between_pair", std::sqrt(0.05))
                            .set("cluster_pairs", 40)
                            .set("power_target", 0.8);
    // Now the pairs are given and the cluster size is left out, which makes the size the unknown.
    const auto size =
        facade().compute(request("cluster-matched-means", InferenceTarget::sample_size, schools));
    ASSERT_TRUE(size) << size.error().text();
    const auto m = size->size.analysed("cluster_size");
    ASSERT_TRUE(m);
    // The totals are worked out from the answer: 40 pairs make 80 clusters, and 80 times m
    // participants. The sentence is thus checked against the computed size and does not fix its
    // value.
    EXPECT_NE(
        size->justification.find("requires 40 pairs of clusters — 80 clusters in all — with " +
                                 std::to_string(*m) + " participants measured in each (" +
                                 std::to_string(80 * *m) + " in all)"),
        std::string::npos)
        << size->justification;
}

// Neither size axis is set here; a test adds one and the other is solved for. Each call returns a
// fresh object, so a value set for one request does not reach the next.
RawValues consumption() {
    RawValues v = RawValues()
                      .set("p_control", 0.243)
                      .set("p_treatment", 0.397)
                      .set("icc", 0.05)
                      .set("cluster_size", 8)
                      .set("power_target", 0.8);
    // Selects the form of the effect that is entered as p_treatment, as no difference is given.
    v.select_variant("effect", "proportion");
    return v;
}

TEST(MatchedNestedClusterCatalogue, NestedDesignsSolveEitherAxisAndStopAtTheCeiling) {
    const auto controls =
        facade().compute(request("cluster-partially-nested-proportions",
                                 InferenceTarget::sample_size, consumption().set("clusters", 23)));
    ASSERT_TRUE(controls) << controls.error().text();
    EXPECT_EQ(controls->size.analysed("individuals"), 146);
    // The same case turned round: the 146 individuals found from 23 clusters must lead back to 23.
    const auto clusters = facade().compute(request("cluster-partially-nested-proportions",
                                                   InferenceTarget::sample_size,
                                                   consumption().set("individuals", 146)));
    ASSERT_TRUE(clusters) << clusters.error().text();
    EXPECT_EQ(clusters->size.analysed("clusters"), 23);

    // Twenty controls never reach 80%, however many groups are treated.
    const auto capped = facade().compute(request("cluster-partially-nested-proportions",
                                                 InferenceTarget::sample_size,
                                                 consumption().set("individuals", 20)));
    ASSERT_FALSE(capped);
    // get_if gives null when the error is of another kind, so the pointer is checked before the
    // detail is read. Twenty controls alone leave a variance of 0.243 · 0.757 / 20 ≈ 0.0092 in the
    // difference, a standard error of about 0.096 against a difference of 0.154, and more clusters
    // cannot reduce it.
    const auto* no = std::get_if<ComputeError::NoSolution>(&capped.error().kind);
    ASSERT_NE(no, nullptr);
    EXPECT_NE(no->detail.find("at this number of individuals the treated arm can gain clusters"),
              std::string::npos)
        << no->detail;

    // The means: Table I's first cell, and the power at 12.6 clusters.
    RawValues means = RawValues()
                          .set("difference", 0.5)
                          .set("variance_ratio", 0.9)
                          .set("icc", 0.1)
                          .set("cluster_size", 5)
                          .set("clusters", 15)
                          .set("power_target", 0.8);
    const auto individuals = facade().compute(
        request("cluster-partially-nested-means", InferenceTarget::sample_size, means));
    ASSERT_TRUE(individuals) << individuals.error().text();
    // The inputs are those of entry 2 in the published examples for means, so the search must land
    // on the same 67 controls.
    EXPECT_EQ(individuals->size.analysed("individuals"), 67);
    // 15 clusters of 5 make 75 participants, and 75 + 67 = 142.
    EXPECT_NE(individuals->justification.find("requires 15 clusters of 5 in the treated arm (75 "
                                              "participants) and 67 participants treated "
                                              "individually in the control arm (142 in all)"),
              std::string::npos)
        << individuals->justification;
}

}  // namespace
}  // namespace sorvelt::cluster
