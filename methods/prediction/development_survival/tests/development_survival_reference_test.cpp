// The time-to-event development method against Riley's closed forms in base
// R (reference/make_development_survival_reference.R, output committed
// beside it): every criterion's size exactly, across p, R² (on either
// scale), the rate and follow-up, the time point, α and the index target;
// the expected shrinkage factor to 1e-12; and the solved size, the largest
// of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "methods/prediction/development_survival/development_survival.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::prediction {
namespace {

// The table below fills these fields by position, so their order has to follow the columns of the
// included file. The first two lines are inputs, the index target t among them; the last holds the
// expected results.
struct Row {
    double p, r2;
    int nagelkerke;
    double rate, follow_up, time, alpha, t;
    double n_shrinkage, n_optimism, n_risk, shrinkage_factor;
};

constexpr Row rows[] = {
#include "methods/prediction/development_survival/tests/reference/development_survival_reference.inc"
};

const DevelopmentSurvival method;

// Returns −1 for a row that is absent. No sample size is negative, so a missing row fails the
// comparison instead of passing unnoticed.
double row_value(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto it = std::ranges::find(rows, id, &DerivedExtra::id);
    return it == rows.end() ? -1 : it->value;
}

TEST(PredictionDevelopmentSurvivalReference, SizesAndShrinkageMatchRileysClosedForms) {
    for (const Row& r : rows) {
        contract_inputs::Inputs in;
        in.nums = {{"predictor_parameters", r.p},
                   {"event_rate", r.rate},
                   {"mean_follow_up", r.follow_up},
                   {"time_point", r.time},
                   {"shrinkage_target", 0.9},
                   {"optimism_target", 0.05},
                   {"margin_target", 0.05},
                   {"alpha", r.alpha},
                   {"half_width_target", r.t},
                   {"r_squared_nagelkerke", r.r2},
                   {"r_squared", r.r2}};
        // The reference R² of such a row is on the Nagelkerke scale, so the canonical value set
        // above is replaced by its Cox–Snell conversion. This has to come after the rate and
        // follow-up are in place, since the ceiling depends on them.
        if (r.nagelkerke != 0)
            in.nums["r_squared"] = **method.to_canonical("fit", "nagelkerke", in.values());
        const std::string what = "p " + std::to_string(r.p) + " R² " + std::to_string(r.r2) +
                                 (r.nagelkerke != 0 ? " (N)" : "") + " rate " +
                                 std::to_string(r.rate) + " T " + std::to_string(r.time) + " t " +
                                 std::to_string(r.t);
        // With no size given, the criteria's own required sizes are still derived.
        const std::vector<DerivedExtra> sizes = method.derived_extras(in.values(), {});
        EXPECT_EQ(row_value(sizes, "n_shrinkage"), r.n_shrinkage) << what;
        EXPECT_EQ(row_value(sizes, "n_optimism"), r.n_optimism) << what;
        EXPECT_EQ(row_value(sizes, "n_risk"), r.n_risk) << what;
        // The shrinkage factor exists only at a given size, so it is read at the size the
        // shrinkage criterion asks for.
        const std::vector<DerivedExtra> at =
            method.derived_extras(in.values(), {{"participants", r.n_shrinkage}});
        EXPECT_NEAR(row_value(at, "shrinkage_factor"), r.shrinkage_factor, 1e-12) << what;

        ComputeRequest request;
        request.method_id = "prediction-development-survival";
        request.target = InferenceTarget::precision;
        // The request carries the canonical R² alone; the Nagelkerke entry served only the
        // conversion.
        for (const auto& [id, x] : in.nums)
            if (id != "r_squared_nagelkerke") request.values.set(id, x);
        const auto solved = catalogue_checks::facade().compute(request);
        ASSERT_TRUE(solved) << what << ": " << solved.error().text();
        const double largest = std::max({r.n_shrinkage, r.n_optimism, r.n_risk});
        // The solver's answer is the largest of the three sizes, but never below 2 participants.
        EXPECT_EQ(solved->size.analysed("participants"),
                  static_cast<std::int64_t>(std::max(2.0, largest)))
            << what;
    }
}

}  // namespace
}  // namespace sorvelt::prediction
