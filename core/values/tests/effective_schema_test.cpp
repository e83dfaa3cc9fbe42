#include <gtest/gtest.h>

#include "core/values/effective_schema.hpp"

namespace sorvelt {
namespace {

// A schema with a defaulted probability, a time parameter without default
// (its unit seeds only beside a value), a choice entered only in one variant,
// a count with neither, and two groups.
EffectiveSchema fixture() {
    EffectiveSchema schema;
    schema.method_id = "fixture";
    schema.params = {
        ParamSpec::real("alpha", "Alpha", "", Dimension::probability, Bounds{})
            .with_default(ParamValue::real(0.05)),
        ParamSpec::real("follow_up", "Follow-up", "", Dimension::time, Bounds{}),
        ParamSpec::real("sides", "Sides", "", Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::choice("two"))
            .in_variant("effect", "ratio"),
        ParamSpec::real("n", "N", "", Dimension::count, Bounds{}),
        ParamSpec::vector("weights", "Weights", "", Dimension::dimensionless, Bounds{}, "arms",
                          "Arm {i}", 1.0)
            .with_default(ParamValue::vector({1.0, 1.0})),
    };
    schema.groups = {
        ParameterisationGroup{"effect", "Effect", "", "difference", "difference", {}, true},
        ParameterisationGroup{"spread", "Spread", "", "sd", "sd", {}, false},
    };
    return schema;
}

bool every(const ParamSpec&) {
    return true;
}

TEST(SeedDefaults, FillsEverythingThenChangesNothing) {
    RawValues values;
    fixture().seed_defaults(values, every);
    RawValues expected;
    expected.values = {{"alpha", ParamValue::real(0.05)},
                       {"sides", ParamValue::choice("two")},
                       {"weights", ParamValue::vector({1.0, 1.0})}};
    expected.units = {{"alpha", "proportion"}};
    expected.variants = {{"effect", "difference"}, {"spread", "sd"}};
    EXPECT_EQ(values, expected);

    RawValues again = values;
    fixture().seed_defaults(again, every);
    EXPECT_EQ(again, values);
}

// A default the request does not read is not written, nor its unit.
TEST(SeedDefaults, OnlyWhatIsReadIsWritten) {
    RawValues values;
    fixture().seed_defaults(values, [](const ParamSpec& spec) { return spec.id != "alpha"; });
    EXPECT_FALSE(values.values.contains("alpha"));
    EXPECT_FALSE(values.units.contains("alpha"));
    EXPECT_TRUE(values.values.contains("sides"));
}

TEST(SeedDefaults, KeepsWhatTheUserEntered) {
    RawValues values;
    values.values = {{"alpha", ParamValue::integer(1)},  // another kind than the default
                     {"unknown", ParamValue::boolean(true)}};
    values.units = {{"follow_up", "weeks"}, {"unknown", "furlongs"}};
    values.variants = {{"effect", "ratio"}};
    fixture().seed_defaults(values, every);
    EXPECT_EQ(values.values.at("alpha"), ParamValue::integer(1));
    EXPECT_EQ(values.values.at("unknown"), ParamValue::boolean(true));
    EXPECT_EQ(values.values.at("sides"), ParamValue::choice("two"));
    // The value was entered, the unit was not: the default unit is added.
    EXPECT_EQ(values.units.at("alpha"), "proportion");
    EXPECT_EQ(values.units.at("follow_up"), "weeks");
    EXPECT_EQ(values.units.at("unknown"), "furlongs");
    EXPECT_EQ(values.variants.at("effect"), "ratio");
    EXPECT_EQ(values.variants.at("spread"), "sd");
    EXPECT_FALSE(values.values.contains("n"));
    EXPECT_FALSE(values.units.contains("n"));
}

// A unit given without a value is not what a default is read in: the
// default goes in beside its own unit, so that the stored request computes
// what the request computed (a level of 0.05 beside "percent" would be read
// as 0.0005).
TEST(SeedDefaults, PutsADefaultBesideItsOwnUnit) {
    RawValues values;
    values.units = {{"alpha", "percent"}, {"follow_up", "weeks"}};
    fixture().seed_defaults(values, every);
    EXPECT_EQ(values.values.at("alpha"), ParamValue::real(0.05));
    EXPECT_EQ(values.units.at("alpha"), "proportion");
    EXPECT_EQ(values.units.at("follow_up"), "weeks") << "no default to put beside it";

    RawValues entered;
    entered.values = {{"alpha", ParamValue::real(5.0)}};
    entered.units = {{"alpha", "percent"}};
    fixture().seed_defaults(entered, every);
    EXPECT_EQ(entered.units.at("alpha"), "percent") << "a unit beside its value stays";
}

// A target offered under some options of a choice alone names them after
// its reason; one every setting offers writes no condition.
TEST(TargetAvailability, TheOptionsThatOfferItAreWrittenOnlyWhenThereAreAny) {
    const TargetAvailability effect = TargetAvailability::offered_only_when(
        InferenceTarget::detectable_effect, "test_form", {"ruda", "exact"}, "not from δ alone");
    EXPECT_TRUE(effect.available);
    EXPECT_EQ(json::to_compact(effect),
              R"({"target":"detectable_effect","available":true,"reason":"not from δ alone",)"
              R"("offered_when":[{"choice":"test_form","options":["ruda","exact"]}]})");
    EXPECT_EQ(json::to_compact(TargetAvailability{InferenceTarget::power, true, std::nullopt}),
              R"({"target":"power","available":true,"reason":null})");
}

TEST(EffectiveSchema, WrittenKeysInFieldOrder) {
    EffectiveSchema schema;
    schema.method_id = "m";
    schema.meta = MethodMeta{"m", "M1", "T", "S", {"a", "b"}, {"t"}, Maturity::beta};
    schema.maturity_label = "Beta";
    schema.module_title = "Means";
    schema.size_axes = {SizeAxis::participants("n", "N")};
    schema.effect_param = "delta";
    schema.targets = {TargetAvailability{InferenceTarget::assurance, false, "switch it on"}};
    schema.admitted_modifiers = {ModifierInfo{"dropout", "Dropout", {}}};
    schema.active_modifiers = {"dropout"};
    schema.references = {Reference{"chow2008", "Chow (2008)"}};
    EXPECT_EQ(
        json::to_compact(schema),
        R"({"method_id":"m","meta":{"id":"m","module":"M1","title":"T","summary":"S","synonyms":["a","b"],)"
        R"("tags":["t"],"maturity":"beta"},"maturity_label":"Beta","module_title":"Means","params":[],)"
        R"("groups":[],"size_axes":[{"id":"n","label":"N","kind":"count","unit":null,"solvable":true,)"
        R"("attrition_applies":true,"whole":true,"smallest":1,"help":null,"default":null}],)"
        R"("effect_param":"delta",)"
        R"("targets":[{"target":"assurance","available":false,"reason":"switch it on"}],)"
        R"("admitted_modifiers":[{"id":"dropout","title":"Dropout","conflicts":[]}],)"
        R"j("active_modifiers":["dropout"],"references":[{"key":"chow2008","citation":"Chow (2008)"}],)j"
        R"("simulation":{"min_replications":200,"max_replications":100000000,"max_target_mc_se":0.5}})");
    // A method's own name for its power follows the references.
    schema.power_words = PowerNames{"Probability of correct selection", "the probability of correct selection"};
    const std::string written = json::to_compact(schema);
    EXPECT_NE(written.find(R"j("references":[{"key":"chow2008","citation":"Chow (2008)"}],)j"
                           R"("power_words":{"label":"Probability of correct selection",)"
                           R"("phrase":"the probability of correct selection"},"simulation":)"),
              std::string::npos)
        << written;
}

}  // namespace
}  // namespace sorvelt
