// The one-way analysis of variance through the method contract: its checks
// in their order, the error degrees of freedom kept real, the three
// spellings of the effect (equal means giving an f of 0), the derived rows,
// the sentence and the texts in French.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "methods/means/one_way_anova/one_way_anova.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;

// One instance serves all the tests, which is possible because the method is const and keeps
// nothing between calls.
const OneWayAnovaF one_way;

// Inputs are added one at a time, so each error shows which check comes first among those still
// failing. Reordering the checks in power breaks this test even if every single check still works.
TEST(OneWayAnova, PowerChecksItsInputsInOrder) {
    Inputs in;
    // Nothing else has been set yet, so getting the frame's reason and not a missing parameter
    // proves that the frame is tested first.
    const auto margin = one_way.power(in.context({Frame::non_inferiority(0.1), 0.05}));
    EXPECT_EQ(reason_of(margin.error()),
              "the omnibus F tests only whether the arm means differ; a margin frame has no "
              "meaning for it");
    EXPECT_EQ(one_way.power(in.context()).error(), ComputeError::missing_parameter("effect_f"));
    in.nums["effect_f"] = 0.25;
    EXPECT_EQ(one_way.power(in.context()).error(), ComputeError::missing_parameter("groups"));
    // The size is still missing here. The refusal of a single arm must therefore come before the
    // size is looked up.
    in.nums["groups"] = 1;
    EXPECT_EQ(reason_of(one_way.power(in.context()).error()), "at least two arms are required");
    in.nums["groups"] = 3;
    EXPECT_EQ(one_way.power(in.context()).error(),
              ComputeError::missing_parameter("participants_per_arm"));
    // ν2 = 3(n − 1): 1.2 is computed, 0.6 refused.
    in.sizes["participants_per_arm"] = 1.4;
    EXPECT_TRUE(one_way.power(in.context()).has_value());
    in.sizes["participants_per_arm"] = 1.2;
    const auto few = one_way.power(in.context());
    // The error has to name the size and not groups, although both enter the degrees of freedom.
    EXPECT_EQ(param_of(few.error()), "participants_per_arm");
    EXPECT_EQ(reason_of(few.error()),
              "at least two participants per arm are required, so that the arms leave a "
              "within-group variance to estimate");
}

TEST(OneWayAnova, TwoArmsAreTheTwoSampleTTest) {
    // At these sizes the noncentrality 2·n·f² is 8 for 80% power, and 10.75, 10.54 and 11.5 for
    // 90%. The last three rise as the error degrees of freedom fall from 1052 to 170 and 44. No sd
    // is supplied, since power works on f alone.
    for (const auto& [f, power, n] : {std::tuple{0.25, 0.8, 64}, std::tuple{0.25, 0.9, 86},
                                      std::tuple{0.1, 0.9, 527}, std::tuple{0.5, 0.9, 23}}) {
        Inputs in;
        in.nums = {{"groups", 2}, {"effect_f", f}};
        EXPECT_EQ(in.solve(one_way, power), n) << f << " " << power;
    }
}

TEST(OneWayAnova, TheEffectSpelledThreeWays) {
    Inputs in;
    // The three entries describe different effects on purpose (0.3, 1.75 / 3.5 = 0.5 and about
    // 0.5126), so a variant that read the wrong input would be caught.
    in.nums = {{"sd", 3.5}, {"sd_of_means", 1.75}, {"effect_f", 0.3}};
    in.vectors["arm_means"] = {8.25, 11.75, 12.0, 13.0};
    const Values v = in.values();
    // The first dereference opens the expected, the second the optional inside it. The checks for
    // an absent value further down use one only, because they compare the optional itself.
    EXPECT_EQ(**one_way.to_canonical("effect", "standardised", v), 0.3);
    EXPECT_EQ(**one_way.to_canonical("effect", "sd_of_means", v), 0.5);
    // Σ(μ − μ̄)² = 12.875 over the four arms: a spread of 1.794.
    EXPECT_NEAR(**one_way.to_canonical("effect", "means", v), std::sqrt(12.875 / 4) / 3.5, 1e-15);
    EXPECT_NEAR(**one_way.to_canonical("effect", "means", v), 0.5126, 5e-5);
    // Equal means are a valid entry with an effect of 0, which has to stay distinct from the empty
    // list below, where there is no effect to report.
    in.vectors["arm_means"] = {4, 4, 4};
    EXPECT_EQ(**one_way.to_canonical("effect", "means", in.values()), 0);
    in.vectors["arm_means"] = {};
    EXPECT_EQ(*one_way.to_canonical("effect", "means", in.values()), std::nullopt);
    in.vectors["arm_means"] = {1, 2};
    // The means are usable again, so the empty result can only come from the sd of 0.
    in.nums["sd"] = 0;
    EXPECT_EQ(*one_way.to_canonical("effect", "means", in.values()), std::nullopt);
    EXPECT_EQ(*one_way.to_canonical("effect", "sd_of_means", in.values()), std::nullopt);
    // v was taken before the inputs were altered and still holds a complete set, so these errors
    // are due to the names alone.
    EXPECT_EQ(one_way.to_canonical("effect", "difference", v).error(),
              ComputeError::unknown_variant("effect", "difference"));
    EXPECT_EQ(one_way.to_canonical("spread", "means", v).error(),
              ComputeError::unknown_group("spread"));

    Inputs canonical;
    canonical.nums = {{"effect_f", 0.2}, {"sd", 2}};
    EXPECT_EQ(one_way.from_canonical("effect", "sd_of_means", canonical.values()),
              (std::vector<IdValue>{{"sd_of_means", 0.4}}));
    EXPECT_EQ(one_way.from_canonical("effect", "standardised", canonical.values()),
              (std::vector<IdValue>{{"effect_f", 0.2}}));
    // A list of means cannot be rebuilt from their spread.
    EXPECT_EQ(one_way.from_canonical("effect", "means", canonical.values()), std::nullopt);
}

TEST(OneWayAnova, DerivedRowsRoundTheTotalOnlyAndNeedASize) {
    Inputs in;
    in.nums = {{"groups", 4}, {"effect_f", 0.5}};
    // Groups and f are present, so the missing size alone accounts for the empty list.
    EXPECT_TRUE(one_way.derived_extras(in.values(), in.sizes).empty());
    // A size just above 12, such as a search may end on, must count as 12. A plain ceiling would
    // make it 13 per arm and the total 52 instead of 48.
    in.sizes["participants_per_arm"] = 12.0000000001;
    const auto rows = one_way.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "participants_total");
    EXPECT_EQ(rows[0].value, 48);
    EXPECT_EQ(rows[1].id, "noncentrality");
    // Exact equality holds because the factors 4, 0.5 and 0.25 are powers of two and multiplying
    // by them does not round. It also shows that the unrounded size is used.
    EXPECT_EQ(rows[1].value, 4 * 12.0000000001 * 0.25);
}

DesignSize per_arm(std::int64_t n, std::optional<std::int64_t> recruited) {
    return contract_inputs::solved("participants_per_arm", n, recruited);
}

TEST(OneWayAnova, TheSentenceWithTheRecruitedArms) {
    CanonicalSet values;
    values.nums = {{"groups", 4}, {"effect_f", 0.5}, {"sd", 3.5}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}, InferenceTarget::sample_size};
    // The totals are per-arm counts times four arms: 48 analysed and 56 recruited. The power of
    // 0.8237 is printed with one decimal as 82.4%.
    EXPECT_EQ(one_way.justification(values, per_arm(12, 14), reported, 0.8237),
              "A one-way analysis of variance across 4 arms requires 12 participants per arm (48 "
              "in all; 14 per arm and 56 in all recruited after dropout inflation) to detect a "
              "spread of the arm means of 1.75 (Vuvez's f 0.5, within-group SD 3.5) with 82.4% "
              "power at a significance level of 0.05 (Ruda, Vodi, Vazu & Zodovazozo 2017, §3.4).");
    // The English sentence has to be checked before this line, since texts rendered after it are
    // French. Without a recruited count the note is reduced to the total, and the spread is
    // written with a decimal comma.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_TRUE(one_way.justification(values, per_arm(12, std::nullopt), reported, 0.8237)
                    .starts_with("Une analyse de variance à un facteur sur 4 bras requiert 12 "
                                 "participants par bras (48 au total) pour détecter une "
                                 "dispersion des moyennes des bras de 1,75"));
}

TEST(OneWayAnova, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto [meta, schema] = french_texts::localized_and_checked(one_way);
    EXPECT_EQ(meta.title, "ANOVA à un facteur, test F global");
    // Depends on arm_means being the fourth parameter of the schema. The index 2 counts from zero,
    // the label from one.
    EXPECT_EQ(schema.params[3].param_type.element_label_at(2), "Bras 3");
}

}  // namespace
}  // namespace sorvelt::means
