/*
 * Checks the JSON text of the catalogue's record types and the rule that decides whether a
 * fixture's number counts as reproduced. The JSON tests fill a record, write it compactly and
 * compare the whole string, which fixes both key names and key order. The last test calls the
 * static reproduces() directly with numbers, so it does not depend on a report's own passed field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/values/catalogue_rows.hpp"

namespace sorvelt {
namespace {

using json::to_compact;

TEST(MethodSummary, KeysInOrder) {
    MethodSummary s;
    s.id = "means-one-sample";
    s.module = "M1";
    s.module_title = "Means & continuous";
    s.title = "One-sample mean";
    s.summary = "t test of one mean";
    s.synonyms = {"one-sample t", "Student"};
    // An empty list is written as [] and its key stays, so the set of keys does not depend on the
    // content.
    s.tags = {};
    s.maturity = Maturity::validated;
    s.maturity_label = "Validated";
    s.admitted_modifiers = {"dropout", "group_sequential"};
    // Targets are written by name in the order given here, not sorted: power comes before
    // detectable_effect.
    s.available_targets = {InferenceTarget::sample_size, InferenceTarget::power,
                           InferenceTarget::detectable_effect};
    s.fixture_count = 4;
    s.reference_count = 2;
    EXPECT_EQ(
        to_compact(s),
        R"({"id":"means-one-sample","module":"M1","module_title":"Means & continuous","title":"One-sample mean",)"
        R"("summary":"t test of one mean","synonyms":["one-sample t","Student"],"tags":[],"maturity":"validated",)"
        R"("maturity_label":"Validated","admitted_modifiers":["dropout","group_sequential"],)"
        R"("available_targets":["sample_size","power","detectable_effect"],"fixture_count":4,"reference_count":2})");
}

TEST(Module, KeysInOrder) {
    const Module m{"M10", "Clustered & multilevel", "Cluster-randomised designs.", 0};
    EXPECT_EQ(
        to_compact(m),
        R"({"id":"M10","title":"Clustered & multilevel","description":"Cluster-randomised designs.","method_count":0})");
}

TEST(FixtureReport, KeysInOrderWithAbsentAndNonFiniteNumbersAsNull) {
    FixtureReport r;
    r.fixture_id = "chow-3.1";
    r.source = "Chow et al. (2017), example 3.1";
    r.description = "two-sided, 80% power";
    r.target = InferenceTarget::sample_size;
    r.modifiers = {"dropout"};
    r.expect_key = "n";
    // The whole number is held as a double, so it is written as 34.0, unlike the integer counts in
    // the records above.
    r.expected = 34;
    r.tolerance = 0;
    r.actual = 34;
    r.passed = true;
    EXPECT_EQ(
        to_compact(r),
        R"({"fixture_id":"chow-3.1","source":"Chow et al. (2017), example 3.1","description":"two-sided, 80% power",)"
        R"("target":"sample_size","modifiers":["dropout"],"expect_key":"n","expected":34.0,"tolerance":0.0,)"
        R"("actual":34.0,"passed":true,"error":null})");

    // JSON has no infinity or NaN, so both are written as null. An absent actual gives null too,
    // which means the text alone cannot tell the two apart.
    r.expected = std::numeric_limits<double>::infinity();
    r.tolerance = std::nan("");
    r.actual.reset();
    r.passed = false;
    r.error = "expect_key `n` not found in the result";
    EXPECT_EQ(
        to_compact(r),
        R"({"fixture_id":"chow-3.1","source":"Chow et al. (2017), example 3.1","description":"two-sided, 80% power",)"
        R"("target":"sample_size","modifiers":["dropout"],"expect_key":"n","expected":null,"tolerance":null,)"
        R"("actual":null,"passed":false,"error":"expect_key `n` not found in the result"})");

    // Here actual holds a value, unlike after the reset above, and the result is still null.
    r.actual = -std::numeric_limits<double>::infinity();
    EXPECT_NE(to_compact(r).find(R"("actual":null,)"), std::string::npos);
}

TEST(FixtureReport, ReproducesWithinTheToleranceInclusive) {
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::optional<double> actual;
        double expected;
        double tolerance;
        bool passes;
    };
    // The finite differences are exact in binary, for example 0.75 - 0.5 = 0.25, so the inclusive
    // edge is tested without rounding. NaN in either number or in the tolerance fails. An infinite
    // tolerance passes a finite difference, even one of 1e300.
    const Case cases[] = {
        {12.0, 10.0, 2.0, true},  // a difference of exactly the tolerance passes
        {8.0, 10.0, 2.0, true},   // on either side
        {12.5, 10.0, 2.0, false},         {0.75, 0.5, 0.25, true}, {34.0, 34.0, 0.0, true},
        {std::nullopt, 34.0, 1.0, false}, {nan, 34.0, 1.0, false}, {34.0, 34.0, nan, false},
        {inf, 34.0, 1.0, false},          {inf, inf, 1.0, false},  // inf - inf is not a number
        {1e300, 0.0, inf, true},
    };
    for (const Case& c : cases) {
        // An absent actual has no number to print, so a failure message shows -0 in its place.
        EXPECT_EQ(FixtureReport::reproduces(c.actual, c.expected, c.tolerance), c.passes)
            << (c.actual ? *c.actual : -0.0) << " vs " << c.expected << " within " << c.tolerance;
    }
}

}  // namespace
}  // namespace sorvelt
