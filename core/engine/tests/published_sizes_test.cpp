// Sizes per arm of the published two-sample examples, solved through the
// engine's size search with the z and t powers of the analysis frames: the
// search, the frames and the laws together must give the printed numbers.
// Superiority rows: R 4.2.2 power.t.test (tol 1e-12) and the normal closed
// form, written by reference/make_frame_sizes.R into reference/frame_sizes.txt.

#include <gtest/gtest.h>

#include "core/engine/size_search.hpp"
#include "core/engine/tests/test_kernels.hpp"

namespace sorvelt::engine {
namespace {

using testing::Inputs;
using testing::Statistic;
using testing::TwoSampleMeans;

struct Example {
    const char* source;
    Statistic statistic;
    Frame frame;
    double alpha, power, difference, sd;
    std::int64_t per_arm;
};

TEST(PublishedSizes, TwoSampleMeansUnderEachFrame) {
    const Example examples[] = {
        // Vezazez 2004 §2.1.1: exact t and, on the same page, the normal form.
        {"vezazez 2.1.1", Statistic::t, Frame::equality(), 0.05, 0.9, 8, 40, 527},
        {"vezazez 2.1.1 z", Statistic::z, Frame::equality(), 0.05, 0.9, 8, 40, 526},
        // Ruda et al. 2017 §3.2.4.1 and §3.2.4.2, Table 3.2.
        {"ruda 3.2.4.1", Statistic::t, Frame::equality(), 0.05, 0.8, 0.05, 0.1, 64},
        {"ruda 3.2.4.1 z", Statistic::z, Frame::equality(), 0.05, 0.8, 0.05, 0.1, 63},
        {"ruda 3.2.4.2", Statistic::t, Frame::non_inferiority(0.05), 0.05, 0.8, 0, 0.1, 51},
        {"ruda 3.2.4.2 z", Statistic::z, Frame::non_inferiority(0.05), 0.05, 0.8, 0, 0.1, 50},
        // Vezazez 2004 §4.1.1: non-inferiority, true difference 0 and +2.
        {"vezazez 4.1.1", Statistic::t, Frame::non_inferiority(10), 0.025, 0.9, 0, 40, 338},
        {"vezazez 4.1.1 +2", Statistic::t, Frame::non_inferiority(10), 0.025, 0.9, 2, 40, 235},
        // Vezazez 2004 §3.4.3: equivalence by exact TOST, true difference 0 and 2.
        {"vezazez 3.4.3", Statistic::t, Frame::equivalence(10), 0.025, 0.9, 0, 50, 651},
        {"vezazez 3.4.3 shifted", Statistic::t, Frame::equivalence(10), 0.025, 0.9, 2, 50, 827},
        // Superiority by a margin (reference/frame_sizes.txt).
        {"superiority 8 over 2", Statistic::t, Frame::superiority(2), 0.025, 0.9, 8, 40, 935},
        {"superiority 8 over 2 z", Statistic::z, Frame::superiority(2), 0.025, 0.9, 8, 40, 934},
        {"superiority 8 over 1e-9", Statistic::t, Frame::superiority(1e-9), 0.025, 0.9, 8, 40, 527},
        {"superiority 8 over 1e-9 z", Statistic::z, Frame::superiority(1e-9), 0.025, 0.9, 8, 40,
         526},
        {"superiority 0.5 over 0.1", Statistic::t, Frame::superiority(0.1), 0.05, 0.8, 0.5, 1, 78},
        {"superiority 0.5 over 0.1 z", Statistic::z, Frame::superiority(0.1), 0.05, 0.8, 0.5, 1,
         78},
    };
    const SizeAxis axis = SizeAxis::participants("n", "Participants per arm");
    for (const Example& example : examples) {
        const TwoSampleMeans kernel(example.statistic);
        Inputs in;
        in.nums = {{"difference", example.difference}, {"sd", example.sd}};
        const Analysis analysis{example.frame, example.alpha, Direction::higher_better};
        const auto solved =
            solve_size(in.over(kernel, analysis), example.power, in.sizes, axis, "sample_size");
        ASSERT_TRUE(solved.has_value()) << example.source;
        EXPECT_EQ(solved->whole, example.per_arm) << example.source;
        EXPECT_GT(solved->exact, example.per_arm - 1) << example.source;
        EXPECT_LE(solved->exact, example.per_arm) << example.source;
    }
}

TEST(PublishedSizes, LowerIsBetterMirrorsTheEffect) {
    const TwoSampleMeans kernel(Statistic::t);
    Inputs in;
    in.nums = {{"difference", -8.0}, {"sd", 40.0}};
    const Analysis analysis{Frame::equality(), 0.05, Direction::lower_better};
    const auto solved = solve_size(in.over(kernel, analysis), 0.9, in.sizes,
                                   SizeAxis::participants("n", "n"), "sample_size");
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->whole, 527);
}

}  // namespace
}  // namespace sorvelt::engine
