// The continuous-outcome development method against Riley's Part I
// criteria in base R (reference/make_development_continuous_reference.R,
// output committed beside it): every criterion's size exactly, across P, R²,
// the outcome's mean and SD, the margins, α and the index target; the
// expected shrinkage factor to 1e-12; and the solved size, the largest of
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "methods/prediction/development_continuous/development_continuous.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::prediction {
namespace {

// Compares the method with a committed table of reference values, one row at a time. A row holds
// the inputs first and then the expected sizes and shrinkage factor. The test feeds the inputs to
// the method directly to check the separate criteria, then sends the same inputs through the
// catalogue to check that the solved size is the largest of them.
struct Row {
    double p, r2, mean, sd, s, sd_mmoe, intercept_mmoe, alpha, t;
    double n_shrinkage, n_optimism, n_residual_sd, n_intercept, shrinkage_factor;
};

// The table is included as the body of the initializer and fills the members by position. As they
// are doubles throughout, a change in their order or in the generator's columns would compile and
// silently mix the values up.
constexpr Row rows[] = {
#include "methods/prediction/development_continuous/tests/reference/development_continuous_reference.inc"
};

const DevelopmentContinuous method;

// A missing row gives −1, which no size can equal, so the comparison fails instead of reading past
// the end.
double row_value(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto it = std::ranges::find(rows, id, &DerivedExtra::id);
    return it == rows.end() ? -1 : it->value;
}

TEST(PredictionDevelopmentContinuousReference, SizesMatchRileysCriteriaInBaseR) {
    for (const Row& r : rows) {
        contract_inputs::Inputs in;
        // The optimism target is the one input held constant; the table has no column for it.
        in.nums = {{"predictor_parameters", r.p},
                   {"r_squared", r.r2},
                   {"mean_outcome", r.mean},
                   {"sd_outcome", r.sd},
                   {"shrinkage_target", r.s},
                   {"optimism_target", 0.05},
                   {"sd_mmoe", r.sd_mmoe},
                   {"intercept_mmoe", r.intercept_mmoe},
                   {"alpha", r.alpha},
                   {"half_width_target", r.t}};
        const std::string what = "p " + std::to_string(r.p) + " R² " + std::to_string(r.r2) +
                                 " SD " + std::to_string(r.sd) + " M " + std::to_string(r.sd_mmoe) +
                                 " α " + std::to_string(r.alpha) + " t " + std::to_string(r.t);
        // No size is passed, so these rows are the sizes that the criteria ask for. They are whole
        // numbers held in doubles, which is why exact equality is fair.
        const std::vector<DerivedExtra> sizes = method.derived_extras(in.values(), {});
        EXPECT_EQ(row_value(sizes, "n_shrinkage"), r.n_shrinkage) << what;
        EXPECT_EQ(row_value(sizes, "n_optimism"), r.n_optimism) << what;
        EXPECT_EQ(row_value(sizes, "n_residual_sd"), r.n_residual_sd) << what;
        EXPECT_EQ(row_value(sizes, "n_intercept"), r.n_intercept) << what;
        // The shrinkage factor is reported just when a size is given, so the method is asked again
        // at the size the shrinkage criterion needs.
        const std::vector<DerivedExtra> at =
            method.derived_extras(in.values(), {{"participants", r.n_shrinkage}});
        EXPECT_NEAR(row_value(at, "shrinkage_factor"), r.shrinkage_factor, 1e-12) << what;

        ComputeRequest request;
        request.method_id = "prediction-development-continuous";
        request.target = InferenceTarget::precision;
        for (const auto& [id, x] : in.nums)
            request.values.set(id, x);
        const auto solved = catalogue_checks::facade().compute(request);
        // Stops the test here on a refusal, since the result is dereferenced below.
        ASSERT_TRUE(solved) << what << ": " << solved.error().text();
        const double largest =
            std::max({r.n_shrinkage, r.n_optimism, r.n_residual_sd, r.n_intercept});
        // The solver does not go below 2 participants, hence the floor. A result without an
        // analysed size also fails this comparison.
        EXPECT_EQ(solved->size.analysed("participants"),
                  static_cast<std::int64_t>(std::max(2.0, largest)))
            << what;
    }
}

}  // namespace
}  // namespace sorvelt::prediction
