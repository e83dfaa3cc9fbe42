/*
 * Pins the compact JSON of two records that are written here but not read back, where every member
 * appears even when it has nothing to say.
 */
#include <gtest/gtest.h>

#include "core/values/modifier_info.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt {
namespace {

using json::to_compact;

TEST(ModifierInfo, ConflictsAlwaysWritten) {
    // An empty list of conflicts is written as [], and an empty reason as "", so neither member is
    // dropped.
    EXPECT_EQ(to_compact(ModifierInfo{"dropout", "Dropout", {}}),
              R"({"id":"dropout","title":"Dropout","conflicts":[]})");
    EXPECT_EQ(
        to_compact(ModifierInfo{
            "multiplicity", "Multiplicity", {{"fdr", "both adjust alpha"}, {"x", ""}}}),
        R"({"id":"multiplicity","title":"Multiplicity","conflicts":[{"id":"fdr","reason":"both adjust alpha"},)"
        R"({"id":"x","reason":""}]})");
}

TEST(TargetAvailability, ReasonIsNullable) {
    // An available target carries a null reason instead of omitting the member.
    EXPECT_EQ(to_compact(TargetAvailability{InferenceTarget::power, true, std::nullopt}),
              R"({"target":"power","available":true,"reason":null})");
    EXPECT_EQ(
        to_compact(TargetAvailability{InferenceTarget::detectable_effect, false, "no closed form"}),
        R"({"target":"detectable_effect","available":false,"reason":"no closed form"})");
}

}  // namespace
}  // namespace sorvelt
