// The multi-reader multi-case method against Hillis's formulas with R's qf
// and pf(ncp =) (reference/make_mrmc_reference.R, output committed beside
// it): the noncentrality, the denominator degrees of freedom and the power
// at a number of cases, and the least number of cases for a target power,
// over readers, test-by-reader variances, both degrees of freedom, levels,
// covariance 2 below covariance 3, unbounded degrees of freedom and
// targets the readers cannot reach.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "methods/diagnostic/mrmc/mrmc.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::diagnostic {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct Row {
    int readers;
    double delta, var_tr, var_error, pilot, cov1, cov2, cov3, alpha;
    bool hillis;
    double cases, target;
    double noncentrality, ddf, power;
    int cases_for_target;
};

constexpr Row rows[] = {
#include "methods/diagnostic/mrmc/tests/reference/mrmc_reference.inc"
};

const Mrmc method;

TEST(DiagnosticMrmcReference, PowersAndCasesMatchRsQfAndPf) {
    for (const Row& r : rows) {
        contract_inputs::Inputs in;
        in.nums = {{"readers", static_cast<double>(r.readers)},
                   {"accuracy_difference", r.delta},
                   {"variance_test_reader", r.var_tr},
                   {"variance_error", r.var_error},
                   {"pilot_cases", r.pilot},
                   {"covariance_1", r.cov1},
                   {"covariance_2", r.cov2},
                   {"covariance_3", r.cov3},
                   {"alpha", r.alpha},
                   {"power_target", r.target}};
        in.choices = {{"denominator_df", r.hillis ? "hillis" : "obuchowski_rockette"}};
        in.sizes = {{"cases", r.cases}};
        const std::string what = std::to_string(r.readers) + " readers, σ²_TR " +
                                 std::to_string(r.var_tr) + (r.hillis ? " Hillis" : " OR") + " α " +
                                 std::to_string(r.alpha);
        const auto d = mrmc::design_from(in.nums);
        ASSERT_TRUE(d) << what;
        const mrmc::Test test = mrmc::test_at(*d, r.cases, r.hillis);
        EXPECT_NEAR(test.noncentrality, r.noncentrality, 1e-12 * r.noncentrality) << what;
        if (std::isinf(r.ddf)) {
            EXPECT_EQ(test.df_denominator, inf) << what;
        } else {
            EXPECT_NEAR(test.df_denominator, r.ddf, 1e-12 * r.ddf) << what;
        }
        Analysis analysis;
        analysis.alpha = r.alpha;
        EXPECT_NEAR(*method.power(in.context(analysis)), r.power, 1e-9) << what;

        ComputeRequest request;
        request.method_id = "diagnostic-mrmc";
        request.target = InferenceTarget::sample_size;
        for (const auto& [id, x] : in.nums)
            request.values.set(id, x);
        request.values.values["readers"] = ParamValue::integer(r.readers);
        request.values.values["denominator_df"] =
            ParamValue::choice(in.choices.at("denominator_df"));
        const auto solved = catalogue_checks::facade().compute(request);
        if (r.cases_for_target < 0) {
            EXPECT_FALSE(solved && solved->size.analysed("cases")) << what;
        } else {
            ASSERT_TRUE(solved) << what << ": " << solved.error().text();
            EXPECT_EQ(solved->size.analysed("cases"), r.cases_for_target) << what;
        }
    }
}

}  // namespace
}  // namespace sorvelt::diagnostic
