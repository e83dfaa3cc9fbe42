/*
 * Counts the reports of a validation run, lists its failures and condenses it to a digest. Nothing
 * is cached: each call walks methods again and so follows any change to the reports. The digest
 * hashes exactly the text digest_input builds in stored order, so reordering methods or reports
 * changes it.
 */
#include "core/catalogue/validation_run.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/base/sha256.hpp"

namespace sorvelt {
namespace {

// The 16 lower-case hexadecimal digits of x's bit pattern.
void append_bits(std::string& out, double x) {
    constexpr char digits[] = "0123456789abcdef";
    const auto bits = std::bit_cast<std::uint64_t>(x);
    // Highest four bits first, leading zeros kept: 1.0 gives 3ff0000000000000, and -0.0 differs
    // from 0.0.
    for (int shift = 60; shift >= 0; shift -= 4)
        out += digits[(bits >> shift) & 0xF];
}

}  // namespace

std::size_t MethodEvidence::passed() const {
    return static_cast<std::size_t>(std::ranges::count(reports, true, &FixtureReport::passed));
}

std::size_t ValidationRun::passed_count() const {
    std::size_t n = 0;
    for (const MethodEvidence& method : methods)
        n += method.passed();
    return n;
}

std::size_t ValidationRun::fixture_count() const {
    std::size_t n = 0;
    for (const MethodEvidence& method : methods)
        n += method.reports.size();
    return n;
}

std::vector<ValidationRun::Failure> ValidationRun::failures() const {
    std::vector<Failure> out;
    for (const MethodEvidence& method : methods) {
        for (const FixtureReport& report : method.reports) {
            // Both pointers lead into the run's own vectors, so growing or replacing either vector
            // leaves the entry dangling.
            if (!report.passed) out.push_back(Failure{&method, &report});
        }
    }
    return out;
}

std::string ValidationRun::digest_input() const {
    std::string lines;
    for (const MethodEvidence& method : methods) {
        // A method without reports adds no line; a run without any hashes the empty string.
        for (const FixtureReport& report : method.reports) {
            lines += method.summary.id;
            lines += '\t';
            lines += report.fixture_id;
            lines += '\t';
            append_bits(lines, report.expected);
            lines += '\t';
            append_bits(lines, report.tolerance);
            lines += '\t';
            // Tested for presence, not value: an actual 0.0 is written as sixteen zeros.
            if (report.actual) {
                append_bits(lines, *report.actual);
            } else {
                lines += "refused";
            }
            lines += '\t';
            lines += report.passed ? "pass" : "fail";
            lines += '\n';
        }
    }
    return lines;
}

std::string ValidationRun::digest() const {
    return sha256_hex(digest_input());
}

}  // namespace sorvelt
