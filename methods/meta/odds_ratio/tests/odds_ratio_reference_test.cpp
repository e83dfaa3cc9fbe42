// The review of log odds ratios through the catalogue against R's
// pwr.norm.test: powers, study counts, per-study sizes and detectable
// effects, under τ², R and I², design effects entered or from clusters,
// unequal groups, one-sided tests and several levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "methods/meta/tests/review_requests.hpp"

namespace sorvelt::meta {
namespace {

using testing::choose;
using testing::facade;
using testing::request;

// Rows computed in R are replayed through the catalogue: inputs_of turns a row into the inputs its
// solves share, and the test adds the sizes that each target needs. The fields are filled by
// position from the included table, so their order is part of the table's format. Some values act
// as switches: heterogeneity indexes heterogeneity_variants, a negative icc means the design
// effect was entered directly, and solved_per_group or detectable at 0 or below means that solve
// is not compared.
struct Reference {
    double odds_ratio, p_control, per_group, ratio;
    int heterogeneity;
    double value, icc, cluster_size, cv, design_effect, studies, alpha;
    int one_sided;
    double target, power;
    int solved_studies, solved_per_group;
    double detectable;
};

constexpr Reference reference[] = {
#include "methods/meta/odds_ratio/tests/reference/odds_ratio_reference.inc"
};

// The order is fixed by the index stored in the reference rows. Each name serves both as variant
// id and as parameter id.
constexpr const char* heterogeneity_variants[] = {"tau_squared", "heterogeneity_ratio",
                                                  "i_squared"};

// Neither studies nor participants per group is set here, because the size left out is the one a
// sample-size request solves.
RawValues inputs_of(const Reference& r) {
    RawValues v = RawValues()
                      .set("odds_ratio", r.odds_ratio)
                      .set("p_control", r.p_control)
                      .set("group_size_ratio", r.ratio)
                      .set("alpha", r.alpha)
                      .set("power_target", r.target);
    v.select_variant("heterogeneity", heterogeneity_variants[r.heterogeneity])
        .set(heterogeneity_variants[r.heterogeneity], r.value);
    // An ICC of 0 still counts as a cluster design; only a negative one selects the entered design
    // effect.
    if (r.icc < 0) {
        v.set("design_effect", r.design_effect);
    } else {
        v.select_variant("clustering", "cluster")
            .set("icc", r.icc)
            .set("cluster_size", r.cluster_size)
            .set("cluster_size_cv", r.cv);
    }
    choose(v, "tails", r.one_sided ? "one_sided" : "two_sided");
    return v;
}

TEST(MetaOddsRatioReference, PowersSizesAndEffectsAgreeWithR) {
    // A table that lost its rows would let the loop below pass without checking anything.
    ASSERT_EQ(std::size(reference), 12u);
    int per_group_solved = 0;
    int effects_solved = 0;
    for (const Reference& r : reference) {
        SCOPED_TRACE("OR " + std::to_string(r.odds_ratio) + " at " + std::to_string(r.studies) +
                     " studies");
        const RawValues base = inputs_of(r);
        const auto power = facade().compute(request(
            "meta-odds-ratio", InferenceTarget::power,
            base.clone().set("participants_per_group", r.per_group).set("studies", r.studies)));
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power->achieved.get("power"), r.power, 1e-12);

        const auto studies =
            facade().compute(request("meta-odds-ratio", InferenceTarget::sample_size,
                                     base.clone().set("participants_per_group", r.per_group)));
        ASSERT_TRUE(studies) << studies.error().text();
        EXPECT_EQ(studies->size.analysed("studies"), r.solved_studies);

        if (r.solved_per_group > 0) {
            // With the studies fixed and no per-group size, the same target now solves the
            // per-study size.
            RawValues at_k = base.clone().set("studies", r.studies);
            const auto per_group =
                facade().compute(request("meta-odds-ratio", InferenceTarget::sample_size, at_k));
            ASSERT_TRUE(per_group) << per_group.error().text();
            EXPECT_EQ(per_group->size.analysed("participants_per_group"), r.solved_per_group);
            ++per_group_solved;
        }
        if (r.detectable > 0) {
            RawValues at =
                base.clone().set("participants_per_group", r.per_group).set("studies", r.studies);
            const auto effect = facade().compute(
                request("meta-odds-ratio", InferenceTarget::detectable_effect, at));
            ASSERT_TRUE(effect) << effect.error().text();
            // The effect was entered as an odds ratio, but R's value is on the log scale, so the
            // canonical row is looked up.
            const auto theta = std::ranges::find(effect->assumptions, std::string("log_odds_ratio"),
                                                 &AssumptionRow::param_id);
            ASSERT_NE(theta, effect->assumptions.end());
            // The effect is found by solving the power for it, not by direct evaluation, hence a
            // wider tolerance than the 1e-12 used for power.
            EXPECT_NEAR(*theta->value, r.detectable, 1e-6);
            ++effects_solved;
        }
    }
    // Both solves are conditional, so these counts show that the switches did not skip rows that
    // should be compared.
    EXPECT_EQ(per_group_solved, 7);
    EXPECT_EQ(effects_solved, 7);
}

}  // namespace
}  // namespace sorvelt::meta
