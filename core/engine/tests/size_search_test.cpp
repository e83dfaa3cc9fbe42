// The continuous size search: the floor, the bracket and Brent's root, the
// ceiling on a duration axis, the integer walk on a count axis, the caps,
// and cancellation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/engine/size_floor.hpp"
#include "core/engine/size_search.hpp"
#include "core/engine/tests/test_kernels.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"

namespace sorvelt::engine {
namespace {

// The axis the searches below name in a failure.
constexpr std::string_view per_arm = "Participants per arm (n)";

using testing::Answer;
using testing::Inputs;
using testing::ScriptedKernel;

const ComputeError refused_size = ComputeError::invalid_parameter("n", "too small");

// An objective from a function of x that records every size it is asked.
template <class F>
struct Traced {
    F f;
    std::vector<double> sizes{};
    SizeValue operator()(double x) {
        sizes.push_back(x);
        return f(x);
    }
};
template <class F>
Traced(F) -> Traced<F>;

// From the axis's smallest size: doubling to the first size that answers,
// then halving back to the first of all.
TEST(SizeFloor, DoublesThenHalvesToTheFirstEvaluableSize) {
    struct Case {
        std::int64_t start;
        double first_answering;
        std::vector<double> tried;
    };
    const Case cases[] = {
        {1, 1, {1}}, {1, 2, {1, 2}}, {1, 5, {1, 2, 4, 8, 6, 5}}, {2, 5, {2, 4, 8, 6, 5}},
        {3, 3, {3}},
    };
    for (const Case& c : cases) {
        Traced f{[&](double x) -> SizeValue {
            if (x < c.first_answering) return std::unexpected(refused_size);
            return -1.0;
        }};
        EXPECT_EQ(size_floor(f, c.start, 1000000000), c.first_answering) << c.start;
        EXPECT_EQ(f.sizes, c.tried) << c.start << " " << c.first_answering;
    }
}

TEST(SizeFloor, ReportsTheErrorAtTheStartWhenNoSizeAnswers) {
    int calls = 0;
    auto f = [&](double x) -> SizeValue {
        ++calls;
        return std::unexpected(ComputeError::invalid_parameter("n", x == 2 ? "at two" : "later"));
    };
    EXPECT_EQ(size_floor(f, 2, 100).error(), ComputeError::invalid_parameter("n", "at two"));
    EXPECT_EQ(calls, 7);  // 2, 4, 8, 16, 32, 64 and the cap 100, which cannot grow
    EXPECT_EQ(size_floor(f, 2, 2).error(), ComputeError::invalid_parameter("n", "at two"));
}

// A start refused for being too small, and every larger size for another
// input (a level below what the method's law is computed at): that input is
// what no size gets past.
TEST(SizeFloor, ReportsTheRefusalThatHoldsBeyondTheStart) {
    auto f = [](double x) -> SizeValue {
        if (x < 3) return std::unexpected(ComputeError::invalid_parameter("n", "too few"));
        return std::unexpected(ComputeError::invalid_parameter("alpha", "below reach"));
    };
    EXPECT_EQ(size_floor(f, 2, 100).error(),
              ComputeError::invalid_parameter("alpha", "below reach"));
}

// A cancellation says nothing of where the design answers: the floor stops
// at it, at the start (2), while doubling (8) or while halving back from 64
// (48), instead of going on to the floor of 50.
TEST(SizeFloor, StopsAtACancellation) {
    for (const double cancelled_at : {2.0, 8.0, 48.0}) {
        auto f = [&](double x) -> SizeValue {
            if (x == cancelled_at) return std::unexpected(ComputeError::cancelled());
            if (x < 50) return std::unexpected(refused_size);
            return -1.0;
        };
        const auto floor = size_floor(f, 2, 1000);
        ASSERT_FALSE(floor) << cancelled_at << " " << *floor;
        EXPECT_EQ(floor.error(), ComputeError::cancelled()) << cancelled_at;
    }
}

TEST(SizeCap, FromTheMethodsLimit) {
    EXPECT_EQ(size_cap(std::nullopt), 1e9);
    EXPECT_EQ(size_cap(40.9999999999), 41);
    EXPECT_EQ(size_cap(41.5), 41);
    EXPECT_EQ(size_cap(1e12), 1e9);
    EXPECT_EQ(size_cap(std::nan("")), 1e9);
}

TEST(SearchUpward, DurationAxisRoundsTheRootUpAfterATolerance) {
    struct Case {
        double root;
        std::int64_t whole;
    };
    for (const Case c : {Case{10.0000000000001, 10}, Case{10.00001, 11}, Case{0.3, 1}}) {
        auto f = [&](double x) -> SizeValue { return x - c.root; };
        const auto solved = search_upward(f, SizeSearch::continuous, true, nullptr, "assurance", per_arm);
        ASSERT_TRUE(solved.has_value()) << c.root;
        EXPECT_EQ(solved->whole, c.whole) << c.root;
        EXPECT_NEAR(solved->exact, c.root, 1e-9);
    }
}

TEST(SearchUpward, DurationAxisMetAtZeroOrFailingThere) {
    auto met = [](double) -> SizeValue { return 0.0; };
    EXPECT_EQ(search_upward(met, SizeSearch::continuous, true, nullptr, "assurance", per_arm),
              (SolvedSize{0, 0.0}));
    // An error at 0 is not the search's end.
    auto from_some_time = [](double x) -> SizeValue {
        if (x == 0) return std::unexpected(refused_size);
        return x - 3.5;
    };
    const auto solved =
        search_upward(from_some_time, SizeSearch::continuous, true, nullptr, "assurance", per_arm);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->whole, 4);
}

// A power that rises to a narrow hump at 3 and falls back to 0.5, between the
// doubling probes 2.15 and 4.29: a target below the hump's 0.95 is met at its
// first crossing (3 − 0.05·√ln(0.45/0.4) for 0.9), one above it is out of
// reach with the hump named; a power that only rises keeps the diagnosis.
TEST(SolveSize, ADurationPowerPeakingBetweenDoublingProbesIsScanned) {
    const i18n::Scope english(i18n::Lang::En);
    ScriptedKernel hump;
    hump.power_fn = [](const PowerContext& ctx) -> Answer {
        const double z = (ctx.sizes.at("n") - 3) / 0.05;
        return 0.5 + 0.45 * std::exp(-z * z);
    };
    ScriptedKernel rising;
    rising.power_fn = [](const PowerContext& ctx) -> Answer {
        return 0.8 * ctx.sizes.at("n") / (1 + ctx.sizes.at("n"));
    };
    const Inputs in;
    const SizeAxis axis = SizeAxis::duration("n", "Follow-up (years)", "");
    const auto met = solve_size(in.over(hump), 0.9, in.sizes, axis, "duration");
    ASSERT_TRUE(met.has_value()) << met.error().text();
    EXPECT_NEAR(met->exact, 3 - 0.05 * std::sqrt(std::log(0.45 / 0.4)), 1e-9);
    EXPECT_EQ(met->whole, 3);

    const auto above = solve_size(in.over(hump), 0.96, in.sizes, axis, "duration");
    ASSERT_FALSE(above.has_value());
    EXPECT_EQ(testing::target_of(above.error()), "duration");
    EXPECT_EQ(testing::detail_of(above.error()),
              "the power is highest at a follow-up of 3 time units, where it is 0.95, and falls "
              "as it grows, to 0.5 at the longest searched (1000000000 time units), so no "
              "follow-up reaches the target power 0.96: no length does better than that peak. "
              "Enter a target power of at most 0.95, or a larger study");

    const auto short_of = solve_size(in.over(rising), 0.9, in.sizes, axis, "duration");
    ASSERT_FALSE(short_of.has_value());
    EXPECT_EQ(testing::detail_of(short_of.error())
                  .rfind("the power rises with the follow-up but is still 0.8 at the longest "
                         "searched (1000000000 time units), so no follow-up reaches the "
                         "target power 0.9",
                         0),
              0u)
        << testing::detail_of(short_of.error());
}

TEST(SearchUpward, MonteCarloOnADurationAxisIsRefusedUnevaluated) {
    const i18n::Scope english(i18n::Lang::En);
    Traced f{[](double) -> SizeValue { return 1.0; }};
    const auto refused = search_upward(f, SizeSearch::monte_carlo, true, nullptr, "duration", per_arm);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(testing::target_of(refused.error()), "duration");
    EXPECT_EQ(testing::detail_of(refused.error()),
              "a simulated power cannot be inverted along a continuous axis");
    EXPECT_TRUE(f.sizes.empty());
}

TEST(SearchUpward, CountAxisWalksToTheFirstWholeSizeMeetingTheTarget) {
    Traced f{[](double x) -> SizeValue { return x - 10.3; }};
    const auto solved = search_upward(f, SizeSearch::continuous, false, nullptr, "assurance", per_arm);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->whole, 11);
    EXPECT_NEAR(solved->exact, 10.3, 1e-9);
    // The walk: 10 misses, 11 meets and 10 below it misses.
    const std::vector<double> walk(f.sizes.end() - 3, f.sizes.end());
    EXPECT_EQ(walk, (std::vector<double>{10, 11, 10}));
}

// Met at the axis's smallest size: that size is the answer.
TEST(SearchUpward, MetAtTheFloor) {
    for (const std::int64_t smallest : {1, 2, 3}) {
        Traced f{[](double) -> SizeValue { return 0.2; }};
        const double n = static_cast<double>(smallest);
        EXPECT_EQ(search_upward(f, SizeSearch::continuous, false, nullptr, "assurance", per_arm,
                                smallest),
                  (SolvedSize{smallest, n}));
        EXPECT_EQ(f.sizes, (std::vector<double>{n, n}));
    }
}

TEST(SearchUpward, WalkThatDoesNotSettleFails) {
    const i18n::Scope english(i18n::Lang::En);
    // Whole sizes from 10 to 29 miss the target whatever the continuous root.
    auto f = [](double x) -> SizeValue {
        if (x == std::floor(x) && x >= 10 && x < 30) return -1.0;
        return x - 10.3;
    };
    const auto failed = search_upward(f, SizeSearch::continuous, false, nullptr, "assurance", per_arm);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(testing::target_of(failed.error()), "assurance");
    EXPECT_EQ(testing::detail_of(failed.error()),
              "the assurance changes too little, or not steadily, from one size to the next near "
              "24 participants per arm for the search to settle on the smallest size that reaches "
              "the target: enter a lower target assurance, or compute the assurance at sizes "
              "around 24");
}

TEST(SearchUpwardWithin, CapBoundsTheBracket) {
    const i18n::Scope english(i18n::Lang::En);
    auto never = [](double) -> SizeValue { return -1.0; };
    const auto failed =
        search_upward_within(never, SizeSearch::continuous, false, nullptr, 40.9999999999, "precision", per_arm);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(testing::target_of(failed.error()), "precision");
    EXPECT_EQ(testing::detail_of(failed.error()),
              "no sign change found while expanding the bracket up to 41");
    // The cap itself is tried: met exactly there.
    auto at_cap = [](double x) -> SizeValue { return x >= 41 ? 0.0 : -1.0; };
    const auto solved =
        search_upward_within(at_cap, SizeSearch::continuous, false, nullptr, 40.9999999999, "precision", per_arm);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->whole, 41);
}

TEST(SolveSize, ReadsTheMethodsLimitAsItsCap) {
    ScriptedKernel kernel;
    kernel.power_fn = [](const PowerContext& ctx) -> Answer {
        return ctx.sizes.at("n") >= 41 ? 0.9 : 0.5;
    };
    const Inputs in;
    const SizeAxis axis = SizeAxis::participants("n", per_arm);
    kernel.limit = 40.9999999999;
    EXPECT_EQ(solve_size(in.over(kernel), 0.8, in.sizes, axis, "sample_size")->whole, 41);
    kernel.limit = 40.5;
    const auto failed = solve_size(in.over(kernel), 0.8, in.sizes, axis, "sample_size");
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(testing::target_of(failed.error()), "sample_size");
}

TEST(SolveSize, LeavesTheCallersSizesAlone) {
    ScriptedKernel kernel;
    double other_axis = 0;
    kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
        other_axis = ctx.sizes.at("clusters");
        return std::min(1.0, ctx.sizes.at("n") / 100);
    };
    Inputs in;
    in.sizes = {{"clusters", 7.0}, {"n", 3.0}};
    const auto solved =
        solve_size(in.over(kernel), 0.8, in.sizes, SizeAxis::participants("n", "n"), "sample_size");
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->whole, 80);
    EXPECT_EQ(other_axis, 7.0);
    EXPECT_EQ(in.sizes, (IdMap<double>{{"clusters", 7.0}, {"n", 3.0}}));
}

// The continuous route comes back to sizes it has evaluated (the floor, the
// bracket's ends, the whole sizes beside the root): the method is asked for
// each size once, and the search ends where it did.
TEST(SolveSize, AsksAContinuousPowerForEachSizeOnce) {
    ScriptedKernel kernel;
    std::vector<double> tried;
    kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
        tried.push_back(ctx.sizes.at("n"));
        return std::min(1.0, ctx.sizes.at("n") / 100);
    };
    const Inputs in;
    const auto solved =
        solve_size(in.over(kernel), 0.8, in.sizes, SizeAxis::participants("n", "n"), "sample_size");
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(*solved, (SolvedSize{80, 80.0}));
    std::vector<double> distinct = tried;
    std::ranges::sort(distinct);
    EXPECT_EQ(std::ranges::adjacent_find(distinct), distinct.end());
    // The floor, and the whole sizes either side of the root.
    for (const double n : {2.0, 79.0, 80.0})
        EXPECT_NE(std::ranges::find(tried, n), tried.end()) << n;
}

// So does a precision search on the continuous route, with the same answer.
TEST(SearchUpwardWithin, AsksAContinuousHalfWidthForEachSizeOnce) {
    ScriptedKernel kernel;
    std::vector<double> tried;
    kernel.half_width_fn = [&](const PowerContext& ctx) -> Answer {
        tried.push_back(ctx.sizes.at("n"));
        return 10 / std::sqrt(ctx.sizes.at("n"));
    };
    const Inputs in;
    // The objective borrows the evaluation: it must outlive the search.
    const Evaluation at = in.over(kernel);
    AxisObjective width(at, in.sizes, "n", AxisQuantity::half_width, 1.0);
    const auto solved = search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                             std::nullopt, "precision", per_arm);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->whole, 100);
    std::vector<double> distinct = tried;
    std::ranges::sort(distinct);
    EXPECT_EQ(std::ranges::adjacent_find(distinct), distinct.end());
    for (const double n : {2.0, 99.0, 100.0})
        EXPECT_NE(std::ranges::find(tried, n), tried.end()) << n;
}

// A half-width in any unit, with its target in the same unit, sizes alike:
// the search measures the miss relative to the target, so Brent's 1e-12 on
// it does not stop at once on a half-width of 1e-13. The root is the
// closed form's, 384.14588206941240 (10·1.959964)², to 1e-9 relative.
TEST(SearchUpwardWithin, AHalfWidthSizesAlikeInAnyUnit) {
    const double z = dist::norm_quantile(0.975);
    for (const double unit : {1e-15, 1e-12, 1e-9, 1.0, 1e6, 1e12}) {
        ScriptedKernel kernel;
        kernel.half_width_fn = [&](const PowerContext& ctx) -> Answer {
            return z * unit / std::sqrt(ctx.sizes.at("n"));
        };
        const Inputs in;
        const Evaluation at = in.over(kernel);
        AxisObjective width(at, in.sizes, "n", AxisQuantity::half_width, 0.1 * unit);
        const auto solved = search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                                 std::nullopt, "precision", per_arm);
        ASSERT_TRUE(solved.has_value()) << unit << ": " << solved.error().text();
        EXPECT_EQ(solved->whole, 385) << unit;
        EXPECT_NEAR(solved->exact, 384.14588206941240, 1e-9 * 384) << unit;
    }
}

// Without a limit the search reaches the ceiling itself: a root between the
// last doubling from the floor (2·2^28 = 536,870,912) and 1e9 is found, for
// a power and for a half-width alike.
TEST(SolveSize, ARootBetweenTheLastDoublingAndTheCeilingIsFound) {
    const double root = 733664207.85;
    ScriptedKernel kernel;
    kernel.half_width_fn = [&](const PowerContext& ctx) -> Answer {
        return std::sqrt(root / ctx.sizes.at("n"));
    };
    kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
        return dist::norm_cdf(std::sqrt(ctx.sizes.at("n") / root) * 2.8 - 1.96);
    };
    const Inputs in;
    // The objective borrows the evaluation: it must outlive the search.
    const Evaluation at = in.over(kernel);
    AxisObjective width(at, in.sizes, "n", AxisQuantity::half_width, 1.0);
    const auto by_width = search_upward_within(width, SizeSearch::continuous, false, nullptr,
                                               std::nullopt, "precision", per_arm);
    ASSERT_TRUE(by_width.has_value()) << by_width.error().text();
    EXPECT_EQ(by_width->whole, 733664208);
    const SizeAxis axis = SizeAxis::participants("n", per_arm);
    const auto by_power =
        solve_size(in.over(kernel), dist::norm_cdf(2.8 - 1.96), in.sizes, axis, "sample_size");
    ASSERT_TRUE(by_power.has_value()) << by_power.error().text();
    EXPECT_NEAR(by_power->exact, root, 1e-6 * root);
}

// A power search enters the doubling points where the power's probit line
// predicts the target: the same bracket, root and size as the plain doubling
// (here a t-like power whose probit is not quite a line), in fewer calls.
TEST(SolveSize, APowerSearchEntersTheDoublingNearTheTargetForThePlainResult) {
    const auto power_at = [](double n) {
        return dist::norm_cdf(0.5 * std::sqrt(n / 2) * (1 - 1 / (4 * n)) - 1.96);
    };
    for (const double target : {0.8, 0.9, 0.99}) {
        ScriptedKernel kernel;
        std::vector<double> asked;
        kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
            asked.push_back(ctx.sizes.at("n"));
            return power_at(ctx.sizes.at("n"));
        };
        const Inputs in;
        const auto entered = solve_size(in.over(kernel), target, in.sizes,
                                        SizeAxis::participants("n", "n"), "sample_size");
        Traced plain{[&](double n) -> SizeValue { return power_at(n) - target; }};
        const auto doubled =
            search_upward(plain, SizeSearch::continuous, false, nullptr, "sample_size", per_arm);
        ASSERT_TRUE(entered.has_value() && doubled.has_value()) << target;
        EXPECT_EQ(*entered, *doubled) << target;
        // Along the same points: here every size asked was asked by the
        // plain doubling too, which asked at least two more.
        std::ranges::sort(asked);
        std::vector<double> doubling = plain.sizes;
        std::ranges::sort(doubling);
        doubling.erase(std::ranges::unique(doubling).begin(), doubling.end());
        EXPECT_TRUE(std::ranges::includes(doubling, asked)) << target;
        EXPECT_GE(doubling.size(), asked.size() + 2) << target;
    }
}

// The power at the size a search settles on comes back with it from the
// continuous route, the very double the method gave there, so that a run
// need not ask again; the discrete and simulated routes give none.
TEST(SolveSize, HandsBackThePowerAtTheRecordedSizeFromTheContinuousRouteOnly) {
    struct Route {
        const char* what;
        SizeSearch kind;
        SizeAxis axis;
        bool power_given;
    };
    const Route routes[] = {
        {"count", SizeSearch::continuous, SizeAxis::participants("n", "n"), true},
        {"duration", SizeSearch::continuous, SizeAxis::duration("n", "Follow-up", ""), true},
        {"exhaustive", SizeSearch::exhaustive, SizeAxis::participants("n", "n"), false},
    };
    for (const Route& route : routes) {
        ScriptedKernel kernel;
        kernel.kind = route.kind;
        kernel.power_fn = [](const PowerContext& ctx) -> Answer {
            return 1 - std::exp(-ctx.sizes.at("n") / 37.3);
        };
        const Inputs in;
        const auto found =
            solve_size_with_power(in.over(kernel), 0.8, in.sizes, route.axis, "sample_size");
        ASSERT_TRUE(found.has_value()) << route.what;
        const double recorded = recorded_size(route.axis, found->size);
        EXPECT_EQ(recorded, route.axis.kind == SizeKind::duration
                                ? found->size.exact
                                : static_cast<double>(found->size.whole))
            << route.what;
        ASSERT_EQ(found->power.has_value(), route.power_given) << route.what;
        if (!found->power) continue;
        IdMap<double> at_recorded = in.sizes;
        at_recorded.insert_or_assign("n", recorded);
        EXPECT_EQ(*found->power, *kernel.power(in.over(kernel).context(at_recorded))) << route.what;
    }
}

TEST(AxisObjective, RemembersTheLatestQuantityAtEachOfItsLastSixteenSizes) {
    ScriptedKernel kernel;
    double shift = 0.0;
    kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
        return ctx.sizes.at("n") / 100 + shift;
    };
    const Inputs in;
    const Evaluation at = in.over(kernel);
    AxisObjective power(at, in.sizes, "n", AxisQuantity::power, 0.8);
    EXPECT_FALSE(power.evaluated_at(1.0).has_value());
    for (int n = 1; n <= 16; ++n)
        ASSERT_TRUE(power(n).has_value());
    EXPECT_EQ(power.evaluated_at(1.0), 0.01);  // the quantity, not its distance from 0.8
    EXPECT_EQ(power.evaluated_at(16.0), 0.16);
    EXPECT_FALSE(power.evaluated_at(std::nextafter(16.0, 17.0)).has_value());
    shift = 0.5;
    ASSERT_TRUE(power(16).has_value());  // the latest answer at a size wins
    EXPECT_EQ(power.evaluated_at(16.0), 0.66);
    EXPECT_FALSE(power.evaluated_at(1.0).has_value());  // the seventeenth evaluation took its place
    EXPECT_EQ(power.evaluated_at(2.0), 0.02);
    kernel.power_fn = [](const PowerContext&) -> Answer { return std::unexpected(refused_size); };
    EXPECT_FALSE(power(40).has_value());
    EXPECT_FALSE(power.evaluated_at(40.0).has_value());  // a refusal is not kept
}

// Each route stops with `cancelled` at the first evaluation after the flag
// is raised: the method is called no more.
TEST(SolveSize, StopsWithinOneEvaluationOfCancellation) {
    struct Route {
        const char* what;
        SizeSearch kind;
        SizeAxis axis;
    };
    const Route routes[] = {
        {"count", SizeSearch::continuous, SizeAxis::participants("n", "n")},
        {"duration", SizeSearch::continuous, SizeAxis::duration("n", "Follow-up", "")},
        {"exhaustive", SizeSearch::exhaustive, SizeAxis::participants("n", "n")},
        {"monte carlo", SizeSearch::monte_carlo, SizeAxis::participants("n", "n")},
    };
    for (const Route& route : routes) {
        for (const int raised_at : {1, 3, 6, 9}) {
            ScriptedKernel kernel;
            kernel.kind = route.kind;
            bool flag = false;
            kernel.power_fn = [&](const PowerContext& ctx) -> Answer {
                if (kernel.power_calls == raised_at) flag = true;
                return std::min(1.0, ctx.sizes.at("n") / 1000);
            };
            const CancelCheck cancel = [&] { return flag; };
            const Inputs in;
            const auto stopped =
                solve_size(in.over(kernel, {}, 1.0, &cancel), 0.9, in.sizes, route.axis, "sample_size");
            ASSERT_FALSE(stopped.has_value()) << route.what << " " << raised_at;
            EXPECT_EQ(stopped.error(), ComputeError::cancelled()) << route.what;
            EXPECT_EQ(kernel.power_calls, raised_at) << route.what;
        }
    }
}

TEST(SearchUpward, StopsWithinOneEvaluationOfCancellation) {
    for (const bool duration : {false, true}) {
        ScriptedKernel kernel;
        bool flag = false;
        int raise_at = 4;
        kernel.assurance_fn = [&](const PowerContext& ctx) -> Answer {
            if (kernel.other_calls == raise_at) flag = true;
            return std::min(1.0, ctx.sizes.at("n") / 1000);
        };
        kernel.half_width_fn = [&](const PowerContext& ctx) -> Answer {
            if (kernel.other_calls == raise_at) flag = true;
            return 100 / ctx.sizes.at("n");
        };
        const CancelCheck cancel = [&] { return flag; };
        const Inputs in;
        const Evaluation at = in.over(kernel, {}, 1.0, &cancel);
        AxisObjective assurance(at, in.sizes, "n", AxisQuantity::assurance, 0.9);
        EXPECT_EQ(search_upward(assurance, SizeSearch::continuous, duration, nullptr, "assurance", per_arm)
                      .error(),
                  ComputeError::cancelled());
        EXPECT_EQ(kernel.other_calls, 4);
        flag = false;
        raise_at = 8;
        AxisObjective width(at, in.sizes, "n", AxisQuantity::half_width, 0.1);
        EXPECT_EQ(search_upward_within(width, SizeSearch::exhaustive, duration, nullptr, 5000.0,
                                       "precision", per_arm)
                      .error(),
                  ComputeError::cancelled());
        EXPECT_EQ(kernel.other_calls, 8);
    }
}

}  // namespace
}  // namespace sorvelt::engine
