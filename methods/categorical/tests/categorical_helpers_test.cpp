// The helpers the categorical methods share: frequencies scaled to
// probabilities and their refusals in order, Vuvez's w of two distributions,
// the chi-square power from its noncentrality, and the count parameter as
// the engine treats it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/categorical/chi_square_power.hpp"
#include "methods/categorical/distributions.hpp"
#include "methods/categorical/schema_parts.hpp"
#include "methods/shared/tests/answer_text.hpp"

namespace sorvelt::categorical {
namespace {

using answer_text::answer;

// Neither value can be scaled into a probability, so the refusal test plants each in a list; inf
// also serves below as the largest noncentrality.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(CategoricalNormalise, ScalesAnyFrequenciesToProbabilities) {
    struct Case {
        std::vector<double> frequencies, probabilities;
    };
    // The first two lists differ by a factor of ten and must give the same result, since only the
    // ratios count: 2/10 and 20/100 are both 0.2. The third already sums to one and must come back
    // unchanged. A zero category is kept as long as something else is positive, and -0.0 passes as
    // zero rather than as a negative.
    for (const Case& c : {Case{{2, 7, 1}, {0.2, 0.7, 0.1}}, Case{{20, 70, 10}, {0.2, 0.7, 0.1}},
                          Case{{0.2, 0.7, 0.1}, {0.2, 0.7, 0.1}}, Case{{0, 0, 5}, {0, 0, 1}},
                          Case{{-0.0, 3}, {0, 1}}}) {
        const auto scaled = normalise("null_probability", c.frequencies);
        // A failed ASSERT leaves the whole test, so the dereferences below run only on a result
        // that holds a value.
        ASSERT_TRUE(scaled) << answer(scaled);
        // Equal lengths are needed before the loop, which indexes both lists with one counter.
        ASSERT_EQ(scaled->size(), c.probabilities.size());
        for (std::size_t i = 0; i < scaled->size(); ++i)
            EXPECT_NEAR((*scaled)[i], c.probabilities[i], 1e-15) << c.frequencies[0];
    }
}

TEST(CategoricalNormalise, RefusalsInTheirOrder) {
    const char* negative =
        "control_probability: every category frequency must be a finite non-negative number";
    struct Case {
        std::vector<double> frequencies;
        std::string refusal;
    };
    // Each row isolates one refusal. An empty list counts as an input not given, while three zeros
    // pass the element check and fail only on their sum. {1, -0.5, 1} sums to 1.5, so a check of
    // the sum alone would let its negative element through.
    for (const Case& c :
         {Case{{}, "missing control_probability"},
          Case{{0, 0, 0}, "control_probability: the category frequencies sum to zero"},
          Case{{1, -0.5, 1}, negative}, Case{{1, nan}, negative}, Case{{inf, 1}, negative},
          // The element check comes before the sum: not the zero-sum text.
          Case{{-1, 0, 0}, negative}}) {
        EXPECT_EQ(answer(normalise("control_probability", c.frequencies)), c.refusal)
            << c.frequencies.size();
    }
}

TEST(CategoricalVuvezW, OfTwoDistributions) {
    const std::vector<double> reference{0.25, 0.45, 0.30};
    const std::vector<double> anticipated{0.20, 0.60, 0.20};
    // The differences are -0.05, 0.15 and -0.10. Their squares over the reference probabilities,
    // 0.0025/0.25, 0.0225/0.45 and 0.01/0.30, are the three terms of S.
    const auto w = vuvez_w(reference, anticipated);
    ASSERT_TRUE(w);
    // S = 0.01 + 0.05 + 0.0333…
    EXPECT_NEAR(*w * *w, 0.01 + 0.05 + 0.01 / 0.3, 1e-15);
    // The square root of 0.09333 is 0.30551; the tolerance is half a unit in the fourth decimal,
    // to match the rounded figure.
    EXPECT_NEAR(*w, 0.3055, 5e-5);
    // Equal lists have differences of exactly zero, so no tolerance is needed. Two empty lists
    // also answer 0 and are not refused here, unlike an empty list given to normalise.
    EXPECT_EQ(*vuvez_w(reference, reference), 0.0);
    EXPECT_EQ(*vuvez_w({}, {}), 0.0);
}

TEST(CategoricalVuvezW, RefusesUnequalListsAndAReferenceCategoryWithNoProbability) {
    EXPECT_EQ(answer(vuvez_w(std::vector{0.2, 0.3, 0.5}, std::vector{0.1, 0.2, 0.3, 0.4})),
              "alternative_probability: 4 alternative probabilities were given for 3 null ones");
    const char* zero =
        "null_probability: a category the null hypothesis gives no probability cannot be "
        "tested: the statistic divides by it";
    // Even where the anticipated probability is zero too.
    EXPECT_EQ(answer(vuvez_w(std::vector{0.5, 0.0, 0.5}, std::vector{0.5, 0.0, 0.5})), zero);
    // A negative zero in the reference is refused like a plain zero, although the anticipated
    // probability of 0.2 there is positive.
    EXPECT_EQ(answer(vuvez_w(std::vector{0.5, 0.5, -0.0}, std::vector{0.4, 0.4, 0.2})), zero);
    // The lengths are judged before any category.
    EXPECT_EQ(answer(vuvez_w(std::vector{0.0, 1.0}, std::vector{1.0})),
              "alternative_probability: 1 alternative probabilities were given for 2 null ones");
}

TEST(CategoricalVuvezW, RefusalsInFrench) {
    // The object is held in a local to the end of the test, so both helpers are called while
    // French is selected.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(answer(vuvez_w(std::vector{0.2, 0.3, 0.5}, std::vector{0.1, 0.2, 0.3, 0.4})),
              "alternative_probability: 4 probabilités sous l’alternative ont été saisies pour 3 "
              "sous l’hypothèse nulle");
    EXPECT_EQ(answer(normalise("x", std::vector{0.0})),
              "x: la somme des fréquences des catégories est nulle");
}

TEST(CategoricalChiSquarePower, IsTheLevelWithoutEffectAndMonotoneInItsArguments) {
    // With no noncentrality the statistic follows its null law, so the chance of passing the
    // critical value is alpha itself, whatever the degrees of freedom.
    for (const double df : {1.0, 2.0, 6.0, 63.0})
        for (const double alpha : {0.01, 0.05, 0.1})
            EXPECT_NEAR(chi_square_power(0, df, alpha), alpha, 1e-13) << df << " " << alpha;
    // Rises with the noncentrality, falls with the degrees of freedom.
    double previous = 0;
    // The comparison is strict, and previous starts at 0, so even the smallest noncentrality must
    // give a positive power.
    for (const double lambda : {0.5, 1.0, 4.0, 9.6, 20.0}) {
        const double power = chi_square_power(lambda, 3, 0.05);
        EXPECT_GT(power, previous) << lambda;
        previous = power;
    }
    // The noncentrality stays at 9.6 while the degrees of freedom grow, which raises the critical
    // value and so costs power.
    EXPECT_GT(chi_square_power(9.6, 1, 0.05), chi_square_power(9.6, 2, 0.05));
    EXPECT_GT(chi_square_power(9.6, 2, 0.05), chi_square_power(9.6, 10, 0.05));
}

TEST(CategoricalChiSquarePower, StaysAProbabilityAndNonDecreasingAtVastNoncentralities) {
    // Across the law's switch from its Poisson window to its integral over the
    // index (at 2000), up to a noncentrality that N·w² reaches only for an
    // absurd effect, and one that overflows.
    for (const double df : {1.0, 10.0, 190.0, 3969.0}) {
        // Starts again for each df, because the order is claimed along the noncentrality only.
        double previous = 0;
        // The points 0.001 on each side of 2000 would show a downward step between the two ways of
        // computing the law.
        for (const double lambda : {100.0, 1000.0, 1999.0, 1999.999, 2000.0, 2000.001, 3000.0, 1e4,
                                    1e6, 1e9, 1e15, 1e300, inf}) {
            const double power = chi_square_power(lambda, df, 0.05);
            EXPECT_GE(power, 0.0) << df << " " << lambda;
            EXPECT_LE(power, 1.0) << df << " " << lambda;
            // Equality is allowed here because the power levels off at 1. A power that is not a
            // number fails these comparisons as well.
            EXPECT_GE(power, previous) << df << " " << lambda;
            previous = power;
        }
        // previous now holds the power at the infinite noncentrality, which must be exactly 1 and
        // not merely close to it.
        EXPECT_EQ(previous, 1.0) << df;
    }
}

TEST(CategoricalCountParam, IsABoundedIntegerCountWithItsDefault) {
    const ParamSpec spec = count_param("categories", "Number of categories", "help", 2, 64, 3);
    // The whole parameter type is compared, so a change of kind, of either limit or of either flag
    // fails here.
    EXPECT_EQ(spec.param_type, (ParamType{ParamType::Integer{Bounds{2.0, 64.0, false, false}}}));
    EXPECT_EQ(spec.default_value, ParamValue::integer(3));
    EXPECT_TRUE(spec.unit_choices.empty());
    EXPECT_TRUE(spec.required);
    EXPECT_FALSE(spec.advanced);
    EXPECT_FALSE(spec.typical);
    EXPECT_FALSE(spec.group);
    EXPECT_FALSE(spec.expert_label);
    EXPECT_EQ(spec.initial_role, ParamRole::entered);
}

}  // namespace
}  // namespace sorvelt::categorical
