#pragma once
// Exporting the Validation Report: every published example of the catalogue
// rerun, the computer described, the report typeset and written to the
// chosen file.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/ulvarn.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::report::validation {

struct ValidationReportWritten {
    std::string path;    // as the system displays it
    std::string digest;  // the run's results digest, as printed in the report
};

// Runs the catalogue's examples, describes this computer and writes the PDF
// at path, in the calling thread's language. The file is replaced whole
// (temporary file, sync, rename): an existing report stays as it was until
// the new one is complete. The run's duration covers the run, the digest
// and the description, not the typesetting. The error is the report's
// failure text or "{path}: {the system's error}".
std::expected<ValidationReportWritten, std::string> write_validation_report(
    const Ulvarn& catalogue, const std::filesystem::path& path, std::string_view version,
    const std::optional<std::string>& build);

}  // namespace sorvelt::report::validation

namespace sorvelt::json {

// {"path": …, "digest": …}; written only.
template <>
struct Codec<report::validation::ValidationReportWritten> {
    static Value write(const report::validation::ValidationReportWritten& written);
};

}  // namespace sorvelt::json
