// The Kruskal–Wallis test through the method contract: its checks in their
// order (a negative size refused rather than handed to the law), no effect
// giving the level at every size, Noether's formula at two groups, the two
// spellings of the effect with the exceedance shown only while it is a
// probability, the derived rows, the sentence, and the texts in French.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/means/kruskal_wallis/kruskal_wallis.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;

// Being const, the one instance can serve all the tests without any of them changing it for the
// next.
const KruskalWallis kruskal;

// The effect goes in already canonical, as power reads it. Leaving n out leaves the size axis
// absent, which is how the missing-size refusal is reached; n is a double so that fractions and
// NaN can be tried.
Inputs design(double groups, double lambda, std::optional<double> n = std::nullopt) {
    Inputs in;
    in.nums = {{"groups", groups}, {"noncentrality_per_participant", lambda}};
    if (n) in.sizes["participants_per_group"] = *n;
    return in;
}

// The early cases carry several faults at once, and the one reported proves the order. The empty
// inputs under a margin frame are refused for the frame, and the negative Λ and the single group
// are refused although no size is given either.
TEST(KruskalWallis, PowerChecksItsInputsInOrder) {
    Inputs in;
    EXPECT_EQ(reason_of(kruskal.power(in.context({Frame::superiority(0.1), 0.05})).error()),
              "the Kruskal–Wallis test asks only whether the groups differ; a margin frame has no "
              "meaning for it");
    EXPECT_EQ(kruskal.power(in.context()).error(),
              ComputeError::missing_parameter("noncentrality_per_participant"));
    EXPECT_EQ(reason_of(kruskal.power(design(3, -0.01).context()).error()),
              "a noncentrality is non-negative");
    EXPECT_EQ(reason_of(kruskal.power(design(1, 0.1).context()).error()),
              "the Kruskal–Wallis test compares at least two groups");
    EXPECT_EQ(kruskal.power(design(3, 0.1).context()).error(),
              ComputeError::missing_parameter("participants_per_group"));
    // NaN fails every ordered comparison, so a check written as n < 0 would let it through; it
    // must be refused with the same reason as −1.
    for (const double n : {-1.0, std::nan("")}) {
        const auto refused = kruskal.power(design(3, 0.1, n).context());
        EXPECT_EQ(param_of(refused.error()), "participants_per_group") << n;
        EXPECT_EQ(reason_of(refused.error()), "a number of participants cannot be negative");
    }
    // No lower bound otherwise: half a participant per group is a power.
    EXPECT_TRUE(kruskal.power(design(3, 0.1, 0.5).context()).has_value());
    // With nobody in the trial the noncentrality is 0, and the power falls to the significance
    // level.
    EXPECT_NEAR(*kruskal.power(design(3, 0.1, 0).context()), 0.05, 1e-15);
}

// The noncentrality is the total size times Λ, so Λ = 0 keeps it at zero even for four million
// participants, and the power stays at α.
TEST(KruskalWallis, NoEffectGivesTheLevelAtEverySize) {
    for (const double n : {2.0, 44.0, 1e6})
        EXPECT_NEAR(*kruskal.power(design(4, 0, n).context({Frame::equality(), 0.01})), 0.01, 1e-14);
}

// At K = 2 the factor 12(K − 1)/K² is 3, so p = 0.58 gives Λ = 3 · 0.0064 = 0.0192. The total is
// then about (1.960 + 1.282)²/0.0192 = 547.3, or 273.6 per group, rounded up to 274.
TEST(KruskalWallis, TwoGroupsAreNoethersFormula) {
    Inputs in;
    in.nums = {{"groups", 2}, {"p_exceed_apart", 0.58}};
    const auto lambda = **kruskal.to_canonical("effect", "one_group_apart", in.values());
    EXPECT_NEAR(lambda, 3 * 0.08 * 0.08, 1e-16);
    Inputs sized = design(2, lambda);
    EXPECT_EQ(sized.solve(kruskal, 0.9), 274);
}

// Only the squared distance from ½ enters Λ, so 0.3 and 0.7 convert to the same value and the
// direction is lost; the way back can return just one of the two. Both entries stay in the inputs
// throughout, which shows that the variant decides which one is read.
TEST(KruskalWallis, TheExceedanceOfOneGroupApartBothWays) {
    Inputs in;
    in.nums = {{"groups", 3}, {"p_exceed_apart", 0.5}, {"noncentrality_per_participant", 0.07}};
    EXPECT_EQ(**kruskal.to_canonical("effect", "one_group_apart", in.values()), 0);
    in.nums["p_exceed_apart"] = 0.7;
    const double high = **kruskal.to_canonical("effect", "one_group_apart", in.values());
    in.nums["p_exceed_apart"] = 0.3;
    EXPECT_NEAR(**kruskal.to_canonical("effect", "one_group_apart", in.values()), high, 1e-16);
    EXPECT_NEAR(high, 12 * 2 * 0.04 / 9, 1e-16);
    EXPECT_EQ(**kruskal.to_canonical("effect", "noncentrality", in.values()), 0.07);
    in.nums["groups"] = 1;
    // A single group has no other to exceed. The conversion then succeeds with an empty value,
    // unlike the unknown variant below, which is an error.
    EXPECT_EQ(*kruskal.to_canonical("effect", "one_group_apart", in.values()), std::nullopt);
    EXPECT_EQ(kruskal.to_canonical("effect", "pairs", in.values()).error(),
              ComputeError::unknown_variant("effect", "pairs"));

    // Back from Λ to the root above ½, while that is a probability: up to
    // 3(K − 1)/K², 2/3 for three groups.
    Inputs canonical = design(3, 12 * 2 * 0.04 / 9);
    // ½ + √(0.10667 · 9/24) = ½ + 0.2, the root above one half.
    const auto p = kruskal.from_canonical("effect", "one_group_apart", canonical.values());
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR((*p)[0].value, 0.7, 1e-15);
    // The limit itself still converts: √(2/3 · 9/24) = ½, which makes p exactly 1 up to rounding.
    canonical.nums["noncentrality_per_participant"] = 2.0 / 3;
    EXPECT_NEAR(kruskal.from_canonical("effect", "one_group_apart", canonical.values())->front().value,
                1, 1e-15);
    // Just past the limit the root would be ½ + √0.2625 ≈ 1.012, no longer a probability, so no
    // value is shown rather than one clipped to 1.
    canonical.nums["noncentrality_per_participant"] = 0.7;
    EXPECT_EQ(kruskal.from_canonical("effect", "one_group_apart", canonical.values()), std::nullopt);
    EXPECT_EQ(kruskal.from_canonical("effect", "noncentrality", canonical.values()),
              (std::vector<IdValue>{{"noncentrality_per_participant", 0.7}}));
}

TEST(KruskalWallis, DerivedRowsOnlyForAtLeastTwoGroups) {
    // The size is a hair above 44, as a numerical search can leave it. It must count as 44 and not
    // round up to 45, which would make the total 135.
    Inputs in = design(3, 0.074331, 44.0000000001);
    in.nums["alpha"] = 0.05;
    const auto rows = kruskal.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].id, "df");
    EXPECT_EQ(rows[0].value, 2);
    EXPECT_EQ(rows[1].id, "chi_square_critical_value");
    // With two degrees of freedom the chi-square tail is exp(−x/2), so the critical value is −2 ln
    // 0.05.
    EXPECT_NEAR(rows[1].value, 5.991464547107979, 1e-12);
    EXPECT_EQ(rows[2].id, "participants_total");
    EXPECT_EQ(rows[2].value, 132);
    EXPECT_EQ(rows[3].id, "noncentrality");
    // This comparison is exact and uses the whole size 44, so the noncentrality must be derived
    // from the rounded total and not from the raw size.
    EXPECT_EQ(rows[3].value, 44 * 3 * 0.074331);
    // One group would leave zero degrees of freedom, and all the rows go, not just the one for df.
    in.nums["groups"] = 1;
    EXPECT_TRUE(kruskal.derived_extras(in.values(), in.sizes).empty());
}

TEST(KruskalWallis, TheSentenceDescribesOneGroupApartWhileItCan) {
    CanonicalSet values;
    values.nums = {{"groups", 3}, {"noncentrality_per_participant", 12 * 2 * 0.04 / 9},
                   {"alpha", 0.05}};
    const IdMap<std::string> none;
    // Neither a selection nor a reported row is given, so the 0.7 in the sentence can come only
    // from converting Λ back.
    const Reported apart{Selection{none, none}, {}, InferenceTarget::sample_size};
    DesignSize size{{{"participants_per_group", SizeStage::analysed, 44, 43.2, true}}};
    EXPECT_EQ(kruskal.justification(values, size, apart, 0.8012),
              "A parallel trial of 3 groups requires 44 participants per group — 132 in total — "
              "to give 80.1% power at a significance level of 0.05 for the Kruskal–Wallis test, "
              "with one group apart from the other 2, which are assumed exchangeable, at a "
              "probability of 0.7 that its observations exceed theirs, sized by Fan, Vodir and "
              "Vodir's noncentral chi-square method on 2 degrees of freedom.");
    // A noncentrality one group apart cannot give is stated as it is.
    values.nums["noncentrality_per_participant"] = 0.9;
    // The recruited size adds a parenthesis and leaves the total at 3 · 44 = 132.
    size.components.push_back({"participants_per_group", SizeStage::recruited, 49, 49, true});
    EXPECT_NE(kruskal.justification(values, size, apart, 0.8)
                  .find("44 participants per group (49 recruited per group after dropout "
                        "inflation) — 132 in total — to give 80.0% power at a significance level "
                        "of 0.05 for the Kruskal–Wallis test, at a noncentrality per participant "
                        "of 0.9 computed from the pairwise exceedance probabilities"),
              std::string::npos);
    // 0.07 is below 2/3 and could be put as a probability; the explicit choice of the
    // noncentrality takes precedence.
    const IdMap<std::string> by_lambda{{"effect", "noncentrality"}};
    const Reported noncentral{Selection{by_lambda, none}, {}, InferenceTarget::sample_size};
    values.nums["noncentrality_per_participant"] = 0.07;
    EXPECT_NE(kruskal.justification(values, size, noncentral, 0.8).find("of 0.07 computed"),
              std::string::npos);
    // The language holds while this object lives, so it needs a name, and the English expectations
    // have to come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_TRUE(kruskal.justification(values, size, noncentral, 0.8)
                    .starts_with("Un essai parallèle à 3 groupes requiert 44 participants par "
                                 "groupe (49 à recruter par groupe après majoration pour les "
                                 "sorties d’étude) — 132 au total —"));
}

TEST(KruskalWallis, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto [meta, schema] = french_texts::localized_and_checked(kruskal);
    EXPECT_EQ(meta.title, "Test de Kruskal–Wallis — plusieurs groupes comparés par les rangs");
    EXPECT_EQ(schema.groups[0].variants[0].label, "Un groupe à part des autres");
}

}  // namespace
}  // namespace sorvelt::means
