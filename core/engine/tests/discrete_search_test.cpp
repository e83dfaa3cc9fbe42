// The exhaustive discrete route: doubling to the first passing size, the
// upward scan that finds a size before a later dip, bisection for precision,
// and the cap.

#include <gtest/gtest.h>

#include <vector>

#include "core/engine/size_search.hpp"
#include "core/engine/tests/test_kernels.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

// The axis the searches below name in a failure.
constexpr std::string_view per_arm = "Participants per arm (n)";

using testing::Answer;
using testing::Inputs;
using testing::ScriptedKernel;

// An exact test's saw-toothed power: first reaches 0.8 at 37, dips at 39.
double sawtooth(double n) {
    if (n == 39) return 0.78;
    return n >= 37 ? 0.81 : 0.5 + n / 200;
}

TEST(DiscreteSearch, ScansUpFromTheFloorToTheFirstPassingSize) {
    ScriptedKernel kernel;
    kernel.kind = SizeSearch::exhaustive;
    std::vector<double> tried;
    kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
        tried.push_back(ctx.sizes.at("n"));
        return sawtooth(ctx.sizes.at("n"));
    };
    const Inputs in;
    const auto solved = solve_size(in.over(kernel), 0.8, in.sizes,
                                   SizeAxis::participants("n", "n"), "sample_size");
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(*solved, (SolvedSize{37, 37.0}));
    // Floor 1, the axis's smallest size (twice: the floor and the
    // whole-number route), 1 again and the doublings to 64, then the scan
    // from 1.
    std::vector<double> expected = {1, 1, 1, 2, 4, 8, 16, 32, 64};
    for (int n = 1; n <= 37; ++n)
        expected.push_back(n);
    EXPECT_EQ(tried, expected);
}

// A start the method proves (every size below it misses the target) spares
// the scan below it and finds the same size; one beyond the doubling's
// passing size contradicts its proof and is not followed. The start is asked
// once, with the axis, the target and the diluted effect.
TEST(DiscreteSearch, ScanStartsWhereTheMethodProvesNoSmallerSizePasses) {
    struct Case {
        std::optional<std::int64_t> start;
        int first_scanned;
    };
    const Case cases[] = {{std::nullopt, 1}, {30, 30}, {37, 37}, {1, 1}, {2, 2}, {65, 1}};
    for (const Case& c : cases) {
        ScriptedKernel kernel;
        kernel.kind = SizeSearch::exhaustive;
        std::vector<double> tried;
        kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
            tried.push_back(ctx.sizes.at("n"));
            return sawtooth(ctx.sizes.at("n"));
        };
        int asked = 0;
        kernel.scan_start_fn = [&](const PowerContext& ctx, std::string_view axis,
                                   double target) -> std::optional<std::int64_t> {
            ++asked;
            EXPECT_EQ(axis, "n");
            EXPECT_EQ(target, 0.8);
            EXPECT_EQ(ctx.nums.at("difference"), 0.25);
            return c.start;
        };
        Inputs in;
        in.nums = {{"difference", 0.5}};
        const auto solved = solve_size(in.over(kernel, {}, 0.5), 0.8, in.sizes,
                                       SizeAxis::participants("n", "n"), "sample_size");
        ASSERT_TRUE(solved.has_value());
        EXPECT_EQ(*solved, (SolvedSize{37, 37.0}));
        EXPECT_EQ(asked, 1);
        std::vector<double> expected = {1, 1, 1, 2, 4, 8, 16, 32, 64};
        for (int n = c.first_scanned; n <= 37; ++n) expected.push_back(n);
        EXPECT_EQ(tried, expected) << "start " << c.start.value_or(-1);
    }
}

// The cap is named along the method's own axis: pairs, clusters or
// participants per arm.
TEST(DiscreteSearch, FailsAtItsCapNamingItAlongTheAxis) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        std::optional<double> limit;
        const char* axis_label;
        double last_tried;
        const char* detail;
    };
    const Case cases[] = {
        {std::nullopt, "Participants per arm (n)", 50000,
         "the exact test does not reach the target power by 50000 participants per arm, where "
         "the search stops; an asymptotic method sizes designs of that order"},
        {300.0, "Pairs", 300,
         "the exact test does not reach the target power by 300 pairs, where the search stops; "
         "an asymptotic method sizes designs of that order"},
        {std::nullopt, "Clusters per arm (k)", 50000,
         "the exact test does not reach the target power by 50000 clusters per arm, where the "
         "search stops; an asymptotic method sizes designs of that order"},
    };
    for (const Case& c : cases) {
        ScriptedKernel kernel;
        kernel.kind = SizeSearch::exhaustive;
        kernel.limit = c.limit;
        double largest = 0;
        // Above the level, so the diagnosis leaves the cap failure as it is.
        kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
            largest = std::max(largest, ctx.sizes.at("n"));
            return 0.3;
        };
        const Inputs in;
        const auto failed = solve_size(in.over(kernel), 0.8, in.sizes,
                                       SizeAxis::participants("n", c.axis_label), "sample_size");
        ASSERT_FALSE(failed.has_value());
        EXPECT_EQ(largest, c.last_tried);
        EXPECT_EQ(testing::target_of(failed.error()), "sample_size");
        EXPECT_EQ(testing::detail_of(failed.error()), c.detail);
    }
}

TEST(DiscreteSearch, PrecisionHalvesBetweenTheLastTwoDoublings) {
    std::vector<double> tried;
    // Half-width 10/√n, target 0.5: first met at n = 400.
    auto f = [&](double n) -> SizeValue {
        tried.push_back(n);
        return 0.5 - 10 / std::sqrt(n);
    };
    const auto solved =
        search_upward_within(f, SizeSearch::exhaustive, false, nullptr, std::nullopt, "precision", per_arm);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(*solved, (SolvedSize{400, 400.0}));
    // After the doublings to 512: halving inside (256, 512], never a scan.
    EXPECT_LT(tried.size(), 25u);
}

TEST(DiscreteSearch, FailureNamesTheQuantitySearched) {
    auto never = [](double) -> SizeValue { return -1.0; };
    const auto failed = search_upward_within(never, SizeSearch::exhaustive, false, nullptr, 100.0,
                                             "design_curve", per_arm);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(testing::target_of(failed.error()), "design_curve");
}

TEST(DiscreteSearch, ScanFailsWhenTheObjectiveChangesUnderIt) {
    int calls = 0;
    // Passes only at the doubling's last probe, never again.
    auto shifting = [&](double) -> SizeValue { return ++calls == 4 ? 0.0 : -1.0; };
    const auto failed =
        search_upward(shifting, SizeSearch::exhaustive, false, nullptr, "assurance", per_arm);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(testing::detail_of(failed.error()), "the upward scan passed a size that met the target");
}

}  // namespace
}  // namespace sorvelt::engine
