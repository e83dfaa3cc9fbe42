// Sizes, powers and half-widths of the pooled t test and the known-variance z
// test against R: power.t.test and pwr.t2n.test for t, the normal power for z
// (reference/make_two_sample_reference.R, output committed beside it).

#include <gtest/gtest.h>

#include "core/engine/size_search.hpp"
#include "methods/means/two_sample_known_variance/two_sample_known_variance.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"

namespace sorvelt::means {
namespace {

// Feeds rows of R results through the pooled t and the known-variance z methods and compares what
// comes back. One test lets the size search solve for the arm size, starting from power; the other
// hands the sizes over and reads power and half-width straight from the methods. The row tables
// come from an include placed inside the namespace, after the row types they use. Both tests share
// the two constant method objects and label each failure with its row's inputs.
struct SizeRow {
    double delta, sd, alpha, power;
    int sides;
    double t_exact;
    int t_whole;
    double z_exact;
    int z_whole;
};
struct PowerRow {
    double n, ratio, delta, sd, alpha, t_power, z_power, t_half_width, z_half_width;
};
#include "methods/means/tests/reference/two_sample_reference.inc"

const TwoSampleMeansPooled pooled;
const TwoSampleMeansKnownVariance known;

TEST(TwoSampleReference, SizesPerArmAgreeWithR) {
    // The pooled method's first size axis serves both searches, so t and z are solved over the
    // same axis.
    const SizeAxis axis = pooled.schema().size_axes[0];
    const IdMap<std::string> choices;
    const IdMap<std::vector<double>> vectors;
    // Stays empty because the arm size is the unknown here; the power test below fills it.
    const IdMap<double> sizes;
    for (const SizeRow& row : size_rows) {
        const IdMap<double> nums{{"difference", row.delta}, {"sd", row.sd}};
        // One-sided is the superiority frame with no margin.
        const Analysis analysis{row.sides == 2 ? Frame::equality() : Frame::superiority(0),
                                row.alpha, Direction::higher_better};
        const engine::Evaluation t{pooled, nums, choices, vectors, 1.0, analysis};
        const engine::Evaluation z{known, nums, choices, vectors, 1.0, analysis};
        const auto nt = engine::solve_size(t, row.power, sizes, axis, "sample_size");
        const auto nz = engine::solve_size(z, row.power, sizes, axis, "sample_size");
        // Stops the test before the results are dereferenced if either search fails.
        ASSERT_TRUE(nt && nz);
        const std::string where = "delta " + std::to_string(row.delta) + " sd " +
                                  std::to_string(row.sd) + " alpha " + std::to_string(row.alpha) +
                                  " power " + std::to_string(row.power) + " sides " +
                                  std::to_string(row.sides);
        EXPECT_EQ(nt->whole, row.t_whole) << where;
        EXPECT_EQ(nz->whole, row.z_whole) << where;
        // The bound scales with the root: for a size of 200 it is 0.0002. The rounded sizes above
        // must match exactly.
        EXPECT_NEAR(nt->exact, row.t_exact, 1e-6 * row.t_exact) << where;
        EXPECT_NEAR(nz->exact, row.z_exact, 1e-6 * row.z_exact) << where;
    }
}

TEST(TwoSampleReference, PowersAndHalfWidthsAtUnequalArmsAgreeWithR) {
    const IdMap<std::string> choices;
    const IdMap<std::vector<double>> vectors;
    for (const PowerRow& row : power_rows) {
        const IdMap<double> nums{
            {"difference", row.delta}, {"sd", row.sd}, {"allocation_ratio", row.ratio}};
        const IdMap<double> sizes{{"participants_per_arm", row.n}};
        const PowerContext ctx{nums, choices, vectors, sizes,
                               Analysis{Frame::equality(), row.alpha}};
        const std::string where = "n " + std::to_string(row.n) + " ratio " +
                                  std::to_string(row.ratio) + " delta " +
                                  std::to_string(row.delta) + " alpha " + std::to_string(row.alpha);
        // Powers lie between 0 and 1, so an absolute bound suits them; half-widths grow with the
        // standard deviation and get a relative one.
        EXPECT_NEAR(*pooled.power(ctx), row.t_power, 1e-12) << where;
        EXPECT_NEAR(*known.power(ctx), row.z_power, 1e-14) << where;
        EXPECT_NEAR(*pooled.half_width(ctx), row.t_half_width, 1e-13 * row.t_half_width) << where;
        EXPECT_NEAR(*known.half_width(ctx), row.z_half_width, 1e-14 * row.z_half_width) << where;
    }
}

}  // namespace
}  // namespace sorvelt::means
