// The paired proportion designs through the catalogue with their modifiers:
// dropout inflates the pairs or subjects recruited and the sentences say so;
// the crossover's frames, its direction and its one-sided sentence; and an
// exact McNemar search beyond the enumeration's limit ending at that limit.

#include <gtest/gtest.h>

#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

TEST(PairedProportionsModifiers, DropoutInflatesThePairsAndTheSentenceSaysSo) {
    // The analysed size is checked on the result and again inside the clause, which also carries
    // the recruited number.
    struct Case {
        std::string_view method;
        RawValues values;
        std::string_view axis;
        std::int64_t analysed;
        std::string_view clause;
    };
    // The sizes follow from normal formulas at 0.05 and 80% power in two of the cases. McNemar's
    // z: (1.96 · √0.7 + 0.8416 · √(0.7 − 0.3²))² / 0.3² = 58.6, so 59. The crossover: (1.96 +
    // 0.8416)² · 0.5² / (2 · 0.2²) = 24.5, so 25.
    const Case cases[] = {
        {"proportions-paired-mcnemar-z",
         RawValues().set("p_discordant", 0.7).set("difference", -0.3).set("dropout_rate", 0.1),
         "pairs", 59, "59 pairs (66 recruited after dropout inflation) to detect"},
        {"proportions-paired-mcnemar-exact",
         RawValues().set("p_discordant", 0.5).set("difference", 0.15).set("dropout_rate", 0.1),
         "pairs", 183, "183 pairs (204 recruited after dropout inflation) to detect"},
        {"proportions-crossover-2x2",
         RawValues().set("sd_difference", 0.5).set("difference", 0.2).set("dropout_rate", 0.1),
         "participants_per_sequence", 25,
         "25 subjects per sequence (28 recruited after dropout inflation), 50 in all"},
    };
    for (const Case& c : cases) {
        const auto result = catalogue().compute(
            request(c.method, {"dropout"}, InferenceTarget::sample_size, c.values));
        ASSERT_TRUE(result) << c.method << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed(c.axis), c.analysed) << c.method;
        // Recruited is analysed / 0.9 rounded up: 59 gives 65.6 and so 66, 183 gives 204, 25 gives
        // 28. Taking off 1e-9 keeps a quotient that is whole but for a rounding error from going
        // up by one.
        EXPECT_EQ(result->size.recruited(c.axis),
                  static_cast<std::int64_t>(std::ceil(c.analysed / 0.9 - 1e-9)))
            << c.method;
        EXPECT_NE(result->justification.find(c.clause), std::string::npos) << result->justification;
    }
}

TEST(PairedProportionsModifiers, TheCrossoversFramesAndDirection) {
    // Superiority by 0.1 on a difference of −0.25 where lower rates are
    // better: the same design as +0.25 where higher ones are.
    RawValues lower = RawValues()
                          .set("sd_difference", 1)
                          .set("difference", -0.25)
                          .set("margin", 0.1)
                          .set("alpha", 0.025);
    choose(lower, "frame", "superiority_margin");
    choose(lower, "direction", "lower_better");
    // The copy is made after the frame is chosen, so the margin, level and frame carry over. Only
    // the sign of the difference and the direction are changed below.
    RawValues higher = lower;
    higher.set("difference", 0.25);
    choose(higher, "direction", "higher_better");
    // The margin is entered as a positive 0.1 in both directions. Either way the distance left to
    // detect is 0.25 − 0.1 = 0.15.
    const auto by_lower = catalogue().compute(
        request("proportions-crossover-2x2", {"frame"}, InferenceTarget::sample_size, lower));
    const auto by_higher = catalogue().compute(
        request("proportions-crossover-2x2", {"frame"}, InferenceTarget::sample_size, higher));
    ASSERT_TRUE(by_lower) << by_lower.error().text();
    ASSERT_TRUE(by_higher) << by_higher.error().text();
    // (z(0.975) + z(0.8))² · 1 / (2 · 0.15²) = 174.4.
    EXPECT_EQ(by_lower->size.analysed("participants_per_sequence"), 175);
    EXPECT_EQ(by_higher->size.analysed("participants_per_sequence"), 175);
    EXPECT_NE(by_lower->justification.find("at a one-sided significance level of 0.025"),
              std::string::npos)
        << by_lower->justification;

    // Ruda's non-inferiority and equivalence examples.
    for (const auto& [frame, n] :
         {std::pair{"non_inferiority", 20}, std::pair{"equivalence", 27}}) {
        // With a true difference of 0 the whole margin is the distance. At one-sided 0.05 and 80%
        // power, non-inferiority needs (1.645 + 0.8416)² · 0.5² / (2 · 0.2²) = 19.3, so 20.
        // Equivalence splits the type II error between its two sides, 1.2816 replaces 0.8416, and
        // 26.8 becomes 27.
        RawValues v = RawValues().set("sd_difference", 0.5).set("difference", 0).set("margin", 0.2);
        choose(v, "frame", frame);
        const auto result = catalogue().compute(
            request("proportions-crossover-2x2", {"frame"}, InferenceTarget::sample_size, v));
        ASSERT_TRUE(result) << result.error().text();
        EXPECT_EQ(result->size.analysed("participants_per_sequence"), n) << frame;
    }
}

TEST(PairedProportionsModifiers, AnExactSearchBeyondTheLimitEndsThere) {
    // The normal formula puts this design at about 9,800 pairs, (1.96 · √0.5 + 0.8416 · √(0.5 −
    // 0.02²))² / 0.02², well past the limit of 5000. The search must then report that it found no
    // solution and name the limit, not return the largest size it tried.
    const auto result = catalogue().compute(
        request("proportions-paired-mcnemar-exact", {"dropout"}, InferenceTarget::sample_size,
                RawValues().set("p_discordant", 0.5).set("difference", 0.02)));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind_name(), "no_solution");
    EXPECT_NE(result.error().text().find("5000"), std::string::npos) << result.error().text();
}

}  // namespace
}  // namespace sorvelt::modifiers
