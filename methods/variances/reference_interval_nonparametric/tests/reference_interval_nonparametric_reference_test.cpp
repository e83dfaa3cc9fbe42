// Sizes of the rank-based reference interval, computed by the whole engine
// over a grid of coverages, confidence levels and margins, against Machin's
// equation 21.14 from R's qnorm and dnorm
// (reference/make_reference_interval_nonparametric_reference.R, output
// committed beside it): to the unit.

#include <gtest/gtest.h>

#include <string>

#include "methods/registration.hpp"

namespace sorvelt::variances {
namespace {

struct SizeRow {
    double coverage, alpha, margin;
    int n;
};
#include "methods/variances/reference_interval_nonparametric/tests/reference/reference_interval_nonparametric_reference.inc"

TEST(ReferenceIntervalNonparametricReference, SizesAgreeWithEquation21_14) {
    const Ulvarn facade = methods::ulvarn({});
    for (const SizeRow& row : size_rows) {
        ComputeRequest r;
        r.method_id = "reference-interval-nonparametric";
        r.target = InferenceTarget::precision;
        r.values = RawValues()
                       .set("reference_coverage", row.coverage)
                       .set("alpha", row.alpha)
                       .set("half_width_target", row.margin);
        const auto result = facade.compute(r);
        const std::string where = "c " + std::to_string(row.coverage) + " alpha " +
                                  std::to_string(row.alpha) + " margin " +
                                  std::to_string(row.margin);
        ASSERT_TRUE(result.has_value()) << where << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("participants"), row.n) << where;
    }
}

}  // namespace
}  // namespace sorvelt::variances
