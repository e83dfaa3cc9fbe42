// Sensitivity grids: the checks of the axes and the cell count, the quantity
// chosen from the base result, cells written as a user would have typed them,
// failed cells, the preview budget of simulated designs, progress,
// cancellation and the grid's fingerprint.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/base/sha256.hpp"
#include "core/engine/design_grid.hpp"
#include "core/engine/tests/run_kernel.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

using testing::Scenario;

// A grid over a scenario's kernel: every computation is a real run, and
// every request the grid makes is kept.
struct Grid {
    // Tests edit this directly. The request and the schema are both derived from it inside over(),
    // so an edit takes effect at the next call.
    Scenario scenario = testing::ruda();
    // In order of computation: the base request comes first, then the cells. The list is not
    // cleared between calls to over(), so tests that index or count it make a single call on a
    // fresh Grid.
    std::vector<ComputeRequest> requests;
    // Filled in step with requests: true when the hooks passed down can cancel but carry no
    // progress callback.
    std::vector<bool> cancellable;
    // Replaces the run's answer for a request when set.
    std::function<std::optional<std::expected<ComputeResult, ComputeError>>(const ComputeRequest&)>
        answer;

    ComputeRequest request() const {
        ComputeRequest r;
        r.method_id = "test-run";
        r.target = scenario.target;
        r.values = scenario.values;
        r.seed = scenario.seed;
        r.simulation = scenario.simulation;
        return r;
    }

    std::expected<DesignGrid, ComputeError> over(const GridAxis& a,
                                                 const std::optional<GridAxis>& b = {},
                                                 const ProgressHooks& hooks = {},
                                                 std::optional<ComputeRequest> base = {}) {
        const EffectiveSchema schema = scenario.schema();
        const GridCompute compute =
            [&](const ComputeRequest& r,
                const ProgressHooks& h) -> std::expected<ComputeResult, ComputeError> {
            // Recorded before anything is answered, so requests that end in an error are counted
            // too.
            requests.push_back(r);
            cancellable.push_back(static_cast<bool>(h.cancelled) && !h.progress);
            if (answer) {
                // An empty optional lets the real run go ahead, so a test can watch or count
                // computations without replacing them. An error held inside the optional is an
                // answer and is returned as it is.
                if (auto given = answer(r)) return *given;
            }
            return engine::run(scenario.kernel, scenario.modifiers, schema, r.target, r.values,
                               r.seed, r.simulation, h);
        };
        return design_grid(compute, schema, base.value_or(request()), a, b, hooks);
    }
};

// Gives the parameter and the reason for an invalid parameter, and the name of the kind for other
// errors, so a refusal of the wrong kind shows up in the failed comparison.
std::string reason_of(const ComputeError& e) {
    const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&e.kind);
    return invalid ? invalid->param_id + ": " + invalid->reason : std::string(e.kind_name());
}

// Values 0.01, 0.02 and so on up to n hundredths: finite, positive and distinct, so they can stand
// as standard deviations and just their number matters to the checks.
std::vector<double> count(int n) {
    std::vector<double> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(0.01 * i);
    return v;
}

TEST(DesignGrid, TheChecksOfEachAxisAndOfTheCellCount) {
    Grid g;
    ParamSpec tails = ParamSpec::real("tails", "Tails", "", Dimension::dimensionless, Bounds{})
                          .with_default(ParamValue::choice("two_sided"));
    // The spec is built as a real parameter and then given a choice type, which makes it a known
    // parameter that is not numeric. The looks case below covers an unknown one.
    tails.param_type =
        ParamType{ParamType::Choice{{ChoiceOption::make("two_sided", "Two-sided", "")}}};
    g.scenario.kernel.declared.params.push_back(std::move(tails));
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> sixty = count(60);
    // Too long and not finite at once. The expected refusal is the one about length, which fixes
    // the order of the two checks. In the same way, the empty second axis on sd is refused for
    // being empty before it is refused as a duplicate.
    sixty[3] = inf;
    struct Case {
        GridAxis a;
        std::optional<GridAxis> b;
        const char* refusal;
    };
    const Case cases[] = {
        {{"sd", count(51)}, {}, "sd: an axis takes at most 50 values"},
        {{"sd", sixty}, {}, "sd: an axis takes at most 50 values"},
        {{"sd", {0.1, inf}}, {}, "sd: every value must be a finite number"},
        {{"sd", {}}, {}, "sd: an axis needs at least one value"},
        {{"tails", {1}}, {}, "tails: a sensitivity grid runs over a numeric parameter"},
        {{"looks", {1}}, {}, "looks: not a parameter of this design"},
        {{"sd", {0.1}}, GridAxis{"sd", {}}, "sd: an axis needs at least one value"},
        {{"sd", {0.1}}, GridAxis{"sd", {0.2}}, "sd: the two axes must be different parameters"},
        {{"sd", count(21)},
         GridAxis{"difference", count(20)},
         "sd: a grid holds at most 400 cells; this one would hold 420"},
    };
    for (const Case& c : cases) {
        const auto grid = g.over(c.a, c.b);
        ASSERT_FALSE(grid.has_value()) << c.refusal;
        EXPECT_EQ(reason_of(grid.error()), c.refusal);
    }
    // The refusals come before any computation, the base request included.
    EXPECT_TRUE(g.requests.empty());

    // 50 values, and 20 × 20 cells, pass.
    EXPECT_TRUE(g.over({"sd", count(50)}).has_value());
    // Empty results stand in for real runs, since the 400-cell grid is checked for its size alone.
    g.answer = [](const ComputeRequest&) {
        return std::expected<ComputeResult, ComputeError>(ComputeResult{});
    };
    const auto full = g.over({"sd", count(20)}, GridAxis{"difference", count(20)});
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->cells.size(), 400u);
}

TEST(DesignGrid, OneAxisOfSizesWithItsFingerprint) {
    Grid g;
    // The values are deliberately unsorted, and the cells keep the order given. The size grows
    // with the square of the sd: about 62.8 at 0.1, 251.2 at 0.2 and 15.7 at 0.05, each rounded up
    // to the sizes shown below.
    const GridAxis axis{"sd", {0.1, 0.2, 0.05}};
    const auto grid = g.over(axis);
    ASSERT_TRUE(grid.has_value()) << grid.error().text();
    EXPECT_EQ(grid->quantity_id, "n");
    EXPECT_EQ(grid->quantity_label, "Participants per arm");
    EXPECT_EQ(grid->axis_a, (GridAxisReport{"sd", "Standard deviation", axis.values}));
    EXPECT_FALSE(grid->axis_b);
    ASSERT_EQ(grid->cells.size(), 3u);
    const std::vector<std::string> shown = {"63", "252", "16"};
    for (std::size_t i = 0; i < 3; ++i) {
        const GridCell& cell = grid->cells[i];
        EXPECT_EQ(cell.a, axis.values[i]);
        EXPECT_FALSE(cell.b);
        EXPECT_EQ(cell.display, shown[i]);
        EXPECT_EQ(cell.value, std::stod(shown[i]));
        EXPECT_FALSE(cell.recruited);
        EXPECT_FALSE(cell.error);
    }
    EXPECT_FALSE(grid->simulation);
    // The hash is taken over this exact text: the order of the keys, the way numbers are written
    // and the explicit null for a missing second axis are all part of it. The computed cells are
    // not.
    EXPECT_EQ(grid->fingerprint,
              sha256_hex(R"({"base_fingerprint":")" + grid->base_fingerprint +
                         R"(","axis_a":{"param_id":"sd","values":[0.1,0.2,0.05]},"axis_b":null})"));
}

TEST(DesignGrid, TheFingerprintFollowsTheRequestAndTheAxesNotTheLanguage) {
    Grid g;
    g.scenario.target = InferenceTarget::power;
    g.scenario.values.set("n", 50);
    const GridAxis axis{"sd", {0.1, 0.2}};
    const auto english = g.over(axis);
    std::expected<DesignGrid, ComputeError> french;
    {
        // The guard needs a name to last through the call. It ends with the block, so the grids
        // computed afterwards are back in the earlier language.
        const auto guard = i18n::scope(i18n::Lang::Fr);
        french = g.over(axis);
    }
    ASSERT_TRUE(english && french);
    EXPECT_EQ(english->fingerprint, french->fingerprint);
    EXPECT_EQ(french->quantity_label, "Puissance");
    // The decimal comma shows that the cells really were written in French while the fingerprint
    // stayed the same.
    EXPECT_EQ(french->cells[0].display, "0,705418");
    EXPECT_NE(g.over({"sd", {0.1, 0.3}})->fingerprint, english->fingerprint);
    // The axis is unchanged from here on, so a new fingerprint can come only from the base
    // request.
    g.scenario.values.set("difference", 0.06);
    EXPECT_NE(g.over(axis)->fingerprint, english->fingerprint);
}

TEST(DesignGrid, TwoAxesRowMajorOverPowerWithIntegerValuesRounded) {
    Grid g;
    g.scenario.target = InferenceTarget::power;
    g.scenario.values.set("n", 50);
    // Both halves round away from zero, 10.5 to 11 and −2.5 to −3, as the requests show. The n of
    // 50 in the base request is replaced in each cell.
    const auto grid = g.over({"n", {10.5, -2.5, 64}}, GridAxis{"sd", {0.1, 0.2}});
    ASSERT_TRUE(grid.has_value()) << grid.error().text();
    EXPECT_EQ(grid->quantity_id, "power");
    EXPECT_EQ(grid->quantity_label, "Power");
    ASSERT_EQ(grid->cells.size(), 6u);
    // The base request, then the cells a by a, b by b.
    ASSERT_EQ(g.requests.size(), 7u);
    const std::vector<std::int64_t> written = {11, 11, -3, -3, 64, 64};
    for (std::size_t k = 0; k < 6; ++k) {
        // Offset by one because the base request sits at index 0. With two values on the second
        // axis, cell k holds a[k / 2] and b[k % 2].
        EXPECT_EQ(g.requests[k + 1].values.values.at("n"), ParamValue::integer(written[k]));
        EXPECT_EQ(g.requests[k + 1].values.values.at("sd"),
                  ParamValue::real(k % 2 == 0 ? 0.1 : 0.2));
    }
    // The cell reports the axis value as it was given, not the rounded one that went into the
    // request.
    EXPECT_EQ(grid->cells[0].a, 10.5);
    EXPECT_EQ(grid->cells[1].b, 0.2);
    EXPECT_EQ(grid->cells[2].a, -2.5);
    // n = −3 is refused, and the next cells are computed all the same.
    EXPECT_EQ(grid->cells[2].display, "\u2014");
    EXPECT_FALSE(grid->cells[2].value);
    ASSERT_TRUE(grid->cells[2].error);
    EXPECT_NE(grid->cells[2].error->find("`n`"), std::string::npos);
    ASSERT_TRUE(grid->cells[4].value);
    EXPECT_NEAR(*grid->cells[4].value, 0.80743, 1e-5);
    EXPECT_EQ(grid->cells[4].display, "0.80743");
}

TEST(DesignGrid, ACellWithoutSolutionAndTheRecruitedSize) {
    Grid g;
    testing::RunModifier& dropout = g.scenario.add("dropout");
    // A fifth of the participants are lost, so 63 analysed need 63/0.8 = 78.75, hence 79
    // recruited. The value of the cell stays the analysed 63.
    dropout.attrition = 0.2;
    // No size can detect a difference of 0, so the second cell fails while the grid itself
    // succeeds.
    const auto grid = g.over({"difference", {0.05, 0}});
    ASSERT_TRUE(grid.has_value()) << grid.error().text();
    EXPECT_EQ(grid->cells[0].value, 63);
    EXPECT_EQ(grid->cells[0].recruited, 79);
    EXPECT_EQ(grid->cells[1].display, "\u2014");
    EXPECT_FALSE(grid->cells[1].recruited);
    EXPECT_NE(grid->cells[1].error->find("sample_size"), std::string::npos)
        << *grid->cells[1].error;
}

TEST(DesignGrid, TheBaseErrorIsTheGrids) {
    Grid g;
    // The fault lies in a parameter the axis does not touch, so the base request itself fails.
    // That error ends the grid after one computation, unlike an error in a single cell.
    g.scenario.values.set("sd", -1);
    const auto grid = g.over({"difference", {0.05}});
    ASSERT_FALSE(grid.has_value());
    EXPECT_EQ(grid.error().kind_name(), "invalid_parameter");
    EXPECT_EQ(g.requests.size(), 1u);
}

TEST(DesignGrid, SimulatedCellsRunOnThePreviewBudget) {
    struct Case {
        std::optional<std::uint64_t> requested;
        std::uint64_t per_cell;
    };
    for (const Case& c : {Case{10000, 1000}, Case{50000, 5000}, Case{500, 500}, Case{{}, 1000}}) {
        Grid g;
        // The second member is set so that the check on the cells can show it being dropped along
        // with the full budget.
        if (c.requested) g.scenario.simulation = SimulationSpec{*c.requested, 0.01};
        g.answer = [](const ComputeRequest&) {
            ComputeResult r;
            // The kernel here is not a simulated one: the grid learns of the simulation from these
            // diagnostics. They report 10000 replications in each case, so the smaller count in
            // the grid's note has to come from its own budget, while the seed 99 is taken from
            // here.
            r.simulation = SimulationDiagnostics{10000, 10000, 0.004, false, 99};
            return std::optional(std::expected<ComputeResult, ComputeError>(r));
        };
        const auto grid = g.over({"sd", {0.1, 0.2}});
        ASSERT_TRUE(grid.has_value());
        EXPECT_EQ(grid->simulation, (CurveSimulation{c.per_cell, 99}));
        // The base keeps the request's own budget, since it is the answer the user asked for. Only
        // the cells are cut down.
        EXPECT_EQ(g.requests[0].simulation, g.scenario.simulation);
        EXPECT_EQ(g.requests[1].simulation, (SimulationSpec{c.per_cell, std::nullopt}));
    }
}

TEST(DesignGrid, TheCellAtTheRequestsOwnValuesIsTheAnswerOnTheSheet) {
    Grid g;
    g.scenario.target = InferenceTarget::power;
    g.scenario.values.set("n", 50);
    // A simulated power that reads differently on every budget, as Monte
    // Carlo estimates do.
    g.answer = [](const ComputeRequest& r) {
        // The replication count can be read off the power: 10000, also used when nothing is
        // requested, gives 0.801, and the 1000 of a preview cell gives 0.8001.
        const std::uint64_t reps = r.simulation ? r.simulation->replications : 10000;
        ComputeResult result;
        (void)result.achieved.set("power", 0.8 + 1e-7 * static_cast<double>(reps));
        result.simulation = SimulationDiagnostics{reps, reps, 0.004, false, 99};
        return std::optional(std::expected<ComputeResult, ComputeError>(result));
    };
    const auto grid = g.over({"n", {40, 50.2}}, GridAxis{"sd", {0.1, 0.2}});
    ASSERT_TRUE(grid.has_value()) << grid.error().text();
    // The base, then three cells: 50.2 is written as the 50 of the request.
    ASSERT_EQ(g.requests.size(), 4u);
    std::vector<double> values;
    for (const GridCell& cell : grid->cells) values.push_back(*cell.value);
    // The third cell, n = 50 with sd 0.1, matches the base request and carries its 0.801. The
    // other three were computed on the preview budget, which is also what the note below reports.
    EXPECT_EQ(values, (std::vector<double>{0.8001, 0.8001, 0.801, 0.8001}));
    EXPECT_EQ(grid->simulation, (CurveSimulation{1000, 99}));
}

TEST(DesignGrid, ProgressAfterEachCellAndCancellationWithoutAPartialGrid) {
    Grid g;
    std::vector<Progress> sent;
    int cells_started = 0;
    g.answer = [&](const ComputeRequest&) {
        ++cells_started;
        return std::optional<std::expected<ComputeResult, ComputeError>>();
    };
    const ProgressHooks listening{[&](const Progress& p) { sent.push_back(p); },
                                  [] { return false; }};
    // None of these values is the scenario's own sd of 0.1, so the three cells each need a
    // computation of their own, four with the base.
    ASSERT_TRUE(g.over({"sd", {0.15, 0.2, 0.3}}, std::nullopt, listening).has_value());
    // One message for each cell; the base computation sends none.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2], (Progress{"grid", std::nullopt, 3, 3, 0, 0}));
    // Every computation, the base one included, can be cancelled and reports nothing.
    EXPECT_EQ(g.cancellable, std::vector<bool>(4, true));

    // Cancelled while the 7th of 12 cells is computed.
    Grid c;
    int computed = 0;
    bool stop = false;
    c.answer =
        [&](const ComputeRequest&) -> std::optional<std::expected<ComputeResult, ComputeError>> {
        // The count is compared before it is raised: the base is 0, so 7 is the seventh cell.
        // Setting stop together with the error keeps the hook and the computation in agreement.
        if (computed++ == 7) {
            stop = true;
            return std::unexpected(ComputeError::cancelled());
        }
        return std::nullopt;
    };
    const ProgressHooks cancel{{}, [&] { return stop; }};
    const auto cancelled = c.over({"sd", count(12)}, std::nullopt, cancel);
    ASSERT_FALSE(cancelled.has_value());
    EXPECT_EQ(cancelled.error(), ComputeError::cancelled());
    // The base and seven cells. The remaining five are never started.
    EXPECT_EQ(computed, 8);
}

}  // namespace
}  // namespace sorvelt::engine
