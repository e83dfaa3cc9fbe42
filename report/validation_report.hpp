#pragma once
// The Validation Report: the record of one run of every published worked
// example of the catalogue on this computer by the installed engine, as Typst
// markup and as a PDF. It identifies the software and the computer, states
// purpose, scope and method, gives the results by module and by maturity,
// lists every example that did not reproduce, prints the results digest,
// offers an approval table and lists every example in an appendix.
//
// Texts that come from the run are escaped; rendered message texts go in as
// they stand, several carrying Typst emphasis, so their French texts must be
// Typst markup too.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/validation_run.hpp"
#include "core/contract/progress_hooks.hpp"
#include "report/report_format.hpp"

namespace sorvelt::report::validation {

struct ValidationReportInput {
    std::string version;   // the application's version, "2.0.1"
    std::string computer;  // computer_description()
    std::string finished;  // "%Y-%m-%d %H:%M UTC"
    ValidationRun run;
    std::optional<std::string> build;  // the source revision and tag of the build
    double seconds = 0.0;              // the run's duration
};

// The complete markup, in the calling thread's language. Cannot fail.
std::string template_markup(const ValidationReportInput& input);

// The markup typeset as PDF; cancelled, when set, is asked while the pages
// are laid out and stops the typesetter once it answers true.
std::expected<std::string, ReportError> render_validation_pdf(const ValidationReportInput& input,
                                                               const CancelCheck& cancelled = {});

// The count in decimal digits grouped by threes: "1,234" in English, with
// U+202F in French.
std::string count(std::uint64_t n);

// Consecutive methods of one module, in run order; the group takes the id and
// title of its first method.
struct ModuleGroup {
    std::string id;
    std::string title;
    std::vector<const MethodEvidence*> methods;
};
std::vector<ModuleGroup> modules(const std::vector<MethodEvidence>& methods);

// The text's words joined by single spaces, escaped for Typst markup.
std::string one_line(std::string_view text);

// The number texts of the deviations table and the appendix.
std::string published_text(double expected);
std::string tolerance_text(double tolerance);
std::string engine_text(std::optional<double> actual, double tolerance);

}  // namespace sorvelt::report::validation
