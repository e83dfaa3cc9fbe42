// The binary-outcome validation method against R's integrate and uniroot
// (reference/make_validation_binary_reference.R, output committed beside
// it): the information, the mean risk, the calibration intercept, the two
// normals' mean and the classification within 1e-9, and every criterion's
// size exactly, over normal, beta and two-normal descriptions, slopes other
// than 1, interval widths, thresholds and index targets; and the solved
// size, the largest of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "methods/prediction/validation_binary/validation_binary.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::prediction {
namespace {

// One reference case: the inputs first, then the values expected for them. The included table
// fills it by position, so the fields must stay in the order the table writes them; two swapped
// doubles would still compile and only show up as failed comparisons.
struct Row {
    // Index into forms, and it decides what p1 and p2 mean: the linear predictor's mean and SD at
    // 0, the beta's two parameters at 1, and nothing at 2, where the C-statistic and φ describe
    // the distribution.
    int form;
    double p1, p2, phi, c, slope, threshold, nb_se, oe_width, oe_ratio, slope_width, cstat_width,
        alpha, t;
    // The description as solved: the two normals' mean and variance.
    double i_alpha, i_alpha_beta, i_beta, implied, intercept, lp_first, lp_second, sensitivity,
        specificity;
    // Compared with row_value unconditionally, so a case without a threshold has to hold −1 for
    // n_net_benefit, the value an absent row reads as. That −1 can't win the maximum taken for the
    // solved size.
    int n_oe, n_slope, n_cstat, n_net_benefit;
};

constexpr Row rows[] = {
#include "methods/prediction/validation_binary/tests/reference/validation_binary_reference.inc"
};

const ValidationBinary method;
constexpr const char* forms[] = {"normal", "beta_risk", "from_cstatistic"};

// Returns −1 for a row the method did not emit. No size or probability is −1, so a missing row
// fails those comparisons, while an expected absence can be written as −1.
double row_value(const std::vector<DerivedExtra>& extras, std::string_view id) {
    const auto it = std::ranges::find(extras, id, &DerivedExtra::id);
    return it == extras.end() ? -1 : it->value;
}

// Builds the entered form of a case: interval widths but no standard errors, which the test has to
// derive before it can call derived_extras.
contract_inputs::Inputs inputs_of(const Row& r) {
    contract_inputs::Inputs in;
    in.nums = {{"outcome_proportion", r.phi},     {"cstatistic", r.c},
               {"calibration_slope", r.slope},    {"oe_ci_width", r.oe_width},
               {"oe_ratio", r.oe_ratio},          {"slope_ci_width", r.slope_width},
               {"cstat_ci_width", r.cstat_width}, {"alpha", r.alpha},
               {"half_width_target", r.t},        {"nb_se_target", r.nb_se}};
    if (r.form == 0) {
        in.nums["lp_mean"] = r.p1;
        in.nums["lp_sd"] = r.p2;
    } else if (r.form == 1) {
        in.nums["risk_alpha"] = r.p1;
        in.nums["risk_beta"] = r.p2;
    }
    // A threshold of 0 or less in the table stands for none, and leaving the key out is what drops
    // the net benefit criterion.
    if (r.threshold > 0) in.nums["risk_threshold"] = r.threshold;
    in.choices = {{"lp_distribution", forms[r.form]}};
    return in;
}

TEST(PredictionValidationBinaryReference, IntegralsAndSizesMatchRsIntegrateAndUniroot) {
    for (const Row& r : rows) {
        contract_inputs::Inputs in = inputs_of(r);
        const std::string what = std::string(forms[r.form]) + " " + std::to_string(r.p1) + " " +
                                 std::to_string(r.p2) + " φ " + std::to_string(r.phi) + " C " +
                                 std::to_string(r.c) + " slope " + std::to_string(r.slope) + " t " +
                                 std::to_string(r.threshold);
        for (const auto& [group, variant, se] :
             {std::tuple{"oe_precision", "oe_ci_width", "oe_se"},
              std::tuple{"slope_precision", "slope_ci_width", "slope_se"},
              std::tuple{"cstat_precision", "cstat_ci_width", "cstat_se"}}) {
            // Two layers to unwrap: the outer one fails on an unknown group or variant, the inner
            // one is empty when the entered values convert to nothing.
            const auto canonical = method.to_canonical(group, variant, in.values());
            ASSERT_TRUE(canonical && *canonical) << what << " " << group;
            in.nums[se] = **canonical;
        }
        const std::vector<DerivedExtra> extras = method.derived_extras(in.values(), {});
        ASSERT_FALSE(extras.empty()) << what;
        EXPECT_NEAR(row_value(extras, "information_alpha"), r.i_alpha, 1e-9) << what;
        EXPECT_NEAR(row_value(extras, "information_alpha_beta"), r.i_alpha_beta, 1e-9) << what;
        EXPECT_NEAR(row_value(extras, "information_beta"), r.i_beta, 1e-9) << what;
        EXPECT_NEAR(row_value(extras, "implied_outcome_proportion"), r.implied, 1e-9) << what;
        // At a slope of 1 the method emits no calibration_intercept row, so there is nothing to
        // compare.
        if (r.slope != 1) {
            EXPECT_NEAR(row_value(extras, "calibration_intercept"), r.intercept, 1e-9) << what;
        }
        if (r.form == 2) {
            EXPECT_NEAR(row_value(extras, "lp_mixture_mean"), r.lp_first, 1e-9) << what;
            EXPECT_NEAR(row_value(extras, "lp_mixture_variance"), r.lp_second, 1e-12) << what;
        }
        if (r.threshold > 0) {
            EXPECT_NEAR(row_value(extras, "sensitivity"), r.sensitivity, 1e-9) << what;
            EXPECT_NEAR(row_value(extras, "specificity"), r.specificity, 1e-9) << what;
        }
        EXPECT_EQ(row_value(extras, "n_oe"), r.n_oe) << what;
        EXPECT_EQ(row_value(extras, "n_slope"), r.n_slope) << what;
        EXPECT_EQ(row_value(extras, "n_cstat"), r.n_cstat) << what;
        EXPECT_EQ(row_value(extras, "n_net_benefit"), r.n_net_benefit) << what;

        ComputeRequest request;
        request.method_id = "prediction-validation-binary";
        request.target = InferenceTarget::precision;
        // Filled from a fresh inputs_of, not from in, so the request carries the widths without
        // the standard errors worked out above and the facade has to convert them itself.
        for (const auto& [id, x] : inputs_of(r).nums)
            request.values.set(id, x);
        request.values.values["lp_distribution"] = ParamValue::choice(forms[r.form]);
        const auto solved = catalogue_checks::facade().compute(request);
        ASSERT_TRUE(solved) << what << ": " << solved.error().text();
        // A sample must meet all its criteria at once, so the solved size is the largest of
        // theirs.
        EXPECT_EQ(solved->size.analysed("participants"),
                  std::max({r.n_oe, r.n_slope, r.n_cstat, r.n_net_benefit}))
            << what;
    }
}

}  // namespace
}  // namespace sorvelt::prediction
