/*
 * Builds the report in one string: a walk over the methods grouped by module, a walk over the
 * failures, then the total and the digest. Each message is rendered from a key, an English pattern
 * and named arguments, while indentation and line breaks are added here, outside the translated
 * text.
 */
#include "apps/desktop/commands/validation_text.hpp"

#include <cstdint>

#include "core/i18n/render.hpp"

namespace sorvelt::shell {
namespace {

i18n::Arg count(std::size_t n) {
    return i18n::Arg::integer(static_cast<std::int64_t>(n));
}

// The presence of actual alone picks the form, so a value that was reached is shown even if error
// is set too. A refusal without an error text is printed with an empty reason. Both pointers of
// the failure must be set.
std::string failure_line(const ValidationRun::Failure& failure) {
    const MethodEvidence& method = *failure.method;
    const FixtureReport& report = *failure.report;
    if (report.actual) {
        return i18n::render("shell.validate.failure-value",
                            "{method}, example {example}: expected {expected}, got {actual}",
                            {{"method", i18n::Arg::from(method.summary.id)},
                             {"example", i18n::Arg::from(report.fixture_id)},
                             {"expected", i18n::Arg::real(report.expected)},
                             {"actual", i18n::Arg::real(*report.actual)}});
    }
    return i18n::render("shell.validate.failure-refusal",
                        "{method}, example {example}: expected {expected}, refused: {error}",
                        {{"method", i18n::Arg::from(method.summary.id)},
                         {"example", i18n::Arg::from(report.fixture_id)},
                         {"expected", i18n::Arg::real(report.expected)},
                         {"error", i18n::Arg::from(report.error.value_or(""))}});
}

}  // namespace

std::string validation_text(const ValidationRun& run) {
    std::string text;
    const auto& methods = run.methods;
    // Each pass handles one whole module and then moves first to its end: with methods M1, M1, M2,
    // M2 it goes 0, 2, 4. The inner loop takes at least the method at first, so the walk always
    // advances.
    for (std::size_t first = 0; first < methods.size();) {
        // The run is in catalogue order, so a module's methods are adjacent.
        std::size_t end = first;
        std::size_t passed = 0, examples = 0;
        while (end < methods.size() &&
               methods[end].summary.module == methods[first].summary.module) {
            passed += methods[end].passed();
            examples += methods[end].reports.size();
            ++end;
        }
        // The heading carries the sums of the whole module, so they are gathered before any method
        // line is written, and the same range is walked a second time below.
        text += i18n::render("shell.validate.module", "{module} {title}: {passed} of {run}",
                             {{"module", i18n::Arg::from(methods[first].summary.module)},
                              {"title", i18n::Arg::from(methods[first].summary.module_title)},
                              {"passed", count(passed)},
                              {"run", count(examples)}});
        text += '\n';
        for (std::size_t i = first; i < end; ++i) {
            text += "  ";
            text += i18n::render("shell.validate.method", "{method}: {passed} of {run}",
                                 {{"method", i18n::Arg::from(methods[i].summary.id)},
                                  {"passed", count(methods[i].passed())},
                                  {"run", count(methods[i].reports.size())}});
            text += '\n';
        }
        first = end;
    }

    const auto failures = run.failures();
    if (!failures.empty()) {
        text += '\n';
        text += i18n::render("shell.validate.failures",
                             "Failures ({count}):", {{"count", count(failures.size())}});
        text += '\n';
        for (const ValidationRun::Failure& failure : failures) {
            text += "  ";
            text += failure_line(failure);
            text += '\n';
        }
    }

    // The blank line separates the total from what precedes it; when neither a module nor a
    // failure was written there is nothing to separate.
    if (!text.empty()) text += '\n';
    // The plural follows the number of examples run, not the number passed: 1 of 4 still reads
    // "examples".
    text += i18n::render(
        "shell.validate.total", "{passed} of {run} published example{run||s} reproduced",
        {{"passed", count(run.passed_count())}, {"run", count(run.fixture_count())}});
    text += '\n';
    text += i18n::render("shell.validate.digest", "Validation digest: {digest}",
                         {{"digest", i18n::Arg::from(run.digest())}});
    text += '\n';
    return text;
}

}  // namespace sorvelt::shell
