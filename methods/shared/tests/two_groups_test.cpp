#include <gtest/gtest.h>

#include "core/base/exact_count.hpp"
#include "core/i18n/lang.hpp"
#include "methods/shared/two_groups.hpp"

namespace sorvelt::two_groups {
namespace {

DesignSize first_group_of(std::int64_t n) {
    return DesignSize{
        {{std::string(group_axis), SizeStage::analysed, n, static_cast<double>(n), true}}};
}

// The second group follows the allocation, rounded up; a ratio so large that
// the count passes the exact counts tells the watching computation, which
// refuses the result, and the bound stands in, as in the total, never inf.
TEST(TwoGroups, TheSecondGroupsCountAsTheSentenceStatesIt) {
    const char* largest_in_french = "9\u202F007\u202F199\u202F254\u202F740\u202F991";
    const struct {
        double allocation;
        const char* english;
        const char* french;
        const char* in_all;
        bool passed;
    } cases[] = {
        {1.5, "167", "167", " (278 in all)", false},
        {25, "2775", "2\u202F775", " (2886 in all)", false},
        {1e300, "9007199254740991", largest_in_french, " (9007199254740991 in all)", true},
        {1.79e308, "9007199254740991", largest_in_french, " (9007199254740991 in all)", true},
    };
    for (const auto& c : cases) {
        const i18n::Scope english(i18n::Lang::En);
        const sorvelt::counts::Watch watch;
        const GroupCounts counts = group_counts(first_group_of(111), c.allocation);
        EXPECT_EQ(counts.control, 111);
        EXPECT_EQ(counts.treatment_arg().render(i18n::Lang::En), c.english) << c.allocation;
        EXPECT_EQ(counts.treatment_arg().render(i18n::Lang::Fr), c.french) << c.allocation;
        EXPECT_EQ(first_group_counts(first_group_of(111), c.allocation).in_all, c.in_all)
            << c.allocation;
        EXPECT_EQ(watch.passed(), c.passed) << c.allocation;
    }
}

}  // namespace
}  // namespace sorvelt::two_groups
