// Average bioequivalence in replicate designs through the catalogue with the
// frame and dropout modifiers: every published example, the limits named
// alike by a margin of 1.25 or 0.8, the recruited count in the sentence, and
// the central-t route refused without the equivalence frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

constexpr std::string_view abe = "pharma-abe-replicate";
// The same key reads the solved size out of a result and, in the power run below, supplies the
// size as an input.
constexpr std::string_view axis = "participants_per_sequence";

// The full replicate at CV 30% and ratio 1, 80% power: 9 per sequence.
RawValues full_replicate(double margin) {
    RawValues values = RawValues()
                           .set("mean_ratio", 1)
                           .set("cv", 0.3)
                           .set("alpha", 0.05)
                           .set("power_target", 0.8)
                           .set("margin", margin);
    return choose(values, "frame", "equivalence");
}

TEST(ReplicateBioequivalenceModifiers, EveryPublishedExampleReproduces) {
    const auto reports = catalogue().method_validation(abe);
    ASSERT_TRUE(reports);
    // Pinning the number of reports makes a lost example fail here, since the loop would pass over
    // whatever remains.
    ASSERT_EQ(reports->size(), 199u);
    for (const FixtureReport& report : *reports)
        EXPECT_TRUE(report.passed) << report.fixture_id << " " << report.actual.value_or(-1);
}

TEST(ReplicateBioequivalenceModifiers, TheLimitsAreTheSameWhicheverWayTheMarginIsEntered) {
    // The two margins are reciprocals, 1 / 1.25 = 0.8, so either one names the same pair of limits
    // and must lead to the same size of 9.
    for (const double margin : {1.25, 0.8}) {
        const auto result = catalogue().compute(
            request(abe, {"frame"}, InferenceTarget::sample_size, full_replicate(margin)));
        ASSERT_TRUE(result) << margin << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed(axis), 9) << margin;
        const auto lower = std::ranges::find(result->assumptions, "equivalence_limit_lower",
                                             &AssumptionRow::param_id);
        // The row must be found before lower is dereferenced, because find returns the end
        // iterator when no row has that id.
        ASSERT_NE(lower, result->assumptions.end());
        // A row without a value reads as -1, which is far outside the tolerance, so it fails the
        // check instead of dereferencing an empty optional.
        EXPECT_NEAR(lower->value.value_or(-1), 0.8, 1e-12);
        EXPECT_NE(result->justification.find("The equivalence limits are 0.8 to 1.25"),
                  std::string::npos)
            << result->justification;
    }
}

TEST(ReplicateBioequivalenceModifiers, DropoutInflatesEachSequence) {
    // At a dropout of 0.1 the 9 analysed become 9 / 0.9 = 10 recruited per sequence. The total of
    // 18 in the sentence is 2 × 9, so it counts the analysed participants and not the recruited
    // ones.
    RawValues values = full_replicate(1.25);
    values.set("dropout_rate", 0.1);
    const auto result = catalogue().compute(
        request(abe, {"frame", "dropout"}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed(axis), 9);
    EXPECT_NE(result->justification.find("requires 9 participants per sequence (10 recruited per "
                                         "sequence after dropout inflation), 18 in all"),
              std::string::npos)
        << result->justification;
}

// The request names no modifiers and the values carry no frame or margin, so the central-t choice
// meets a plain power run. The size is given as 10 per sequence because power is the target.
TEST(ReplicateBioequivalenceModifiers, CentralTNeedsTheEquivalenceFrame) {
    RawValues values = RawValues().set("mean_ratio", 1).set("cv", 0.3).set(std::string(axis), 10);
    choose(values, "power_computed_by", "central_t");
    const auto refused = catalogue().compute(request(abe, {}, InferenceTarget::power, values));
    // Reading error() is valid only once the result is known to hold no value, so this must stop
    // the test if the run succeeds.
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text().find("central-t approximation is the power of the "
                                          "equivalence test only"),
              std::string::npos)
        << refused.error().text();
}

}  // namespace
}  // namespace sorvelt::modifiers
