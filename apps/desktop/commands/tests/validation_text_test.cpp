/*
 * Checks the printed text of a validation run against hand-built runs. Small builders turn reports
 * into method evidence and that into one sample run of two modules, which the English and French
 * tests share. The sample's digest is asked of the run itself, so those tests fix where it is
 * printed and not its value.
 */
#include <gtest/gtest.h>

#include <string>

#include "apps/desktop/commands/validation_text.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::shell {
namespace {

// An example without an actual value stands for a refused one, with the reason in error. passed is
// set by hand, not worked out from the two numbers, so 0.8 against 0.8036 can count as passed.
FixtureReport report(std::string id, double expected, std::optional<double> actual, bool passed,
                     std::optional<std::string> error = std::nullopt) {
    FixtureReport r;
    r.fixture_id = std::move(id);
    r.expected = expected;
    r.actual = actual;
    r.passed = passed;
    r.error = std::move(error);
    return r;
}

MethodEvidence evidence(std::string id, std::string module, std::string title,
                        std::vector<FixtureReport> reports) {
    MethodEvidence e;
    e.summary.id = std::move(id);
    e.summary.module = std::move(module);
    e.summary.module_title = std::move(title);
    e.reports = std::move(reports);
    return e;
}

// Two methods per module exercise the sums: M1 adds 1 of 1 and 1 of 2 into 2 of 3, M2 adds 0 of 1
// and 0 of 0 into 0 of 1. One failure has a value and the other an error, which covers both forms
// of failure line.
ValidationRun run() {
    ValidationRun r;
    r.engine_version = "2.0.1";
    r.methods = {
        evidence("means-two-sample-known-variance", "M1", "Means & continuous",
                 {report("a", 41, 41.0, true)}),
        evidence("means-two-sample-pooled", "M1", "Means & continuous",
                 {report("b", 0.8, 0.8036, true), report("c", 1234.5, 1235.25, false)}),
        evidence("proportions-rule-of-three", "M2", "Proportions & binary",
                 {report("d", 0.05, std::nullopt, false, "unknown modifier `frame`")}),
        evidence("proportions-two-sample-z", "M2", "Proportions & binary", {}),
    };
    return r;
}

TEST(ValidationText, ListsModulesAndMethodsThenFailuresThenTheTotalAndTheDigest) {
    const ValidationRun r = run();
    EXPECT_EQ(validation_text(r),
              "M1 Means & continuous: 2 of 3\n"
              "  means-two-sample-known-variance: 1 of 1\n"
              "  means-two-sample-pooled: 1 of 2\n"
              "M2 Proportions & binary: 0 of 1\n"
              "  proportions-rule-of-three: 0 of 1\n"
              "  proportions-two-sample-z: 0 of 0\n"
              "\n"
              "Failures (2):\n"
              "  means-two-sample-pooled, example c: expected 1234.5, got 1235.25\n"
              "  proportions-rule-of-three, example d: expected 0.05, refused: unknown modifier "
              "`frame`\n"
              "\n"
              "2 of 4 published examples reproduced\n"
              "Validation digest: " +
                  r.digest() + "\n");
}

TEST(ValidationText, InFrenchUsesTheFrenchCatalogueAndNumberForm) {
    // Held in a named variable so that the language lasts until the text has been rendered.
    const auto fr = i18n::scope(i18n::Lang::Fr);
    const std::string text = validation_text(run());
    // U+202F is the narrow no-break space that French sets before a colon and between thousands.
    // The module title is data of the run, not a translated message, so it stays in English.
    EXPECT_NE(text.find("M1 Means & continuous\u202F: 2 sur 3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  means-two-sample-pooled, exemple c\u202F: 1\u202F234,5 attendu, "
                        "1\u202F235,25 obtenu\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("2 exemples publiés reproduits sur 4\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Empreinte de la validation\u202F: " + run().digest() + "\n"),
              std::string::npos)
        << text;
}

// With no module and no failure before it, the total must be the first line, without a leading
// blank one.
TEST(ValidationText, OfAnEmptyRunIsTheTotalAndTheDigestOfNothing) {
    EXPECT_EQ(validation_text(ValidationRun{}),
              "0 of 0 published examples reproduced\n"
              "Validation digest: "
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\n");
}

}  // namespace
}  // namespace sorvelt::shell
