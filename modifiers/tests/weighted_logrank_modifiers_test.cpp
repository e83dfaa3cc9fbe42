// The weighted log-rank method with a delayed effect under the allocation
// and dropout modifiers: Hasegawa's seven sizes at 2:1 reproduce, and the
// sentence names the allocation, the participants to recruit and the events.

#include <gtest/gtest.h>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::request;

TEST(WeightedLogrankModifiers, HasegawasSizesAndTheSentenceUnderAllocationAndDropout) {
    const auto reports = catalogue().method_validation("survival-weighted-logrank");
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), 19u);
    for (const FixtureReport& report : *reports)
        EXPECT_TRUE(report.passed) << report.fixture_id << " " << report.actual.value_or(-1);

    const RawValues values = RawValues()
                                 .set("delay", 0.5)
                                 .set("allocation_ratio", 2)
                                 .set("dropout_rate", 0.1)
                                 .set("alpha", 0.05)
                                 .set("power_target", 0.8);
    const auto result = catalogue().compute(request("survival-weighted-logrank",
                                                    {"allocation", "dropout"},
                                                    InferenceTarget::sample_size, values));
    ASSERT_TRUE(result) << result.error().text();
    const std::string& s = result->justification;
    EXPECT_NE(s.find(std::to_string(*result->size.recruited("participants_total")) +
                     " recruited after dropout inflation)"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(" allocated 2:1 to treatment (Hasegawa 2014"), std::string::npos) << s;
    EXPECT_NE(s.find(" events in all, for the weighted log-rank test"), std::string::npos) << s;
}

}  // namespace
}  // namespace sorvelt::modifiers
