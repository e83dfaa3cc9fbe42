// Powers and sizes of the three rank-test methods against SciPy and mpmath
// (reference/make_rank_reference.py, output committed beside it), and the
// two routes against a simulation of the rank tests themselves
// (reference/make_rank_simulation.py).

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "core/numeric/dist/tests/accuracy.hpp"
#include "methods/means/mann_whitney/mann_whitney.hpp"
#include "methods/means/van_elteren/van_elteren.hpp"
#include "methods/means/wilcoxon_signed_rank/wilcoxon_signed_rank.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::means {
namespace {

// A row gives one design, the `target` power to solve for, the whole `size` that solve has to
// return, and the `power` at that size. The size is an integer so that it can be compared exactly.
struct RankSizeRow {
    std::string_view method, route, shape;
    double effect, sd, alpha, ratio, target;
    std::int64_t size;
    double power;
};
struct RankPowerRow {
    std::string_view method, route, shape;
    double effect, sd, alpha, ratio, size, power;
};
// There is no sd or alpha here: the test supplies an sd of 1, so `shift` is in standard
// deviations, and uses the default analysis. `mc_se` sets the tolerance of each row.
struct SimulatedRankPower {
    std::string_view method, shape;
    double shift;
    int size;
    double ratio, power, mc_se;
};
#include "methods/means/tests/reference/rank_reference.inc"
#include "methods/means/tests/reference/rank_simulation.inc"

const MannWhitney mann_whitney;
const WilcoxonSignedRank signed_rank;
const VanElteren van_elteren;

// Returns a reference to one of the constants above, which live as long as the program. An id
// matching neither of the first two selects van Elteren, so the ids in the tables must be exact.
const Method& method_of(std::string_view id) {
    if (id == mann_whitney.id()) return mann_whitney;
    if (id == signed_rank.id()) return signed_rank;
    return van_elteren;
}

// The inputs of one design; the van Elteren effect is the weighted
// probability.
contract_inputs::Inputs design(std::string_view method, std::string_view route,
                               std::string_view shape, double effect, double sd, double ratio) {
    contract_inputs::Inputs in;
    // Van Elteren takes neither sd, route nor shape, so those arguments have no effect on its
    // rows.
    if (method == van_elteren.id()) {
        in.nums["p_exceed_weighted"] = effect;
    } else {
        in.nums = {{"difference", effect}, {"sd", sd}};
        in.choices = {{"method", std::string(route)}, {"family", std::string(shape)}};
    }
    // Has to follow the branch: the other two methods assign `nums` as a whole, which would
    // discard a ratio set earlier.
    in.nums["allocation_ratio"] = ratio;
    return in;
}

std::string where(std::string_view method, std::string_view route, std::string_view shape,
                  double effect, double ratio, double n) {
    return std::string(method) + " " + std::string(route) + " " + std::string(shape) +
           " effect=" + std::to_string(effect) + " r=" + std::to_string(ratio) +
           " n=" + std::to_string(n);
}

TEST(RankReference, SizesAgreeWithScipyToTheParticipant) {
    dist::testing::WorstError error("rank-test power at the reference size");
    for (const RankSizeRow& row : rank_size_rows) {
        contract_inputs::Inputs in =
            design(row.method, row.route, row.shape, row.effect, row.sd, row.ratio);
        const Method& method = method_of(row.method);
        const Analysis analysis{Frame::equality(), row.alpha, Direction::higher_better};
        // Solved before any size is put into `in`, so the solver starts from the design and the
        // target alone.
        const auto size = in.solve(method, row.target, analysis);
        const std::string at = where(row.method, row.route, row.shape, row.effect, row.ratio,
                                     static_cast<double>(row.size));
        ASSERT_TRUE(size.has_value()) << at << ": " << size.error().text();
        EXPECT_EQ(*size, row.size) << at;
        // The power is taken at the reference size, not the solved one, so a wrong size does not
        // also shift the power comparison.
        in.sizes[std::string(method.schema().size_axes[0].id)] = static_cast<double>(row.size);
        error.absolute(*method.power(in.context(analysis)), row.power, at);
    }
    error.expect_below(1e-13);
}

TEST(RankReference, PowersAtFractionalSizesAgreeWithScipy) {
    dist::testing::WorstError error("rank-test power at fractional sizes");
    for (const RankPowerRow& row : rank_power_rows) {
        contract_inputs::Inputs in =
            design(row.method, row.route, row.shape, row.effect, row.sd, row.ratio);
        const Method& method = method_of(row.method);
        // `size` is a double in these rows and goes in unrounded, which checks the power between
        // whole participants.
        in.sizes[std::string(method.schema().size_axes[0].id)] = row.size;
        const auto power =
            method.power(in.context({Frame::equality(), row.alpha, Direction::higher_better}));
        const std::string at =
            where(row.method, row.route, row.shape, row.effect, row.ratio, row.size);
        ASSERT_TRUE(power.has_value()) << at << ": " << power.error().text();
        error.absolute(*power, row.power, at);
    }
    error.expect_below(1e-13);
}

// What the route help texts state about the routes against the rank tests
// themselves, at two-sided 0.05: Noether's formula is never optimistic, and
// within 0.02 once a design has a hundred participants; the efficiency
// adjustment is accurate under the normal and optimistic under the other
// shapes. Each check allows three Monte Carlo standard errors.
TEST(RankReference, TheRoutesAgainstASimulationOfTheTestsThemselves) {
    for (const SimulatedRankPower& row : simulated_rank_powers) {
        const bool two_arms = row.method == mann_whitney.id();
        // Mann-Whitney sizes count the first arm: 50 at a ratio of 1 makes 100 participants and
        // brings in the 0.02 check below, while a signed-rank size of 50 stays 50.
        const double participants = two_arms ? row.size * (1 + row.ratio) : row.size;
        const std::string at = where(row.method, "", row.shape, row.shift, row.ratio, row.size);
        const double slack = 3 * row.mc_se;
        for (const char* route : {"noether", "efficiency"}) {
            contract_inputs::Inputs in =
                design(row.method, route, row.shape, row.shift, 1, row.ratio);
            const Method& method = method_of(row.method);
            in.sizes[std::string(method.schema().size_axes[0].id)] = row.size;
            const double power = *method.power(in.context());
            if (std::string_view(route) == "noether") {
                EXPECT_LE(power, row.power + slack) << at;
                if (participants >= 100) {
                    // With a simulated power of 0.80 and a standard error of 0.001, the slack is
                    // 0.003, so Noether's power must lie between 0.777 and 0.803.
                    EXPECT_LE(row.power - power, 0.02 + slack) << at;
                }
            } else if (row.shape == "normal") {
                // Accuracy is held on both sides here, since an efficiency power too low under the
                // normal would be as wrong as one too high.
                EXPECT_LE(std::fabs(power - row.power), 0.01 + slack) << at;
            } else {
                // Only the direction is checked: the power may exceed the simulated one by any
                // amount.
                EXPECT_GE(power, row.power - slack) << at;
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::means
