// The prediction-model methods as a request meets them through the
// catalogue with dropout: the analysed size is the one the criteria need,
// the recruited size inflates it, and the sentence says both.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::request;

// Runs five prediction-model methods twice each, bare and with a dropout rate of 0.2, and compares
// the two results. The analysed size must stay the same in both runs, while the recruited size and
// its mention in the sentence appear just in the second. The expected sizes rest on the schema
// defaults, so a changed default changes them.
TEST(PredictionModifiers, DropoutInflatesTheRecruitedSizeAndTheSentenceSaysSo) {
    struct Case {
        std::string_view method;
        std::int64_t analysed;
    };
    // Every entry at its schema default.
    for (const Case& c : {Case{"prediction-development-binary", 1699},
                          Case{"prediction-development-continuous", 254},
                          Case{"prediction-development-survival", 3500},
                          Case{"prediction-validation-continuous", 769},
                          Case{"prediction-validation-binary", 2208}}) {
        const auto plain =
            catalogue().compute(request(c.method, {}, InferenceTarget::precision, RawValues()));
        ASSERT_TRUE(plain) << c.method << ": " << plain.error().text();
        EXPECT_EQ(plain->size.analysed("participants"), c.analysed) << c.method;
        // Without the modifier the recruited size is empty, not equal to the analysed one.
        EXPECT_FALSE(plain->size.recruited("participants")) << c.method;
        EXPECT_EQ(plain->justification.find("recruited"), std::string::npos) << c.method;

        const auto inflated =
            catalogue().compute(request(c.method, {"dropout"}, InferenceTarget::precision,
                                        RawValues().set("dropout_rate", 0.2)));
        ASSERT_TRUE(inflated) << c.method << ": " << inflated.error().text();
        EXPECT_EQ(inflated->size.analysed("participants"), c.analysed) << c.method;
        const auto recruited = inflated->size.recruited("participants");
        ASSERT_TRUE(recruited) << c.method;
        // Recruitment is the analysed size over the retained share, rounded up: 1699 / 0.8 =
        // 2123.75 gives 2124. The 1e-9 matters where the quotient is whole, as in 3500 / 0.8 =
        // 4375, so that rounding error in the division cannot push it to 4376.
        EXPECT_EQ(*recruited, static_cast<std::int64_t>(std::ceil(c.analysed / 0.8 - 1e-9)))
            << c.method;
        EXPECT_NE(inflated->justification.find("requires " + std::to_string(c.analysed) +
                                               " participants (" + std::to_string(*recruited) +
                                               " recruited after dropout inflation)"),
                  std::string::npos)
            << inflated->justification;
    }
}

}  // namespace
}  // namespace sorvelt::modifiers
