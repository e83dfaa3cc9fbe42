/*
 * Checks that a refusing modifier leaves its input untouched, for a single transform and for a
 * chain, and that a chain runs in order while gathering warnings and derived ids. The marking
 * helper writes before it refuses, so each refusal leaves a partial change that has to be
 * discarded. Comparing against a full copy taken beforehand catches any trace of it.
 */
#include <gtest/gtest.h>

#include "core/engine/tests/test_kernel.hpp"
#include "core/engine/transform.hpp"

namespace sorvelt::engine {
namespace {

using testing::TestModifier;

// Writes its mark, then refuses when told to: a refusal after a partial change.
TestModifier marking(std::string id, bool refuses) {
    TestModifier modifier(id);
    modifier.derived = {"marked"};
    // Captures by value, because the callback runs after the parameters of marking are gone.
    modifier.rewrite = [id, refuses](CanonicalSet& values)
        -> std::expected<std::vector<Warning>, ComputeError> {
        values.nums["marked"] = 1.0;
        // Every marking modifier writes the same key, so the id left there tells which one ran
        // last.
        values.choices["by"] = id;
        if (refuses) return std::unexpected(ComputeError::invalid_parameter(id, "refused"));
        return std::vector<Warning>{Warning::general("from_" + id, id)};
    };
    return modifier;
}

TEST(TransformValues, ARefusalLeavesTheValuesAsTheyWere) {
    CanonicalSet values;
    values.nums = {{"difference", 1.0}};
    const CanonicalSet before = values;
    const auto refused = transform_values(marking("dropout", true), values, "difference", {});
    EXPECT_EQ(refused.error(), ComputeError::invalid_parameter("dropout", "refused"));
    EXPECT_EQ(values, before);

    const auto done = transform_values(marking("dropout", false), values, "difference", {});
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(values.nums.at("marked"), 1.0);
    EXPECT_EQ(values.choices.at("by"), "dropout");
}

TEST(ApplyTransforms, InOrderWithWarningsAndDerivedIds) {
    const TestModifier first = marking("frame", false);
    const TestModifier second = marking("dropout", false);
    const TestModifier refusing = marking("assurance", true);
    Canonicalised canonical;
    // An earlier warning, so that the count of three shows new ones are appended and not put in
    // its place.
    canonical.warnings = {Warning::about("atypical_value", "sd", "earlier")};
    canonical.values.nums = {{"difference", 1.0}};

    const std::vector<const Modifier*> both = {&first, &second};
    ASSERT_TRUE(apply_transforms(both, canonical, "difference", {}).has_value());
    EXPECT_EQ(canonical.values.choices.at("by"), "dropout");
    ASSERT_EQ(canonical.warnings.size(), 3u);
    EXPECT_EQ(canonical.warnings[1].code, "from_frame");
    EXPECT_EQ(canonical.warnings[2].code, "from_dropout");
    // Both modifiers declare "marked", and the set keeps it once.
    EXPECT_EQ(canonical.derived_ids, (IdSet{"marked"}));

    const Canonicalised before = canonical;
    // The refusing modifier would leave "assurance" under "by" and the next one "frame", so either
    // write would show against the "dropout" already there.
    const std::vector<const Modifier*> ending = {&refusing, &first};
    EXPECT_EQ(apply_transforms(ending, canonical, "difference", {}).error(),
              ComputeError::invalid_parameter("assurance", "refused"));
    EXPECT_EQ(canonical, before);
}

}  // namespace
}  // namespace sorvelt::engine
