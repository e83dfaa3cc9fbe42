// Sizes of the capability intervals, computed by the whole engine over a
// grid of indices, levels and widths, against the chi-square interval of R's
// qchisq (Cp) and Mathews's closed form with qnorm (Cpk)
// (reference/make_capability_interval_reference.R, output committed beside
// it): to the unit.

#include <gtest/gtest.h>

#include <string>

#include "methods/registration.hpp"

namespace sorvelt::variances {
namespace {

struct SizeRow {
    int cpk;
    double index, alpha, width;
    int n;
};
#include "methods/variances/capability_interval/tests/reference/capability_interval_reference.inc"

TEST(CapabilityIntervalReference, SizesAgreeWithTheChiSquareIntervalAndMathews) {
    const Ulvarn facade = methods::ulvarn({});
    for (const SizeRow& row : size_rows) {
        ComputeRequest r;
        r.method_id = row.cpk == 1 ? "capability-cpk-interval" : "capability-cp-interval";
        r.target = InferenceTarget::precision;
        r.values = RawValues()
                       .set(row.cpk == 1 ? "cpk" : "cp", row.index)
                       .set("alpha", row.alpha)
                       .set("interval_width", row.width)
                       .select_variant("precision", "width");
        const auto result = facade.compute(r);
        const std::string where = r.method_id + " index " + std::to_string(row.index) + " alpha " +
                                  std::to_string(row.alpha) + " width " + std::to_string(row.width);
        ASSERT_TRUE(result.has_value()) << where << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("participants"), row.n) << where;
    }
}

}  // namespace
}  // namespace sorvelt::variances
