// The effect of the cluster designs of means: the group's variants enter
// exactly what the conversions read, each way, under the standard deviation
// the design names.

#include <gtest/gtest.h>

#include "methods/cluster/standardised_effect.hpp"
#include "methods/shared/tests/entered_values.hpp"

namespace sorvelt::cluster::standardised_effect {
namespace {

using entered_values::Entered;

TEST(ClusterStandardisedEffect, TheGroupEntersWhatTheConversionsRead) {
    const ParameterisationGroup g = group("The difference.", "Times the control arm's SD.");
    ASSERT_EQ(g.variants.size(), 2u);
    EXPECT_EQ(g.id, "effect");
    EXPECT_EQ(g.canonical_variant, "difference");
    EXPECT_EQ(g.default_variant, "difference");
    EXPECT_EQ(g.variants[1].help, "Times the control arm's SD.");
    const ParamSpec standardised = param("δ/σ₂", "In control-arm SDs.");
    EXPECT_EQ(standardised.group, g.id);
    EXPECT_EQ(standardised.variant, g.variants[1].id);
    EXPECT_EQ(g.variants[1].params, std::vector<std::string>{standardised.id});
    EXPECT_FALSE(standardised.default_value);

    // Each variant's entries give the canonical difference, and back.
    const Entered entered({{"difference", 0.6}, {"standardised_effect", 0.3}, {"sd_control", 2}});
    for (const ParameterisationVariant& v : g.variants) {
        EXPECT_DOUBLE_EQ(to_canonical(g.id, v.id, entered.values(), "sd_control").value().value(),
                         0.6)
            << v.id;
        const auto back = from_canonical(g.id, v.id, entered.values(), "sd_control");
        ASSERT_TRUE(back) << v.id;
        EXPECT_EQ(back->front().id, v.params.front());
    }
}

}  // namespace
}  // namespace sorvelt::cluster::standardised_effect
