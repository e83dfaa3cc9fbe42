// The score test's restricted rates against the maximum of the binomial
// likelihood found by mpmath on the null line, the printed rates, and the one
// refusal both fits give, in English and French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "methods/proportions/score.hpp"

namespace sorvelt::proportions::score {
namespace {

struct DifferenceFit {
    double p_t, p_c, n_t, n_c, d0, rate_t, rate_c;
};

constexpr DifferenceFit likelihood_maxima[] = {
#include "methods/proportions/tests/reference/score_rates_reference.inc"
};

struct RatioFit {
    double p1, p2, n1, n2, phi0, se;
};

constexpr RatioFit ratio_maxima[] = {
#include "methods/proportions/tests/reference/score_ratio_reference.inc"
};

std::string refusal(const ComputeError& e) {
    const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&e.kind);
    if (invalid == nullptr) return "not an invalid parameter";
    return invalid->param_id + ": " + invalid->reason;
}

TEST(ScoreRates, TheTrigonometricRootIsTheLikelihoodMaximumOnTheNullLine) {
    for (const DifferenceFit& f : likelihood_maxima) {
        const auto rates = constrained_difference(f.p_t, f.p_c, f.n_t, f.n_c, f.d0);
        ASSERT_TRUE(rates) << refusal(rates.error());
        EXPECT_NEAR(rates->treatment, f.rate_t, 1e-13) << f.p_t << " " << f.p_c << " " << f.d0;
        EXPECT_NEAR(rates->control, f.rate_c, 1e-13) << f.p_t << " " << f.p_c << " " << f.d0;
    }
}

TEST(ScoreRates, ThePrintedRestrictedRates) {
    struct Case {
        double p_t, p_c, n_t, n_c, d0, rate_t, rate_c;
    };
    // Treatment rate, control rate, sizes and null difference as printed,
    // the restricted pair to six decimals.
    constexpr Case cases[] = {
        {0.85, 0.65, 70, 70, 0, 0.75, 0.75},
        {0.85, 0.65, 70, 70, -0.1, 0.682028, 0.782028},
        {0.70, 0.72, 432, 432, -0.12, 0.644022, 0.764022},
        {0.3, 0.5, 50, 100, 0.1, 0.502562, 0.402562},
    };
    for (const Case& c : cases) {
        const auto rates = constrained_difference(c.p_t, c.p_c, c.n_t, c.n_c, c.d0);
        ASSERT_TRUE(rates);
        EXPECT_NEAR(rates->treatment, c.rate_t, 5e-7) << c.d0;
        EXPECT_NEAR(rates->control, c.rate_c, 5e-7) << c.d0;
        EXPECT_NEAR(rates->treatment - rates->control, c.d0, 1e-15);
    }
    // With no difference both rates are the pooled proportion, as the pooled
    // test has it.
    const auto pooled = constrained_difference(0.3, 0.5, 50, 100, 0);
    EXPECT_NEAR(pooled->treatment, (50 * 0.3 + 100 * 0.5) / 150, 1e-15);
    EXPECT_NEAR(pooled->control, (50 * 0.3 + 100 * 0.5) / 150, 1e-15);
}

TEST(ScoreRates, TheRatioFitsStandardErrorAtTheLikelihoodMaximum) {
    for (const RatioFit& f : ratio_maxima) {
        const auto se = score_se_ratio(f.p1, f.p2, f.n1, f.n2, f.phi0);
        ASSERT_TRUE(se) << refusal(se.error());
        EXPECT_NEAR(*se, f.se, 1e-14) << f.p1 << " " << f.p2 << " " << f.phi0;
    }
}

TEST(ScoreRates, AFitWithoutASolutionIsRefusedNamingItsScaleAndNull) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const std::string tail =
        "; choose another variance form, or check that the rates and the margin describe a "
        "design that can happen";
    // u below 0, u exactly 0, a null ratio at or below 0, a negative
    // discriminant.
    EXPECT_EQ(refusal(constrained_difference(1, -1, 10, 10, 1).error()),
              "variance: the constrained maximum-likelihood fit has no solution at a null "
              "difference of 1" +
                  tail);
    EXPECT_EQ(refusal(constrained_difference(0, 1, 1, 1, -1).error()),
              "variance: the constrained maximum-likelihood fit has no solution at a null "
              "difference of \u22121" +
                  tail);
    EXPECT_EQ(refusal(score_se_ratio(0.3, 0.2, 100, 100, 0).error()),
              "variance: the constrained maximum-likelihood fit has no solution at a null ratio "
              "of 0" +
                  tail);
    EXPECT_EQ(refusal(score_se_ratio(0.3, 0.2, 100, 100, -0.5).error()),
              "variance: the constrained maximum-likelihood fit has no solution at a null ratio "
              "of \u22120.5" +
                  tail);
    EXPECT_EQ(refusal(score_se_ratio(5, 0.01, 10, 10, 10).error()),
              "variance: the constrained maximum-likelihood fit has no solution at a null ratio "
              "of 10" +
                  tail);
    // Not a number is no refusal: it passes the tests and reaches the result.
    EXPECT_TRUE(std::isnan(constrained_difference(nan, 0.5, 10, 10, 0)->control));
    EXPECT_TRUE(std::isnan(*score_se_ratio(0.3, 0.2, 100, 100, nan)));

    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(refusal(constrained_difference(1, -1, 10, 10, 0.5).error()),
              "variance: l’ajustement du maximum de vraisemblance contraint n’a pas de solution "
              "sous l’hypothèse nulle où la différence vaut 0,5\u202F; choisir une autre forme de "
              "variance, ou vérifier que les taux et la marge décrivent un plan réalisable");
    EXPECT_NE(
        refusal(score_se_ratio(0.3, 0.2, 100, 100, -0.5).error()).find("le rapport vaut \u22120,5"),
        std::string::npos);
}

}  // namespace
}  // namespace sorvelt::proportions::score
