// The Cochran–Mantel–Haenszel and Cochran–Armitage designs through the
// catalogue with the modifiers they admit: unequal arms across the strata
// and dropout's recruited counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::count;
using testing::request;

// The three vectors are matched by position, one entry per stratum, and their length has to agree
// with the count of 3 set at the end. The fractions 1, 2 and 3 are relative weights and need not
// sum to one: the strata get 1/6, 2/6 and 3/6 of the participants.
RawValues strata() {
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .set_vector("stratum_fraction", std::vector<double>{1, 2, 3})
                      .set_vector("p_treatment", std::vector<double>{0.45, 0.5, 0.6})
                      .set_vector("p_control", std::vector<double>{0.3, 0.3, 0.4})
                      .select_variant("effect", "rates");
    return count(v, "strata", 3);
}

TEST(StratifiedTrendModifiers, UnequalArmsAcrossTheStrata) {
    RawValues equal = strata();
    RawValues allocated = strata().set("allocation_ratio", 2);
    const auto one = catalogue().compute(request("proportions-cmh-stratified", {},
                                                 InferenceTarget::sample_size, equal));
    const auto two = catalogue().compute(request("proportions-cmh-stratified", {"allocation"},
                                                 InferenceTarget::sample_size, allocated));
    // The message picks the error of a run that failed: if two holds a result then one must be the
    // failure, and otherwise two has an error to show. Calling error() on a run that succeeded
    // would be undefined.
    ASSERT_TRUE(one && two) << (two ? one.error().text() : two.error().text());
    // Two to one between the arms costs participants.
    EXPECT_GT(two->size.analysed("participants_total"), one->size.analysed("participants_total"));
    // Derived values are computed at a given size, so a total is supplied. With 90 participants at
    // two to one, treatment gets 60 and control 30, and the smallest stratum gets 90 × 1/6 = 15
    // across both arms.
    allocated.set("participants_total", 90);
    const std::vector<ModifierSpec> allocation = {ModifierSpec::make("allocation")};
    const auto rows =
        catalogue().derived_values("proportions-cmh-stratified", allocation, allocated);
    ASSERT_TRUE(rows) << rows.error().text();
    // A missing row and a row without a value both read as -1, which matches none of the expected
    // counts, so either one fails the comparison.
    const auto value = [&](std::string_view id) {
        const auto it = std::ranges::find(*rows, id, &AssumptionRow::param_id);
        return it == rows->end() ? -1.0 : it->value.value_or(-1.0);
    };
    EXPECT_EQ(value("participants_treatment"), 60);
    EXPECT_EQ(value("participants_control"), 30);
    EXPECT_EQ(value("participants_smallest_stratum"), 15);
}

TEST(StratifiedTrendModifiers, DropoutRecruitsMoreForBothDesigns) {
    RawValues cmh = strata().set("dropout_rate", 0.2);
    const auto stratified = catalogue().compute(
        request("proportions-cmh-stratified", {"dropout"}, InferenceTarget::sample_size, cmh));
    ASSERT_TRUE(stratified) << stratified.error().text();
    const auto n = stratified->size.analysed("participants_total");
    ASSERT_TRUE(n);
    // The inflation applies to the total as a single number, so 90 analysed would give 112.5 and
    // then 113 recruited.
    EXPECT_EQ(stratified->size.recruited("participants_total"),
              static_cast<std::int64_t>(std::ceil(static_cast<double>(*n) / 0.8 - 1e-9)));
    EXPECT_NE(stratified->justification.find("recruited after dropout inflation"),
              std::string::npos)
        << stratified->justification;

    // Equal shares give the three groups the same size, and the score, rate and share vectors each
    // need one entry per group to agree with the count of 3.
    RawValues trend = RawValues()
                          .set("alpha", 0.05)
                          .set("power_target", 0.95)
                          .set("dropout_rate", 0.1)
                          .set_vector("dose_score", std::vector<double>{1, 2, 3})
                          .set_vector("response_rate", std::vector<double>{0.05, 0.15, 0.25})
                          .set_vector("group_share", std::vector<double>{1, 1, 1});
    count(trend, "groups", 3);
    choose(trend, "continuity_correction", "nam");
    const auto doses = catalogue().compute(request("proportions-cochran-armitage-trend",
                                                   {"dropout"}, InferenceTarget::sample_size,
                                                   trend));
    ASSERT_TRUE(doses) << doses.error().text();
    EXPECT_EQ(doses->size.analysed("participants_reference"), 85);
    // Rounding up happens within a group: 85 / 0.9 = 94.4 becomes 95. The sentence's total of 255
    // is 3 × 85, the analysed participants.
    EXPECT_EQ(doses->size.recruited("participants_reference"), 95);
    EXPECT_NE(doses->justification.find("85 participants in each of the 3 groups (95 recruited "
                                        "after dropout inflation), 255 in total,"),
              std::string::npos)
        << doses->justification;
}

}  // namespace
}  // namespace sorvelt::modifiers
