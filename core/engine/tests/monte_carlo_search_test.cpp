// The Monte Carlo route: locating on the preview budget, confirming on the
// full one by walking down or up and halving back, the ceilings, and the
// phase and size the simulation record carries during each evaluation.

#include <gtest/gtest.h>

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
    EXPECT_EQ(*solved, (SolvedSize{45, 45.0}));
    // 40 fails; 41, 43 fail; 47 passes; halving between 43 and 47.
    EXPECT_EQ(f.confirmed(), (std::vector<double>{40, 41, 43, 47, 45, 44}));
}

TEST(MonteCarloSearch, ConfirmWalksDownThenHalvesBack) {
    sim::Simulation simulation;
    Scripted f{simulation, 40, [](std::int64_t n) { return n >= 35; }};
    const auto solved = solve_size_monte_carlo(f, "sample_size", std::nullopt, &simulation);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(*solved, (SolvedSize{35, 35.0}));
    EXPECT_EQ(f.confirmed(), (std::vector<double>{40, 39, 37, 33, 35, 34}));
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
    EXPECT_EQ(*solved, (SolvedSize{255, 255.0}));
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

TEST(MonteCarloSearch, AMissedLimitAnswersWithTheMethodsRefusalPastIt) {
    sim::Simulation simulation;
    // Missing everywhere; then located at the limit but missing it there.
    for (const std::int64_t located : {std::int64_t{1000}, std::int64_t{256}}) {
        Limited f{{simulation, located, [](std::int64_t) { return false; }}};
        const auto failed = solve_size_monte_carlo(f, "sample_size", 256, &simulation);
        ASSERT_FALSE(failed.has_value());
        EXPECT_EQ(failed.error(), ComputeError::invalid_parameter("participants", "too many"));
        // Nothing past the limit but the one probe that asks for the refusal.
        std::vector<double> past;
        for (const Probe& p : f.scripted.probes)
            if (p.x > 256) past.push_back(p.x);
        EXPECT_EQ(past, (std::vector<double>{257}));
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

TEST(MonteCarloSearch, ReachedThroughSolveSizeWithoutDiagnosis) {
    testing::ScriptedKernel kernel;
    kernel.kind = SizeSearch::monte_carlo;
    kernel.power_fn = [](const PowerContext&) -> testing::Answer { return 0.05; };
    sim::Simulation simulation;
    const testing::Inputs in;
    const auto failed = solve_size(in.over(kernel, {}, 1.0, nullptr, &simulation), 0.8, in.sizes,
                                   SizeAxis::participants("n", "Participants per arm"),
                                   "sample_size");
    ASSERT_FALSE(failed.has_value());
    EXPECT_NE(testing::detail_of(failed.error()).find("10000000"), std::string::npos);
}

}  // namespace
}  // namespace sorvelt::engine
