// What the two vaccine efficacy schemas share: the effect group, canonical in
// the efficacy whatever the design's ratio and proportion variants, and each
// of its variants entering one parameter of the design's schema.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "methods/proportions/vaccine_efficacy/vaccine_efficacy.hpp"
#include "methods/proportions/vaccine_efficacy_case_control/vaccine_efficacy_case_control.hpp"
#include "methods/proportions/vaccine_schema_parts.hpp"

namespace sorvelt::proportions {
namespace {

TEST(VaccineSchemaParts, TheEffectGroupIsCanonicalInTheEfficacy) {
    const ParameterisationGroup g = vaccine_schema::effect_group(
        "The effect.", "What trials state.",
        ParameterisationVariant::make("ratio", "Ratio", "1 − VE.", {"ratio"}),
        ParameterisationVariant::make("share", "Share", "p₁.", {"share"}));
    EXPECT_EQ(g.id, "effect");
    EXPECT_EQ(g.help, "The effect.");
    EXPECT_EQ(g.canonical_variant, "efficacy");
    EXPECT_EQ(g.default_variant, "efficacy");
    ASSERT_EQ(g.variants.size(), 3u);
    EXPECT_EQ(g.variants[0].params, std::vector<std::string>{"vaccine_efficacy"});
    EXPECT_EQ(g.variants[0].help, "What trials state.");
    EXPECT_EQ(g.variants[1].id, "ratio");
    EXPECT_EQ(g.variants[2].id, "share");
}

// Both designs' schemas hold, in the variant of "effect" each names, the
// parameter each of its variants enters.
TEST(VaccineSchemaParts, EachDesignsVariantsEnterItsOwnParameters) {
    const VaccineEfficacyCohort cohort;
    const VaccineEfficacyCaseControl case_control;
    for (const Method* method :
         {static_cast<const Method*>(&cohort), static_cast<const Method*>(&case_control)}) {
        const ParameterSchema s = method->schema();
        std::set<std::string> in_effect;
        for (const ParamSpec& p : s.params)
            if (p.group == "effect") in_effect.insert(p.id + "/" + *p.variant);
        const ParameterisationGroup& effect = s.groups.front();
        ASSERT_EQ(effect.id, "effect") << method->id();
        std::set<std::string> entered;
        for (const ParameterisationVariant& v : effect.variants)
            for (const std::string& p : v.params)
                entered.insert(p + "/" + v.id);
        EXPECT_EQ(entered, in_effect) << method->id();
    }
}

}  // namespace
}  // namespace sorvelt::proportions
