// Powers of z and t tests under the four analysis frames, against the worked
// values of the frame definitions and against Boost.Math's normal and
// noncentral t laws as an independent oracle.

#include <gtest/gtest.h>

#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <variant>

#include "core/engine/frames.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

// Puts the frame first and the level second; the direction matters only to the tests that turn the
// sign of the effect.
Analysis with(Frame frame, double alpha, Direction direction = Direction::higher_better) {
    return {frame, alpha, direction};
}

// With no effect, each of the two tails holds half the level, and together they give it back. The
// bound for t is looser than that for the normal.
TEST(FramePower, NoEffectUnderEqualityGivesTheLevel) {
    for (const double alpha : {0.001, 0.01, 0.05, 0.2}) {
        const Analysis a = with(Frame::equality(), alpha);
        EXPECT_NEAR(normal_frame_power(a, 0.0, 1.0), alpha, 1e-15) << alpha;
        EXPECT_NEAR(t_frame_power(a, 0.0, 1.0, 10.0), alpha, 1e-13) << alpha;
    }
}

TEST(FramePower, WorkedNormalValues) {
    struct Case {
        const char* what;
        Analysis analysis;
        double effect, se, expected, tolerance;
    };
    // Each tolerance is half a unit in the last digit of its expected value, as in 5e-6 for
    // 0.79956. The last case has a tolerance of 0, so the floor must give exactly 0.
    const Case cases[] = {
        // Φ(0.840036) plus a second tail below 1e-6.
        {"equality, e/se 2.8", with(Frame::equality(), 0.05), 2.8, 1.0, 0.79956, 5e-6},
        {"lower is better, e/se -2.8", with(Frame::equality(), 0.05, Direction::lower_better), -2.8,
         1.0, 0.79956, 5e-6},
        // One-sided at alpha, not at alpha/2: Φ(2.801585 − 1.959964).
        {"non-inferiority", with(Frame::non_inferiority(2.801585), 0.025), 0.0, 1.0, 0.8000, 5e-5},
        // 2 Φ(4 − 1.644854) − 1.
        {"equivalence", with(Frame::equivalence(0.2), 0.05), 0.0, 0.05, 0.98148, 5e-6},
        // The raw value −0.8515 is floored at 0.
        {"equivalence out of reach", with(Frame::equivalence(0.2), 0.05), 0.0, 1.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(normal_frame_power(c.analysis, c.effect, c.se), c.expected, c.tolerance)
            << c.what;
    }
}

// The effect of 0.5 counts as −0.5 here, so the statistic is centred at (−0.5 − 0.1) / 0.2 = −3
// and the power falls far below the level. Without the turn it would be centred at 2, with a power
// of about one half.
TEST(FramePower, LowerIsBetterTurnsAPositiveEffectAgainstSuperiority) {
    const Analysis a = with(Frame::superiority(0.1), 0.025, Direction::lower_better);
    EXPECT_LT(normal_frame_power(a, 0.5, 0.2), 0.025);
    EXPECT_LT(t_frame_power(a, 0.5, 0.2, 30.0), 0.025);
}

TEST(FramePower, ZeroStandardErrorUnderEquality) {
    const Analysis a = with(Frame::equality(), 0.05);
    // 0.3 / 0 is infinite, so one tail is 1 and the other 0.
    EXPECT_EQ(normal_frame_power(a, 0.3, 0.0), 1.0);
    // 0/0 has no answer under equality and stays NaN, which `checked_power` refuses; it is not
    // turned into a number here.
    EXPECT_TRUE(std::isnan(normal_frame_power(a, 0.0, 0.0)));
    // Under equivalence an effect on the limit with no error is 0/0: 0.
    EXPECT_EQ(normal_frame_power(with(Frame::equivalence(0.2), 0.05), 0.2, 0.0), 0.0);
    // Both distances to the limits are positive, so both become infinite and the power is 1 + 1 −
    // 1 = 1.
    EXPECT_EQ(normal_frame_power(with(Frame::equivalence(0.2), 0.05), 0.0, 0.0), 1.0);
}

TEST(FramePower, NormalFormsAgreeWithBoost) {
    const boost::math::normal phi;
    struct Case {
        Analysis analysis;
        double effect, se;
    };
    const Case cases[] = {
        {with(Frame::equality(), 0.05), 1.3, 0.6},
        {with(Frame::equality(), 0.01, Direction::lower_better), 0.4, 0.3},
        {with(Frame::superiority(0.25), 0.025), 1.1, 0.3},
        {with(Frame::non_inferiority(0.5), 0.05), -0.1, 0.2},
        {with(Frame::equivalence(1.0), 0.05), 0.2, 0.25},
    };
    for (const Case& c : cases) {
        const double a = c.analysis.alpha;
        // The oracle turns the effect itself when lower is better, so the formulas below can all
        // assume that higher is better.
        const double e = c.analysis.direction == Direction::lower_better ? -c.effect : c.effect;
        const double m = c.analysis.frame.margin;
        double expected = 0;
        switch (c.analysis.frame.kind) {
        // The only two-sided frame: the level is split in half, and the tail on the wrong side
        // counts too.
        case FrameKind::equality: {
            const double z = quantile(phi, 1 - a / 2);
            expected = cdf(phi, e / c.se - z) + cdf(phi, -e / c.se - z);
            break;
        }
        // Superiority takes the margin off the effect and non-inferiority adds it; that sign is
        // the only difference between the two formulas.
        case FrameKind::superiority_margin:
            expected = cdf(phi, (e - m) / c.se - quantile(phi, 1 - a));
            break;
        case FrameKind::non_inferiority:
            expected = cdf(phi, (e + m) / c.se - quantile(phi, 1 - a));
            break;
        // Both one-sided tests must reject, each at the full level. The sum less 1 needs no floor
        // here, as the case above has a power of about 0.94.
        case FrameKind::equivalence: {
            const double z = quantile(phi, 1 - a);
            expected = cdf(phi, (m - e) / c.se - z) + cdf(phi, (e + m) / c.se - z) - 1;
            break;
        }
        }
        EXPECT_NEAR(normal_frame_power(c.analysis, c.effect, c.se), expected, 1e-14)
            << static_cast<int>(c.analysis.frame.kind);
    }
}

TEST(FramePower, TFormsAgreeWithBoost) {
    struct Case {
        Analysis analysis;
        double effect, se, df;
    };
    // The degrees of freedom belong to two equal arms where the error is written out: 2 × 527 − 2
    // = 1052 and 2 × 338 − 2 = 674.
    const Case cases[] = {
        {with(Frame::equality(), 0.05), 8.0, 40 * std::sqrt(2.0 / 527), 1052},
        {with(Frame::equality(), 0.05, Direction::lower_better), -0.7, 0.3, 12},
        {with(Frame::superiority(0.2), 0.025), 1.0, 0.35, 20},
        {with(Frame::non_inferiority(10), 0.025), 0.0, 40 * std::sqrt(2.0 / 338), 674},
    };
    for (const Case& c : cases) {
        const double a = c.analysis.alpha;
        const double e = c.analysis.direction == Direction::lower_better ? -c.effect : c.effect;
        const double m = c.analysis.frame.margin;
        const boost::math::students_t student(c.df);
        double expected = 0;
        switch (c.analysis.frame.kind) {
        case FrameKind::equality: {
            const double t = quantile(student, 1 - a / 2);
            const boost::math::non_central_t law(c.df, e / c.se);
            // The upper tail is asked for directly through `complement`; taking the lower one from
            // 1 would lose digits when the tail is small.
            expected = cdf(complement(law, t)) + cdf(law, -t);
            break;
        }
        case FrameKind::superiority_margin:
            expected = cdf(complement(boost::math::non_central_t(c.df, (e - m) / c.se),
                                      quantile(student, 1 - a)));
            break;
        case FrameKind::non_inferiority:
            expected = cdf(complement(boost::math::non_central_t(c.df, (e + m) / c.se),
                                      quantile(student, 1 - a)));
            break;
        // No case above uses this frame, which has its own test further down. A case added here
        // would be held against 0.
        case FrameKind::equivalence:
            break;
        }
        EXPECT_NEAR(t_frame_power(c.analysis, c.effect, c.se, c.df), expected, 1e-11)
            << static_cast<int>(c.analysis.frame.kind);
    }
}

// At a million degrees of freedom the critical value for a two-sided 0.05 differs from the normal
// one by about 2.4e-6, so 1e-4 leaves ample room.
TEST(FramePower, TWithManyDegreesOfFreedomMatchesNormal) {
    const Analysis analyses[] = {with(Frame::equality(), 0.05),
                                 with(Frame::superiority(0.3), 0.025),
                                 with(Frame::non_inferiority(0.3), 0.025)};
    for (const Analysis& a : analyses) {
        for (const double effect : {0.0, 0.5, 1.2}) {
            EXPECT_NEAR(t_frame_power(a, effect, 0.4, 1e6), normal_frame_power(a, effect, 0.4),
                        1e-4);
        }
    }
}

TEST(FramePower, EquivalenceByTIsTheTwoOneSidedTestsPower) {
    // 651 per arm, sd 50, margin 10, one-sided 0.025: just above 0.9.
    const double se = 50 * std::sqrt(2.0 / 651);
    // The error is about 2.771 and the limits lie 10 / 2.771 ≈ 3.61 errors away. Less the critical
    // value of 1.96, that leaves 1.65 on each side, and 2 × 0.95 − 1 gives about 0.90. The degrees
    // of freedom are 2 × 651 − 2 = 1300.
    const double power = t_frame_power(with(Frame::equivalence(10), 0.025), 0.0, se, 1300);
    EXPECT_GT(power, 0.9);
    EXPECT_LT(power, 0.9005);
}

TEST(UsableAlpha, RefusesLevelsWithoutCriticalValues) {
    const i18n::Scope english(i18n::Lang::En);
    // An empty answer means that the level can be used. Here 2.3e-16 lies just above the limit of
    // 2⁻⁵³, and 1.1e-16 in the next list just below it.
    for (const double alpha : {0.05, 1e-10, 2.3e-16, 0.999}) {
        EXPECT_FALSE(usable_alpha(with(Frame::equality(), alpha)).has_value()) << alpha;
    }
    // NaN fails every comparison, so a check that only asked whether the level is too small or too
    // large would let it through.
    for (const double alpha : {1e-17, 1.1e-16, 0.0, 1.0, std::nan("")}) {
        const auto refused = usable_alpha(with(Frame::equality(), alpha));
        ASSERT_TRUE(refused.has_value()) << alpha;
        const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&refused->kind);
        ASSERT_NE(invalid, nullptr);
        EXPECT_EQ(invalid->param_id, "alpha");
    }
    // Read without a test for presence: the loop above has already required a refusal at 1e-17 and
    // would have ended the test.
    const auto tiny = usable_alpha(with(Frame::equality(), 1e-17));
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(tiny->kind).reason,
              "a significance level of 1e-17 is not one whose critical values are computed: it "
              "must lie inside (0, 1) and above 2⁻⁵³ (about 1.1 × 10⁻¹⁶), the smallest level at "
              "which they are checked against high-precision values");
}

}  // namespace
}  // namespace sorvelt::engine
