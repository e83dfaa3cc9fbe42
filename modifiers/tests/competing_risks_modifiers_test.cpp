// The competing-risks method through the whole catalogue: the sizes and
// follow-ups it solves on the cause-specific hazard against rpact's event
// probabilities, unequal allocations included, and the sentence under the
// allocation and dropout modifiers.

#include <gtest/gtest.h>

#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

#include "methods/survival/competing_risks/tests/reference/competing_risks_reference.inc"

using testing::catalogue;
using testing::request;

// Turns one reference case into a request for either target. The target decides which of the two
// quantities is entered and which is left to be solved, so the same case can be run in both
// directions.
ComputeRequest solved(const CauseSpecificCase& c, InferenceTarget target) {
    RawValues v = RawValues()
                      .set("hazard_event_control", c.h_ev)
                      .set("hazard_competing_control", c.h_cr_c)
                      .set("hazard_competing_treatment", c.h_cr_t)
                      .set("hazard_ratio", c.hr)
                      .set("accrual_duration", c.accrual)
                      .set("allocation_ratio", c.ratio)
                      .set("alpha", c.alpha)
                      .set("power_target", c.target);
    // The tails are a choice and not a number, so they are stored as a typed value;
    // insert_or_assign replaces an entry already there.
    v.values.insert_or_assign("tails", ParamValue::choice(c.one_sided ? "one_sided" : "two_sided"));
    // Only the known quantity is set: the follow-up when the participants are sought, the
    // participants when the follow-up is.
    if (target == InferenceTarget::sample_size)
        v.set("follow_up_duration", c.follow_up);
    else
        v.set("participants_total", c.n);
    // The allocation modifier is applied to every case, whatever its ratio, because the ratio is
    // among the values each time.
    return request("survival-competing-risks", {"allocation"}, target, v);
}

// Each case is solved twice, and the hazard streamed after each expectation tells which case
// failed.
TEST(CompetingRisksModifiers, SizesAndFollowUpsSolvedAgreeWithRpact) {
    for (const CauseSpecificCase& c : cause_specific_cases) {
        const auto size = catalogue().compute(solved(c, InferenceTarget::sample_size));
        ASSERT_TRUE(size) << size.error().text();
        // Participants are whole numbers after rounding, so they must agree exactly; the follow-up
        // below is continuous and is given a tolerance.
        EXPECT_EQ(size->size.analysed("participants_total"), c.participants) << c.h_ev;
        const auto follow_up = catalogue().compute(solved(c, InferenceTarget::duration));
        // A NaN in the reference marks a case without a solution, and NaN compares unequal even to
        // itself, so isnan is the test that finds it.
        if (std::isnan(c.solved_follow_up)) {
            // The target lies above the power ceiling of these participants.
            EXPECT_FALSE(follow_up) << c.h_ev;
            continue;
        }
        ASSERT_TRUE(follow_up) << follow_up.error().text();
        // The component is fetched whole to reach its unrounded value, since a rounded follow-up
        // could not be compared to within 1e-6.
        const SizeComponent* f = follow_up->size.get("follow_up_duration", SizeStage::analysed);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(f->exact, c.solved_follow_up, 1e-6) << c.h_ev;
    }
}

TEST(CompetingRisksModifiers, TheSentenceUnderAllocationAndDropout) {
    // No hazard or accrual time is entered here, so the count of participants is read back from
    // the result below and not written out.
    const RawValues values = RawValues()
                                 .set("allocation_ratio", 2)
                                 .set("dropout_rate", 0.1)
                                 .set("alpha", 0.05)
                                 .set("power_target", 0.8);
    const auto result =
        catalogue().compute(request("survival-competing-risks", {"allocation", "dropout"},
                                    InferenceTarget::sample_size, values));
    ASSERT_TRUE(result) << result.error().text();
    const std::string& s = result->justification;
    // The figure quoted must be the recruited one. Matching it together with the words after it
    // keeps another number in the sentence from passing.
    EXPECT_NE(s.find(std::to_string(*result->size.recruited("participants_total")) +
                     " recruited after dropout inflation), about "),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(" events of interest in all, for the log-rank test on the cause-specific"),
              std::string::npos)
        << s;
    // The ratio of 2 is expected as 2:1 to treatment, and the two works cited close the sentence
    // in this order.
    EXPECT_NE(s.find(" of further follow-up allocated 2:1 to treatment (Pintilie 2002; Schoenfeld "
                     "1983)."),
              std::string::npos)
        << s;
}

}  // namespace
}  // namespace sorvelt::modifiers
