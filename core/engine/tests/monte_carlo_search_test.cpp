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
    const auto solved = solve_size_monte_carlo(f, "sample_size", 1000000000, &simulation);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(*solved, (SolvedSize{45, 45.0}));
    // 40 fails; 41, 43 fail; 47 passes; halving between 43 and 47.
    EXPECT_EQ(f.confirmed(), (std::vector<double>{40, 41, 43, 47, 45, 44}));
}

TEST(MonteCarloSearch, ConfirmWalksDownThenHalvesBack) {
    sim::Simulation simulation;
    Scripted f{simulation, 40, [](std::int64_t n) { return n >= 35; }};
    const auto solved = solve_size_monte_carlo(f, "sample_size", 1000000000, &simulation);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(*solved, (SolvedSize{35, 35.0}));
    EXPECT_EQ(f.confirmed(), (std::vector<double>{40, 39, 37, 33, 35, 34}));
}

TEST(MonteCarloSearch, WalkDownStopsAtTheFloor) {
    sim::Simulation simulation;
    Scripted f{simulation, 5, [](std::int64_t) { return true; }};
    const auto solved = solve_size_monte_carlo(f, "sample_size", 1000000000, &simulation);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->whole, 2);
    EXPECT_EQ(f.confirmed(), (std::vector<double>{5, 4, 2}));
}

TEST(MonteCarloSearch, SearchPhaseRecordsAndLocates) {
    sim::Simulation simulation;
    Scripted f{simulation, 40, [](std::int64_t n) { return n >= 40; }};
    ASSERT_TRUE(solve_size_monte_carlo(f, "sample_size", 1000000000, &simulation));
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
    const auto failed = solve_size_monte_carlo(f, "assurance", 1000000000, &simulation);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(f.probes.back().x, 8388608);
    EXPECT_EQ(testing::target_of(failed.error()), "assurance");
    EXPECT_EQ(testing::detail_of(failed.error()),
              "the simulated power does not reach the target by 10000000 per axis unit, where the "
              "search stops");
    EXPECT_EQ(simulation.phase, "search");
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
