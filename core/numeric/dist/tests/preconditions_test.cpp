// Every stop of the distribution functions, with its exact message; a NaN
// argument fails the precondition it enters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/numeric/dist/binomial.hpp"
#include "core/numeric/dist/bivariate_normal.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/dunnett.hpp"
#include "core/numeric/dist/equicoordinate_quantile.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/multivariate_normal.hpp"
#include "core/numeric/dist/noncentral_chi_squared.hpp"
#include "core/numeric/dist/noncentral_f.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/normal_orthant.hpp"
#include "core/numeric/dist/rank_family.hpp"
#include "core/numeric/dist/sample_correlation.hpp"
#include "core/numeric/dist/squared_multiple_correlation.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/dist/studentised_range.hpp"

namespace sorvelt::dist {
namespace {

// One row of the tables below, filled by position, so the fields must stay in this order. The call
// is wrapped and not made while the table is built: it runs when message_of invokes it, inside its
// try block.
struct Stop {
    // Printed when the row fails. Several rows share one message, such as "beta_inc_reg requires
    // a, b > 0", so the message alone would not tell which call went wrong.
    const char* call;
    std::function<void()> run;
    // Compared as a whole string, with function name, limits and printed value, so rewording a
    // stop means changing its row here.
    std::string message;
};

// Turns a call into the text of its stop, so that a table can compare strings. ProgrammingError
// alone is caught; an exception of another type leaves this function and the loop over the rows
// with it, and the later rows of that test are not run.
std::string message_of(const std::function<void()>& run) {
    try {
        run();
    } catch (const ProgrammingError& error) {
        // The text is copied into the returned string before the handler ends; a pointer kept from
        // what() could dangle once the exception is destroyed.
        return error.what();
    }
    // A call that returns normally yields this marker. It equals none of the expected messages, so
    // a stop that no longer happens fails its row just as a wrong text does.
    return "(no stop)";
}

// Covers the normal, gamma, beta, t, chi-square and F functions and the noncentral forms. Some
// rows break two conditions at once, which fixes the order of the checks and not just their
// presence.
TEST(DistributionPreconditions, StopWithTheirExactMessages) {
    // An ordered comparison with NaN is false, so a check that stops on x <= 0 would let it
    // through, while one that stops on the negation of x > 0 catches it. The NaN rows tell the two
    // apart.
    const double nan = std::nan("");
    // Rows with two bad arguments pin which is named: beta_inc_reg(0, 1, 2) names the shapes
    // before x, t_quantile(0, -1) names p before df, and ncf_cdf(1, 0, 2, -1) names the degrees of
    // freedom before ncp. Other rows stop further down, under the callee's name: ln_beta reports
    // as ln_gamma, and chi_ln_const(-4) shows -2, half its argument. The double 5e-324 is the
    // smallest above 0, so it passes t_cdf's df > 0, but its half rounds to 0 and beta_inc_reg
    // refuses it as a shape.
    const Stop stops[] = {
        {"norm_quantile(0)", [] { norm_quantile(0); }, "norm_quantile requires 0 < p < 1, got 0"},
        {"norm_quantile(1)", [] { norm_quantile(1); }, "norm_quantile requires 0 < p < 1, got 1"},
        {"norm_quantile(NaN)", [=] { norm_quantile(nan); }, "norm_quantile requires 0 < p < 1, got NaN"},
        {"norm_upper_quantile(1)", [] { norm_upper_quantile(1); }, "norm_upper_quantile requires 0 < q < 1, got 1"},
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
        {"beta_upper_quantile_reg(0, 2, 3)", [] { beta_upper_quantile_reg(0, 2, 3); },
         "beta_upper_quantile_reg requires 0 < q < 1, got 0"},
        {"beta_upper_quantile_reg(0.5, 2, 0)", [] { beta_upper_quantile_reg(0.5, 2, 0); },
         "beta_upper_quantile_reg requires a, b > 0"},
        {"t_cdf(1, 0)", [] { t_cdf(1, 0); }, "t_cdf requires df > 0, got 0"},
        {"t_cdf(NaN, 5)", [=] { t_cdf(nan, 5); }, "beta_inc_reg requires x in [0, 1]"},
        {"t_cdf(1, 5e-324)", [] { t_cdf(1, 5e-324); }, "beta_inc_reg requires a, b > 0"},
        {"t_quantile(0, 5)", [] { t_quantile(0, 5); }, "t_quantile requires 0 < p < 1, got 0"},
        {"t_quantile(0, -1)", [] { t_quantile(0, -1); }, "t_quantile requires 0 < p < 1, got 0"},
        {"t_quantile(0.9, -1)", [] { t_quantile(0.9, -1); }, "t_quantile requires df > 0, got -1"},
        {"t_upper_quantile(1, 5)", [] { t_upper_quantile(1, 5); }, "t_upper_quantile requires 0 < q < 1, got 1"},
        {"t_upper_quantile(0.1, 0)", [] { t_upper_quantile(0.1, 0); }, "t_upper_quantile requires df > 0, got 0"},
        {"t_quantile(0.9, 5e-324)", [] { t_quantile(0.9, 5e-324); }, "beta_inc_reg requires a, b > 0"},
        {"chi2_cdf(1, 0)", [] { chi2_cdf(1, 0); }, "chi2_cdf requires df > 0, got 0"},
        {"chi2_quantile(1.5, 2)", [] { chi2_quantile(1.5, 2); }, "chi2_quantile requires 0 < p < 1, got 1.5"},
        {"chi2_quantile(0.5, NaN)", [=] { chi2_quantile(0.5, nan); }, "chi2_quantile requires df > 0, got NaN"},
        {"chi2_upper_quantile(NaN, 2)", [=] { chi2_upper_quantile(nan, 2); },
         "chi2_upper_quantile requires 0 < q < 1, got NaN"},
        {"chi2_upper_quantile(1e-9, -2)", [] { chi2_upper_quantile(1e-9, -2); },
         "chi2_upper_quantile requires df > 0, got -2"},
        {"chi_ln_const(-4)", [] { chi_ln_const(-4); }, "ln_gamma requires x > 0, got -2"},
        {"f_cdf(1, 0, 3)", [] { f_cdf(1, 0, 3); }, "f_cdf requires df1, df2 > 0"},
        {"f_cdf(1, 3, NaN)", [=] { f_cdf(1, 3, nan); }, "f_cdf requires df1, df2 > 0"},
        {"f_quantile(0, 0, 3)", [] { f_quantile(0, 0, 3); }, "f_quantile requires 0 < p < 1, got 0"},
        {"f_quantile(0.5, 2, -3)", [] { f_quantile(0.5, 2, -3); }, "f_quantile requires df1, df2 > 0"},
        {"f_upper_quantile(0, 2, 3)", [] { f_upper_quantile(0, 2, 3); }, "f_upper_quantile requires 0 < q < 1, got 0"},
        {"f_upper_quantile(0.01, 0, 3)", [] { f_upper_quantile(0.01, 0, 3); }, "f_upper_quantile requires df1, df2 > 0"},
        {"nct_cdf(1, 0, 2)", [] { nct_cdf(1, 0, 2); }, "nct_cdf requires df > 0, got 0"},
        {"nct_cdf(NaN, 4, 2)", [=] { nct_cdf(nan, 4, 2); }, "beta_inc_reg requires x in [0, 1]"},
        {"nct_outside(1, 0, 2)", [] { nct_outside(1, 0, 2); }, "nct_outside requires df > 0, got 0"},
        {"nct_outside(NaN, 4, 2)", [=] { nct_outside(nan, 4, 2); }, "beta_inc_reg requires x in [0, 1]"},
        {"nct_quantile(1, -2, 1)", [] { nct_quantile(1, -2, 1); }, "nct_quantile requires 0 < p < 1, got 1"},
        {"nct_quantile(0.5, -2, 1)", [] { nct_quantile(0.5, -2, 1); }, "nct_quantile requires df > 0, got -2"},
        {"ncchi2_cdf(1, 0, 1)", [] { ncchi2_cdf(1, 0, 1); }, "ncchi2_cdf requires df > 0, got 0"},
        {"ncchi2_cdf(1, 2, -1)", [] { ncchi2_cdf(1, 2, -1); }, "ncchi2_cdf requires ncp >= 0, got -1"},
        {"ncchi2_cdf(1, 2, NaN)", [=] { ncchi2_cdf(1, 2, nan); }, "ncchi2_cdf requires ncp >= 0, got NaN"},
        {"ncf_cdf(1, 0, 2, -1)", [] { ncf_cdf(1, 0, 2, -1); }, "ncf_cdf requires df1, df2 > 0"},
        {"ncf_cdf(1, 2, 2, -0.5)", [] { ncf_cdf(1, 2, 2, -0.5); }, "ncf_cdf requires ncp >= 0, got -0.5"},
    };
    // EXPECT_EQ and not ASSERT_EQ: a row with the wrong text does not hide the ones after it, so
    // one run shows each row of this table that a rewording touches.
    for (const auto& stop : stops) EXPECT_EQ(message_of(stop.run), stop.message) << stop.call;
}

// Covers bivariate, multivariate and orthant probabilities. Beyond single values, the checks here
// concern vector sizes that must match each other and whether a matrix can be a correlation matrix
// at all, which no single entry shows.
TEST(DistributionPreconditions, CorrelatedNormalsStopWithTheirExactMessages) {
    using V = std::vector<double>;
    const double nan = std::nan("");
    // Identity matrices stored flat, 4 entries for 2 coordinates and 9 for 3. They are valid in
    // themselves, so a row that uses one fails for the reason under test: i2 given with three
    // coordinates is refused for its size alone.
    const V i2 = {1, 0, 0, 1};
    const V i3 = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // V(3, 1) is three ones, while V{0.5, 1.2} holds those two values; swapping the brackets
    // changes the row. In the bvn_cdf text the limit −1 is written with U+2212 but the refused
    // value with an ASCII hyphen, and the comparison tells them apart. The indefinite matrix has
    // correlations that are each in range, and its first two coordinates give 1 − 0.81 = 0.19 > 0;
    // only the full determinant, 1 − 1.458 − 2.43 = −2.888, is negative. For rho = 1,
    // equicorrelated_upper_orthant has a closed interval and two_factor_upper_orthant an open one.
    const Stop stops[] = {
        {"bvn_cdf(0, 0, 1.0000001)", [] { bvn_cdf(0, 0, 1.0000001); }, "bvn_cdf: correlation 1.0000001 outside [\u22121, 1]"},
        {"bvn_cdf(0, 0, -2)", [] { bvn_cdf(0, 0, -2); }, "bvn_cdf: correlation -2 outside [\u22121, 1]"},
        {"bvn_cdf(0, 0, NaN)", [=] { bvn_cdf(0, 0, nan); }, "bvn_cdf: correlation NaN outside [\u22121, 1]"},
        {"mvn_probability, d = 5", [] { mvn_probability(V(5, 0), V(5, 1), V(25, 0)); },
         "mvn_probability: dimension 5 not in 1..=4"},
        {"mvn_probability, d = 0", [] { mvn_probability(V{}, V{}, V{}); }, "mvn_probability: dimension 0 not in 1..=4"},
        {"mvn_probability, 2 lower limits", [=] { mvn_probability(V(2, 0), V(3, 1), i3); },
         "mvn_probability: 2 lower limits for 3 coordinates"},
        {"mvn_probability, 2 x 2 matrix for 3", [=] { mvn_probability(V(3, 0), V(3, 1), i2); },
         "mvn_probability: correlation matrix is not 3\u00d73"},
        {"mvn_probability, cut coefficient 0", [=] { mvn_probability(V(2, 0), V(2, 1), i2, LinearCut{0, 1, 0, 1}); },
         "mvn_probability: a cut needs positive coefficients and two coordinates"},
        {"mvn_probability, cut coefficient NaN", [=] { mvn_probability(V(2, 0), V(2, 1), i2, LinearCut{1, nan, 0, 1}); },
         "mvn_probability: a cut needs positive coefficients and two coordinates"},
        {"mvn_probability, cut in one dimension", [] { mvn_probability(V{0}, V{1}, V{1}, LinearCut{1, 1, 0, 1}); },
         "mvn_probability: a cut needs positive coefficients and two coordinates"},
        {"mvn_probability, singular", [] { mvn_probability(V(2, 0), V(2, 1), V{1, 1, 1, 1}); },
         "mvn_probability: correlation matrix is not positive definite"},
        {"mvn_probability, indefinite", [] { mvn_probability(V(3, 0), V(3, 1), V{1, 0.9, -0.9, 0.9, 1, 0.9, -0.9, 0.9, 1}); },
         "mvn_probability: correlation matrix is not positive definite"},
        {"equicorrelated_upper_orthant(rho = 1.5)", [] { equicorrelated_upper_orthant(V{0}, 0, 1.5); },
         "equicorrelated_upper_orthant: rho must be in [0, 1], got 1.5"},
        {"equicorrelated_upper_orthant(no means)", [] { equicorrelated_upper_orthant(V{}, 0, 0.5); },
         "equicorrelated_upper_orthant: no means given"},
        {"two_factor_upper_orthant(rho = 1)", [] { two_factor_upper_orthant(V{0}, V{0.5}, 0, 1); },
         "two_factor_upper_orthant: rho must be in [0, 1), got 1"},
        {"two_factor_upper_orthant(no means)", [] { two_factor_upper_orthant(V{}, V{}, 0, 0.5); },
         "two_factor_upper_orthant: no means given"},
        {"two_factor_upper_orthant(3 means, 2 loadings)", [] { two_factor_upper_orthant(V(3, 0), V(2, 0.5), 0, 0.5); },
         "two_factor_upper_orthant: 3 means but 2 loadings"},
        {"two_factor_upper_orthant(loading 1.2)", [] { two_factor_upper_orthant(V(2, 0), V{0.5, 1.2}, 0, 0.5); },
         "two_factor_upper_orthant: every loading must be in [0, 1]"},
        {"two_factor_upper_orthant(loading NaN)", [=] { two_factor_upper_orthant(V(2, 0), V{nan, 0.5}, 0, 0.5); },
         "two_factor_upper_orthant: every loading must be in [0, 1]"},
        {"mvn_equicoordinate_quantile(p = 1)", [=] { mvn_equicoordinate_quantile(i2, 2, false, std::nullopt, 1); },
         "mvn_equicoordinate_quantile needs 0 < p < 1"},
        {"mvn_equicoordinate_quantile(d = 5)", [] { mvn_equicoordinate_quantile(V(25, 0), 5, false, std::nullopt, 0.9); },
         "mvn_probability: dimension 5 not in 1..=4"},
    };
    for (const auto& stop : stops) EXPECT_EQ(message_of(stop.run), stop.message) << stop.call;
}

// Covers the studentised range, Dunnett, rank family and correlation laws. StudentisedRange and
// Dunnett are objects, so a row can stop either in the constructor or in a method of an object
// built from valid arguments.
TEST(DistributionPreconditions, SpecialLawsStopWithTheirExactMessages) {
    const double nan = std::nan("");
    // StudentisedRange(3, 10).quantile(1) needs a construction that succeeds, so that the stop is
    // the method's. The three sample_correlation_quantile rows mend one argument at a time: p = 0
    // is named first, then n = 2, then rho = 1, which fixes the order. For
    // squared_multiple_correlation_cdf, m = 3 with n = 4 is the edge, since 4 > 3 + 1 is false,
    // and m = 0 breaks the second half, 0 + 1 ≥ 2, although n = 10 is ample. Its quantile names p
    // itself, but a bad m is reported under the distribution function's name.
    const Stop stops[] = {
        {"StudentisedRange(1, 10)", [] { StudentisedRange(1, 10); }, "a range needs at least two groups, got 1"},
        {"StudentisedRange(0, -1)", [] { StudentisedRange(0, -1); }, "a range needs at least two groups, got 0"},
        {"StudentisedRange(3, 0)", [] { StudentisedRange(3, 0); }, "the studentised range requires df > 0, got 0"},
        {"StudentisedRange(3, NaN)", [=] { StudentisedRange(3, nan); }, "the studentised range requires df > 0, got NaN"},
        {"StudentisedRange::quantile(1)", [] { StudentisedRange(3, 10).quantile(1); },
         "a studentised range quantile requires 0 < p < 1, got 1"},
        {"StudentisedRange::upper_quantile(0)", [] { StudentisedRange(2, 10).upper_quantile(0); },
         "a studentised range upper quantile requires 0 < tail < 1, got 0"},
        {"Dunnett(0, 10)", [] { Dunnett(0, 10); }, "Dunnett requires at least one comparison"},
        {"Dunnett(2, -1)", [] { Dunnett(2, -1); }, "Dunnett requires df > 0, got -1"},
        {"Dunnett::critical_value(alpha = 0)", [] { Dunnett(2, 10).critical_value(false, 0); },
         "Dunnett critical value requires 0 < alpha < 1, got 0"},
        {"Dunnett::critical_value(alpha = 1.5)", [] { Dunnett(2, 10).critical_value(true, 1.5); },
         "Dunnett critical value requires 0 < alpha < 1, got 1.5"},
        {"shift_for(p = 0)", [] { RankFamily::shift_for(RankFamily::Normal, 0); }, "shift_for requires 0 < p < 1, got 0"},
        {"shift_for(p = NaN)", [=] { RankFamily::shift_for(RankFamily::Logistic, nan); },
         "shift_for requires 0 < p < 1, got NaN"},
        {"CorrelationDensity(0.5, 0.3)", [] { CorrelationDensity(0.5, 0.3); }, "ln_gamma requires x > 0, got -0.5"},
        {"sample_correlation_cdf(0.1, 2, 0.5)", [] { sample_correlation_cdf(0.1, 2, 0.5); },
         "sample_correlation_cdf requires n > 2, got 2"},
        {"sample_correlation_cdf(0.1, 2, 1)", [] { sample_correlation_cdf(0.1, 2, 1); },
         "sample_correlation_cdf requires n > 2, got 2"},
        {"sample_correlation_cdf(0.1, 10, -1)", [] { sample_correlation_cdf(0.1, 10, -1); },
         "sample_correlation_cdf requires |rho| < 1, got -1"},
        {"sample_correlation_quantile(0, 2, 1)", [] { sample_correlation_quantile(0, 2, 1); },
         "sample_correlation_quantile requires 0 < p < 1, got 0"},
        {"sample_correlation_quantile(0.5, 2, 1)", [] { sample_correlation_quantile(0.5, 2, 1); },
         "sample_correlation_quantile requires n > 2, got 2"},
        {"sample_correlation_quantile(0.5, 10, 1)", [] { sample_correlation_quantile(0.5, 10, 1); },
         "sample_correlation_quantile requires |rho| < 1, got 1"},
        {"squared_multiple_correlation_cdf(m = 0)", [] { squared_multiple_correlation_cdf(0.1, 0.2, 0, 10); },
         "squared_multiple_correlation_cdf needs n > m + 1 \u2265 2"},
        {"squared_multiple_correlation_cdf(n = m + 1)", [] { squared_multiple_correlation_cdf(0.1, 0.2, 3, 4); },
         "squared_multiple_correlation_cdf needs n > m + 1 \u2265 2"},
        {"squared_multiple_correlation_cdf(rho2 = 1)", [] { squared_multiple_correlation_cdf(0.1, 1, 3, 10); },
         "squared_multiple_correlation_cdf needs 0 \u2264 rho2 < 1"},
        {"squared_multiple_correlation_cdf(rho2 = -0.1)", [] { squared_multiple_correlation_cdf(0.1, -0.1, 3, 10); },
         "squared_multiple_correlation_cdf needs 0 \u2264 rho2 < 1"},
        {"squared_multiple_correlation_quantile(p = 1)", [] { squared_multiple_correlation_quantile(1, 0.2, 0, 10); },
         "squared_multiple_correlation_quantile needs 0 < p < 1"},
        {"squared_multiple_correlation_quantile(m = 0)", [] { squared_multiple_correlation_quantile(0.5, 0.2, 0, 10); },
         "squared_multiple_correlation_cdf needs n > m + 1 \u2265 2"},
    };
    // The signs ≤ and ≥ are written as escapes in the table; the comparison is on bytes, so a row
    // matches only if both sides encode them alike.
    for (const auto& stop : stops) EXPECT_EQ(message_of(stop.run), stop.message) << stop.call;
}

// Pins how a refused value is printed: without an exponent at either 1e-7 or 2e20, and with no
// more digits than it takes to name the double. Each case goes through a real precondition, so the
// text is the one a caller would see.
TEST(DistributionPreconditions, ValuesPrintPositionallyInTheirShortestDigits) {
    // Six fixed decimals would print this as -0.000000 and hide why it was refused; a default
    // stream would switch to -1e-07.
    EXPECT_EQ(message_of([] { norm_quantile(-1e-7); }), "norm_quantile requires 0 < p < 1, got -0.0000001");
    // All 21 digits are expected, where a default stream would write 2e+20.
    EXPECT_EQ(message_of([] { chi2_quantile(2e20, 1); }),
              "chi2_quantile requires 0 < p < 1, got 200000000000000000000");
    // The double nearest 0.1 is not exactly 0.1: with 17 digits it prints as 0.10000000000000001.
    // The row also shows that df is checked even at t = 0, where the distribution function is one
    // half for each valid df.
    EXPECT_EQ(message_of([] { t_cdf(0, -0.1); }), "t_cdf requires df > 0, got -0.1");
}

}  // namespace
}  // namespace sorvelt::dist
