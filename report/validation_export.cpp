#include "report/validation_export.hpp"

#include <chrono>
#include <ctime>

#include "core/base/atomic_file.hpp"
#include "report/computer.hpp"
#include "report/validation_report.hpp"

namespace sorvelt::report::validation {

std::expected<ValidationReportWritten, std::string> write_validation_report(
    const Ulvarn& catalogue, const std::filesystem::path& path, std::string_view version,
    const std::optional<std::string>& build) {
    const auto started = std::chrono::steady_clock::now();
    ValidationReportInput input;
    input.run = catalogue.validation_run();
    const std::string digest = input.run.digest();
    input.computer = system::this_computer();
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char finished[32];
    std::strftime(finished, sizeof finished, "%Y-%m-%d %H:%M UTC", &utc);
    input.finished = finished;
    input.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    input.version = std::string(version);
    input.build = build;
    auto pdf = render_validation_pdf(input);
    if (!pdf) return std::unexpected(pdf.error().display());
    if (auto written = replace_file(path, *pdf, "validation-report.pdf"); !written)
        return std::unexpected(path.string() + ": " + written.error().message());
    return ValidationReportWritten{path.string(), digest};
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
