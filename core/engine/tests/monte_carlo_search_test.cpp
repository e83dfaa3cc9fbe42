// The Monte Carlo route: locating on the preview budget, confirming on the
// full one by walking down or up and halving back, the ceilings, and the
// phase and size the simulation record carries during each evaluation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/engine/monte_carlo_search.hpp"
#include "core/engine/size_search.hpp"
#include "core/engine/tests/test_kernels.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::engine {
namespace {

struct Probe {
    std::string phase;
    double size;
    bool preview;
    double x;
};

// Passes in the search phase from `located`, in the confirm phase where
// `confirms` says; records the simulation record at each evaluation.
struct Scripted {
    sim::Simulation& simulation;
    std::int64_t located;
    std::function<bool(std::int64_t)> confirms;
    std::vector<Probe> probes{};

    SizeValue operator()(double x) {
        probes.push_back({std::string(simulation.phase), simulation.size.value_or(-1),
                          simulation.preview, x});
        const auto n = static_cast<std::int64_t>(x);
        const bool passes = simulation.preview ? n >= located : confirms(n);
        return passes ? 0.1 : -0.1;
    }

    std::vector<double> confirmed() const {
        std::vector<double> out;
        for (const Probe& p : probes)
            if (p.phase == "confirm") out.push_back(p.x);
        return out;
    }
};

TEST(MonteCarloSearch, ConfirmWalksUpThenHalvesBack) {
    sim::Simulation simulation;
    Scripted f{simulation, 40, [](std::int64_t n) { return n >= 45; }};
    const auto solved = solve_size_monte_carlo(f, "sample_size", std::nullopt, &simulation);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(*solved, (SolvedSize{45, 45.0, SearchedBelow{false, 44, 2}}));
    // 40 fails; 41, 43 fail; 47 passes; halving between 43 and 47.
    EXPECT_EQ(f.confirmed(), (std::vector<double>{40, 41, 43, 47, 45, 44}));
}

TEST(MonteCarloSearch, ConfirmWalksDownThenHalvesBack) {
    sim::Simulation simulation;
    Scripted f{simulation, 40, [](std::int64_t n) { return n >= 35; }};
    const auto solved = solve_size_monte_carlo(f, "sample_size", std::nullopt, &simulation);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(*solved, (SolvedSize{35, 35.0, SearchedBelow{false, 34, 2}}));
    EXPECT_EQ(f.confirmed(), (std::vector<double>{40, 39, 37, 33, 35, 34}));
}

// The answer is the smallest size meeting the target only where the full
// budget found every smaller size of the axis short, those below the floor
// refusing to be evaluated; otherwise the search says where it found the
// estimate short, or that it starts above the axis's smallest size.
TEST(MonteCarloSearch, SaysWhatItShowedBelowItsAnswer) {
    struct Case {
        const char* name;
        std::int64_t smallest;
        // Sizes below it refuse to be evaluated.
        std::int64_t evaluable_from;
        std::int64_t located;
        std::int64_t passes_from;
        std::int64_t answer;
        SearchedBelow below;
    };
    const Case cases[] = {
        {"each size below found short", 2, 2, 3, 3, 3, {true, 2, 2}},
        {"the same with size 1 never searched", 1, 1, 3, 3, 3, {false, 2, 2}},
        {"refused below the floor, short above it", 2, 5, 6, 6, 6, {true, 5, 2}},
        {"the axis's smallest size itself", 2, 2, 2, 2, 2, {true, std::nullopt, 2}},
        {"the smallest searched, above the axis's", 1, 1, 2, 2, 2, {false, std::nullopt, 2}},
        // Walking up from 40 tries 41 and 43 but never 42.
        {"sizes skipped on the way up", 2, 2, 40, 45, 45, {false, 44, 2}},
    };
    for (const Case& c : cases) {
        sim::Simulation simulation;
        auto f = [&](double x) -> SizeValue {
            const auto n = static_cast<std::int64_t>(x);
            if (n < c.evaluable_from)
                return std::unexpected(ComputeError::no_solution("power", "x"));
            return (simulation.preview ? n >= c.located : n >= c.passes_from) ? 0.1 : -0.1;
        };
        const auto solved =
            solve_size_monte_carlo(f, "sample_size", std::nullopt, &simulation, c.smallest);
        ASSERT_TRUE(solved.has_value()) << c.name;
        EXPECT_EQ(solved->whole, c.answer) << c.name;
        EXPECT_EQ(solved->below, c.below) << c.name;
    }
}

// The floor is 2, or the axis's smallest size when that is larger: a
// simulated trial of one unit is not searched even where the axis admits it.
TEST(MonteCarloSearch, WalkDownStopsAtTheFloor) {
    struct Case {
        std::int64_t smallest;
        std::int64_t floor;
        std::vector<double> confirmed;
    };
    const Case cases[] = {{1, 2, {5, 4, 2}}, {2, 2, {5, 4, 2}}, {3, 3, {5, 4, 3}}};
    for (const Case& c : cases) {
        sim::Simulation simulation;
        Scripted f{simulation, 5, [](std::int64_t) { return true; }};
        const auto solved =
            solve_size_monte_carlo(f, "sample_size", std::nullopt, &simulation, c.smallest);
        ASSERT_TRUE(solved.has_value());
        EXPECT_EQ(solved->whole, c.floor);
        EXPECT_EQ(f.confirmed(), c.confirmed);
        for (const Probe& p : f.probes) EXPECT_GE(p.x, static_cast<double>(c.floor));
    }
}

TEST(MonteCarloSearch, SearchPhaseRecordsAndLocates) {
    sim::Simulation simulation;
    Scripted f{simulation, 40, [](std::int64_t n) { return n >= 40; }};
    ASSERT_TRUE(solve_size_monte_carlo(f, "sample_size", std::nullopt, &simulation, 2));
    ASSERT_GE(f.probes.size(), 3u);
    // The floor's probe at size 2, then the doublings 2, 4, …, 64 and the
    // halving down to 40, every one on the preview budget.
    EXPECT_EQ(f.probes[0].phase, "search");
    EXPECT_EQ(f.probes[0].size, 2.0);
    std::vector<double> searched;
    for (const Probe& p : f.probes) {
        if (p.phase != "search") continue;
        EXPECT_TRUE(p.preview);
        EXPECT_EQ(p.size, p.x);
        searched.push_back(p.x);
    }
    EXPECT_EQ(searched, (std::vector<double>{2, 2, 4, 8, 16, 32, 64, 48, 40, 36, 38, 39}));
    for (const Probe& p : f.probes) {
        if (p.phase == "confirm") {
            EXPECT_FALSE(p.preview);
            EXPECT_EQ(p.size, p.x);
        }
    }
    EXPECT_FALSE(simulation.preview);
    EXPECT_EQ(simulation.phase, "confirm");
}

TEST(MonteCarloSearch, NeverReachingFailsAtTheCeiling) {
    const i18n::Scope english(i18n::Lang::En);
    sim::Simulation simulation;
    Scripted f{simulation, std::numeric_limits<std::int64_t>::max(), [](std::int64_t) {
                   return false;
               }};
    const auto failed = solve_size_monte_carlo(f, "assurance", std::nullopt, &simulation);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(f.probes.back().x, 8388608);
    EXPECT_EQ(testing::target_of(failed.error()), "assurance");
    EXPECT_EQ(testing::detail_of(failed.error()),
              "the simulated power does not reach the target by 10000000 per axis unit, where the "
              "search stops");
    EXPECT_EQ(simulation.phase, "search");
}

// A method admitting sizes up to 256 that refuses anything larger, as the
// dose-escalation methods do.
struct Limited {
    Scripted scripted;
    std::int64_t limit = 256;

    SizeValue operator()(double x) {
        if (x > static_cast<double>(limit)) {
            scripted.probes.push_back({std::string(scripted.simulation.phase),
                                       scripted.simulation.size.value_or(-1),
                                       scripted.simulation.preview, x});
            return std::unexpected(ComputeError::invalid_parameter("participants", "too many"));
        }
        return scripted(x);
    }
};

TEST(MonteCarloSearch, ALimitBoundsTheWalkUpAndIsProbedItself) {
    sim::Simulation simulation;
    // Located just under the limit on the preview budget, passing only from
    // 255 on the full one: the walk up 254, 255 would have gone 254, 256, 258.
    Limited f{{simulation, 253, [](std::int64_t n) { return n >= 255; }}};
    const auto solved = solve_size_monte_carlo(f, "sample_size", 256, &simulation);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(*solved, (SolvedSize{255, 255.0, SearchedBelow{false, 254, 2}}));
    EXPECT_EQ(f.scripted.confirmed(), (std::vector<double>{253, 254, 256, 255}));
}

TEST(MonteCarloSearch, ALimitBoundsTheDoublingAndIsProbedItself) {
    sim::Simulation simulation;
    Limited f{{simulation, 200, [](std::int64_t n) { return n >= 200; }}};
    const auto solved = solve_size_monte_carlo(f, "sample_size", 256, &simulation);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->whole, 200);
    for (const Probe& p : f.scripted.probes) EXPECT_LE(p.x, 256);
}

// A missed limit is named with the method's reason for it; the size past it,
// which the method refuses on the axis the user did not enter, is not asked.
TEST(MonteCarloSearch, AMissedLimitIsNamedWithTheMethodsReason) {
    const i18n::Scope english(i18n::Lang::En);
    sim::Simulation simulation;
    // Missing everywhere; then located at the limit but missing it there.
    for (const std::int64_t located : {std::int64_t{1000}, std::int64_t{256}}) {
        Limited f{{simulation, located, [](std::int64_t) { return false; }}};
        const MonteCarloTerms terms{"the simulation runs trials of up to 256 patients"};
        const auto failed = solve_size_monte_carlo(f, "sample_size", 256, &simulation, 1, terms);
        ASSERT_FALSE(failed.has_value());
        EXPECT_EQ(failed.error(),
                  ComputeError::no_solution(
                      "sample_size",
                      "the simulated power does not reach the target by 256, the largest size the "
                      "design admits: the simulation runs trials of up to 256 patients"));
        for (const Probe& p : f.scripted.probes) EXPECT_LE(p.x, 256);
    }
}

// A limit below the first size searched (a work bound that leaves no trial
// of two to draw) is the answer before anything is simulated.
TEST(MonteCarloSearch, ALimitBelowTheFirstSizeSearchedEndsItUnevaluated) {
    const i18n::Scope english(i18n::Lang::En);
    for (const std::int64_t limit : {0, 1}) {
        sim::Simulation simulation;
        int evaluated = 0;
        auto f = [&](double) -> SizeValue {
            ++evaluated;
            return 0.1;
        };
        const auto failed = solve_size_monte_carlo(f, "sample_size", limit, &simulation, 1,
                                                   {"no trial fits", 0.8, "Participants per arm"});
        ASSERT_FALSE(failed.has_value()) << limit;
        EXPECT_EQ(evaluated, 0) << limit;
        EXPECT_EQ(testing::detail_of(failed.error()),
                  "the simulated power does not reach the target by " + std::to_string(limit) +
                      ", the largest size the design admits: no trial fits");
    }
}

TEST(MonteCarloSearch, AMissedLimitTheMethodEvaluatesPastIsNamed) {
    const i18n::Scope english(i18n::Lang::En);
    sim::Simulation simulation;
    Scripted f{simulation, 1000, [](std::int64_t) { return false; }};
    const auto failed = solve_size_monte_carlo(f, "sample_size", 256, &simulation);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(testing::detail_of(failed.error()),
              "the simulated power does not reach the target by 256, the largest size the design "
              "admits");
}

// A power search whose simulated power does not rise beyond its Monte Carlo
// error over 13 doublings gives up there, naming the two powers; one that
// rises goes on to the ceiling. The powers are those of 1,000 preview
// replicates (10,000 requested).
// A limit below the thirteenth doubling (a work bound at a large
// allocation) ends the search before that rule can judge the power: at the
// limit, a power no higher than at the floor is named as the cause, one that
// rose is short of the target by the limit.
TEST(MonteCarloSearch, APowerThatDoesNotRiseEndsAfterThirteenDoublingsOrAtANearerLimit) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        const char* what;
        std::function<double(double)> power;
        std::optional<std::int64_t> limit;
        // The last size evaluated, and whether the failure is the flat one.
        double last;
        bool flat;
    };
    const Case cases[] = {
        {"at the level", [](double) { return 0.05; }, std::nullopt, 16384, true},
        {"no trial rejects", [](double) { return 0.0; }, std::nullopt, 16384, true},
        {"falling", [](double n) { return 0.3 / std::log2(2 * n); }, std::nullopt, 16384, true},
        // Up by 0.0016 over the doublings: within the error of 1,000 replicates.
        {"rising under the error", [](double n) { return 0.05 + n / 1e7; }, std::nullopt, 16384,
         true},
        {"rising to a plateau short of the target",
         [](double n) { return 0.25 + 0.5 * std::min(1.0, std::log2(n) / 23); }, std::nullopt,
         8388608, false},
        {"no trial rejects up to a limit of 99", [](double) { return 0.0; }, 99, 99, true},
        {"rising short of the target by a limit of 99", [](double n) { return 0.5 * n / 99; }, 99,
         99, false},
    };
    for (const Case& c : cases) {
        sim::Simulation simulation;
        std::vector<double> sizes;
        auto f = [&](double x) -> SizeValue {
            sizes.push_back(x);
            return c.power(x) - 0.8;
        };
        const MonteCarloTerms terms{"the reason", 0.8, "Participants per arm"};
        const auto failed =
            solve_size_monte_carlo(f, "sample_size", c.limit, &simulation, 1, terms);
        ASSERT_FALSE(failed.has_value()) << c.what;
        EXPECT_EQ(sizes.back(), c.last) << c.what;
        const std::string detail = testing::detail_of(failed.error());
        EXPECT_EQ(detail.starts_with("the simulated power does not rise"), c.flat)
            << c.what << ": " << detail;
        if (c.limit && !c.flat) {
            EXPECT_EQ(detail,
                      "the simulated power does not reach the target by 99, the largest size the "
                      "design admits: the reason");
        }
        if (c.limit && c.flat) {
            EXPECT_TRUE(
                detail.starts_with("the simulated power does not rise with the size "
                                   "(participants per arm): 0 at 99 is no higher, beyond "
                                   "its Monte Carlo error, than 0 at 2"))
                << detail;
        }
    }
    sim::Simulation simulation;
    auto flat = [](double) -> SizeValue { return 0.05 - 0.8; };
    const auto failed = solve_size_monte_carlo(flat, "sample_size", std::nullopt, &simulation, 1,
                                               {{}, 0.8, "Participants per arm"});
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error(),
              ComputeError::no_solution(
                  "sample_size",
                  "the simulated power does not rise with the size (participants per arm): 0.05 "
                  "at 16384 is no higher, beyond its Monte Carlo error, than 0.05 at 2, so the "
                  "target 0.8 is not reached at any size the simulation can run. The effect "
                  "entered may be nil, point the other way, or be too small for a simulated "
                  "trial; check it and the other values entered"));
}

// An effect known to sit on the null is the cause a search that gives up
// names, once the power at the last size probed is not above the level
// beyond its Monte Carlo error: after 13 flat doublings, or at a limit that
// a tiny trial's power rises to the level by (which the flat rule cannot
// judge). A power well above the level at the limit keeps the limit's
// refusal.
TEST(MonteCarloSearch, AnEffectOnTheNullIsTheCauseOnceThePowerIsAtTheLevel) {
    const i18n::Scope english(i18n::Lang::En);
    const Analysis analysis;
    struct Case {
        const char* what;
        std::function<double(double)> power;
        std::optional<std::int64_t> limit;
        std::string starts;
    };
    const std::string cause =
        ", so no size the simulation can run reaches the target 0.8: the effect entered is "
        "exactly the value the test compares against (a difference of zero, a ratio of one), "
        "and a larger study only ever rejects at the significance level. Enter the smallest "
        "effect worth detecting";
    const Case cases[] = {
        {"flat at the level", [](double) { return 0.05; }, std::nullopt,
         "the simulated power is 0.05 at 16384 (participants per arm), no higher than the "
         "significance level 0.05 beyond its Monte Carlo error" +
             cause},
        {"rising to the level by a limit", [](double n) { return 0.05 * n / 99; }, 99,
         "the simulated power is 0.05 at 99 (participants per arm), no higher than the "
         "significance level 0.05 beyond its Monte Carlo error" +
             cause},
        {"rising above the level by a limit", [](double n) { return 0.5 * n / 99; }, 99,
         "the simulated power does not reach the target by 99, the largest size the design "
         "admits: the reason"},
    };
    for (const Case& c : cases) {
        sim::Simulation simulation;
        auto f = [&](double x) -> SizeValue { return c.power(x) - 0.8; };
        const MonteCarloTerms terms{"the reason", 0.8, "Participants per arm", &analysis};
        const auto failed =
            solve_size_monte_carlo(f, "sample_size", c.limit, &simulation, 1, terms);
        ASSERT_FALSE(failed.has_value()) << c.what;
        EXPECT_EQ(testing::detail_of(failed.error()), c.starts) << c.what;
    }
    // Through solve_size, the effect entered on the method's null.
    testing::ScriptedKernel kernel;
    kernel.kind = SizeSearch::monte_carlo;
    kernel.power_fn = [](const PowerContext&) -> testing::Answer { return 0.05; };
    sim::Simulation simulation;
    testing::Inputs in;
    in.nums = {{"difference", 0.0}};
    const auto failed =
        solve_size(in.over(kernel, analysis, 1.0, nullptr, &simulation), 0.8, in.sizes,
                   SizeAxis::participants("n", "Participants per arm"), "sample_size");
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(testing::detail_of(failed.error()),
              "the simulated power is 0.05 at 16384 (participants per arm), no higher than the "
              "significance level 0.05 beyond its Monte Carlo error" +
                  cause);
}

// Without a target power (an assurance search), or without a simulation
// record to tell the replicates, a flat power is followed to the ceiling.
TEST(MonteCarloSearch, AFlatPowerIsJudgedOnlyInAPowerSearchWithItsReplicates) {
    for (const bool recorded : {false, true}) {
        sim::Simulation simulation;
        double last = 0;
        auto f = [&](double x) -> SizeValue {
            last = x;
            return 0.05 - 0.8;
        };
        const MonteCarloTerms terms =
            recorded ? MonteCarloTerms{} : MonteCarloTerms{{}, 0.8, "Participants per arm"};
        const auto failed = solve_size_monte_carlo(f, "sample_size", std::nullopt,
                                                   recorded ? &simulation : nullptr, 1, terms);
        ASSERT_FALSE(failed.has_value());
        EXPECT_EQ(last, 8388608) << recorded;
    }
}

// The route's failures reach the caller of solve_size as they are, never
// rewritten by the diagnosis of an unreached target.
TEST(MonteCarloSearch, ReachedThroughSolveSizeWithoutDiagnosis) {
    const i18n::Scope english(i18n::Lang::En);
    testing::ScriptedKernel kernel;
    kernel.kind = SizeSearch::monte_carlo;
    kernel.power_fn = [](const PowerContext& ctx) -> testing::Answer {
        return 0.25 + 0.5 * std::min(1.0, std::log2(ctx.sizes.at("n")) / 23);
    };
    sim::Simulation simulation;
    const testing::Inputs in;
    const SizeAxis axis = SizeAxis::participants("n", "Participants per arm");
    const auto failed = solve_size(in.over(kernel, {}, 1.0, nullptr, &simulation), 0.8, in.sizes,
                                   axis, "sample_size");
    ASSERT_FALSE(failed.has_value());
    EXPECT_NE(testing::detail_of(failed.error()).find("10000000"), std::string::npos);
    kernel.power_fn = [](const PowerContext&) -> testing::Answer { return 0.05; };
    const auto flat = solve_size(in.over(kernel, {}, 1.0, nullptr, &simulation), 0.8, in.sizes,
                                 axis, "sample_size");
    ASSERT_FALSE(flat.has_value());
    EXPECT_TRUE(testing::detail_of(flat.error()).starts_with("the simulated power does not rise"))
        << testing::detail_of(flat.error());
}

}  // namespace
}  // namespace sorvelt::engine
