// The multi-reader multi-case method as a request meets it through the
// catalogue with dropout: the analysed cases are those the readers' test
// needs, the recruited cases inflate them, and the sentence says both.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::request;

TEST(DiagnosticModifiers, DropoutInflatesTheRecruitedCasesOfAReaderStudy) {
    // Hillis's Table 5: 8 readers, no test-by-reader variance => 183 cases.
    RawValues values = RawValues()
                           .set("accuracy_difference", 0.05)
                           .set("variance_test_reader", 0)
                           .set("variance_error", 0.001393652)
                           .set("pilot_cases", 114)
                           .set("covariance_1", 0.000351859)
                           .set("covariance_2", 0.000346505)
                           .set("covariance_3", 0.000221453)
                           .set("power_target", 0.8);
    values.values.insert_or_assign("readers", ParamValue::integer(8));
    const auto plain =
        catalogue().compute(request("diagnostic-mrmc", {}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(plain) << plain.error().text();
    EXPECT_EQ(plain->size.analysed("cases"), 183);
    EXPECT_FALSE(plain->size.recruited("cases"));

    const auto inflated =
        catalogue().compute(request("diagnostic-mrmc", {"dropout"}, InferenceTarget::sample_size,
                                    values.clone().set("dropout_rate", 0.2)));
    ASSERT_TRUE(inflated) << inflated.error().text();
    EXPECT_EQ(inflated->size.analysed("cases"), 183);
    EXPECT_EQ(inflated->size.recruited("cases"), 229);
    EXPECT_NE(inflated->justification.find("requires 183 cases (229 recruited after dropout "
                                           "inflation) to detect"),
              std::string::npos)
        << inflated->justification;
}

}  // namespace
}  // namespace sorvelt::modifiers
