// The reading of a tolerance criterion's coverage and margin: values so
// close to 0 or 1 that a quantile's probability rounds to 1 are refused
// rather than handed to the laws, in every tolerance method and through the
// catalogue.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "methods/registration.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/variances/tolerance_criterion.hpp"

namespace sorvelt::variances::tolerance {
namespace {

using refusal_text::refusal_of;

std::string read(double p, double delta) {
    const IdMap<double> nums{{"population_coverage", p}, {std::string(coverage_margin), delta}};
    return refusal_of(read_coverage("kernel.tolerance-limit-gamma", "margin", nums, 0.05), "read");
}

TEST(ToleranceCriterion, CoveragesWhoseQuantilesRoundAwayAreRefused) {
    const double below_one = std::nextafter(1.0, 0.0);
    const struct {
        double p, delta;
        const char* answer;
    } cases[] = {
        {1e-16, 0.5, "read"},
        {1e-300, 0.5,
         "population_coverage: a proportion covered of 1e-300 is so close to 0 that 1 − P rounds "
         "to 1, and no quantile of the interval can be computed"},
        {0.5, 0.5 - 1e-15, "read"},
        {0.5, below_one - 0.5,
         "coverage_margin: P + δ = 0.9999999999999999 is so close to 1 that its quantiles cannot "
         "be computed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(c.p, c.delta), c.answer) << c.p << " " << c.delta;
}

TEST(ToleranceCriterion, TheCatalogueRefusesThemInsteadOfStoppingInALaw) {
    const Ulvarn catalogue = methods::ulvarn({});
    const auto ask = [&](std::string method, InferenceTarget target, RawValues values) {
        ComputeRequest r;
        r.method_id = std::move(method);
        r.target = target;
        r.values = std::move(values);
        return catalogue.compute(r);
    };
    for (const char* method : {"tolerance-limit-gamma", "tolerance-interval-normal",
                               "tolerance-interval-nonparametric"}) {
        const auto tiny = ask(method, InferenceTarget::sample_size,
                              RawValues().set("population_coverage", 1e-300));
        ASSERT_FALSE(tiny) << method;
        EXPECT_EQ(refusal_of(tiny).substr(0, 19), "population_coverage") << method;
    }
    // An enormous sample, beyond the exact counts, is refused as entered
    // instead of reaching a quantile at 1.
    const auto margin = ask("tolerance-interval-normal", InferenceTarget::detectable_effect,
                            RawValues().set("participants", 4467570830351532070.0));
    ASSERT_FALSE(margin);
    EXPECT_NE(margin.error().text().find("is more than the largest size an axis can hold"),
              std::string::npos)
        << margin.error().text();
}

TEST(ToleranceCriterion, TheMarginDetectedByTheLargestExactCountHasItsTargetPower) {
    // At 2^53 − 1 observations the margin is of the order 1e-8, where a
    // root settled to 1e-9 in the margin fell short of the power 0.8.
    const Ulvarn catalogue = methods::ulvarn({});
    for (const char* interval : {"two_sided", "one_sided"}) {
        for (const double n : {9007199254740991.0, 1e9}) {
            ComputeRequest r;
            r.method_id = "tolerance-interval-normal";
            r.target = InferenceTarget::detectable_effect;
            r.values = RawValues().set("participants", n);
            r.values.values.insert_or_assign("interval", ParamValue::choice(interval));
            const auto margin = catalogue.compute(r);
            ASSERT_TRUE(margin) << interval << " " << n << ": " << margin.error().text();
            EXPECT_GE(*margin->achieved.get("power"), 0.8 - 1e-12) << interval << " " << n;
            EXPECT_LT(*margin->achieved.get("power"), 0.8 + 1e-6) << interval << " " << n;
        }
    }
}

}  // namespace
}  // namespace sorvelt::variances::tolerance
