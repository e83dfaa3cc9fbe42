// The dropout and allocation modifiers: the attrition the engine inflates
// recruitment by, the recruited counts, and their clauses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modifiers/allocation.hpp"
#include "modifiers/dropout.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::request;

// The tests of clauses and fractions call these two directly; the tests of whole results reach the
// same modifiers by name through the catalogue.
const DropoutModifier dropout;
const AllocationModifier allocation;

// An empty optional leaves the id out of nums altogether, so a missing value can be tested apart
// from a zero.
CanonicalSet with(std::string id, std::optional<double> x) {
    CanonicalSet values;
    if (x) values.nums[id] = *x;
    return values;
}

// The selection is built from empty maps and the other reported parts are empty too, so any clause
// that comes back rests on the canonical values alone.
std::optional<std::string> clause_of(const Modifier& m, const CanonicalSet& values) {
    const IdMap<std::string> none;
    return m.justification_clause(values, Reported{Selection{none, none}, {}, {}});
}

TEST(DropoutModifier, OnlyAPositiveRateIsAnAttrition) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A missing rate, zero, a negative and a NaN must all give no fraction. NaN compares false
    // with every number, so a guard that only turned away rates <= 0 would let it through.
    for (const std::optional<double> rate :
         {std::optional<double>(), std::optional(0.0), std::optional(-0.1), std::optional(nan)}) {
        EXPECT_FALSE(dropout.attrition_fraction(with("dropout_rate", rate)));
        EXPECT_FALSE(clause_of(dropout, with("dropout_rate", rate)));
    }
    // The fraction comes back exactly as entered, hence an exact comparison of doubles.
    EXPECT_EQ(dropout.attrition_fraction(with("dropout_rate", 0.2)), 0.2);
    EXPECT_EQ(clause_of(dropout, with("dropout_rate", 0.2)),
              "Recruitment is inflated for an anticipated dropout of 0.2.");
}

TEST(DropoutModifier, RecruitedCountsOfAnAnalysedSize) {
    struct Case {
        std::int64_t analysed;
        double rate;
        std::optional<std::int64_t> recruited;
    };
    // The recruited count is the analysed one divided by 1 - rate and rounded up: 100 / 0.8 = 125,
    // and 100 / 0.9 = 111.1 gives 112. A rate of 0 reports no recruited count at all, rather than
    // 100.
    for (const Case& c : {Case{100, 0.2, 125}, Case{100, 0.1, 112}, Case{100, 0, std::nullopt},
                          // 21 / 0.7 is 30 up to rounding, not 31.
                          Case{21, 0.3, 30}}) {
        const auto result = catalogue().compute(
            request(testing::one_sample, {"dropout"}, InferenceTarget::power,
                    RawValues().set("participants", c.analysed).set("dropout_rate", c.rate)));
        ASSERT_TRUE(result.has_value()) << result.error().text();
        EXPECT_EQ(result->size.analysed("participants"), c.analysed);
        EXPECT_EQ(result->size.recruited("participants"), c.recruited) << c.rate;
        // Both sides are booleans: the sentence ends with the dropout clause exactly when the rate
        // is positive, so the row with rate 0 also checks that the clause is absent.
        EXPECT_EQ(result->justification.ends_with("dropout of " + testing::number(c.rate) + "."),
                  c.rate > 0)
            << result->justification;
    }
}

TEST(DropoutModifier, ARateEnteredInPercent) {
    RawValues values = RawValues().set("participants", 100).set("dropout_rate", 20);
    // The unit travels beside the number, so 20 is read as the fraction 0.2 and 100 / 0.8 gives
    // 125, as in the test above.
    values.units["dropout_rate"] = "percent";
    const auto result = catalogue().compute(
        request(testing::one_sample, {"dropout"}, InferenceTarget::power, values));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->size.recruited("participants"), 125);

    // At 100 percent no one would remain to be analysed and the divisor 1 - 1 would be 0, so the
    // request is refused as an invalid parameter instead of giving an infinite count.
    const auto refused =
        catalogue().compute(request(testing::one_sample, {"dropout"}, InferenceTarget::power,
                                    values.clone().set("dropout_rate", 100)));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().kind_name(), "invalid_parameter");
}

TEST(AllocationModifier, AClauseOnlyForUnequalAllocation) {
    struct Case {
        std::optional<double> ratio;
        std::optional<std::string> clause;
    };
    // 1 + 1e-13 counts as equal allocation, so rounding in an entered ratio does not bring out a
    // clause. A ratio below 1 is printed as it stands, 0.5:1, and not turned into 1:2.
    for (const Case& c :
         {Case{std::nullopt, std::nullopt}, Case{1, std::nullopt}, Case{1 + 1e-13, std::nullopt},
          Case{2, "Participants are allocated 2:1 (treatment : control)."},
          Case{0.5, "Participants are allocated 0.5:1 (treatment : control)."}}) {
        EXPECT_EQ(clause_of(allocation, with("allocation_ratio", c.ratio)), c.clause)
            << c.ratio.value_or(-1);
    }
    // A default of 1 makes an unset ratio mean equal arms. The lookup by position relies on the
    // ratio being the first parameter of the fragment.
    EXPECT_EQ(allocation.fragment().params.at(0).default_value, ParamValue::real(1));
}

TEST(AllocationModifier, TheMethodReadsTheRatio) {
    RawValues values = RawValues().set("difference", 8).set("sd", 40).set("power_target", 0.9);
    const auto unequal =
        catalogue().compute(request(testing::pooled, {"allocation"}, InferenceTarget::sample_size,
                                    values.clone().set("allocation_ratio", 2)));
    ASSERT_TRUE(unequal.has_value()) << unequal.error().text();
    // The count on this axis is the control arm; at 2:1 the treatment arm is twice that, 790.
    EXPECT_EQ(unequal->size.analysed("participants_per_arm"), 395);
    EXPECT_TRUE(
        unequal->justification.ends_with("Participants are allocated 2:1 (treatment : control)."))
        << unequal->justification;
}

// A ratio near the largest doubles makes Welch's treatment arm infinite and,
// against a standard deviation 1e400 times the control's, leaves both shares
// of the variance 0 or not a number: the degrees of freedom fall back on the
// smaller arm's size less one instead of stopping the program, and the
// standard error that is not a number is refused as a power that is not one
// (found by fuzzing).
TEST(AllocationModifier, WelchWithBothVarianceSharesUnderflowing) {
    // In doubles the square of 1e-200 underflows to 0 and that of 1e200 overflows to infinity; 40
    // times 1e308 is beyond the largest double, about 1.8e308, as well.
    RawValues values = RawValues().set("difference", 5).set("sd_control", 1e-200).set("sd_treatment", 1e200);
    values.set("allocation_ratio", 1e308).set("participants_per_arm", 40);
    const auto power =
        catalogue().compute(request("means-two-sample-welch", {"allocation"}, InferenceTarget::power, values));
    ASSERT_FALSE(power.has_value());
    // Each input is admissible by itself, so the error is that no solution exists, not that a
    // parameter is invalid.
    EXPECT_TRUE(std::holds_alternative<ComputeError::NoSolution>(power.error().kind)) << power.error().text();
}

}  // namespace
}  // namespace sorvelt::modifiers
