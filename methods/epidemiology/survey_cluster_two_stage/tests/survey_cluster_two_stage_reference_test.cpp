// Numbers of first-stage clusters of the two-stage cluster survey, computed
// by the whole engine from entered values (one stage, clusters of one size or
// of different sizes; a census that leaves too large an error refused at the
// population's clusters) against Levy and Lemeshow's relations solved for m
// from R's qnorm (reference/make_survey_cluster_two_stage_reference.R,
// output committed beside it): to the cluster.

#include <gtest/gtest.h>

#include <string>

#include "methods/registration.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

struct TwoStageRow {
    double clusters, between, mean, error, alpha;
    int stage;
    double listing_units, sampled, within, sum;
    int m;
};
#include "methods/epidemiology/survey_cluster_two_stage/tests/reference/survey_cluster_two_stage_reference.inc"

TEST(SurveyClusterTwoStageReference, ClustersAgreeWithTheRelationsSolvedForM) {
    const Ulvarn facade = methods::ulvarn({});
    for (const TwoStageRow& row : two_stage_rows) {
        ComputeRequest r;
        r.method_id = "survey-cluster-two-stage";
        r.target = InferenceTarget::precision;
        r.values = RawValues()
                       .set("clusters_population", row.clusters)
                       .set("variance_between", row.between)
                       .set("mean_per_cluster", row.mean)
                       .set("half_width_target", row.error)
                       .set("alpha", row.alpha);
        if (row.stage == 0) r.values.select_variant("second_stage", "one_stage");
        if (row.stage == 1) {
            r.values.set("listing_units_per_cluster", row.listing_units)
                .set("sampled_per_cluster", row.sampled)
                .set("variance_within", row.within)
                .select_variant("second_stage", "equal_sizes");
        }
        if (row.stage == 2) {
            r.values.set("second_stage_sum", row.sum)
                .select_variant("second_stage", "unequal_sizes");
        }
        const auto result = facade.compute(r);
        const std::string where =
            "M " + std::to_string(row.clusters) + " between " + std::to_string(row.between) +
            " mean " + std::to_string(row.mean) + " eps " + std::to_string(row.error) + " stage " +
            std::to_string(row.stage) + " sum " + std::to_string(row.sum);
        if (row.m < 0) {
            ASSERT_FALSE(result.has_value()) << where;
            EXPECT_EQ(result.error().kind_name(), "no_solution") << where;
            continue;
        }
        ASSERT_TRUE(result.has_value()) << where << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("clusters"), row.m) << where;
    }
}

}  // namespace
}  // namespace sorvelt::epidemiology
