/*
 * Gathers what a validation report says about one run and turns it into a PDF on disk.
 * report_input fills the input, and write_validation_report typesets it wholly in memory before it
 * touches the chosen path, so a failed or cancelled layout leaves that path alone. The codec at
 * the end writes the outcome as JSON.
 */
#include "report/validation_export.hpp"

#include "core/base/atomic_file.hpp"
#include "report/computer.hpp"

namespace sorvelt::report::validation {

ValidationReportInput report_input(ValidationRun run, std::time_t finished, double seconds,
                                   std::string_view version, const std::optional<std::string>& build) {
    ValidationReportInput input;
    input.run = std::move(run);
    input.computer = system::this_computer();
    std::tm utc{};
    // UTC makes one moment read the same whatever time zone the computer is set to; gmtime_r fills
    // the local utc, not a buffer shared between threads.
    gmtime_r(&finished, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    input.finished = text;
    input.seconds = seconds;
    input.version = std::string(version);
    input.build = build;
    return input;
}

std::expected<ValidationReportWritten, std::string> write_validation_report(
    const ValidationReportInput& input, const std::filesystem::path& path, const CancelCheck& cancelled) {
    auto pdf = render_validation_pdf(input, cancelled);
    if (!pdf) return std::unexpected(pdf.error().display());
    if (auto written = replace_file(path, *pdf, "validation-report.pdf"); !written)
        return std::unexpected(path.string() + ": " + written.error().message());
    return ValidationReportWritten{path.string(), input.run.digest()};
}

}  // namespace sorvelt::report::validation

namespace sorvelt::json {

Value Codec<report::validation::ValidationReportWritten>::write(
    const report::validation::ValidationReportWritten& written) {
    Object object;
    put(object, "path", Value(written.path));
    put(object, "digest", Value(written.digest));
    return Value(std::move(object));
}

}  // namespace sorvelt::json
