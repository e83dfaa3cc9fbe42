// The review of standardised mean differences through the catalogue against
// R's pwr.norm.test: powers, study counts, per-study sizes and detectable
// effects, under τ², R and I², design effects entered or from clusters,
// unequal groups, one-sided tests and several levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "methods/meta/tests/review_requests.hpp"

namespace sorvelt::meta {
namespace {

using testing::choose;
using testing::facade;
using testing::request;

// One row of the reference table. Rows are filled by position, so the order of the fields has to
// match the columns of the included file. Three fields also act as switches: a negative icc means
// the design effect was entered directly, and a zero solved_per_group or detectable means that
// question is not asked of the row.
struct Reference {
    double delta, per_group, ratio;
    int heterogeneity;
    double value, icc, cluster_size, cv, design_effect, studies, alpha;
    int one_sided;
    double target, power;
    int solved_studies, solved_per_group;
    double detectable;
};

constexpr Reference reference[] = {
#include "methods/meta/mean_difference/tests/reference/mean_difference_reference.inc"
};

// Indexed by Reference::heterogeneity, so 0 is τ², 1 is R and 2 is I². The same string names both
// the variant and its input; reordering the list would read the reference values on the wrong
// scale.
constexpr const char* heterogeneity_variants[] = {"tau_squared", "heterogeneity_ratio",
                                                  "i_squared"};

// Leaves out the number of studies and the per-group size, because each question in the test
// supplies the ones it does not solve for.
RawValues inputs_of(const Reference& r) {
    RawValues v = RawValues()
                      .set("standardised_difference", r.delta)
                      .set("group_size_ratio", r.ratio)
                      .set("alpha", r.alpha)
                      .set("power_target", r.target);
    v.select_variant("heterogeneity", heterogeneity_variants[r.heterogeneity])
        .set(heterogeneity_variants[r.heterogeneity], r.value);
    // Only one spelling of the clustering is set: the design effect itself, or the cluster inputs
    // from which it has to be derived.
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

ComputeRequest asked(InferenceTarget target, RawValues values) {
    return request("meta-mean-difference", target, std::move(values));
}

// Each row is put to the catalogue up to four times: for the power, the number of studies, the
// per-group size and the detectable effect.
TEST(MetaMeanDifferenceReference, PowersSizesAndEffectsAgreeWithR) {
    ASSERT_EQ(std::size(reference), 10u);
    int per_group_solved = 0;
    int effects_solved = 0;
    for (const Reference& r : reference) {
        SCOPED_TRACE("δ " + std::to_string(r.delta) + " at " + std::to_string(r.studies) +
                     " studies");
        const RawValues base = inputs_of(r);
        // clone leaves base without the two sizes, which the solving requests below depend on.
        const RawValues complete =
            base.clone().set("participants_per_group", r.per_group).set("studies", r.studies);
        const auto power = facade().compute(asked(InferenceTarget::power, complete));
        ASSERT_TRUE(power) << power.error().text();
        EXPECT_NEAR(*power->achieved.get("power"), r.power, 1e-12);

        // The studies are left unset here, since they are the size being solved; the per-group
        // request further down leaves out the other size instead.
        const auto studies = facade().compute(asked(
            InferenceTarget::sample_size, base.clone().set("participants_per_group", r.per_group)));
        ASSERT_TRUE(studies) << studies.error().text();
        EXPECT_EQ(studies->size.analysed("studies"), r.solved_studies);

        if (r.solved_per_group > 0) {
            const auto per_group = facade().compute(
                asked(InferenceTarget::sample_size, base.clone().set("studies", r.studies)));
            ASSERT_TRUE(per_group) << per_group.error().text();
            EXPECT_EQ(per_group->size.analysed("participants_per_group"), r.solved_per_group);
            ++per_group_solved;
        }
        if (r.detectable > 0) {
            const auto effect =
                facade().compute(asked(InferenceTarget::detectable_effect, complete));
            ASSERT_TRUE(effect) << effect.error().text();
            // The solved effect is read from the assumption rows of the result, found by its
            // parameter id and not by position.
            const auto delta =
                std::ranges::find(effect->assumptions, std::string("standardised_difference"),
                                  &AssumptionRow::param_id);
            ASSERT_NE(delta, effect->assumptions.end());
            EXPECT_NEAR(*delta->value, r.detectable, 1e-6);
            ++effects_solved;
        }
    }
    // The two totals catch a table whose zeros would quietly skip the conditional checks above:
    // six rows have to reach each block.
    EXPECT_EQ(per_group_solved, 6);
    EXPECT_EQ(effects_solved, 6);
}

}  // namespace
}  // namespace sorvelt::meta
