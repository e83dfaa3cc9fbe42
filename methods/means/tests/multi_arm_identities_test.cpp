// The identities of the other multi-arm methods of means as the catalogue
// holds them: each id, the effect parameter the engine scales and searches,
// and the modifiers admitted, in their order.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "methods/means/tests/catalogue_requests.hpp"

namespace sorvelt::means {
namespace {

struct Identity {
    std::string_view id;
    std::string_view effect_param;
    std::vector<std::string_view> admitted;
};

TEST(MultiArmIdentities, IdsEffectParametersAndAdmittedModifiers) {
    const Identity table[] = {
        {"anova-one-way-f", "effect_f", {"dropout"}},
        {"anova-kruskal-wallis", "noncentrality_per_participant", {"dropout"}},
        {"means-rate-of-change", "slope_difference", {"allocation", "dropout"}},
        {"means-planned-contrast", "contrast_value", {"frame", "multiplicity", "fdr", "dropout"}},
        {"means-mmrm-last-visit", "standardised_effect", {"allocation"}},
        {"ancova", "effect_f", {"multiplicity", "fdr", "dropout"}},
        {"means-tukey-all-pairs", "mean_difference", {"dropout"}},
    };
    for (const Identity& row : table) {
        const Method* method = testing::facade().find_method(row.id);
        ASSERT_NE(method, nullptr) << row.id;
        EXPECT_EQ(method->id(), row.id);
        EXPECT_EQ(method->effect_param(), row.effect_param) << row.id;
        const auto admitted = method->admitted_modifiers();
        EXPECT_EQ(std::vector<std::string_view>(admitted.begin(), admitted.end()), row.admitted)
            << row.id;
    }
}

}  // namespace
}  // namespace sorvelt::means
