// Rerunning the published examples of one method through the same path as a
// user's request.

#include "core/base/programming_error.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt {

FixtureOutcome Ulvarn::run_fixture(const Method& method, const Fixture& fixture) const {
    ComputeRequest request;
    request.method_id = std::string(method.id());
    for (const std::string& id : fixture.modifiers)
        request.modifiers.push_back(ModifierSpec{id});
    request.target = fixture.target;
    request.values = fixture.values;
    try {
        return judge(compute_with(request, ProgressHooks{}), fixture);
    } catch (const ProgrammingError& error) {
        // A defect of the method fails its example rather than the whole
        // validation, and the report says what went wrong.
        return FixtureOutcome{std::nullopt, error.what(), false};
    }
}

std::expected<std::vector<FixtureReport>, ComputeError> Ulvarn::method_validation(
    std::string_view method_id) const {
    const auto found = method(method_id);
    if (!found) return std::unexpected(found.error());
    std::vector<Fixture> fixtures;
    {
        const auto english = i18n::scope(i18n::Lang::En);
        fixtures = (*found)->fixtures();
    }
    std::vector<FixtureReport> reports;
    reports.reserve(fixtures.size());
    for (const Fixture& fixture : fixtures)
        reports.push_back(fixture_report(fixture, run_fixture(**found, fixture)));
    return reports;
}

}  // namespace sorvelt
