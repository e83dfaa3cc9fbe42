// Every stop of the univariate and noncentral laws, with its exact message; a
// NaN argument fails the precondition it enters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/base/programming_error.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/noncentral_chi_squared.hpp"
#include "core/numeric/dist/noncentral_f.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"

namespace sorvelt::dist {
namespace {

struct Stop {
    const char* call;
    std::function<void()> run;
    std::string message;
};

std::string message_of(const std::function<void()>& run) {
    try {
        run();
    } catch (const ProgrammingError& error) {
        return error.what();
    }
    return "(no stop)";
}

TEST(DistributionPreconditions, StopWithTheirExactMessages) {
    const double nan = std::nan("");
    const Stop stops[] = {
        {"norm_quantile(0)", [] { norm_quantile(0); }, "norm_quantile requires 0 < p < 1, got 0"},
        {"norm_quantile(1)", [] { norm_quantile(1); }, "norm_quantile requires 0 < p < 1, got 1"},
        {"norm_quantile(NaN)", [=] { norm_quantile(nan); }, "norm_quantile requires 0 < p < 1, got NaN"},
        {"ln_gamma(0)", [] { ln_gamma(0); }, "ln_gamma requires x > 0, got 0"},
        {"ln_gamma(-2.5)", [] { ln_gamma(-2.5); }, "ln_gamma requires x > 0, got -2.5"},
        {"ln_beta(-1, 20)", [] { ln_beta(-1, 20); }, "ln_gamma requires x > 0, got -1"},
        {"ln_beta(3, -0.5)", [] { ln_beta(3, -0.5); }, "ln_gamma requires x > 0, got -0.5"},
        {"ln_beta(20, NaN)", [=] { ln_beta(20, nan); }, "ln_gamma requires x > 0, got NaN"},
        {"ln_beta(NaN, 20)", [=] { ln_beta(nan, 20); }, "ln_gamma requires x > 0, got NaN"},
        {"gamma_inc_reg(0, 1)", [] { gamma_inc_reg(0, 1); }, "gamma_inc_reg requires a > 0, got 0"},
        {"gamma_inc_reg(NaN, 1)", [=] { gamma_inc_reg(nan, 1); }, "gamma_inc_reg requires a > 0, got NaN"},
        {"beta_inc_reg(0, 1, 0.5)", [] { beta_inc_reg(0, 1, 0.5); }, "beta_inc_reg requires a, b > 0"},
        {"beta_inc_reg(1, 0, 0.5)", [] { beta_inc_reg(1, 0, 0.5); }, "beta_inc_reg requires a, b > 0"},
        {"beta_inc_reg(0, 1, 2)", [] { beta_inc_reg(0, 1, 2); }, "beta_inc_reg requires a, b > 0"},
        {"beta_inc_reg(2, 3, 1.5)", [] { beta_inc_reg(2, 3, 1.5); }, "beta_inc_reg requires x in [0, 1]"},
        {"beta_inc_reg(2, 3, NaN)", [=] { beta_inc_reg(2, 3, nan); }, "beta_inc_reg requires x in [0, 1]"},
        {"beta_inc_reg_and_step_with(2, 3, -0.1, 0)", [] { beta_inc_reg_and_step_with(2, 3, -0.1, 0); },
         "beta_inc_reg requires x in [0, 1]"},
        {"beta_quantile_reg(1, 2, 3)", [] { beta_quantile_reg(1, 2, 3); }, "beta_quantile_reg requires 0 < p < 1, got 1"},
        {"beta_quantile_reg(1, 0, 3)", [] { beta_quantile_reg(1, 0, 3); }, "beta_quantile_reg requires 0 < p < 1, got 1"},
        {"beta_quantile_reg(0.5, 0, 3)", [] { beta_quantile_reg(0.5, 0, 3); }, "beta_quantile_reg requires a, b > 0"},
        {"t_cdf(1, 0)", [] { t_cdf(1, 0); }, "t_cdf requires df > 0, got 0"},
        {"t_cdf(NaN, 5)", [=] { t_cdf(nan, 5); }, "beta_inc_reg requires x in [0, 1]"},
        {"t_cdf(1, 5e-324)", [] { t_cdf(1, 5e-324); }, "beta_inc_reg requires a, b > 0"},
        {"t_quantile(0, 5)", [] { t_quantile(0, 5); }, "t_quantile requires 0 < p < 1, got 0"},
        {"t_quantile(0, -1)", [] { t_quantile(0, -1); }, "t_quantile requires 0 < p < 1, got 0"},
        {"t_quantile(0.9, -1)", [] { t_quantile(0.9, -1); }, "t_quantile requires df > 0, got -1"},
        {"t_quantile(0.9, 5e-324)", [] { t_quantile(0.9, 5e-324); }, "beta_inc_reg requires a, b > 0"},
        {"chi2_cdf(1, 0)", [] { chi2_cdf(1, 0); }, "chi2_cdf requires df > 0, got 0"},
        {"chi2_quantile(1.5, 2)", [] { chi2_quantile(1.5, 2); }, "chi2_quantile requires 0 < p < 1, got 1.5"},
        {"chi2_quantile(0.5, NaN)", [=] { chi2_quantile(0.5, nan); }, "chi2_quantile requires df > 0, got NaN"},
        {"chi_ln_const(-4)", [] { chi_ln_const(-4); }, "ln_gamma requires x > 0, got -2"},
        {"f_cdf(1, 0, 3)", [] { f_cdf(1, 0, 3); }, "f_cdf requires df1, df2 > 0"},
        {"f_cdf(1, 3, NaN)", [=] { f_cdf(1, 3, nan); }, "f_cdf requires df1, df2 > 0"},
        {"f_quantile(0, 0, 3)", [] { f_quantile(0, 0, 3); }, "f_quantile requires 0 < p < 1, got 0"},
        {"f_quantile(0.5, 2, -3)", [] { f_quantile(0.5, 2, -3); }, "f_quantile requires df1, df2 > 0"},
        {"nct_cdf(1, 0, 2)", [] { nct_cdf(1, 0, 2); }, "nct_cdf requires df > 0, got 0"},
        {"nct_cdf(NaN, 4, 2)", [=] { nct_cdf(nan, 4, 2); }, "beta_inc_reg requires x in [0, 1]"},
        {"nct_quantile(1, -2, 1)", [] { nct_quantile(1, -2, 1); }, "nct_quantile requires 0 < p < 1, got 1"},
        {"nct_quantile(0.5, -2, 1)", [] { nct_quantile(0.5, -2, 1); }, "nct_quantile requires df > 0, got -2"},
        {"ncchi2_cdf(1, 0, 1)", [] { ncchi2_cdf(1, 0, 1); }, "ncchi2_cdf requires df > 0, got 0"},
        {"ncchi2_cdf(1, 2, -1)", [] { ncchi2_cdf(1, 2, -1); }, "ncchi2_cdf requires ncp >= 0, got -1"},
        {"ncchi2_cdf(1, 2, NaN)", [=] { ncchi2_cdf(1, 2, nan); }, "ncchi2_cdf requires ncp >= 0, got NaN"},
        {"ncf_cdf(1, 0, 2, -1)", [] { ncf_cdf(1, 0, 2, -1); }, "ncf_cdf requires df1, df2 > 0"},
        {"ncf_cdf(1, 2, 2, -0.5)", [] { ncf_cdf(1, 2, 2, -0.5); }, "ncf_cdf requires ncp >= 0, got -0.5"},
    };
    for (const auto& stop : stops) EXPECT_EQ(message_of(stop.run), stop.message) << stop.call;
}

TEST(DistributionPreconditions, ValuesPrintPositionallyInTheirShortestDigits) {
    EXPECT_EQ(message_of([] { norm_quantile(-1e-7); }), "norm_quantile requires 0 < p < 1, got -0.0000001");
    EXPECT_EQ(message_of([] { chi2_quantile(2e20, 1); }),
              "chi2_quantile requires 0 < p < 1, got 200000000000000000000");
    EXPECT_EQ(message_of([] { t_cdf(0, -0.1); }), "t_cdf requires df > 0, got -0.1");
}

}  // namespace
}  // namespace sorvelt::dist
