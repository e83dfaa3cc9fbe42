// The continuous-outcome validation method against Archer et al.'s closed
// forms and qchisq in base R (reference/make_validation_continuous_reference.R,
// output committed beside it): every criterion's size exactly, across R²,
// the SD, the calibration models' R², the slope, the standard errors, the
// margin, α and the index target; and the solved size, the largest of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "methods/prediction/validation_continuous/validation_continuous.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::prediction {
namespace {

// One line of the reference table. It is filled by position, so the field order must equal the
// column order of the included file. A negative r2_citl or r2_calibration stands for a blank
// entry. The sizes are doubles so they compare directly with the derived rows.
struct Row {
    double r2, sd, r2_citl, r2_calibration, slope, r2_se, citl_se, slope_se, mmoe, alpha, t;
    double n_r_squared, n_citl, n_slope, n_variance;
};

// The reference output is pasted in as the initialiser, so a new row there becomes a new case here
// without further code.
constexpr Row rows[] = {
#include "methods/prediction/validation_continuous/tests/reference/validation_continuous_reference.inc"
};

const ValidationContinuous method;

// A missing row yields -1, which no sample size equals, so an absent criterion shows up as a
// failed comparison instead of a dereferenced end iterator.
double row_value(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto it = std::ranges::find(rows, id, &DerivedExtra::id);
    return it == rows.end() ? -1 : it->value;
}

TEST(PredictionValidationContinuousReference, SizesMatchArchersClosedForms) {
    for (const Row& r : rows) {
        contract_inputs::Inputs in;
        in.nums = {{"r_squared", r.r2},
                   {"sd_outcome", r.sd},
                   {"calibration_slope", r.slope},
                   {"r_squared_se_target", r.r2_se},
                   {"citl_se_target", r.citl_se},
                   {"slope_se_target", r.slope_se},
                   {"variance_mmoe", r.mmoe},
                   {"alpha", r.alpha},
                   {"half_width_target", r.t}};
        // Blank values are left out of the map rather than passed on, so these rows exercise the
        // method's own substitute for them.
        if (r.r2_citl >= 0) in.nums["r_squared_citl"] = r.r2_citl;
        if (r.r2_calibration >= 0) in.nums["r_squared_calibration"] = r.r2_calibration;
        const std::string what = "R² " + std::to_string(r.r2) + " SD " + std::to_string(r.sd) +
                                 " slope " + std::to_string(r.slope) + " M " +
                                 std::to_string(r.mmoe) + " α " + std::to_string(r.alpha) + " t " +
                                 std::to_string(r.t);
        // The empty second argument means no size is given, so the criteria's sizes come from the
        // inputs alone.
        const std::vector<DerivedExtra> sizes = method.derived_extras(in.values(), {});
        EXPECT_EQ(row_value(sizes, "n_r_squared"), r.n_r_squared) << what;
        EXPECT_EQ(row_value(sizes, "n_citl"), r.n_citl) << what;
        EXPECT_EQ(row_value(sizes, "n_slope"), r.n_slope) << what;
        EXPECT_EQ(row_value(sizes, "n_variance"), r.n_variance) << what;

        // The same inputs now go through the catalogue, which checks the solver against the
        // reference as well as the closed forms.
        ComputeRequest request;
        request.method_id = "prediction-validation-continuous";
        request.target = InferenceTarget::precision;
        for (const auto& [id, x] : in.nums)
            request.values.set(id, x);
        const auto solved = catalogue_checks::facade().compute(request);
        // An assertion rather than an expectation, because the next check dereferences the result;
        // a refusal therefore ends the test at that row.
        ASSERT_TRUE(solved) << what << ": " << solved.error().text();
        // All criteria must hold at once, so the solved size is the largest of the four. The cast
        // brings the table's double to the integer type of the size.
        EXPECT_EQ(
            solved->size.analysed("participants"),
            static_cast<std::int64_t>(std::max({r.n_r_squared, r.n_citl, r.n_slope, r.n_variance})))
            << what;
    }
}

}  // namespace
}  // namespace sorvelt::prediction
