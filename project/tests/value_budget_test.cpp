// The numbers of a bundle held as its texts are: the JSON values of the
// manifest, the scenarios and the seals' documents together are held to one
// budget, taken as they are read, and a vector value to the longest list a
// fill expands to. Bundles within every limit of the archive, built by hand:
// each is opened or refused in moments, where one holding numbers up to the
// earlier limits took 6 to 39 s and answered 470 MB.

#include <gtest/gtest.h>

#include <functional>

#include "core/base/processor_time.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/codec.hpp"
#include "core/values/vector_fill.hpp"
#include "project/load.hpp"
#include "project/save.hpp"
#include "project/tests/raw_bundle.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project {
namespace {

using testing::bare_scenario;
using testing::Entries;

const std::string malformed = "project file is malformed: ";
const std::string sealed_at = "2025-03-04T09:20:00Z";

// count numbers, separated by commas: a JSON array's elements.
std::string numbers(std::size_t count) {
    std::string out;
    out.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) out += i == 0 ? "1" : ",1";
    return out;
}

// The scenario's text with members inserted before its closing brace.
std::string with_members(const Scenario& scenario, const std::string& members) {
    std::string text = json::to_compact(scenario);
    text.insert(text.size() - 1, "," + members);
    return text;
}

// A bundle of the scenarios' texts, named by scenario s1, s2, … in that
// order, and of the seals' documents, its manifest listing both.
std::string bundle(const std::vector<std::string>& scenarios, const std::vector<std::string>& documents = {}) {
    Manifest manifest = testing::project_of_scenarios({}).manifest;
    Entries entries;
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const std::string id = "s" + std::to_string(i + 1);
        manifest.scenario_order.push_back(id);
        entries.emplace_back("scenarios/" + id + ".json", scenarios[i]);
    }
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const std::string file = "seals/" + std::to_string(i + 1) + ".json";
        manifest.seals.push_back(SealEntry{file, std::string(64, 'a'), sealed_at});
        entries.emplace_back(file, documents[i]);
    }
    entries.insert(entries.begin(), {"manifest.json", json::to_pretty(manifest)});
    return testing::zip_bytes(entries);
}

// Scenario s<i> (s1 primary) with members inserted.
std::string scenario_with(std::size_t i, const std::string& members) {
    return with_members(bare_scenario("s" + std::to_string(i), i == 1), members);
}

// A vector value of count numbers in the scenario's request.
std::string scenario_with_vector(std::size_t i, std::size_t count) {
    Scenario scenario = bare_scenario("s" + std::to_string(i), i == 1);
    scenario.request.values.values.insert_or_assign("weights", ParamValue::vector(std::vector<double>{0.5}));
    std::string text = json::to_compact(scenario);
    const std::string one = "[0.5]";
    text.replace(text.find(one), one.size(), "[" + numbers(count) + "]");
    return text;
}

// Numbers up to what an entry holds, as many as its text leaves room for.
std::size_t numbers_to_the_entry_limit() { return (bundle_limits.entry_bytes - 4096) / 2; }

std::string too_many_values(const std::string& entry) {
    return malformed + "with entry `" + entry + "`, the bundle holds more than 1000000 JSON values, the most a "
                                                 "project file holds";
}

TEST(ValueBudget, EachBundleOfNumbersWithinTheArchiveLimitsIsOpenedOrRefusedInMoments) {
    const std::string plan_of_numbers = R"({"format":"sorvelt-plan-seal/1","plan":{"notes":"","scenarios":[)" +
                                        numbers(1'100'000) + "]}}";
    const struct {
        const char* what;
        std::function<std::string()> bytes;
        std::string refusal;  // empty: opens
    } cases[] = {
        {"a vector of 100,000 numbers in a scenario's request, the longest list a fill expands to",
         [] { return bundle({scenario_with_vector(1, max_vector_length)}); }, ""},
        {"a vector of 100,001 numbers",
         [] { return bundle({scenario_with_vector(1, max_vector_length + 1)}); },
         malformed + "entry `scenarios/s1.json`: `request.values.values.weights.value` holds 100001 elements "
                     "instead of 0 to 100000"},
        {"two scenarios each holding a vector of numbers up to the entry limit",
         [] {
             return bundle({scenario_with_vector(1, numbers_to_the_entry_limit()),
                            scenario_with_vector(2, numbers_to_the_entry_limit())});
         },
         too_many_values("scenarios/s1.json")},
        {"two scenarios each holding a member no record reads, numbers up to the entry limit",
         [] {
             const std::string unknown = "\"unknown\":[" + numbers(numbers_to_the_entry_limit()) + "]";
             return bundle({scenario_with(1, unknown), scenario_with(2, unknown)});
         },
         too_many_values("scenarios/s1.json")},
        {"20 scenarios each holding 200,000 numbers no record reads, together past the budget at the fifth",
         [] {
             std::vector<std::string> scenarios;
             const std::string unknown = "\"unknown\":[" + numbers(200'000) + "]";
             for (std::size_t i = 1; i <= 20; ++i) scenarios.push_back(scenario_with(i, unknown));
             return bundle(scenarios);
         },
         // Entries are read in the order of their names: s1, s10, s11, …, s19, s2, …
         too_many_values("scenarios/s13.json")},
        {"a seal's document holding 1,100,000 numbers",
         [&] { return bundle({scenario_with(1, "\"extra\":0")}, {plan_of_numbers}); },
         too_many_values("seals/1.json")},
        {"a seal's document that is not JSON, which opening keeps as it is",
         [] { return bundle({scenario_with(1, "\"extra\":0")}, {"[1, 2, not JSON"}); }, ""},
        {"a scenario holding 400,000 members no record reads",
         [] {
             std::string members = "\"m0\":0";
             for (std::size_t i = 1; i < 400'000; ++i) members += ",\"m" + std::to_string(i) + "\":0";
             return bundle({scenario_with(1, members)});
         },
         ""},
    };
    for (const auto& c : cases) {
        const std::string bytes = c.bytes();
        ASSERT_LT(bytes.size(), bundle_limits.file_bytes) << c.what;
        const double start = processor_seconds();
        const auto opened = load_bytes(bytes);
        const double took = processor_seconds() - start;
        if (c.refusal.empty()) {
            EXPECT_TRUE(opened.has_value()) << c.what << ": " << opened.error().text();
        } else {
            ASSERT_FALSE(opened.has_value()) << c.what;
            EXPECT_EQ(opened.error().text(), c.refusal) << c.what;
        }
        EXPECT_LT(took, 2.0) << c.what;
    }
}

// The budget holds the manifest, the scenarios and the seals' documents
// together, to the value: a bundle of exactly as many values as it holds
// opens, one with one more is refused at the entry that passes it.
TEST(ValueBudget, ABundleOfExactlyTheBudgetOpensAndOneValueMoreIsRefused) {
    Project project = testing::project_of_scenarios({testing::full_scenario("a", true), bare_scenario("b")});
    const std::string document = R"({"plan":{"notes":"","scenarios":[1,2,3]}})";
    project.seals.push_back(Seal{std::string(64, 'a'), sealed_at, document});
    sorvelt::testing::ScratchDir dir;
    ASSERT_TRUE(save(dir / "plan.sorvelt", project).has_value());
    const std::string bytes = testing::read_file(dir / "plan.sorvelt");
    std::uint64_t values = 0;
    for (const char* entry : {"manifest.json", "scenarios/a.json", "scenarios/b.json", "seals/1.json"})
        values += json::value_count(*json::parse(testing::entry_text(dir / "plan.sorvelt", entry)));

    BundleLimits exact;
    exact.values = values;
    const auto opened = load_bytes(bytes, exact);
    ASSERT_TRUE(opened.has_value()) << opened.error().text();
    EXPECT_EQ(opened->seals.at(0).document, document);

    BundleLimits short_by_one;
    short_by_one.values = values - 1;
    EXPECT_EQ(load_bytes(bytes, short_by_one).error().text(),
              malformed + "with entry `seals/1.json`, the bundle holds more than " + std::to_string(values - 1) +
                  " JSON values, the most a project file holds");

    const auto guard = i18n::scope(i18n::Lang::Fr);
    BundleLimits tight;
    tight.values = 10;
    EXPECT_EQ(load_bytes(bytes, tight).error().text(),
              "le fichier de projet est mal formé\u202F: avec l’entrée `manifest.json`, le fichier de projet dépasse "
              "10 valeurs JSON, le maximum qu’il peut contenir");
}

}  // namespace
}  // namespace sorvelt::project
