/*
 * Reduces the answer to a published example to a verdict and then to a report row. judge looks the
 * expected key up through reported_value and compares what it finds, and fixture_report joins that
 * outcome to the example's own fields.
 */
#include "core/catalogue/fixture_outcome.hpp"

#include <algorithm>

namespace sorvelt {

std::optional<double> reported_value(const ComputeResult& result, const std::string& key) {
    if (auto achieved = result.achieved.get(key)) return achieved;
    // With 90 analysed and 100 recruited under the same key, 90 is reported.
    for (SizeStage stage : {SizeStage::analysed, SizeStage::recruited}) {
        if (const SizeComponent* component = result.size.get(key, stage))
            return static_cast<double>(component->value);
    }
    const auto row = std::ranges::find(result.assumptions, key, &AssumptionRow::param_id);
    if (row != result.assumptions.end()) return row->value;
    return std::nullopt;
}

FixtureOutcome judge(const std::expected<ComputeResult, ComputeError>& answer,
                     const Fixture& fixture) {
    if (!answer) return FixtureOutcome{std::nullopt, answer.error().text(), false};
    const auto actual = reported_value(*answer, fixture.expect_key);
    // An assumption row that exists but has no value ends up here too, with the same message as a
    // missing key.
    if (!actual) {
        return FixtureOutcome{
            std::nullopt, "expect_key `" + fixture.expect_key + "` not found in the result", false};
    }
    // A value outside the tolerance is kept without an error text, which tells a miss from an
    // absent value.
    return FixtureOutcome{actual, std::nullopt,
                          FixtureReport::reproduces(actual, fixture.expected, fixture.tolerance)};
}

FixtureReport fixture_report(const Fixture& fixture, FixtureOutcome outcome) {
    // The initialisers are positional, so their order must follow that of FixtureReport.
    return FixtureReport{fixture.id,       fixture.source,          fixture.description,
                         fixture.target,   fixture.modifiers,       fixture.expect_key,
                         fixture.expected, fixture.tolerance,       outcome.actual,
                         outcome.passed,   std::move(outcome.error)};
}

}  // namespace sorvelt
