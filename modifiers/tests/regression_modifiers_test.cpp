// The regression methods under the modifiers they admit, through the
// catalogue as the program registers it: the two-slopes examples with
// unequal groups, and the recruited clauses that dropout puts into the
// sentences.

#include <gtest/gtest.h>

#include <string>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::request;

TEST(RegressionModifiers, TheTwoSlopesExamplesWithUnequalGroupsReproduce) {
    const auto reports = catalogue().method_validation("regression-linear-two-slopes");
    ASSERT_TRUE(reports);
    // The exact count keeps the loop below from passing on an empty or shortened list of reports.
    ASSERT_EQ(reports->size(), 7u);
    for (const FixtureReport& report : *reports)
        EXPECT_TRUE(report.passed) << report.fixture_id << " " << report.actual.value_or(-1);
}

TEST(RegressionModifiers, DropoutInflatesRecruitmentInEachSentence) {
    // The modifiers member only views its braced list, whose array lives as long as the cases
    // array does. A Case copied somewhere longer-lived would be left pointing at nothing.
    struct Case {
        std::string method;
        std::initializer_list<std::string_view> modifiers;
        RawValues values;
        std::string clause;
    };
    // Recruited counts are the analysed ones divided by 0.8 and rounded up: 34 gives 42.5 and so
    // 43, 48 gives exactly 60, and 95 gives 118.75 and so 119. With two to one allocation group 2
    // has 2 × 48 = 96, but the clause quotes a recruited count for group 1 alone. Inputs a row
    // leaves unset still bear on these counts.
    const Case cases[] = {
        {"regression-linear-slope",
         {"dropout"},
         RawValues().set("slope", 0.5).set("dropout_rate", 0.2),
         "on 34 observations (43 recruited after dropout inflation), the predictor"},
        {"regression-linear-two-slopes",
         {"allocation", "dropout"},
         RawValues().set("allocation_ratio", 2).set("dropout_rate", 0.2),
         "with 48 observations in group 1 and 96 in group 2 (144 in all; 60 recruited in group 1 "
         "after dropout inflation) detects"},
        {"regression-linear-coefficient",
         {"dropout"},
         RawValues().set("dropout_rate", 0.2),
         "requires 34 observations (43 recruited after dropout inflation) to detect"},
        {"regression-multiple-r2-random",
         {"dropout"},
         RawValues().set("dropout_rate", 0.2),
         "requires 95 observations (119 recruited after dropout inflation) to detect"},
    };
    for (const Case& c : cases) {
        const auto result = catalogue().compute(
            request(c.method, c.modifiers, InferenceTarget::sample_size, c.values));
        // The error text is streamed only when the assertion fails, which is the one case where
        // result holds an error to read.
        ASSERT_TRUE(result) << c.method << ": " << result.error().text();
        EXPECT_NE(result->justification.find(c.clause), std::string::npos)
            << c.method << ": " << result->justification;
    }
}

}  // namespace
}  // namespace sorvelt::modifiers
