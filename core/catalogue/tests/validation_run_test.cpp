/*
 * Pins the text that a validation run's digest is computed from, the digest itself and the counts
 * taken over a run. The runs are filled in by hand through small builders, so no method is
 * computed and no facade takes part. fixed_run supplies four example reports, two passed and two
 * failed, and line rebuilds the expected text without calling the code under test.
 */
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/catalogue/validation_run.hpp"

namespace sorvelt {
namespace {

// The verdict is stored as given and not worked out from the expected value and the tolerance, so
// a test can combine them freely.
FixtureReport report(std::string id, double expected, double tolerance,
                     std::optional<double> actual, bool passed) {
    FixtureReport r;
    r.fixture_id = std::move(id);
    r.expected = expected;
    r.tolerance = tolerance;
    r.actual = actual;
    r.passed = passed;
    // In fixed_run this gives an error text to the refused example alone; the one that is not a
    // number has a value and therefore no error.
    if (!actual) r.error = "refused";
    return r;
}

MethodEvidence evidence(std::string id, std::vector<FixtureReport> reports) {
    MethodEvidence e;
    e.summary.id = std::move(id);
    e.reports = std::move(reports);
    return e;
}

// Two methods with two examples each around one without any: two that pass,
// one refused and one whose computed value is not a number.
ValidationRun fixed_run() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ValidationRun run;
    run.engine_version = "2.0.1";
    run.methods = {
        evidence("means-two-sample-pooled", {report("n-per-arm", 41, 0, 41.0, true),
                                             report("power", 0.8, 0.005, 0.8036, true)}),
        evidence("means-one-sample", {}),
        evidence("proportions-rule-of-three", {report("refused", -1, 0, std::nullopt, false),
                                               report("not-a-number", 3, 1, nan, false)}),
    };
    return run;
}

// The line of one example, written here from the format alone.
std::string line(const char* method, const char* fixture, double expected, double tolerance,
                 std::optional<double> actual, const char* verdict) {
    const auto hex = [](double x) {
        // The bytes are copied because a cast to an integer would convert the value: 41.0 has to
        // give 4044800000000000, not 41 in hexadecimal.
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        // Sixteen digits and the terminating null. The padding keeps leading zeros, so a tolerance
        // of 0 is written as sixteen zeros.
        char text[17];
        std::snprintf(text, sizeof text, "%016" PRIx64, bits);
        return std::string(text);
    };
    // A missing value puts the word refused where the digits would stand, so every line has five
    // tabs.
    return std::string(method) + "\t" + fixture + "\t" + hex(expected) + "\t" + hex(tolerance) +
           "\t" + (actual ? hex(*actual) : "refused") + "\t" + verdict + "\n";
}

TEST(ValidationDigest, HashesOneLinePerExampleOfIdsBitPatternsAndVerdicts) {
    const ValidationRun run = fixed_run();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The lines follow the order of the run. The method without examples, second in the run,
    // contributes none.
    const std::string expected_lines =
        line("means-two-sample-pooled", "n-per-arm", 41, 0, 41.0, "pass") +
        line("means-two-sample-pooled", "power", 0.8, 0.005, 0.8036, "pass") +
        line("proportions-rule-of-three", "refused", -1, 0, std::nullopt, "fail") +
        line("proportions-rule-of-three", "not-a-number", 3, 1, nan, "fail");
    EXPECT_EQ(run.digest_input(), expected_lines);
    // The published example lines: 41 with tolerance 0, and -1.
    EXPECT_NE(expected_lines.find("\t4044800000000000\t0000000000000000\t4044800000000000\tpass\n"),
              std::string::npos);
    EXPECT_NE(expected_lines.find("\tbff0000000000000\t"), std::string::npos);
    // From hashlib (tests/reference/make_digest.py).
    EXPECT_EQ(run.digest(), "1e424d851149350ef17bd786499932deb3ba48801a3fba352d55c8aee0f1bf90");
}

TEST(ValidationDigest, LeavesTextsAndTheEngineVersionOut) {
    ValidationRun run = fixed_run();
    const std::string digest = run.digest();
    run.engine_version = "9.9.9";
    for (MethodEvidence& method : run.methods) {
        method.summary.title = "Titre";
        method.summary.module_title = "Module";
        for (FixtureReport& r : method.reports) {
            r.description = "Décrit";
            r.source = "Source";
            // Only an error that is already there is reworded, so a refused example stays refused
            // and the others stay without one.
            if (r.error) r.error = "refusé";
        }
    }
    EXPECT_EQ(run.digest(), digest);
}

TEST(ValidationDigest, OfARunWithoutExamplesIsTheHashOfNoBytes) {
    const std::string empty = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    EXPECT_EQ(ValidationRun{}.digest(), empty);
    // A method without examples adds no line, so its run hashes the same empty text as a run
    // without methods.
    ValidationRun without;
    without.methods = {evidence("means-one-sample", {})};
    EXPECT_EQ(without.digest(), empty);
}

TEST(ValidationRunCounts, CountPassesAndListFailuresInRunOrder) {
    const ValidationRun run = fixed_run();
    EXPECT_EQ(run.fixture_count(), 4u);
    EXPECT_EQ(run.passed_count(), 2u);
    EXPECT_EQ(run.methods[0].passed(), 2u);
    EXPECT_EQ(run.methods[2].passed(), 0u);
    const auto failures = run.failures();
    ASSERT_EQ(failures.size(), 2u);
    // Failures point into the run instead of holding copies, so they are usable only while the run
    // lives and its vectors are not changed.
    EXPECT_EQ(failures[0].method, &run.methods[2]);
    EXPECT_EQ(failures[0].report, &run.methods[2].reports[0]);
    EXPECT_EQ(failures[1].report, &run.methods[2].reports[1]);

    ValidationRun passing = fixed_run();
    // The last method holds both failures. What remains is two passed examples and the method
    // without any, which counts as nothing on either side.
    passing.methods.pop_back();
    EXPECT_TRUE(passing.failures().empty());
    EXPECT_EQ(passing.passed_count(), passing.fixture_count());
}

}  // namespace
}  // namespace sorvelt
