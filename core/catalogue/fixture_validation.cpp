// Rerunning the published examples of one method through the same path as a
// user's request, the examples spread over the shared data-parallel pool in
// the caller's language and their reports kept in the method's order.

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "core/base/programming_error.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt {

FixtureOutcome Ulvarn::run_fixture(const Method& method, const Fixture& fixture) const {
    const ComputeRequest request = request_for(method.id(), fixture);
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
    // Every example is a computation of its own, so the reports do not depend
    // on how the pool splits them; each slot is written by exactly one piece.
    const i18n::Lang lang = i18n::current();
    std::vector<FixtureReport> reports(fixtures.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, fixtures.size()),
                      [&](const tbb::blocked_range<std::size_t>& piece) {
                          const auto language = i18n::scope(lang);
                          for (std::size_t i = piece.begin(); i != piece.end(); ++i)
                              reports[i] =
                                  fixture_report(fixtures[i], run_fixture(**found, fixtures[i]));
                      });
    return reports;
}

}  // namespace sorvelt
