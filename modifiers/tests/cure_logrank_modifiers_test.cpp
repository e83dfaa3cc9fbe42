// The log-rank test under a mixture cure model through the whole catalogue
// with the allocation and dropout modifiers: the arm rows at 2:1, the
// simulated trial's arms, and the sentence quoting the allocation and the
// participants to recruit.

#include <gtest/gtest.h>

#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::request;

// Gives the address of the row inside the result, or null when there is none, which lets a test
// check for a row before reading its value.
const AssumptionRow* row_of(const ComputeResult& result, std::string_view id) {
    for (const AssumptionRow& row : result.assumptions)
        if (row.param_id == id) return &row;
    return nullptr;
}

// Compares the rows and the sentence with the sizes the same result reports, so the test holds
// whatever total the solver finds.
TEST(CureLogrankModifiers, TwoToOneAllocationAndDropout) {
    const RawValues values = RawValues()
                                 .set("allocation_ratio", 2)
                                 .set("dropout_rate", 0.1)
                                 .set("alpha", 0.05)
                                 .set("power_target", 0.9);
    const auto result =
        catalogue().compute(request("survival-cure-logrank", {"allocation", "dropout"},
                                    InferenceTarget::sample_size, values));
    ASSERT_TRUE(result) << result.error().text();
    const std::int64_t n = *result->size.analysed("participants_total");
    const std::int64_t recruited = *result->size.recruited("participants_total");
    // Dropout of 0.1 divides by 0.9, so for any positive number of participants the recruited
    // number must be strictly larger.
    EXPECT_GT(recruited, n);
    const AssumptionRow* control = row_of(*result, "participants_control");
    const AssumptionRow* treatment = row_of(*result, "participants_treatment");
    ASSERT_TRUE(control && treatment);
    // At 2:1 the control arm holds one part in three. The rows keep the exact share: a total of
    // 100 would show 33.33 and 66.67, which a rounded row would miss at this tolerance.
    EXPECT_NEAR(*control->value, static_cast<double>(n) / 3, 1e-9);
    EXPECT_NEAR(*treatment->value, 2 * static_cast<double>(n) / 3, 1e-9);
    // Only the presence of the ceiling's row is checked, not its value.
    ASSERT_NE(row_of(*result, "power_ceiling"), nullptr);

    const std::string& s = result->justification;
    // Both numbers are matched in one phrase, which fixes their order: the analysed total first,
    // the recruited one in brackets.
    EXPECT_NE(s.find("requires " + std::to_string(n) + " participants in total (" +
                     std::to_string(recruited) + " recruited after dropout inflation) for the "),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(" of further follow-up, allocated 2:1 to treatment, the control's uncured "
                     "surviving with hazard 0.5 (Vazu, Vodir & Lu 2012)."),
              std::string::npos)
        << s;
}

}  // namespace
}  // namespace sorvelt::modifiers
