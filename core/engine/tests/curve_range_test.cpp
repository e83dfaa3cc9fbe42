// The sampling of design curves: the default range around the operating
// size, spans, the extension of the ends, even and logarithmic spacing, gaps
// and the edge of the method's domain, the cache, Monte Carlo methods and
// cancellation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "core/engine/curve_range.hpp"
#include "core/engine/tests/test_kernels.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::engine {
namespace {

using testing::Answer;
using testing::Inputs;
using testing::ScriptedKernel;

const SizeAxis count_axis = SizeAxis::participants("n", "Participants");
const SizeAxis duration_axis = SizeAxis::duration("n", "Follow-up", "Years of follow-up.");

// A kernel whose power is a function of the size, which records every size
// it is asked about.
struct Curve {
    ScriptedKernel kernel;
    Inputs in;
    std::vector<double> asked;

    template <class F>
    explicit Curve(F power, SizeSearch kind = SizeSearch::continuous) {
        kernel.kind = kind;
        kernel.power_fn = [this, power](const PowerContext& ctx) -> Answer {
            const double n = ctx.sizes.at("n");
            asked.push_back(n);
            return power(n);
        };
    }

    std::expected<SampledCurve, ComputeError> sample(double n_op, const SizeAxis& axis = count_axis,
                                                     std::optional<CurveSpan> span = {},
                                                     const CancelCheck* cancel = nullptr,
                                                     sim::Simulation* simulation = nullptr) {
        const Evaluation at = in.over(kernel, {}, 1.0, cancel, simulation);
        return sample_curve(
            {at, in.sizes, axis, n_op, CurveQuantity::power, kernel.kind, span, false});
    }
};

std::vector<double> sizes_of(const SampledCurve& curve) {
    std::vector<double> n;
    for (const CurvePoint& p : curve.points)
        n.push_back(p.n());
    return n;
}

// 0.3 at 12 rising to 0.96 at 128 and beyond: neither end of the default
// range around 64 moves.
Answer steep(double n) {
    return n >= 128 ? 0.96 : n <= 12 ? 0.3 : 0.3 + (n - 12) / 116 * 0.6;
}

TEST(CurveRange, CountAxisAroundSixtyFour) {
    Curve c(steep);
    const auto curve = c.sample(64);
    ASSERT_TRUE(curve.has_value());
    const std::vector<double> n = sizes_of(*curve);
    ASSERT_EQ(n.size(), 61u);
    EXPECT_EQ(std::vector<double>(n.begin(), n.begin() + 5),
              (std::vector<double>{12, 13, 15, 17, 19}));
    EXPECT_EQ(std::vector<double>(n.end() - 4, n.end()), (std::vector<double>{122, 124, 126, 128}));
    EXPECT_EQ(curve->operating.n(), 64);
    EXPECT_DOUBLE_EQ(curve->operating.value(), *steep(64));
}

TEST(CurveRange, SmallOperatingSizeAndDurationAxis) {
    // From the axis's smallest size.
    Curve small([](double) -> Answer { return 0.96; });
    const auto one_to_thirteen = small.sample(3);
    ASSERT_TRUE(one_to_thirteen.has_value());
    EXPECT_EQ(sizes_of(*one_to_thirteen),
              (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    const auto two_to_thirteen = small.sample(3, count_axis.at_least(2));
    ASSERT_TRUE(two_to_thirteen.has_value());
    EXPECT_EQ(sizes_of(*two_to_thirteen),
              (std::vector<double>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));

    Curve duration([](double) -> Answer { return 0.96; });
    const auto years = duration.sample(12, duration_axis);
    ASSERT_TRUE(years.has_value());
    const std::vector<double> n = sizes_of(*years);
    ASSERT_EQ(n.size(), 61u);
    EXPECT_DOUBLE_EQ(n[0], 2.4);
    EXPECT_DOUBLE_EQ(n[1], 2.76);
    EXPECT_DOUBLE_EQ(n[59], 23.64);
    EXPECT_EQ(n[60], 24);
}

TEST(CurveSizes, EvenAndLogarithmicSpacing) {
    // A span widening 12 … 128 to 10 … 5000: logarithmic, repeats merged.
    const std::vector<double> wide = curve_sizes(false, 10, 5000, 12, 128);
    ASSERT_EQ(wide.size(), 61u);
    EXPECT_EQ(std::vector<double>(wide.begin(), wide.begin() + 6),
              (std::vector<double>{10, 11, 12, 14, 15, 17}));
    EXPECT_EQ(std::vector<double>(wide.end() - 3, wide.end()),
              (std::vector<double>{4064, 4508, 5000}));
    // The default range stays even, however wide.
    const std::vector<double> even = curve_sizes(false, 2, 100, 2, 100);
    EXPECT_EQ(even.size(), 61u);
    EXPECT_EQ(even[1], 3);
    EXPECT_EQ(even.back(), 100);
    // On a duration axis the last logarithmic size is the top itself.
    const std::vector<double> years = curve_sizes(true, 1, 100, 2, 24);
    ASSERT_EQ(years.size(), 61u);
    EXPECT_DOUBLE_EQ(years[30], 10);
    EXPECT_EQ(years[60], 100);
}

TEST(CurveRange, ASpanWidensButNeverNarrows) {
    Curve c(steep);
    const auto wide = c.sample(64, count_axis, CurveSpan{9.5, 4999.2});
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(sizes_of(*wide), curve_sizes(false, 9, 5000, 12, 128));

    Curve narrow(steep);
    const auto same = narrow.sample(64, count_axis, CurveSpan{40, 80});
    ASSERT_TRUE(same.has_value());
    EXPECT_EQ(sizes_of(*same).front(), 12);
    EXPECT_EQ(sizes_of(*same).back(), 128);

    // A Monte Carlo method keeps the default range whatever the span.
    sim::Simulation simulation;
    simulation.spec.replications = 10000;
    Curve simulated(steep, SizeSearch::monte_carlo);
    const auto mc = simulated.sample(64, count_axis, CurveSpan{2, 5000}, nullptr, &simulation);
    ASSERT_TRUE(mc.has_value());
    EXPECT_EQ(sizes_of(*mc), curve_sizes(false, 12, 128, 12, 128));
    EXPECT_EQ(simulation.phase, "curve");
    EXPECT_TRUE(simulation.preview);
}

TEST(CurveRange, TheEndsMoveWhileTheQuantityStillGrows) {
    // 0.6 at the default top, 0.001 more at each step beyond: one step.
    Curve flat([](double n) -> Answer {
        return n <= 128 ? 0.3 + (n - 12) / 116 * 0.3 : 0.6 + 0.001 * (n - 128) / 64;
    });
    const auto one_step = flat.sample(64);
    ASSERT_TRUE(one_step.has_value());
    EXPECT_EQ(sizes_of(*one_step).back(), 192);

    // Rising slowly toward 0.95 from far below: the top grows by half until
    // the power passes 0.95; the bottom halves while the power stays above
    // 0.4 and still falls.
    Curve slow([](double n) -> Answer { return 1 - std::exp(-n / 300); });
    const auto wide = slow.sample(64);
    ASSERT_TRUE(wide.has_value());
    const std::vector<double> n = sizes_of(*wide);
    // 128 → 192 → 288 → 432 → 648 → 972 (0.962): logarithmic from 12.
    EXPECT_EQ(n.back(), 972);
    EXPECT_EQ(n.front(), 12);
    EXPECT_EQ(n, curve_sizes(false, 12, 972, 12, 128));

    Curve high([](double n) -> Answer { return n >= 40 ? 0.9 : 0.45 + n / 100; });
    const auto down = high.sample(200);
    ASSERT_TRUE(down.has_value());
    // 40 (0.9) → 20 (0.65) → 10 (0.55) → 5 (0.5) → 2 (0.47) → 1 (0.46),
    // the floor; 2 where the axis starts there.
    EXPECT_EQ(sizes_of(*down).front(), 1);
    const auto down_to_two = high.sample(200, count_axis.at_least(2));
    ASSERT_TRUE(down_to_two.has_value());
    EXPECT_EQ(sizes_of(*down_to_two).front(), 2);
}

TEST(CurveRange, GapsAndTheEdgeOfTheDomain) {
    const ComputeError refused = ComputeError::invalid_parameter("n", "no");
    // A hole in the middle leaves a gap and the curve goes on.
    Curve holed([&](double n) -> Answer {
        if (n > 50 && n < 60) return std::unexpected(refused);
        return steep(n);
    });
    const auto gap = holed.sample(64);
    ASSERT_TRUE(gap.has_value());
    const std::vector<double> n = sizes_of(*gap);
    EXPECT_EQ(std::ranges::count_if(n, [](double x) { return x > 50 && x < 60; }), 0);
    EXPECT_EQ(n.back(), 128);

    // Answering up to 40 only, around 30 (range 6 to 60): the curve ends at 40.
    Curve bounded([&](double n) -> Answer {
        if (n > 40) return std::unexpected(refused);
        return 0.2 + n / 100;
    });
    const auto up_to_forty = bounded.sample(30);
    ASSERT_TRUE(up_to_forty.has_value());
    EXPECT_EQ(sizes_of(*up_to_forty).back(), 40);
    // Where the grid steps over the edge, halving finds it: around 30 with a
    // span to 128 the grid holds 46 and 49, and the method answers up to 47.
    Curve stepped([&](double n) -> Answer {
        if (n > 47) return std::unexpected(refused);
        return 0.2 + n / 100;
    });
    const auto halved = stepped.sample(30, count_axis, CurveSpan{6, 128});
    ASSERT_TRUE(halved.has_value());
    const std::vector<double> h = sizes_of(*halved);
    ASSERT_GE(h.size(), 2u);
    EXPECT_EQ(h[h.size() - 2], 46);
    EXPECT_EQ(h.back(), 47);

    // Answering at one size only: the first error of the sampling.
    Curve single([&](double n) -> Answer {
        if (n != 2)
            return std::unexpected(
                ComputeError::invalid_parameter("n", "at " + std::to_string(int(n))));
        return 0.5;
    });
    const auto lone = single.sample(3);
    ASSERT_FALSE(lone.has_value());
    EXPECT_EQ(lone.error(), ComputeError::invalid_parameter("n", "at 3"));
}

TEST(CurveRange, EachSizeIsEvaluatedOnceExceptUnderMonteCarlo) {
    Curve c(steep);
    ASSERT_TRUE(c.sample(64).has_value());
    const std::set<double> distinct(c.asked.begin(), c.asked.end());
    EXPECT_EQ(c.asked.size(), distinct.size());

    sim::Simulation simulation;
    simulation.spec.replications = 10000;
    Curve mc(steep, SizeSearch::monte_carlo);
    ASSERT_TRUE(mc.sample(64, count_axis, {}, nullptr, &simulation).has_value());
    EXPECT_GT(mc.asked.size(), std::set<double>(mc.asked.begin(), mc.asked.end()).size());
}

TEST(CurveRange, CancellationEndsTheCallAtOnce) {
    for (int after : {0, 1, 5, 40}) {
        int calls = 0;
        Curve c(steep);
        const CancelCheck cancel = [&] { return calls >= after; };
        c.kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
            ++calls;
            return steep(ctx.sizes.at("n"));
        };
        const auto curve = c.sample(64, count_axis, {}, &cancel);
        ASSERT_FALSE(curve.has_value()) << after;
        EXPECT_EQ(curve.error(), ComputeError::cancelled()) << after;
        EXPECT_EQ(calls, after);
    }
}

TEST(CurveRange, HalfWidthAndAssuranceCurves) {
    ScriptedKernel kernel;
    kernel.half_width_fn = [](const PowerContext& ctx) -> Answer {
        return 1.96 * std::sqrt(2 / ctx.sizes.at("n"));
    };
    kernel.assurance_fn = [](const PowerContext& ctx) -> Answer {
        return 1 - 0.7 * std::exp(-ctx.sizes.at("n") / 20);
    };
    Inputs in;
    const Evaluation at = in.over(kernel);
    const auto widths = sample_curve({at, in.sizes, count_axis, 64, CurveQuantity::half_width,
                                      SizeSearch::continuous, std::nullopt, true});
    ASSERT_TRUE(widths.has_value());
    EXPECT_EQ(sizes_of(*widths), curve_sizes(false, 12, 128, 12, 128));
    EXPECT_DOUBLE_EQ(widths->operating.value(), 1.96 * std::sqrt(2.0 / 64));
    EXPECT_EQ(kernel.power_calls, 0);

    const auto assurance = sample_curve({at, in.sizes, count_axis, 64, CurveQuantity::assurance,
                                         SizeSearch::continuous, std::nullopt, false});
    ASSERT_TRUE(assurance.has_value());
    EXPECT_GT(assurance->points.back().value(), 0.95);
}

}  // namespace
}  // namespace sorvelt::engine
