// Sizes of the regression-based reference limit, computed by the whole
// engine over a grid of percentiles, coverages, confidence levels, margins
// and covariate spreads, against Bellera and Hanley's closed form from R's
// qnorm (reference/make_reference_interval_regression_reference.R, output
// committed beside it): to the unit.

#include <gtest/gtest.h>

#include <string>

#include "methods/registration.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::variances {
namespace {

struct SizeRow {
    double percentile, coverage, alpha, margin;
    const char* distribution;
    int n;
};
#include "methods/variances/reference_interval_regression/tests/reference/reference_interval_regression_reference.inc"

TEST(ReferenceIntervalRegressionReference, SizesAgreeWithTheClosedForm) {
    const Ulvarn facade = methods::ulvarn({});
    for (const SizeRow& row : size_rows) {
        ComputeRequest r;
        r.method_id = "reference-interval-regression";
        r.target = InferenceTarget::precision;
        r.values = RawValues()
                       .set("reference_limit_percentile", row.percentile)
                       .set("reference_coverage", row.coverage)
                       .set("alpha", row.alpha)
                       .set("half_width_target", row.margin);
        example::choose(r.values, "covariate_distribution", row.distribution);
        const auto result = facade.compute(r);
        const std::string where = "p " + std::to_string(row.percentile) + " c " +
                                  std::to_string(row.coverage) + " alpha " +
                                  std::to_string(row.alpha) + " margin " +
                                  std::to_string(row.margin) + " " + row.distribution;
        ASSERT_TRUE(result.has_value()) << where << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("participants"), row.n) << where;
    }
}

}  // namespace
}  // namespace sorvelt::variances
