#pragma once
// The verdict on one published example: the quantity the example publishes
// looked up in what the computation answered, and compared with the published
// value within the example's absolute tolerance.

#include <expected>
#include <optional>
#include <string>

#include "core/contract/fixture.hpp"
#include "core/values/catalogue_rows.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/compute_result.hpp"

namespace sorvelt {

struct FixtureOutcome {
    // The reported value of the example's expect key.
    std::optional<double> actual;
    // Why there is no value: the computation's refusal in the thread's
    // language, or the key not found in the result.
    std::optional<std::string> error;
    bool passed = false;

    bool operator==(const FixtureOutcome&) const = default;
};

// The value reported under key, looked for in this order, the first match
// deciding: the achieved quantities; the size component of that axis at stage
// analysed, then at stage recruited (its whole value); the first assumption
// row with that id, whose value may be absent, which ends the search.
std::optional<double> reported_value(const ComputeResult& result, const std::string& key);

// The outcome of the example given what its computation answered. A refusal
// keeps its rendered text; a key the result does not report gives the fixed
// English "expect_key `<key>` not found in the result"; a value passes when
// tolerance >= |actual - expected|, which a NaN never does.
FixtureOutcome judge(const std::expected<ComputeResult, ComputeError>& answer,
                     const Fixture& fixture);

// The report of the example: its own fields and the outcome.
FixtureReport fixture_report(const Fixture& fixture, FixtureOutcome outcome);

}  // namespace sorvelt
