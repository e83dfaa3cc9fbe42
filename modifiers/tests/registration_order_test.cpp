// The modifiers as the catalogue registers them: in the one fixed order,
// matching the switch that lets the published examples needing them run,
// and consulted in that order whatever order a request names them in.

#include <gtest/gtest.h>

#include <algorithm>

#include "methods/catalogue_plan.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

TEST(RegistrationOrder, TheBuiltModifiersInThePlannedOrder) {
    std::vector<std::string_view> ids;
    for (const auto& m : all())
        ids.push_back(m->id());
    EXPECT_EQ(ids, (std::vector<std::string_view>{"posterior_error", "frame", "multiplicity",
                                                  "fdr", "allocation", "nonadherence",
                                                  "dropout", "group_sequential",
                                                  "assurance"}));
    const auto& plan = methods::modifier_plan();
    auto next = plan.begin();
    for (std::string_view id : ids) {
        next = std::find(next, plan.end(), id);
        ASSERT_NE(next, plan.end()) << id << " is out of the planned order";
    }
    // The examples that need a modifier run exactly when it is registered.
    EXPECT_TRUE(std::ranges::equal(ids, examples::built_modifiers));

    // Only the false-discovery rate declares conflicts.
    for (const auto& m : catalogue().modifiers())
        EXPECT_EQ(m->conflicts().empty(), m->id() != "fdr") << m->id();
}

TEST(RegistrationOrder, ARequestIsComputedInRegistrationOrderWhateverItsOrder) {
    RawValues values = RawValues()
                           .set("difference", 0)
                           .set("sd", 40)
                           .set("margin", 10)
                           .set("alpha", 0.025)
                           .set("power_target", 0.9)
                           .set("dropout_rate", 0.2);
    choose(values, "frame", "non_inferiority");
    const auto named_first = catalogue().compute(
        request(testing::pooled, {"dropout", "frame"}, InferenceTarget::sample_size, values));
    const auto named_last = catalogue().compute(request(
        testing::pooled, {"frame", "dropout", "frame"}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(named_first && named_last);
    EXPECT_EQ(*named_first, *named_last);
    EXPECT_EQ(named_first->size.recruited("participants_per_arm"), 423);
    EXPECT_TRUE(named_first->justification.ends_with(
        "The trial is designed as a non-inferiority comparison with a margin of 10, tested "
        "one-sided. Recruitment is inflated for an anticipated dropout of 0.2."))
        << named_first->justification;
}

}  // namespace
}  // namespace sorvelt::modifiers
