// The participants in all of a two-arm survival design: read from the sizes,
// refused when missing or below two with the reason under the method's keys.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/survival/two_arm_size.hpp"

namespace sorvelt::survival {
namespace {

using refusal_text::refusal_of;

TEST(TwoArmSize, TheParticipantsInAllFromTwoUpward) {
    const std::string rmst = "kernel.survival-rmst";
    const std::string refused =
        "participants_total: a two-arm trial needs at least two participants";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<IdMap<double>, std::string> cases[] = {
        {{}, "missing participants_total"},
        {{{"participants_total", 1.999}}, refused},
        {{{"participants_total", -4}}, refused},
        {{{"participants_total", nan}}, refused},
        {{{"participants_per_arm", 40}}, "missing participants_total"},
        {{{"participants_total", 2}}, "answered"},
    };
    for (const auto& [sizes, expected] : cases)
        EXPECT_EQ(refusal_of(two_arm::participants_total_under(rmst, sizes), "answered"), expected);
    EXPECT_EQ(two_arm::participants_total_under(rmst, {{"participants_total", 250.5}}), 250.5);

    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(refusal_of(two_arm::participants_total_under(rmst, {{"participants_total", 1}})),
              "participants_total: un essai à deux bras requiert au moins deux participants");
}

}  // namespace
}  // namespace sorvelt::survival
