#pragma once
// What rerunning the published examples of the whole catalogue found, and the
// digest that condenses it.
//
// The digest is the SHA-256 of one line per example, methods in run order and
// examples in each method's order:
//
//   method id TAB fixture id TAB expected TAB tolerance TAB actual TAB verdict LF
//
// each number written as the 16 lower-case hexadecimal digits of its IEEE 754
// binary64 bit pattern, an absent actual value as "refused", the verdict as
// "pass" or "fail". Only ids, bit patterns and verdicts enter it, never a
// text or the language, so every installation that reproduces the same
// numbers prints the same digest; nor does the engine version, so a later
// version that changed no number keeps it.

#include <cstddef>
#include <string>
#include <vector>

#include "core/values/catalogue_rows.hpp"
#include "core/values/reference.hpp"

namespace sorvelt {

// What was found for one method.
struct MethodEvidence {
    // The method's catalogue row, in the language of the run.
    MethodSummary summary;
    // Its literature references, in the method's order.
    std::vector<Reference> references;
    // One per published example, in the method's order.
    std::vector<FixtureReport> reports;
    // How long running them took, in seconds of wall time.
    double seconds = 0.0;

    // The number of reports that passed.
    std::size_t passed() const;
};

struct ValidationRun {
    // One report that did not pass, borrowed from the run.
    struct Failure {
        const MethodEvidence* method;
        const FixtureReport* report;
    };

    std::string engine_version;
    // One per catalogue row, in catalogue order.
    std::vector<MethodEvidence> methods;

    std::size_t passed_count() const;
    std::size_t fixture_count() const;
    // Methods in run order, reports in their order.
    std::vector<Failure> failures() const;
    // The bytes that are hashed: the lines above, concatenated.
    std::string digest_input() const;
    // 64 lower-case hexadecimal digits.
    std::string digest() const;
};

}  // namespace sorvelt
