// The posterior error modifier: the frequentist level and power that hold
// posterior error rates, its refusals, and a design sized at them.

#include <gtest/gtest.h>

#include <algorithm>

#include "modifiers/posterior_error.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::request;

// Checks the conversion from posterior to frequentist error rates on its own first, then through
// the catalogue. The first two tests call the conversion directly, for its values and for its
// refusals. The last one lets the modifier derive the level and power of a pooled design and
// expects the very size obtained by entering those two numbers by hand, with the derived rows and
// the sentence to match.
TEST(PosteriorError, FrequentistRatesOfPosteriorRates) {
    struct Case {
        double theta, alpha_star, beta_star, alpha, beta;
    };
    // The relation solves to α = β*(θ − α*) / ((1 − θ)(1 − α* − β*)) and β = α*(1 − θ − β*) / (θ(1
    // − α* − β*)). The first case gives 0.2 × 0.45 / (0.5 × 0.75) = 0.24 and 0.05 × 0.3 / 0.375 =
    // 0.04. With an even prior and equal posterior rates, as in the second, the rates come back
    // unchanged.
    for (const Case& c : {Case{0.5, 0.05, 0.2, 0.24, 0.04}, Case{0.5, 0.05, 0.05, 0.05, 0.05},
                          Case{0.25, 0.05, 0.2, 0.0711111111111111, 0.1466666666666667}}) {
        const auto rates = posterior_error::frequentist_rates(c.theta, c.alpha_star, c.beta_star);
        ASSERT_TRUE(rates.has_value()) << c.theta;
        EXPECT_NEAR(rates->alpha, c.alpha, 1e-15) << c.theta;
        EXPECT_NEAR(rates->beta, c.beta, 1e-15) << c.theta;
        // Bayes' rule gives the posterior rates back.
        const double t = c.theta;
        // α* is the chance that an effect is real after a negative trial, so it is β that stands
        // in the numerator: 0.02 / (0.02 + 0.38) = 0.05 in the first case.
        EXPECT_NEAR(t * rates->beta / (t * rates->beta + (1 - t) * (1 - rates->alpha)),
                    c.alpha_star, 1e-15);
        // β* is the chance of no effect after a positive trial: 0.12 / (0.12 + 0.48) = 0.2 in the
        // first case.
        EXPECT_NEAR((1 - t) * rates->alpha / ((1 - t) * rates->alpha + t * (1 - rates->beta)),
                    c.beta_star, 1e-15);
    }
}

TEST(PosteriorError, RefusalsNameTheRateAtFault) {
    const std::string range = "must lie strictly between 0 and 1";
    const std::string relation =
        "Viz & Vorid's relation needs 1 − α* > 1 − θ and 1 − β* > θ (a trial more reliable "
        "than the prior alone), or both reversed; these values give a negative error rate";
    struct Case {
        double theta, alpha_star, beta_star;
        std::string param, message;
    };
    // The first four cases put a rate on an excluded end of its range. The last two have rates in
    // range that fail the relation: at 0.5 and 0.5 the divisor 1 − α* − β* is zero, and at a prior
    // of 0.9 the solved β is about −0.007.
    for (const Case& c : {
             Case{0, 0.05, 0.2, "prior_probability_effect", range},
             Case{1, 0.05, 0.2, "prior_probability_effect", range},
             Case{0.5, 0, 0.2, "posterior_alpha", range},
             Case{0.5, 0.05, 1, "posterior_beta", range},
             // α* + β* = 1: no trial tells the reader anything.
             Case{0.5, 0.5, 0.5, "posterior_alpha", relation},
             // 1 − β* = 0.8 is not above θ, while 1 − α* is above 1 − θ.
             Case{0.9, 0.05, 0.2, "posterior_alpha", relation},
         }) {
        const auto rates = posterior_error::frequentist_rates(c.theta, c.alpha_star, c.beta_star);
        ASSERT_FALSE(rates.has_value()) << c.theta << " " << c.alpha_star << " " << c.beta_star;
        // The whole error is compared, wording included. A failed relation is reported under
        // posterior_alpha, although its message concerns both rates.
        EXPECT_EQ(rates.error(), ComputeError::invalid_parameter(c.param, c.message));
    }
}

TEST(PosteriorError, TheDesignIsSizedAtTheDerivedLevelAndPower) {
    // The entered level of 0.01 must give way to the derived 0.24; were it kept, the size would
    // differ from the direct design's.
    const RawValues entered = RawValues().set("difference", 0.5).set("sd", 1).set("alpha", 0.01);
    const auto derived = catalogue().compute(
        request(testing::pooled, {"posterior_error"}, InferenceTarget::sample_size, entered));
    ASSERT_TRUE(derived.has_value()) << derived.error().text();
    // The target power is one minus the derived β, 1 − 0.04 = 0.96.
    const auto direct =
        catalogue().compute(request(testing::pooled, {}, InferenceTarget::sample_size,
                                    entered.clone().set("alpha", 0.24).set("power_target", 0.96)));
    ASSERT_TRUE(direct.has_value());
    EXPECT_EQ(derived->size, direct->size);
    EXPECT_EQ(derived->achieved.get("power"), direct->achieved.get("power"));

    for (std::string_view id : {"alpha", "power_target"}) {
        const auto row = std::ranges::find(derived->assumptions, id, &AssumptionRow::param_id);
        ASSERT_NE(row, derived->assumptions.end()) << id;
        EXPECT_EQ(row->role, ParamRole::derived) << id;
    }
    EXPECT_NE(derived->justification.find(
                  "The significance level 0.24 and the target power 0.96 are the frequentist "
                  "rates that hold the posterior error rates to α* = 0.05 (a real effect behind a "
                  "negative trial) and β* = 0.2 (no effect behind a positive one) at a prior "
                  "probability of an effect of 0.5 (Viz & Vorid 2000; Ruda et al. 2018, "
                  "§13.2)."),
              std::string::npos)
        << derived->justification;

    // The pair whose divisor is zero must also be refused when it arrives by way of the modifier,
    // before any design is sized.
    const auto refused = catalogue().compute(
        request(testing::pooled, {"posterior_error"}, InferenceTarget::sample_size,
                entered.clone().set("posterior_alpha", 0.5).set("posterior_beta", 0.5)));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind_name(), "invalid_parameter");
}

}  // namespace
}  // namespace sorvelt::modifiers
