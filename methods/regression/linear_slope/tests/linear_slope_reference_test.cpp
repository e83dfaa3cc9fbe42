// The simple linear regression slope against R's noncentral t
// (reference/make_linear_slope_reference.R, output committed beside it):
// powers over slopes, null slopes, spreads, fractional sizes and both
// sidednesses, the sizes the engine's search finds, and the slopes it
// detects with the outcome's total SD held, whatever slope the form holds.

#include <gtest/gtest.h>

#include <string>

#include "core/engine/size_search.hpp"
#include "core/values/compute_request.hpp"
#include "methods/regression/linear_slope/linear_slope.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::regression {
namespace {

struct PowerRow {
    double slope, null, sd_x, sd, n;
    bool one_sided;
    double alpha, power;
};
struct SizeRow {
    double slope, null, sd_x, sd;
    bool one_sided;
    double alpha, target, exact;
    int whole;
};
struct DetectableRow {
    double sd_y, sd_x, null, n;
    bool one_sided;
    double alpha, target, difference;
};
#include "methods/regression/linear_slope/tests/reference/linear_slope_reference.inc"

const LinearSlope method;

template <class Row>
contract_inputs::Inputs inputs_of(const Row& row) {
    contract_inputs::Inputs in;
    in.nums = {{"slope_null", row.null},
               {"slope_difference", row.slope - row.null},
               {"sd_x", row.sd_x},
               {"sd_residual", row.sd}};
    in.choices = {{"tails", row.one_sided ? "one_sided" : "two_sided"}};
    return in;
}

template <class Row>
std::string where(const Row& row) {
    return "slope " + std::to_string(row.slope) + " null " + std::to_string(row.null) + " sd_x " +
           std::to_string(row.sd_x) + " one-sided " + std::to_string(row.one_sided);
}

TEST(LinearSlopeReference, PowersAgreeWithR) {
    for (const PowerRow& row : power_rows) {
        contract_inputs::Inputs in = inputs_of(row);
        in.sizes = {{"participants", row.n}};
        const auto power = method.power(in.context(Analysis{Frame::equality(), row.alpha}));
        ASSERT_TRUE(power.has_value()) << where(row) << ": " << power.error().text();
        EXPECT_NEAR(*power, row.power, 1e-12) << where(row) << " n " << row.n;
    }
}

TEST(LinearSlopeReference, SizesAgreeWithR) {
    const SizeAxis axis = method.schema().size_axes.front();
    for (const SizeRow& row : size_rows) {
        const contract_inputs::Inputs in = inputs_of(row);
        const engine::Evaluation at{method,     in.nums, in.choices,
                                    in.vectors, 1.0,     Analysis{Frame::equality(), row.alpha}};
        const auto n = engine::solve_size(at, row.target, {}, axis, "sample_size");
        ASSERT_TRUE(n.has_value()) << where(row) << ": " << n.error().text();
        EXPECT_EQ(n->whole, row.whole) << where(row);
        EXPECT_NEAR(n->exact, row.exact, 1e-7 * row.exact) << where(row);
    }
}


// With σ_y entered the residual SD is √(σ_y² − b₁²σ_x²) at the slope b₁ the
// search tries, as R's root finds it; the slope the form holds is solved for
// and read nowhere: one far above what σ_y leaves room for changes nothing.
// The search's departure is accurate to 1e-9.
TEST(LinearSlopeReference, DetectableSlopesWithTheTotalSpreadHeldAgreeWithR) {
    for (const DetectableRow& row : detectable_rows) {
        for (const double entered : {0.1, 0.5 * row.sd_y / row.sd_x, 2 * row.sd_y / row.sd_x}) {
            ComputeRequest request;
            request.method_id = "regression-linear-slope";
            request.target = InferenceTarget::detectable_effect;
            request.values.set("slope", entered)
                .set("slope_null", row.null)
                .set("sd_x", row.sd_x)
                .set("sd_y", row.sd_y)
                .set("alpha", row.alpha)
                .set("power_target", row.target)
                .select_variant("variation", "total");
            request.values.values.insert_or_assign("participants",
                                                   ParamValue::integer(static_cast<int>(row.n)));
            request.values.values.insert_or_assign(
                "tails", ParamValue::choice(row.one_sided ? "one_sided" : "two_sided"));
            const auto answer = catalogue_checks::facade().compute(request);
            ASSERT_TRUE(answer.has_value())
                << "sd_y " << row.sd_y << " slope " << entered << ": " << answer.error().text();
            EXPECT_NEAR(*answer->achieved.get("detectable_effect"), row.difference, 1e-9)
                << "sd_y " << row.sd_y << " slope " << entered;
        }
    }
}

}  // namespace
}  // namespace sorvelt::regression
