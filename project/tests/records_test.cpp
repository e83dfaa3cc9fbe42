/*
 * Pins the JSON text of the project's records, the manifest, scenario, narrative and seal, in both
 * directions. Writing is compared as whole strings, so key order, spacing and the choice between
 * an absent key, a null and an empty list all count as part of the format. Reading is checked for
 * what it fills in, what it passes over and the exact message it refuses with. The last test
 * leaves the text aside and asks check_writable about numbers JSON has no form for. Sample records
 * come from the testing helpers, so a change to those samples changes the expected texts here too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/json/read.hpp"
#include "project/project.hpp"
#include "project/tests/sample_project.hpp"

namespace sorvelt::project {
namespace {

using json::from_text;
using json::to_compact;
using json::to_pretty;

// Compared byte for byte with to_pretty, so the two-space indent and the lack of a final newline
// matter. The scalar fields must match the manifest that project_of_scenarios({}) builds; the test
// sets just the two lists itself.
const char* const full_manifest = R"({
  "schema_version": 9,
  "app_version": "2.0.1",
  "name": "Trial A",
  "notes": "Planning notes",
  "created": "2025-03-04T09:15:02Z",
  "modified": "2025-03-05T10:00:00Z",
  "scenario_order": [
    "base",
    "low"
  ],
  "seals": [
    {
      "file": "seals/1.json",
      "digest": "ab",
      "sealed_at": "2025-03-04T09:20:00Z"
    }
  ]
})";

TEST(Manifest, WritesItsKeysInOrderAndLeavesOutEmptyLists) {
    Manifest m = testing::project_of_scenarios({}).manifest;
    m.scenario_order = {"base", "low"};
    m.seals = {SealEntry{"seals/1.json", "ab", "2025-03-04T09:20:00Z"}};
    EXPECT_EQ(to_pretty(m), full_manifest);
    // Reading the fixed text, not the text just written, catches a key that writer and reader had
    // both renamed.
    EXPECT_EQ(*from_text<Manifest>(full_manifest), m);

    // An empty list drops its key altogether here, unlike the lists inside a scenario, which are
    // written as [].
    m.scenario_order.clear();
    m.seals.clear();
    EXPECT_EQ(to_compact(m),
              R"({"schema_version":9,"app_version":"2.0.1","name":"Trial A","notes":"Planning notes",)"
              R"("created":"2025-03-04T09:15:02Z","modified":"2025-03-05T10:00:00Z"})");
}

// The reader takes schema_version 4 as it stands, without holding it to the 9 that the sample
// writes, and passes over the unknown key "extra" whatever it holds.
TEST(Manifest, ReadsMissingNotesAndListsAsEmptyAndRequiresTheRest) {
    auto read = from_text<Manifest>(
        R"({"schema_version":4,"app_version":"1.2","name":"n","created":"c","modified":"m","extra":[1]})");
    // GoogleTest evaluates the streamed message just when the assertion fails, so error() is not
    // called on a result that holds a value.
    ASSERT_TRUE(read.has_value()) << read.error().message;
    EXPECT_EQ(read->schema_version, 4u);
    EXPECT_EQ(read->notes, "");
    EXPECT_TRUE(read->scenario_order.empty());
    EXPECT_TRUE(read->seals.empty());

    // Messages are matched whole. A repeated key is refused even when both values agree, as with
    // the two 9s. The seal that has just "file" lacks sealed_at as well, but the message names
    // digest, the first key missing, and gives no path to the seal.
    const struct {
        const char* text;
        const char* error;
    } refused[] = {
        {R"({"schema_version":9,"app_version":"2","name":"n","modified":"m"})", "missing field \"created\""},
        {R"({"app_version":"2","name":"n","created":"c","modified":"m"})", "missing field \"schema_version\""},
        {R"({"schema_version":9,"schema_version":9,"app_version":"2","name":"n","created":"c","modified":"m"})",
         "duplicate field \"schema_version\" in struct Manifest"},
        {R"({"schema_version":-1,"app_version":"2","name":"n","created":"c","modified":"m"})",
         "invalid value for \"schema_version\": expected a non-negative integer"},
        {R"({"schema_version":9,"app_version":"2","name":"n","created":"c","modified":"m","seals":[{"file":"f"}]})",
         "missing field \"digest\""},
        {"[]", "invalid type for \"struct Manifest\": expected an object, got an array"},
    };
    // ASSERT_FALSE comes before error() because a text that was accepted has no error to read; it
    // also ends the test there, leaving the later rows untried.
    for (const auto& r : refused) {
        auto m = from_text<Manifest>(r.text);
        ASSERT_FALSE(m.has_value()) << r.text;
        EXPECT_EQ(m.error().message, r.error);
    }
}

// The pretty form of a scenario with every record, byte for byte: the nested
// records keep their own key order and the same two-space layout.
TEST(Scenario, PrettyFormHoldsEveryNestedRecordInItsOwnOrder) {
    const Scenario s = testing::full_scenario("base", true);
    // Reals keep a fraction, so delta is 5.0, while the integer arms is a plain 2. The entered
    // values come in alphabetical order of their names, empty lists and maps stay as [] and {}, an
    // absent unit is null, and the é is written as itself, not as an escape.
    const std::string expected = R"({
  "id": "base",
  "name": "Scenario base",
  "is_primary": true,
  "request": {
    "method_id": "means-two-sample-pooled",
    "modifiers": [],
    "target": "sample_size",
    "values": {
      "values": {
        "alpha": {
          "kind": "real",
          "value": 0.05
        },
        "arms": {
          "kind": "integer",
          "value": 2
        },
        "delta": {
          "kind": "real",
          "value": 5.0
        },
        "sd": {
          "kind": "real",
          "value": 10.0
        },
        "sided": {
          "kind": "choice",
          "value": "two"
        }
      },
      "units": {
        "delta": "mmHg"
      },
      "variants": {}
    },
    "seed": 42
  },
  "result": {
    "method_id": "means-two-sample-pooled",
    "engine_version": "2.0.1",
    "target": "sample_size",
    "size": {
      "components": [
        {
          "axis_id": "n_per_group",
          "stage": "analysed",
          "value": 64,
          "exact": 63.6,
          "whole": true
        }
      ]
    },
    "achieved": {
      "power": 0.8
    },
    "assumptions": [
      {
        "param_id": "alpha",
        "label": "Significance level",
        "value": 0.05,
        "display": "0.05",
        "unit": null,
        "role": "default",
        "source": {
          "source": "core"
        }
      }
    ],
    "warnings": [],
    "justification": "A sample of 64 per group gives 80% power.",
    "maturity_label": "Validated",
    "fingerprint": "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
  },
  "estimand": {
    "treatment": "Drug A",
    "population": "Adults with hypertension",
    "endpoint": "Systolic pressure at week 12",
    "intercurrent_events": [
      {
        "event": "rescue medication",
        "strategy": "treatment_policy"
      }
    ],
    "summary_measure": "Difference in means"
  },
  "narrative": {
    "text": "Our wording, with an é.",
    "generated": "A sample of 64 per group gives 80% power.",
    "language": "fr"
  },
  "plan": {
    "endpoint_variable": "sbp_w12",
    "endpoint_unit": "mmHg",
    "analysis_set": "full_analysis_set",
    "arms": [
      "placebo",
      "drug"
    ]
  },
  "navigator": {
    "answers": {
      "outcome": "continuous",
      "comparison": "two_groups",
      "claim": "superiority",
      "justification": null,
      "modifiers": []
    },
    "table_version": 1,
    "recommended": "means-two-sample-pooled"
  }
})";
    EXPECT_EQ(to_pretty(s), expected);
    auto back = from_text<Scenario>(expected);
    ASSERT_TRUE(back.has_value()) << back.error().message;
    EXPECT_EQ(*back, s);
}

TEST(Scenario, WritesResultAlwaysAndTheOtherRecordsOnlyWhenPresent) {
    Scenario s = testing::bare_scenario("low");
    // Emptying the values shows that the three maps are written even with nothing in them. The
    // outer "values" is the request's key, the inner one a map within RawValues.
    s.request.values = RawValues{};
    EXPECT_EQ(to_compact(s),
              R"({"id":"low","name":"Scenario low","is_primary":false,"request":{"method_id":)"
              R"("means-two-sample-pooled","modifiers":[],"target":"sample_size","values":{"values":{},)"
              R"("units":{},"variants":{}},"seed":null},"result":null})");
}

TEST(Scenario, ReadsDefaultsNullsAndUnknownKeys) {
    // Shared tail of the cases, without a comma after it, so each text puts it last and closes the
    // object. It also leaves out modifiers, seed and the three maps, which a request may therefore
    // lack.
    const std::string request = R"("request":{"method_id":"m","target":"power","values":{}})";
    const struct {
        std::string text;
        bool primary;
        bool has_result;
        bool has_navigator;
    } cases[] = {
        {R"({"id":"a","name":"A",)" + request + "}", false, false, false},
        {R"({"id":"a","name":"A","is_primary":true,"result":null,"navigator":null,)" + request + "}", true, false,
         false},
        {R"({"id":"a","name":"A","colour":"blue",)" + request + "}", false, false, false},
        {R"({"id":"a","name":"A","navigator":{"answers":["x","y"],"table_version":2,"recommended":"m"},)" +
             request + "}",
         false, false, true},
        {R"({"id":"a","name":"A","result":)" + to_compact(testing::sized_result(10)) + "," + request + "}", false,
         true, false},
    };
    // A null result or navigator reads the same as an absent one. The navigator's answers are an
    // array in one case and an object in the full scenario, and both are accepted.
    for (const auto& c : cases) {
        auto s = from_text<Scenario>(c.text);
        ASSERT_TRUE(s.has_value()) << c.text << ": " << s.error().message;
        EXPECT_EQ(s->is_primary, c.primary) << c.text;
        EXPECT_EQ(s->result.has_value(), c.has_result) << c.text;
        EXPECT_EQ(s->navigator.has_value(), c.has_navigator) << c.text;
    }
}

// Null does not stand in for a missing key everywhere: is_primary may be left out, but null is
// refused as a wrong type. In the text with two ids, the repeat is reported rather than the empty
// request that follows it.
TEST(Scenario, RefusesMissingKeysRepeatedKeysAndWrongTypes) {
    const struct {
        const char* text;
        const char* error;
    } refused[] = {
        {R"({"name":"A","request":{"method_id":"m","target":"power","values":{}}})", "missing field \"id\""},
        {R"({"id":"a","name":"A"})", "missing field \"request\""},
        {R"({"id":"a","id":"b","name":"A","request":{}})", "duplicate field \"id\" in struct Scenario"},
        {R"({"id":"a","name":"A","is_primary":null,"request":{"method_id":"m","target":"power","values":{}}})",
         "invalid type for \"is_primary\": expected a boolean, got null"},
        {R"({"id":"a","name":"A","narrative":{"text":"t"},"request":{"method_id":"m","target":"power","values":{}}})",
         "missing field \"generated\""},
    };
    for (const auto& r : refused) {
        auto s = from_text<Scenario>(r.text);
        ASSERT_FALSE(s.has_value()) << r.text;
        EXPECT_EQ(s.error().message, r.error);
    }
}

TEST(Narrative, AMissingLanguageReadsAsEnglish) {
    auto n = from_text<Narrative>(R"({"text":"t","generated":"g"})");
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(*n, (Narrative{"t", "g", "en"}));
    // Writing puts the language in, so a narrative read without one gains the key when saved.
    EXPECT_EQ(to_compact(*n), R"({"text":"t","generated":"g","language":"en"})");
}

TEST(Seal, TravelsAsItsThreeKeysAllRequired) {
    const Seal seal{std::string(64, 'a'), "2025-03-04T09:15:02Z", R"({"format":"x"})"};
    const std::string text = to_compact(seal);
    // The document travels as a string with its quotes escaped, not as a nested object, so its own
    // spacing and key order survive the trip.
    EXPECT_EQ(text, R"({"digest":")" + std::string(64, 'a') +
                        R"(","sealed_at":"2025-03-04T09:15:02Z","document":"{\"format\":\"x\"}"})");
    EXPECT_EQ(*from_text<Seal>(text), seal);
    EXPECT_EQ(from_text<Seal>(R"({"digest":"d","document":"x"})").error().message, "missing field \"sealed_at\"");
}

TEST(Scenario, AnEnteredValueOrResultSizeJsonCannotCarryIsRefused) {
    Scenario s = testing::full_scenario("base", true);
    // The unchanged scenario passes, so each refusal below comes from the one number altered in
    // its copy.
    EXPECT_TRUE(check_writable(s).has_value());
    Scenario nan_value = s;
    nan_value.request.values.set_vector("rates", std::vector<double>{0.1, std::nan("")});
    // Indexes in the path count from zero: 0.1 at rates[0] is fine and the NaN is at rates[1]. The
    // path names the entry directly under request.values, without the second "values" that the
    // written JSON has.
    EXPECT_EQ(check_writable(nan_value).error().detail,
              "scenario `base` holds a number that JSON cannot carry, at request.values.rates[1]");
    Scenario infinite_size = s;
    infinite_size.result->size.components[0].exact = INFINITY;
    EXPECT_EQ(check_writable(infinite_size).error().detail,
              "scenario `base` holds a number that JSON cannot carry, at result.size.components[0].exact");
}

}  // namespace
}  // namespace sorvelt::project
