// The linear predictor's distributions and the expectations over them: the
// information of the calibration model, the two normals a C-statistic
// implies, the calibration intercept under a slope other than 1, the
// integral above a cut-point, the beta distribution's support for
// concentrated and spread shapes, weights that must not overflow, searches
// whose root lies outside their bracket, and the readers' refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "methods/prediction/linear_predictor.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::prediction {
namespace {

using refusal_text::refusal_of;

// Checks the integrals and root searches against closed forms, known values and the ends of their
// brackets. A `LinearPredictor` turns its distribution into nodes weighted by the density, and
// `expect`, `intercept_for` and `information` all sum over such nodes, so a support that is too
// narrow or panels that are too wide would distort all three. Control runs from the nodes to the
// intercept for a slope and outcome proportion, then to the information at that pair. Refusals are
// compared by their full text, including the parameter they are raised on.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Its expectation is the mass the nodes hold, which shows directly how much a support leaves out.
const auto one = [](double) { return 1.0; };
const auto identity = [](double x) { return x; };

LinearPredictor normal(double mean, double sd) {
    return LinearPredictor(LinearPredictor::Normal{mean, sd});
}

LinearPredictor beta(double a, double b) {
    return LinearPredictor(LinearPredictor::BetaRisk{a, b});
}

TEST(LinearPredictor, InformationOfRileysDeepVeinThrombosisExample) {
    const Quadrature nodes = normal(-1.75, 1.47).nodes();
    // 32 panels of the 64-point rule, 2,048 nodes in all.
    EXPECT_EQ(nodes.x.size(), 32u * 64u);
    // At slope 1 the intercept is 0 without a search, which is why the information below is taken
    // at (0, 1).
    EXPECT_EQ(*intercept_for(nodes, 1, 0.22), 0);
    const Information info = information(nodes, 0, 1);
    EXPECT_NEAR(info.alpha, 0.12897, 5e-6);
    EXPECT_NEAR(info.alpha_beta, -0.12375, 5e-6);
    EXPECT_NEAR(info.beta, 0.27844, 5e-6);
}

TEST(LinearPredictor, TwoNormalsFromTheCStatisticKeepTheOutcomeProportion) {
    const auto lp = linear_predictor({}, {{"lp_distribution", "from_cstatistic"}}, 0.018, 0.8);
    ASSERT_TRUE(lp) << lp.error().text();
    const auto& two = std::get<LinearPredictor::TwoNormal>(lp->form());
    // 2·Φ⁻¹(0.8)² = 2·0.84162² = 1.41665. The events' mean is the non-events' plus this variance,
    // about −3.291.
    EXPECT_NEAR(two.variance, 1.4166526016, 1e-10);
    EXPECT_NEAR(two.mean, -4.7075458513, 1e-10);
    EXPECT_EQ(two.proportion, 0.018);
    // Closes the loop: the mean was searched for so that the mixture's mean risk equals φ.
    EXPECT_NEAR(lp->expect([](double x) { return expit(x); }), 0.018, 1e-12);
    // 2s + 32 panels, s = √1.41665.
    EXPECT_EQ(lp->panels(), 35);
}

TEST(LinearPredictor, InterceptKeepsTheOutcomeProportionUnderASlopeOfPointEight) {
    const std::vector<LinearPredictor> lps = {
        normal(-1.75, 1.47), beta(2, 8), beta(0.1, 0.1),
        LinearPredictor(LinearPredictor::TwoNormal{-2.5, 1.2, 0.1})};
    for (const LinearPredictor& lp : lps) {
        for (const double phi : {0.018, 0.22, 0.6}) {
            const Quadrature nodes = lp.nodes();
            const auto alpha = intercept_for(nodes, 0.8, phi);
            ASSERT_TRUE(alpha) << alpha.error().text();
            // Recomputes the mean risk from the returned intercept instead of comparing with
            // stored values, so one check serves every distribution and proportion.
            EXPECT_NEAR(nodes.sum([&](double x) { return expit(*alpha + 0.8 * x); }), phi, 1e-12)
                << lp.form().index() << " " << phi;
        }
    }
    // The slope is within 1e-12 of 1, so 0 comes back even though 0.5 is not this distribution's
    // mean risk. A search would have given about 1.75, which centres N(−1.75, 1.47²) on zero.
    EXPECT_EQ(*intercept_for(normal(-1.75, 1.47).nodes(), 1.0000000000001, 0.5), 0);
}

TEST(LinearPredictor, IntegralAboveACutPoint) {
    const std::vector<LinearPredictor> lps = {
        normal(-1.75, 1.47), beta(2, 8),
        LinearPredictor(LinearPredictor::TwoNormal{-4.7, 1.4, 0.018})};
    const auto risk = [](double x) { return expit(x); };
    for (const LinearPredictor& lp : lps) {
        const Support s = lp.support();
        const double whole = lp.expect(risk);
        // Each of these cut-points is clamped to the lower end, NaN included, so the whole
        // integral must come back.
        for (const double below : {s.lo - 1e-7, s.lo - 3.0, -inf, nan}) {
            EXPECT_NEAR(lp.expect_above(below, risk), whole, 1e-9) << below;
        }
        // Exactly 0 and not merely small: at or past the upper end no interval is left to
        // integrate.
        EXPECT_EQ(lp.expect_above(s.hi, risk), 0);
        EXPECT_EQ(lp.expect_above(s.hi + 1, risk), 0);
        // Above the mid-point: whole less the integral below it.
        const double mid = (s.lo + s.hi) / 2;
        const double above = lp.expect_above(mid, risk);
        EXPECT_GT(above, 0);
        EXPECT_LT(above, whole);
    }
}

TEST(LinearPredictor, BetaSupportHoldsConcentratedShapes) {
    struct Case {
        double a, b;
    };
    // Eight log-scale SDs alone would leave out 2.3e-10 of Beta(20, 200) and
    // 3.8e-7 of Beta(5, 1000), whose lower tail is exponential.
    for (const Case c : {Case{20, 200}, Case{200, 20}, Case{500, 500}, Case{2, 8}, Case{0.1, 0.1},
                         Case{1, 0.05}, Case{5, 1000}, Case{1000, 5}, Case{10, 500}}) {
        const LinearPredictor lp = beta(c.a, c.b);
        // The mass alone could hide a misplaced density, so the mean risk is checked too, against
        // a / (a + b): for Beta(20, 200) that is 20 / 220 = 0.0909.
        EXPECT_NEAR(lp.expect(one), 1, 1e-9) << c.a << " " << c.b;
        EXPECT_NEAR(lp.expect([](double x) { return expit(x); }), c.a / (c.a + c.b), 1e-9)
            << c.a << " " << c.b;
    }
    // Riley's own ends hold spread shapes: Beta(2, 8) keeps [−20, 5].
    const LinearPredictor spread = beta(2, 8);
    // The ends are −40/2 and 40/8. Eight log-scale SDs, 8·√(1/2 + 1/8) = 6.3 around logit(0.2) =
    // −1.39, would reach only −7.7 and 4.9.
    EXPECT_EQ(spread.support().lo, -20);
    EXPECT_EQ(spread.support().hi, 5);
    // Two panels per scale over a width of 25: 50 / 0.79 = 63.2, rounded up to 64.
    EXPECT_EQ(spread.panels(), 64);
    EXPECT_EQ(normal(-1.75, 1.47).panels(), 32);
}

TEST(LinearPredictor, WeightsDoNotOverflowFarOut) {
    for (const LinearPredictor& lp : {beta(1, 0.05), normal(-1.75, 100)}) {
        const Quadrature nodes = lp.nodes();
        // exp overflows a double just above 709, so this makes sure that the nodes really reach
        // the range under test: the supports end near 800 and 798.
        EXPECT_GT(nodes.x.back(), 709);
        for (const double slope : {1.0, 0.8}) {
            const auto alpha = intercept_for(nodes, slope, 0.5);
            ASSERT_TRUE(alpha) << alpha.error().text();
            const Information info = information(nodes, *alpha, slope);
            EXPECT_TRUE(std::isfinite(info.alpha) && std::isfinite(info.alpha_beta) &&
                        std::isfinite(info.beta))
                << slope;
            // A positive determinant means the information matrix can be inverted.
            EXPECT_GT(info.alpha * info.beta - info.alpha_beta * info.alpha_beta, 0);
        }
    }
    // exp(−800) underflows to 0, so the weight is 0 where e^x / (1 + e^x)² would be infinity over
    // infinity, a NaN.
    EXPECT_EQ(logistic_weight(800), std::exp(-800.0));
    EXPECT_EQ(logistic_weight(-800), logistic_weight(800));
    EXPECT_EQ(logistic_weight(0), 0.25);
}

TEST(LinearPredictor, SearchesWhoseRootLiesOutsideTheBracketAreRefused) {
    // At slope 30 no intercept in [−40, 40] brings N(−1.75, 1.47²) to a mean
    // risk of 0.5: the best, at 40, gives 0.389.
    const Quadrature nodes = normal(-1.75, 1.47).nodes();
    const MeanRiskRoot root = solve_mean_risk(nodes, 30, 0.5, 0);
    // The search ends against the bracket without an error of its own; `intercept_for` turns the
    // missed φ into a refusal.
    EXPECT_NEAR(root.theta, 40, 1e-9);
    // At so steep a slope expit is nearly a step at x = −40/30 = −1.33, and about 0.39 of N(−1.75,
    // 1.47²) lies above it.
    EXPECT_NEAR(root.mean_risk, 0.389, 5e-4);
    EXPECT_EQ(refusal_of(intercept_for(nodes, 30, 0.5), "intercept"),
              "calibration_slope: no calibration intercept between −40 and 40 keeps the outcome "
              "proportion at 0.5 under a slope of 30: the nearest gives 0.388509");
    // Slope 3 is within reach: by symmetry the intercept is 3·1.75 = 5.25.
    EXPECT_TRUE(intercept_for(nodes, 3, 0.5));
    // Two normals of little variance have a mean risk near expit(m), which
    // no m in [−40, 40] brings down to 1e-20.
    EXPECT_EQ(refusal_of(linear_predictor({}, {{"lp_distribution", "from_cstatistic"}}, 1e-20, 0.6),
                         "mixture"),
              "cstatistic: no mean of the non-events' linear predictor between −40 and 40 gives "
              "the two normals this C-statistic implies an outcome proportion of 1e-20: the "
              "nearest gives 4.52998e-18");
}

TEST(LinearPredictor, DescriptionsAndTheirRefusals) {
    struct Case {
        const char* what;
        IdMap<double> nums;
        std::string form;
        std::string refusal;
    };
    // Several rows carry two problems to fix which is reported first: a missing lp_mean comes
    // before an sd of 0, a missing risk_alpha before a negative risk_beta, and an alpha of 0
    // before a missing risk_beta.
    const std::vector<Case> cases = {
        {"sd 0", {{"lp_mean", 1}, {"lp_sd", 0}}, "normal", "lp_sd: must be positive"},
        {"sd NaN", {{"lp_mean", 1}, {"lp_sd", nan}}, "normal", "lp_sd: must be positive"},
        {"sd infinite", {{"lp_mean", 1}, {"lp_sd", inf}}, "normal", "lp_sd: must be positive"},
        {"no mean", {{"lp_sd", 0}}, "normal", "missing lp_mean"},
        {"no sd", {{"lp_mean", 1}}, "normal", "missing lp_sd"},
        {"no alpha", {{"risk_beta", -1}}, "beta_risk", "missing risk_alpha"},
        {"alpha 0", {{"risk_alpha", 0}}, "beta_risk", "risk_alpha: must be positive"},
        {"no beta", {{"risk_alpha", 2}}, "beta_risk", "missing risk_beta"},
        {"beta negative",
         {{"risk_alpha", 2}, {"risk_beta", -8}},
         "beta_risk",
         "risk_beta: must be positive"},
        {"lognormal",
         {},
         "lognormal",
         "lp_distribution: `lognormal` is not one of the linear predictor's descriptions"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal_of(linear_predictor(c.nums, {{"lp_distribution", c.form}}, 0.2, 0.8),
                             "description"),
                  c.refusal)
            << c.what;
    }
    // With no choice given the description is the normal one, and its mean, unlike its sd, may be
    // negative.
    const auto negative = linear_predictor({{"lp_mean", -30}, {"lp_sd", 1}}, {}, 0.2, 0.8);
    ASSERT_TRUE(negative);
    EXPECT_EQ(std::get<LinearPredictor::Normal>(negative->form()).mean, -30);
    EXPECT_EQ(refusal_of(unit("outcome_proportion", 1), "unit"),
              "outcome_proportion: must lie strictly between 0 and 1");
    // NaN has to be refused like an end point, though it compares neither below 0 nor above 1.
    EXPECT_EQ(refusal_of(unit("outcome_proportion", nan), "unit"),
              "outcome_proportion: must lie strictly between 0 and 1");
    // Positivity has no lower floor, and the value comes back unchanged.
    EXPECT_EQ(*positive("x", 1e-300), 1e-300);
}

}  // namespace
}  // namespace sorvelt::prediction
