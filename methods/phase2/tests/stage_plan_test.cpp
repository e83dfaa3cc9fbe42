// The exact operating characteristics of a multistage plan, against a direct
// enumeration of every path of responses for small plans.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/numeric/dist/binomial.hpp"
#include "methods/phase2/stage_plan.hpp"

namespace sorvelt::phase2 {
namespace {

// The same characteristics by summing over every vector of stage counts.
StageOperating by_paths(const StagePlan& plan, double p) {
    StageOperating out;
    const std::size_t looks = plan.sizes.size();
    out.stopped_by_stage.assign(looks, 0.0);
    std::vector<std::uint64_t> added(looks);
    for (std::size_t k = 0; k < looks; ++k)
        added[k] = plan.sizes[k] - (k == 0 ? 0 : plan.sizes[k - 1]);
    // Walk the counts of each stage recursively.
    const auto walk = [&](auto&& self, std::size_t k, std::int64_t sum, double weight) -> void {
        for (std::uint64_t x = 0; x <= added[k]; ++x) {
            const double w = weight * dist::binom_pmf(x, added[k], p);
            const std::int64_t s = sum + static_cast<std::int64_t>(x);
            const bool last = k + 1 == looks;
            const bool futile = s <= plan.futility[k];
            const bool efficacious =
                !last && !futile && plan.efficacy[k] &&
                s >= static_cast<std::int64_t>(*plan.efficacy[k]);
            if (last || futile || efficacious) {
                for (std::size_t j = k; j < looks; ++j)
                    out.stopped_by_stage[j] += w;
                if (!last) out.early_stop += w;
                if (efficacious || (last && !futile)) out.reject += w;
                out.expected_size += w * static_cast<double>(plan.sizes[k]);
            } else {
                self(self, k + 1, s, w);
            }
        }
    };
    walk(walk, 0, 0, 1.0);
    return out;
}

void expect_same(const StageOperating& got, const StageOperating& want) {
    ASSERT_EQ(got.stopped_by_stage.size(), want.stopped_by_stage.size());
    for (std::size_t k = 0; k < got.stopped_by_stage.size(); ++k)
        EXPECT_NEAR(got.stopped_by_stage[k], want.stopped_by_stage[k], 1e-14) << k;
    EXPECT_NEAR(got.reject, want.reject, 1e-14);
    EXPECT_NEAR(got.early_stop, want.early_stop, 1e-14);
    EXPECT_NEAR(got.expected_size, want.expected_size, 1e-12);
}

TEST(StagePlan, OneStageIsTheUpperTailOfOneBinomial) {
    const StageOperating at = StagePlan::futility_only({25}, {8}).operating(0.2);
    // The reference loses a few digits to 1 − P(X ≤ 8).
    EXPECT_NEAR(at.reject, 1 - dist::binom_cdf(8, 25, 0.2), 1e-13);
    EXPECT_EQ(at.early_stop, 0.0);
    EXPECT_NEAR(at.expected_size, 25.0, 1e-12);
    ASSERT_EQ(at.stopped_by_stage.size(), 1u);
    EXPECT_NEAR(at.stopped_by_stage[0], 1.0, 1e-14);
}

TEST(StagePlan, AgreesWithEveryPathOfResponses) {
    struct Case {
        StagePlan plan;
        double p;
    };
    const std::vector<Case> cases = {
        // Simon's 2/18, 7/43.
        {StagePlan::futility_only({18, 43}, {2, 7}), 0.25},
        // A futility bound of −1 never stops; equal increments reuse their row.
        {StagePlan::futility_only({5, 10, 15}, {-1, 2, 5}), 0.3},
        // Fleming-like bounds: stops for futility and for efficacy.
        {StagePlan{{10, 15, 20}, {0, 1, 3}, {3, 3, std::nullopt}}, 0.2},
        {StagePlan{{10, 15, 20}, {0, 1, 3}, {3, 3, std::nullopt}}, 0.05},
        // An efficacy bound below the futility bound: the futility stop wins.
        {StagePlan{{6, 12}, {3, 6}, {2, std::nullopt}}, 0.5},
        // No efficacy stop and a negative bound at every interim look.
        {StagePlan{{4, 8, 12, 16}, {-3, -1, 1, 6}, {std::nullopt, 7, std::nullopt, std::nullopt}},
         0.45},
    };
    for (const Case& c : cases)
        expect_same(c.plan.operating(c.p), by_paths(c.plan, c.p));
}

TEST(StagePlan, AReusedRowGivesWhatOneStageOfTheSameSizeGives) {
    // Two interim looks that never stop, with equal increments (the row of
    // the first increment reused twice), end where one look at 21 ends.
    const StageOperating looks = StagePlan::futility_only({7, 14, 21}, {-1, -1, 8}).operating(0.35);
    const StageOperating once = StagePlan::futility_only({21}, {8}).operating(0.35);
    EXPECT_NEAR(looks.reject, once.reject, 1e-15);
    EXPECT_EQ(looks.early_stop, 0.0);
    EXPECT_NEAR(looks.expected_size, once.expected_size, 1e-12);
    EXPECT_NEAR(looks.stopped_by_stage[2], 1.0, 1e-14);
}

TEST(StagePlan, WithoutLooksEverythingIsZero) {
    const StageOperating none = StagePlan::futility_only({}, {}).operating(0.4);
    EXPECT_TRUE(none.stopped_by_stage.empty());
    EXPECT_EQ(none.reject, 0.0);
    EXPECT_EQ(none.expected_size, 0.0);
}

}  // namespace
}  // namespace sorvelt::phase2
