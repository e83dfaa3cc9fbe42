// Whitehead's proportional-odds design against R's Hmisc::popower
// (reference/make_proportional_odds_reference.R): the treatment distribution
// to 1e-12, the standard error 1/√V and the one-tailed power to 1e-12
// relative.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "methods/categorical/distributions.hpp"
#include "methods/categorical/proportional_odds/proportional_odds.hpp"
#include "methods/shared/tests/call_inputs.hpp"

namespace sorvelt::categorical {
namespace {

// One reference case. The control list may be unscaled, since it passes through normalise before
// use; n1 is the control group's size and ratio the allocation ratio.
struct PopowerRow {
    std::vector<double> control;
    double odds_ratio, ratio, n1, alpha;
    std::vector<double> treatment;
    double se, power;
};

const PopowerRow popower_rows[] = {
#include "methods/categorical/proportional_odds/tests/reference/proportional_odds_reference.inc"
};

TEST(OrdinalReference, WhiteheadsDesignAgreesWithHmiscPopower) {
    const ProportionalOdds method;
    for (const PopowerRow& row : popower_rows) {
        const auto p = normalise("control_probability", row.control);
        // Stops the test here if the list is refused, because p is dereferenced on the next line.
        // The length check below guards the indexing in the same way.
        ASSERT_TRUE(p);
        const std::vector<double> q = proportional_odds::treatment_distribution(*p, row.odds_ratio);
        ASSERT_EQ(q.size(), row.treatment.size());
        // Sums the cubes of the mean category probabilities of the two groups; 1 minus that sum is
        // the factor information() takes. With both groups at 0.2/0.5/0.2/0.1 the cubes add to
        // 0.142 and the factor is 0.858.
        double cubes = 0;
        for (std::size_t i = 0; i < q.size(); ++i) {
            EXPECT_NEAR(q[i], row.treatment[i], 1e-12) << row.n1 << " category " << i + 1;
            cubes += std::pow(((*p)[i] + q[i]) / 2, 3);
        }
        const double se =
            1 / std::sqrt(proportional_odds::information(row.n1, row.ratio, 1 - cubes));
        EXPECT_NEAR(se, row.se, 1e-12 * row.se) << row.n1;
        // popower's power is one tail at z(1 − α/2): the one-sided power at α/2.
        call_inputs::Inputs in;
        // The raw list is passed, so the method's own scaling is exercised as well. No number of
        // categories is given: the power is expected without it.
        in.vectors = {{"control_probability", row.control}};
        in.nums = {{"log_odds_ratio", std::log(row.odds_ratio)}, {"allocation_ratio", row.ratio}};
        in.sizes = {{"participants_per_group", row.n1}};
        in.choices = {{"tails", "one_sided"}};
        in.analysis.alpha = row.alpha / 2;
        const auto power = method.power(in.context());
        ASSERT_TRUE(power);
        // The small absolute term matters when the reference power is close to zero, where a
        // purely relative tolerance would shrink to almost nothing.
        EXPECT_NEAR(*power, row.power, 1e-12 * row.power + 1e-15) << row.n1;
    }
}

}  // namespace
}  // namespace sorvelt::categorical
