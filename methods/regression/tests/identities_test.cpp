// The family's identities against the catalogue plan: the nine regression
// ids in plan order, each with its effect parameter and its modifiers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/catalogue_plan.hpp"
#include "methods/regression/identities.hpp"

namespace sorvelt::regression {
namespace {

// Copies the views out of the span because a span has no equality operator, while vectors compare
// element by element and print on failure. The characters stay where the original views point.
std::vector<std::string_view> listed(std::span<const std::string_view> ids) {
    return {ids.begin(), ids.end()};
}

TEST(RegressionIdentities, NameTheNinePlannedTypesInPlanOrder) {
    // The order written here is part of what is tested; sorting or regrouping the entries would
    // make the comparison below fail.
    const Identity all[] = {
        identity::linear_slope,
        identity::linear_two_slopes,
        identity::linear_coefficient,
        identity::multiple_r2,
        identity::multiple_r2_increase,
        identity::multiple_r2_random,
        identity::logistic,
        identity::poisson,
        identity::mediation_cox,
    };
    // The filter keeps the catalogue's own order, so other families may stand between the
    // regression entries without affecting the result.
    std::vector<std::string_view> planned;
    for (const methods::PlannedMethod& m : methods::catalogue_plan())
        if (m.family == methods::Family::regression) planned.push_back(m.id);
    std::vector<std::string_view> ids;
    for (const Identity& i : all)
        ids.push_back(i.method_id);
    // Vector equality covers length, order and repeats at once: a type planned but not listed, or
    // listed twice, fails as surely as a misspelt id.
    EXPECT_EQ(ids, planned);
}

TEST(RegressionIdentities, EffectParametersAndModifierLists) {
    struct Case {
        Identity identity;
        std::string_view effect;
        std::vector<std::string_view> modifiers;
    };
    const std::vector<std::string_view> dropout = {"dropout"};
    const Case cases[] = {
        {identity::linear_slope, "slope_difference", dropout},
        {identity::linear_two_slopes, "slope_difference", {"allocation", "dropout"}},
        {identity::linear_coefficient, "coefficient", dropout},
        {identity::multiple_r2, "f_squared", dropout},
        {identity::multiple_r2_increase, "f_squared", dropout},
        {identity::multiple_r2_random, "r_squared_difference", dropout},
        {identity::logistic, "log_odds_ratio", dropout},
        {identity::poisson, "log_rate_ratio", dropout},
        {identity::mediation_cox, "mediator_coefficient", dropout},
    };
    // The method id is streamed into both expectations since the loop shares one source position,
    // and the id is what tells the failing row.
    for (const Case& c : cases) {
        EXPECT_EQ(c.identity.effect_param, c.effect) << c.identity.method_id;
        // The comparison is ordered: for the two-slopes type, allocation must come before dropout.
        EXPECT_EQ(listed(c.identity.admitted_modifiers), c.modifiers) << c.identity.method_id;
    }
    // One list serves every dropout-only type.
    EXPECT_EQ(identity::logistic.admitted_modifiers.data(),
              identity::mediation_cox.admitted_modifiers.data());
}

}  // namespace
}  // namespace sorvelt::regression
