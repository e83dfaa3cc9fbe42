/*
 * Exercises the two parts a simulated trial draws its times from: a piecewise hazard, built from
 * cut points and rates, and the law of entry times over the accrual period. Refused inputs must
 * name the right parameter with the exact text, in English and, for one count error, in French.
 * Accepted inputs are checked against values worked out by hand, mostly with exact equality on
 * numbers doubles hold exactly, and with a tolerance where logarithms or round trips come in. The
 * last test compares generator positions to show how much of the random stream an entry time
 * consumes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/sim/survival/accrual.hpp"
#include "core/numeric/sim/survival/piecewise_hazard.hpp"

namespace sorvelt::sim::survival {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Returns a reference into `e`, so the error must outlive its use. Any other kind of error makes
// std::get throw, which fails the calling test.
const ComputeError::InvalidParameter& refusal(const ComputeError& e) {
    return std::get<ComputeError::InvalidParameter>(e.kind);
}

TEST(PiecewiseHazard, RefusalsInTheirOrder) {
    struct Case {
        std::vector<double> cuts, hazards;
        const char* param;
        const char* reason;
    };
    // The first cut point is compared with the implied start at 0, hence "got 0 after 0" for a
    // single cut at 0. Equal cut points are refused like decreasing ones, and an infinite cut is
    // refused although it does exceed the one before it.
    const Case cases[] = {
        {{2, 5},
         {0.1, 0.2},
         "hazards",
         "2 hazards for 2 cut points; there must be one more hazard than cuts"},
        // The count comes before the order of the cut points.
        {{5, 2},
         {0.1, 0.2},
         "hazards",
         "2 hazards for 2 cut points; there must be one more hazard than cuts"},
        {{0},
         {0.1, 0.2},
         "cut_points",
         "cut points must be positive and increasing; got 0 after 0"},
        {{3, 3},
         {0.1, 0.2, 0.3},
         "cut_points",
         "cut points must be positive and increasing; got 3 after 3"},
        {{1, inf},
         {0.1, 0.2, 0.3},
         "cut_points",
         "cut points must be positive and increasing; got inf after 1"},
        {{1}, {0.1, -0.1}, "hazards", "a hazard must be finite and non-negative; got \u22120.1"},
        {{}, {std::nan("")}, "hazards", "a hazard must be finite and non-negative; got NaN"},
    };
    for (const Case& c : cases) {
        const auto h = PiecewiseHazard::make(c.cuts, c.hazards);
        ASSERT_FALSE(h.has_value()) << c.reason;
        EXPECT_EQ(refusal(h.error()).param_id, c.param);
        EXPECT_EQ(refusal(h.error()).reason, c.reason);
    }
    // Zero is a valid hazard, meaning no events on that piece; the refusals begin below it.
    EXPECT_TRUE(
        PiecewiseHazard::make(std::vector<double>{1}, std::vector<double>{0, 0.2}).has_value());
    EXPECT_FALSE(PiecewiseHazard::constant(-1).has_value());

    // The guard lives to the end of the test, so the French text is checked after the English
    // ones.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        refusal(PiecewiseHazard::make(std::vector<double>{2}, std::vector<double>{0.1, 0.2, 0.3})
                    .error())
            .reason,
        "3 taux de risque pour 1 point de coupure\u202F; il faut exactement un taux de risque "
        "de plus que de points de coupure");
}

TEST(PiecewiseHazard, InversionOfTheCumulativeHazard) {
    const auto h =
        PiecewiseHazard::make(std::vector<double>{2}, std::vector<double>{0.5, 0.25}).value();
    // The first piece accumulates 0.5 × 2 = 1 by the cut at 2. A target of 1 therefore lands
    // exactly on the cut, and 1.5 leaves 0.5 for the second piece: 2 + 0.5 / 0.25 = 4.
    EXPECT_EQ(h.starts, (std::vector<double>{0, 2}));
    EXPECT_EQ(h.invert(0.5), 1);
    EXPECT_EQ(h.invert(1), 2);
    EXPECT_EQ(h.invert(1.5), 4);
    EXPECT_EQ(h.invert(0), 0);
    const auto ends =
        PiecewiseHazard::make(std::vector<double>{2}, std::vector<double>{0.5, 0}).value();
    // With no hazard after 2 the cumulative hazard stops at 1: a target of 1.5 is never reached,
    // while 1 itself is reached at the cut and must not become infinity.
    EXPECT_EQ(ends.invert(1.5), inf);
    EXPECT_EQ(ends.invert(1), 2);
    // A first piece without hazard is skipped over.
    const auto delayed =
        PiecewiseHazard::make(std::vector<double>{3}, std::vector<double>{0, 2}).value();
    // The hazard starts at 3, so a target of 1 takes 3 + 1/2. A target of 0 is already met at time
    // 0, not at 3.
    EXPECT_EQ(delayed.invert(1), 3.5);
    EXPECT_EQ(delayed.invert(0), 0);
    EXPECT_EQ(PiecewiseHazard::constant(0.2)->invert(1), 5);
    EXPECT_EQ(PiecewiseHazard::constant(0)->invert(1), inf);
}

TEST(PiecewiseHazard, TheCumulativeHazardThatInvertInverts) {
    const auto h =
        PiecewiseHazard::make(std::vector<double>{2}, std::vector<double>{0.5, 0.25}).value();
    EXPECT_EQ(h.cumulative(0), 0);
    EXPECT_EQ(h.cumulative(1), 0.5);
    EXPECT_EQ(h.cumulative(2), 1);
    EXPECT_EQ(h.cumulative(4), 1.5);
    EXPECT_EQ(h.cumulative(inf), inf);
    EXPECT_TRUE(std::isnan(h.cumulative(std::nan(""))));
    // The times lie on both sides of the cut and on it, and the tolerance is relative to t.
    for (const double t : {0.3, 1.7, 2.0, 3.9, 250.0})
        EXPECT_NEAR(h.invert(h.cumulative(t)), t, 1e-12 * t);
    const auto ends =
        PiecewiseHazard::make(std::vector<double>{2}, std::vector<double>{0.5, 0}).value();
    EXPECT_EQ(ends.cumulative(10), 1);
    // A last hazard of 0 multiplied by an infinite length would give NaN; the total reached at the
    // cut is expected instead.
    EXPECT_EQ(ends.cumulative(inf), 1);
    const auto delayed =
        PiecewiseHazard::make(std::vector<double>{3}, std::vector<double>{0, 2}).value();
    EXPECT_EQ(delayed.cumulative(2), 0);
    EXPECT_EQ(delayed.cumulative(3.5), 1);
}

TEST(Accrual, PiecewiseSharesAndEntryTimes) {
    const auto a = Accrual::piecewise(std::vector<double>{1, 3}, 10).value();
    // Two segments of length 5 with rates 1 and 3 take 1/4 and 3/4 of the entries. For u = 0.625,
    // half of the second share is used up: 5 + 5 × 0.375 / 0.75 = 7.5.
    EXPECT_EQ(std::get<Accrual::Piecewise>(a.form()).cumulative, (std::vector<double>{0.25, 1}));
    EXPECT_EQ(a.at(0.25), 5);
    EXPECT_EQ(a.at(0.625), 7.5);
    EXPECT_EQ(a.at(0.125), 2.5);
    // A segment without entries: the fraction is 0 there.
    const auto gap = Accrual::piecewise(std::vector<double>{1, 0, 1}, 9).value();
    // The cumulative shares are 0.5, 0.5, 1 over segments of length 3. A draw of 0.5 stops at the
    // end of the first segment, and 0.75 falls halfway into the third: 6 + 1.5.
    EXPECT_EQ(gap.at(0.5), 3);
    EXPECT_EQ(gap.at(0.75), 7.5);
    EXPECT_EQ(Accrual::uniform(12)->at(0.5), 6);
    // Uniform entry is the one-segment formula, bit for bit.
    const Accrual uniform = Accrual::uniform(12.7).value();
    Rng rng(3, 1);
    for (int k = 0; k < 1000; ++k) {
        const double u = rng.uniform();
        EXPECT_EQ(uniform.at(u), (12.7 / 1.0) * (0.0 + (u - 0.0) / (1.0 - 0.0))) << u;
    }
    // The last share is exactly 1 even when the running sum rounds below it.
    const auto thirds = Accrual::piecewise(std::vector<double>{1, 1, 1}, 3).value();
    EXPECT_EQ(std::get<Accrual::Piecewise>(thirds.form()).cumulative.back(), 1.0);
}

TEST(Accrual, Refusals) {
    struct Case {
        std::expected<Accrual, ComputeError> made;
        const char* param;
        const char* reason;
    };
    const Case cases[] = {
        {Accrual::piecewise(std::vector<double>{}, 10), "accrual_pattern",
         "the accrual pattern needs at least one non-negative rate"},
        {Accrual::piecewise(std::vector<double>{1, -1}, 10), "accrual_pattern",
         "the accrual pattern needs at least one non-negative rate"},
        {Accrual::piecewise(std::vector<double>{0, 0}, 10), "accrual_pattern",
         "the accrual pattern must have some entry in some period"},
        {Accrual::uniform(-1), "accrual_duration", "the accrual period cannot be negative; got \u22121"},
        {Accrual::uniform(inf), "accrual_duration",
         "the accrual period cannot be negative; got inf"},
        {Accrual::truncated_exponential(12, std::nan("")), "accrual_shape",
         "the entry shape must be a finite number"},
        // The shape is looked at before the duration.
        {Accrual::truncated_exponential(-1, inf), "accrual_shape",
         "the entry shape must be a finite number"},
        {Accrual::truncated_exponential(-1, 0.5), "accrual_duration",
         "the accrual period cannot be negative; got \u22121"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.made.has_value()) << c.reason;
        EXPECT_EQ(refusal(c.made.error()).param_id, c.param);
        EXPECT_EQ(refusal(c.made.error()).reason, c.reason);
    }
}

TEST(Accrual, TruncatedExponentialInvertsItsDistributionFunction) {
    // As the shape tends to 0 the inverse formula tends to 0/0, while the law itself tends to
    // uniform entry; a shape this small must take the piecewise form.
    EXPECT_TRUE(std::holds_alternative<Accrual::Piecewise>(
        Accrual::truncated_exponential(12, 1e-13)->form()));
    EXPECT_EQ(Accrual::truncated_exponential(12, 1e-13)->at(0.5), 6);
    for (const double shape : {0.3, -0.3, 2.0, -2.0}) {
        const auto a = Accrual::truncated_exponential(12, shape).value();
        for (const double u : {1e-9, 0.1, 0.5, 0.9, 1 - 1e-9}) {
            const double t = a.at(u);
            // Applies the distribution function to the returned time, which must give back u.
            // Positive shapes load the start of the period, negative ones its end.
            const double cdf = -std::expm1(-shape * t) / -std::expm1(-shape * 12);
            EXPECT_NEAR(cdf, u, 1e-13) << shape << " " << u;
        }
    }
    // So back-loaded that exp(-shape·duration) overflows: still inside the
    // period, crowding its end.
    const auto steep = Accrual::truncated_exponential(12, -1000).value();
    for (const double u : {1e-300, 1e-9, 0.5, 1 - 1e-16}) {
        const double t = steep.at(u);
        EXPECT_GE(t, 11.0) << u;
        EXPECT_LE(t, 12.0) << u;
    }
    // Here the distribution function is practically exp(-1000 · (12 − t)), so its median lies at
    // 12 + ln(0.5) / 1000, about 11.9993.
    EXPECT_NEAR(steep.at(0.5), 12 + std::log(0.5) / 1000, 1e-12);
}

TEST(Accrual, NoPeriodMeansEntryAtZeroWithoutADraw) {
    for (const auto& a :
         {Accrual::uniform(0).value(), Accrual::truncated_exponential(0, 2).value(), Accrual()}) {
        Rng rng(5, 5), untouched(5, 5);
        EXPECT_EQ(a.sample(rng), 0);
        // Equal next outputs show that `sample` left the stream where it was.
        EXPECT_EQ(rng.next_u64(), untouched.next_u64());
    }
    // With a real period, an entry costs exactly one uniform draw, handed to `at`.
    Rng rng(5, 5), copy(5, 5);
    EXPECT_EQ(Accrual::uniform(10)->sample(rng), Accrual::uniform(10)->at(copy.uniform()));
}

}  // namespace
}  // namespace sorvelt::sim::survival
