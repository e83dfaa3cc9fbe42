// The assurance entry of every registered proportion method's own schema: a
// method that admits the assurance modifier asks for it to be switched on,
// with the one reason such methods share; one that does not says it is not
// admitted. A method built later falls under the same check.

#include <gtest/gtest.h>

#include <algorithm>

#include "methods/catalogue_plan.hpp"
#include "methods/registration.hpp"
#include "methods/shared/assurance_target.hpp"

namespace sorvelt::proportions {
namespace {

bool proportion_family(methods::Family family) {
    return family == methods::Family::proportions ||
           family == methods::Family::paired_stratified_proportions;
}

TEST(ProportionAssuranceReason, TheReasonFollowsWhetherTheModifierIsAdmitted) {
    const Ulvarn facade = methods::ulvarn({});
    const std::string switch_on = *targets::assurance_needs_modifier().reason;
    int admitting = 0;
    for (const methods::PlannedMethod& planned : methods::catalogue_plan()) {
        const Method* method = facade.kernel(planned.id);
        if (method == nullptr || !proportion_family(planned.family)) continue;
        const ParameterSchema schema = method->schema();
        const auto entry = std::ranges::find(schema.targets, InferenceTarget::assurance,
                                             &TargetAvailability::target);
        ASSERT_NE(entry, schema.targets.end()) << planned.id;
        EXPECT_FALSE(entry->available) << planned.id;
        ASSERT_TRUE(entry->reason) << planned.id;
        const auto admitted = method->admitted_modifiers();
        if (std::ranges::find(admitted, "assurance") != admitted.end()) {
            ++admitting;
            EXPECT_EQ(*entry->reason, switch_on) << planned.id;
        } else {
            EXPECT_TRUE(entry->reason->ends_with("is not admitted on this kernel yet."))
                << planned.id << ": " << *entry->reason;
        }
    }
    // The two-proportion z test at least admits it.
    EXPECT_GE(admitting, 1);
}

}  // namespace
}  // namespace sorvelt::proportions
