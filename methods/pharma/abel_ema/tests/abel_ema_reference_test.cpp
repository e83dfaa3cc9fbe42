// "pharma-abel-ema" against an independent vectorised R simulation of both
// analyses (rnorm, rchisq, qt, solve) at 10⁵ studies a case, over the three
// designs, several CVs and ratios inside and outside 0.80–1.25: the
// program's power on 10⁵ replicates lies within three joint standard errors.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "methods/pharma/abel_ema/abel_ema.hpp"
#include "methods/pharma/tests/simulated_power.hpp"

namespace sorvelt::pharma {
namespace {

struct Reference {
    const char* design;
    const char* analysis;
    double cv, ratio;
    int subjects;
    double power;
};
constexpr Reference r_powers[] = {
#include "methods/pharma/abel_ema/tests/reference/abel_ema_reference.inc"
};

TEST(AbelEmaReference, PowersAgreeWithAnIndependentSimulation) {
    const AbelEma method;
    constexpr double studies = 1e5;
    for (const Reference& r : r_powers) {
        simulated_power::Study run;
        run.in.nums = {{"log_ratio", std::log(r.ratio)},
                       {"sd_within", std::sqrt(std::log1p(r.cv * r.cv))},
                       {"k_regulatory", 0.76},
                       {"cv_switch", 0.3},
                       {"cv_cap", 0.5}};
        run.in.sizes = {{"participants", static_cast<double>(r.subjects)}};
        run.in.choices = {{"design", r.design}, {"analysis", r.analysis}};
        const auto power = run.power(method, static_cast<std::uint64_t>(studies));
        ASSERT_TRUE(power);
        const double joint_se = std::sqrt(2 * r.power * (1 - r.power) / studies);
        EXPECT_NEAR(*power, r.power, 3 * joint_se)
            << r.design << " " << r.analysis << " cv " << r.cv << " ratio " << r.ratio;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
