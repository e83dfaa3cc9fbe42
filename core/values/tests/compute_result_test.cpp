/*
 * Checks ComputeResult: its JSON layout, the rules for its achieved quantities, the search for
 * numbers that cannot be written, and the reader. Two builders supply the data, a plain result and
 * a simulated one made from it, and most tests change a copy of one of them. Text is compared
 * exactly where the layout matters; elsewhere a result is written, read back and compared as an
 * object. The reader tests start from the written form of the plain result and alter one part of
 * it, so a refusal can be put down to that part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/json/read.hpp"
#include "core/values/compute_result.hpp"

namespace sorvelt {
namespace {

using json::from_text;
using json::from_value;
using json::to_compact;
using json::to_pretty;
using json::to_value;

// The same string is set in the builder and spliced into the expected JSON, so the two sides
// cannot drift apart.
const std::string fingerprint(64, 'a');

// A one-sample mean sized for 80 % power.
ComputeResult plain_result() {
    ComputeResult r;
    r.method_id = "means-one-sample";
    r.engine_version = "2.0.1";
    r.target = InferenceTarget::sample_size;
    // The exact solution 33.367 is carried beside the whole size 34 that follows from rounding it
    // up.
    r.size.components = {SizeComponent{"n", SizeStage::analysed, 34, 33.367, true}};
    // set() reports refusal through its return value. EXPECT is used because ASSERT returns from
    // the function with no value and would not compile in one that returns a result.
    EXPECT_TRUE(r.achieved.set("power", 0.8078));
    r.assumptions = {AssumptionRow{"alpha", "Significance level", 0.05, "0.05", std::nullopt,
                                   ParamRole::default_value, ParamSource::core()}};
    r.warnings = {Warning::about("atypical_value", "alpha", "alpha is unusual")};
    r.justification = "A sample of 34 gives 80.8% power.";
    r.maturity_label = "Validated";
    r.fingerprint = fingerprint;
    return r;
}

// Adds the optional members to the plain result. The standard error 0.004 is entered twice, as an
// achieved quantity and in the simulation's diagnostics, since they are separate fields.
ComputeResult simulated_result() {
    ComputeResult r = plain_result();
    EXPECT_TRUE(r.achieved.set("power_mc_se", 0.004));
    r.simulation = SimulationDiagnostics{10000, 10000, 0.004, false, 42};
    r.power_label = "Probability of correct selection";
    return r;
}

TEST(ComputeResult, PlainResultHasTenKeysEndingWithTheFingerprint) {
    // Simulation and power_label are unset here and leave no key at all, whereas the row's absent
    // unit is written as null.
    EXPECT_EQ(
        to_compact(plain_result()),
        R"({"method_id":"means-one-sample","engine_version":"2.0.1","target":"sample_size",)"
        R"("size":{"components":[{"axis_id":"n","stage":"analysed","value":34,"exact":33.367,"whole":true}]},)"
        R"("achieved":{"power":0.8078},)"
        R"("assumptions":[{"param_id":"alpha","label":"Significance level","value":0.05,"display":"0.05",)"
        R"("unit":null,"role":"default","source":{"source":"core"}}],)"
        R"("warnings":[{"code":"atypical_value","param_id":"alpha","message":"alpha is unusual"}],)"
        R"("justification":"A sample of 34 gives 80.8% power.","maturity_label":"Validated",)"
        R"("fingerprint":")" +
            fingerprint + R"("})");
}

TEST(ComputeResult, OptionalMembersFollowTheFingerprint) {
    const std::string fp = R"("fingerprint":")" + fingerprint + R"(")";
    // Matching the end of the text fixes the order as well: fingerprint, then simulation, then
    // power_label.
    EXPECT_TRUE(
        to_compact(simulated_result())
            .ends_with(fp +
                       R"(,"simulation":{"replications_requested":10000,"replications_used":10000,)"
                       R"("mc_se":0.004,"early_stopped":false,"seed":42},)"
                       R"("power_label":"Probability of correct selection"})"));
    // The two optional members are independent, so each is also tried without the other.
    ComputeResult labelled = plain_result();
    labelled.power_label = "Probability of correct selection";
    EXPECT_TRUE(to_compact(labelled).ends_with(
        fp + R"(,"power_label":"Probability of correct selection"})"));
    ComputeResult simulated = simulated_result();
    simulated.power_label.reset();
    EXPECT_TRUE(to_compact(simulated).ends_with(R"("seed":42}})"));
}

TEST(ComputeResult, AchievedQuantitiesInByteOrder) {
    ComputeResult r = plain_result();
    // Drops the power entry set by the builder, so that the list starts empty.
    r.achieved = {};
    EXPECT_EQ(json::compact(to_value(r.achieved)), "{}");
    // The names go in unsorted and come out sorted. As power is a prefix of power_mc_se, it comes
    // first.
    for (const char* name :
         {"power_mc_se", "power", "half_width", "assurance", "detectable_effect"}) {
        EXPECT_TRUE(r.achieved.set(name, 0.5));
    }
    EXPECT_EQ(
        json::compact(to_value(r.achieved)),
        R"({"assurance":0.5,"detectable_effect":0.5,"half_width":0.5,"power":0.5,"power_mc_se":0.5})");
    // Setting a name that already exists replaces its value: 0.5 becomes 0.9.
    EXPECT_TRUE(r.achieved.set("power", 0.9));
    EXPECT_EQ(r.achieved.get("power"), 0.9);
    // Names are matched with their case, and an unknown name gives no value, not an error.
    EXPECT_EQ(r.achieved.get("Power"), std::nullopt);
}

TEST(ComputeResult, AchievedQuantitiesRefuseNumbersThatCannotBeReadBack) {
    AchievedQuantities achieved;
    ASSERT_TRUE(achieved.set("power", 0.8));
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        // One name is already present and the other is new. A refused set() must change neither:
        // power keeps 0.8 and assurance gains no entry, which the count of 1 below confirms.
        EXPECT_FALSE(achieved.set("power", bad));
        EXPECT_FALSE(achieved.set("assurance", bad));
    }
    EXPECT_EQ(achieved.get("power"), 0.8);
    EXPECT_EQ(achieved.entries().size(), 1u);
    // A value built in the program (not parsed) is refused by the reader too.
    json::Object o;
    json::put(o, "power", json::Value(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(from_value<AchievedQuantities>(json::Value(std::move(o))).has_value());
}

TEST(ComputeResult, FirstUnwritableNumber) {
    EXPECT_EQ(simulated_result().first_unwritable_number(), std::nullopt);

    ComputeResult size = plain_result();
    // The path returned uses the position counted from 0, so the second component is
    // components[1]. Both components have the axis id n, which could not tell them apart.
    size.size.components.push_back(SizeComponent{"n", SizeStage::recruited, 0, std::nan(""), true});
    EXPECT_EQ(size.first_unwritable_number(), "size.components[1].exact");

    ComputeResult simulation = simulated_result();
    simulation.simulation->mc_se = std::numeric_limits<double>::infinity();
    EXPECT_EQ(simulation.first_unwritable_number(), "simulation.mc_se");

    // A row's value that is not finite reads back as absent, so it does not count.
    ComputeResult row = plain_result();
    row.assumptions.front().value = std::numeric_limits<double>::infinity();
    // Compare the component above: its exact number is reported, while a row's value is allowed to
    // be missing after reading.
    EXPECT_EQ(row.first_unwritable_number(), std::nullopt);
    EXPECT_TRUE(from_text<ComputeResult>(to_compact(row)).has_value());
}

TEST(ComputeResult, RoundTripsFieldByFieldThroughEveryForm) {
    ComputeResult empty_lists = plain_result();
    empty_lists.assumptions.clear();
    empty_lists.warnings.clear();
    // With the three lists empty, their keys must still be written, because the reader refuses a
    // result that lacks one of them.
    empty_lists.size.components.clear();
    for (const ComputeResult& r : {plain_result(), simulated_result(), empty_lists}) {
        EXPECT_EQ(*from_text<ComputeResult>(to_compact(r)), r);
        EXPECT_EQ(*from_text<ComputeResult>(to_pretty(r)), r);
        EXPECT_EQ(*from_value<ComputeResult>(to_value(r)), r);
    }
    const std::string text = to_compact(empty_lists);
    EXPECT_NE(text.find(R"("assumptions":[],"warnings":[],)"), std::string::npos);
}

TEST(ComputeResult, AnAbsentResultIsNull) {
    using Optional = std::optional<ComputeResult>;
    // The optional wraps the whole result, so absence is a bare null and not an object with empty
    // fields.
    EXPECT_EQ(to_compact(Optional()), "null");
    EXPECT_EQ(*from_text<Optional>("null"), Optional());
    EXPECT_EQ(*from_text<Optional>(to_compact(Optional(plain_result()))), Optional(plain_result()));
}

// The plain result's text with one member's text replaced.
std::string with_member(std::string_view key, std::string_view replacement) {
    // The key must be one of the plain result's members, since an unknown key leaves the text
    // unchanged. The replacement must be valid JSON by itself, so a string needs its own quotes,
    // as in "Power" below.
    json::Value v = to_value(plain_result());
    for (auto& m : v.as_object()) {
        if (m.key == key) m.value = *json::parse(replacement);
    }
    return json::compact(v);
}

TEST(ComputeResult, MissingKeysAreNamedInRecordOrder) {
    const char* keys[] = {"method_id",      "engine_version", "target",   "size",
                          "achieved",       "assumptions",    "warnings", "justification",
                          "maturity_label", "fingerprint"};
    // Removing keys i to the end names key i, whatever else is missing.
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        json::Value v = to_value(plain_result());
        auto& members = v.as_object();
        std::erase_if(members, [&](const json::Member& m) {
            for (std::size_t j = i; j < std::size(keys); ++j) {
                if (m.key == keys[j]) return true;
            }
            return false;
        });
        const auto r = from_value<ComputeResult>(v);
        ASSERT_FALSE(r.has_value()) << keys[i];
        EXPECT_EQ(r.error().message, std::string("missing field \"") + keys[i] + "\"");
    }
    // Here the gaps are not next to each other: the first and the last key are gone, and the first
    // is named.
    json::Value v = to_value(plain_result());
    std::erase_if(v.as_object(), [](const json::Member& m) {
        return m.key == "method_id" || m.key == "fingerprint";
    });
    EXPECT_EQ(from_value<ComputeResult>(v).error().message, "missing field \"method_id\"");
}

TEST(ComputeResult, Reader) {
    // Optional members null or missing, unknown members ignored and lost.
    const std::string base = to_compact(plain_result());
    // Cutting the last character removes the closing brace, so that more members can be appended
    // before closing the object again.
    const std::string nulls = base.substr(0, base.size() - 1) + R"(,"simulation":null,"note":"x"})";
    const auto read = from_text<ComputeResult>(nulls);
    ASSERT_TRUE(read.has_value()) << read.error().message;
    EXPECT_FALSE(read->simulation.has_value());
    EXPECT_FALSE(read->power_label.has_value());
    // Writing the result again gives the base text: the null simulation is not written back and
    // the unknown note is not kept.
    EXPECT_EQ(to_compact(*read), base);
    const std::string null_label = base.substr(0, base.size() - 1) + R"(,"power_label":null})";
    EXPECT_EQ(to_compact(*from_text<ComputeResult>(null_label)), base);

    // An integer achieved value is a double; within "achieved" the last of a
    // repeated name wins.
    const auto integer = from_text<ComputeResult>(with_member("achieved", R"({"power":1})"));
    ASSERT_TRUE(integer.has_value());
    EXPECT_EQ(integer->achieved.get("power"), 1.0);
    EXPECT_NE(to_compact(*integer).find(R"("achieved":{"power":1.0})"), std::string::npos);
    // The first value, 0.5, is overwritten without an error. This holds inside achieved; a
    // repeated key of the result itself is refused, as the second method_id in the list below
    // shows.
    const auto repeated =
        from_text<ComputeResult>(with_member("achieved", R"({"power":0.5,"power":0.9})"));
    ASSERT_TRUE(repeated.has_value());
    EXPECT_EQ(repeated->achieved.get("power"), 0.9);

    // A null quantity is refused, so the text of a non-finite number could not be read back; that
    // is why set() turns such numbers away. The other cases are wrong types, a target with the
    // wrong case, an incomplete row, optional members that are present but not of their type, a
    // repeated key and a bare array.
    const std::string refused[] = {
        with_member("achieved", R"({"power":null})"),
        with_member("achieved", R"({"power":"0.8"})"),
        with_member("achieved", R"([0.8])"),
        with_member("method_id", "null"),
        with_member("fingerprint", "1"),
        with_member("target", R"("Power")"),
        with_member("size", "[]"),
        with_member("assumptions", "{}"),
        with_member("warnings", "null"),
        with_member("assumptions", R"([{"param_id":"n"}])"),
        base.substr(0, base.size() - 1) + R"(,"power_label":3})",
        base.substr(0, base.size() - 1) + R"(,"simulation":"none"})",
        base.substr(0, base.size() - 1) + R"(,"method_id":"again"})",
        "[]",
    };
    for (const std::string& text : refused)
        EXPECT_FALSE(from_text<ComputeResult>(text).has_value()) << text;
}

}  // namespace
}  // namespace sorvelt
