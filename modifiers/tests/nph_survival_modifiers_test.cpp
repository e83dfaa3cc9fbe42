// The period-model methods (restricted mean, milestone, average hazard
// ratio, MaxCombo) under the allocation and dropout modifiers: the arms' shares reach the period model and its rows,
// and the sentences name the allocation and the participants to recruit.

#include <gtest/gtest.h>

#include <algorithm>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::request;

// Returns −1 both for a missing row and for a row without a value. The counts expected below are
// positive, so either case fails the comparison instead of reading through an empty optional.
double row(const ComputeResult& result, std::string_view id) {
    const auto it = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    return it == result.assumptions.end() || !it->value ? -1 : *it->value;
}

TEST(NphSurvivalModifiers, AllocationAndDropoutReachTheRowsAndTheSentences) {
    for (const char* method : {"survival-rmst", "survival-milestone",
                               "survival-average-hazard-ratio", "survival-maxcombo"}) {
        // Only the allocation, the dropout, the level and the power are set, so one set of values
        // serves all four methods and the rest is left to their defaults.
        const RawValues values = RawValues()
                                     .set("allocation_ratio", 2)
                                     .set("dropout_rate", 0.1)
                                     .set("alpha", 0.05)
                                     .set("power_target", 0.8);
        const auto result = catalogue().compute(
            request(method, {"allocation", "dropout"}, InferenceTarget::sample_size, values));
        ASSERT_TRUE(result) << method << ": " << result.error().text();
        const double n = static_cast<double>(*result->size.analysed("participants_total"));
        // n / 3 is a real division. With a total of 100 the control row would have to hold 33.33,
        // not 33 or 34, so a row rounded on its own would fail.
        EXPECT_NEAR(row(*result, "participants_control"), n / 3, 1e-9) << method;
        EXPECT_NEAR(row(*result, "participants_treatment"), 2 * n / 3, 1e-9) << method;
        // The number is taken from the result itself, so the sentence has to quote the same
        // recruited size that the result reports.
        EXPECT_NE(result->justification.find(
                      std::to_string(*result->size.recruited("participants_total")) +
                      " recruited after dropout inflation)"),
                  std::string::npos)
            << result->justification;
        EXPECT_NE(
            result->justification.find("with accrual over the first 1 period, allocated 2:1 to "
                                       "treatment, with the control hazard"),
            std::string::npos)
            << result->justification;

        // 2:1 needs more participants than 1:1.
        const auto even = catalogue().compute(
            request(method, {}, InferenceTarget::sample_size,
                    RawValues().set("alpha", 0.05).set("power_target", 0.8)));
        ASSERT_TRUE(even) << even.error().text();
        // The even design has no dropout modifier either. That does not blur the comparison, since
        // both totals count participants analysed, before any inflation.
        EXPECT_GT(n, static_cast<double>(*even->size.analysed("participants_total"))) << method;
    }
}

}  // namespace
}  // namespace sorvelt::modifiers
