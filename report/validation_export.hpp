#pragma once
// Exporting the Validation Report: a run of the catalogue's examples, this
// computer described, the report typeset and written to the chosen file.

#include <ctime>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/validation_run.hpp"
#include "core/contract/progress_hooks.hpp"
#include "core/json/codec.hpp"
#include "report/validation_report.hpp"

namespace sorvelt::report::validation {

struct ValidationReportWritten {
    std::string path;    // as the system displays it
    std::string digest;  // the run's results digest, as printed in the report
};

// What the report is made of, in the calling thread's language: the run,
// when it ended and how long its examples took, with this computer's
// description, the version and the build.
ValidationReportInput report_input(ValidationRun run, std::time_t finished, double seconds,
                                   std::string_view version, const std::optional<std::string>& build);

// Typesets the report and writes the PDF at path. The file is replaced whole
// (temporary file, sync, rename): an existing report stays as it was until
// the new one is complete. cancelled, when set, is asked while the pages are
// laid out; once it answers true the typesetter is stopped and nothing is
// written. The error is the report's failure text or "{path}: {the
// system's error}".
std::expected<ValidationReportWritten, std::string> write_validation_report(
    const ValidationReportInput& input, const std::filesystem::path& path, const CancelCheck& cancelled = {});

}  // namespace sorvelt::report::validation

namespace sorvelt::json {

// {"path": …, "digest": …}; written only.
template <>
struct Codec<report::validation::ValidationReportWritten> {
    static Value write(const report::validation::ValidationReportWritten& written);
};

}  // namespace sorvelt::json
