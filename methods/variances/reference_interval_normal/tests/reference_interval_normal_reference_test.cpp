// Sizes of the reference interval from normal data, computed by the whole
// engine on each route over a grid of coverages, confidence levels and
// margins, against the closed forms of R's qnorm and, on the exact route, a
// search over whole sizes from the route's floor with qt
// (reference/make_reference_interval_normal_reference.R, output committed
// beside it): to the unit.

#include <gtest/gtest.h>

#include <string>

#include "methods/registration.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::variances {
namespace {

struct SizeRow {
    const char* route;
    double coverage, alpha, margin;
    int n;
};
#include "methods/variances/reference_interval_normal/tests/reference/reference_interval_normal_reference.inc"

TEST(ReferenceIntervalNormalReference, SizesAgreeWithTheClosedFormsAndTheExactSearch) {
    const Ulvarn facade = methods::ulvarn({});
    for (const SizeRow& row : size_rows) {
        ComputeRequest r;
        r.method_id = "reference-interval-normal";
        r.target = InferenceTarget::precision;
        r.values = RawValues()
                       .set("reference_coverage", row.coverage)
                       .set("alpha", row.alpha)
                       .set("half_width_target", row.margin);
        example::choose(r.values, "method", row.route);
        const auto result = facade.compute(r);
        const std::string where = std::string(row.route) + " c " + std::to_string(row.coverage) +
                                  " alpha " + std::to_string(row.alpha) + " margin " +
                                  std::to_string(row.margin);
        ASSERT_TRUE(result.has_value()) << where << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("participants"), row.n) << where;
    }
}

}  // namespace
}  // namespace sorvelt::variances
