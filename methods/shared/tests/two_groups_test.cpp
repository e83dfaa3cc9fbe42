#include <gtest/gtest.h>

#include "core/i18n/lang.hpp"
#include "methods/shared/two_groups.hpp"

namespace sorvelt::two_groups {
namespace {

DesignSize first_group_of(std::int64_t n) {
    return DesignSize{
        {{std::string(group_axis), SizeStage::analysed, n, static_cast<double>(n), true}}};
}

// The second group follows the allocation, rounded up; a ratio so large that
// the count overflows states the largest count, as the total does, never inf.
TEST(TwoGroups, TheSecondGroupsCountAsTheSentenceStatesIt) {
    const char* largest_in_french = "9\u202F223\u202F372\u202F036\u202F854\u202F775\u202F807";
    const struct {
        double allocation;
        const char* english;
        const char* french;
        const char* in_all;
    } cases[] = {
        {1.5, "167", "167", " (278 in all)"},
        {25, "2775", "2\u202F775", " (2886 in all)"},
        {1e300, "9223372036854775807", largest_in_french, " (9223372036854775807 in all)"},
        {1.79e308, "9223372036854775807", largest_in_french, " (9223372036854775807 in all)"},
    };
    for (const auto& c : cases) {
        const i18n::Scope english(i18n::Lang::En);
        const GroupCounts counts = group_counts(first_group_of(111), c.allocation);
        EXPECT_EQ(counts.control, 111);
        EXPECT_EQ(counts.treatment_arg().render(i18n::Lang::En), c.english) << c.allocation;
        EXPECT_EQ(counts.treatment_arg().render(i18n::Lang::Fr), c.french) << c.allocation;
        EXPECT_EQ(first_group_counts(first_group_of(111), c.allocation).in_all, c.in_all)
            << c.allocation;
    }
}

}  // namespace
}  // namespace sorvelt::two_groups
