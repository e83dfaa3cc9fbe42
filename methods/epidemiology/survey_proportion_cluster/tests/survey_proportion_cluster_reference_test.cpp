// Numbers of clusters of the survey proportion from a one-stage cluster sample,
// computed by the whole engine from entered values (a half-width or a
// relative error; clusters of one size or of unequal sizes; with or without
// correlation) against K = ⌈z²V·DEFF/(Md²)⌉ from R's qnorm
// (reference/make_survey_proportion_cluster_reference.R, output committed beside
// it): to the cluster.

#include <gtest/gtest.h>

#include <string>

#include "methods/registration.hpp"

namespace sorvelt::epidemiology {
namespace {

struct ClusterRow {
    double first, mean, relative_error, half_width;
    int relative;
    double cluster_size, cv, icc, alpha;
    int clusters;
};
#include "methods/epidemiology/survey_proportion_cluster/tests/reference/survey_proportion_cluster_reference.inc"

TEST(SurveyProportionClusterReference, ClustersAgreeWithTheClosedForm) {
    const Ulvarn facade = methods::ulvarn({});
    for (const ClusterRow& row : cluster_rows) {
        ComputeRequest r;
        r.method_id = "survey-proportion-cluster";
        r.target = InferenceTarget::precision;
        r.values = RawValues()
                       .set("p_anticipated", row.first)
                       .set("cluster_size", row.cluster_size)
                       .set("cluster_size_cv", row.cv)
                       .set("icc", row.icc)
                       .set("alpha", row.alpha);
        if (row.relative == 1) {
            r.values
                .set("relative_error", row.relative_error)

                .select_variant("precision", "relative_error");
        } else {
            r.values.set("half_width_target", row.half_width);
        }
        const auto result = facade.compute(r);
        const std::string where =
            "p " + std::to_string(row.first) + " d " + std::to_string(row.half_width) + " M " +
            std::to_string(row.cluster_size) + " CV " + std::to_string(row.cv) + " icc " +
            std::to_string(row.icc) + " alpha " + std::to_string(row.alpha);
        ASSERT_TRUE(result.has_value()) << where << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("clusters"), row.clusters) << where;
    }
}

}  // namespace
}  // namespace sorvelt::epidemiology
