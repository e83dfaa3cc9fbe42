// The analysis frame modifier: the analysis settings it makes of the frame,
// the margin and the direction, its clauses, and computations under it.

#include <gtest/gtest.h>

#include "modifiers/frame.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

// Called directly in the first two tests, without the catalogue, so what they check is the
// modifier's own answer. It is constant, and whatever varies between cases arrives through the
// arguments.
const FrameModifier frame;

// An absent frame or margin leaves its key out altogether, which is how the modifier sees a field
// nobody filled in. The direction is written in each case, higher being better unless stated.
CanonicalSet framed(std::optional<std::string> kind, std::optional<double> margin,
                    std::string direction = "higher_better") {
    CanonicalSet values;
    if (kind) values.choices["frame"] = *kind;
    values.choices["direction"] = direction;
    if (margin) values.nums["margin"] = *margin;
    return values;
}

// The equality frame ignores a margin left among the values, so 0.7 has no effect there. A
// negative margin arises from a ratio on the log scale: ln 0.8 = −0.2231, and the frame keeps
// 0.2231.
TEST(FrameModifier, TheAnalysisOfEachFrame) {
    struct Case {
        std::optional<std::string> kind;
        std::optional<double> margin;
        Frame expected;
    };
    for (const Case& c : {
             Case{std::nullopt, std::nullopt, Frame::equality()},
             Case{"equality_two_sided", std::nullopt, Frame::equality()},
             Case{"equality_two_sided", 0.7, Frame::equality()},
             Case{"superiority_margin", 0.7, Frame::superiority(0.7)},
             Case{"non_inferiority", 10, Frame::non_inferiority(10)},
             Case{"equivalence", 0.05, Frame::equivalence(0.05)},
             // A ratio margin below 1 on a log scale: its size is what counts.
             Case{"non_inferiority", -0.2231435513142097,
                  Frame::non_inferiority(0.2231435513142097)},
         }) {
        // The starting analysis holds a level of 0.025 and lower-is-better, while the values say
        // higher-is-better. Both must survive: this call replaces the frame and nothing else.
        Analysis analysis{Frame::equality(), 0.025, Direction::lower_better};
        ASSERT_TRUE(frame.analysis(framed(c.kind, c.margin), analysis).has_value());
        EXPECT_EQ(analysis, (Analysis{c.expected, 0.025, Direction::lower_better}))
            << c.kind.value_or("none");
    }

    // Two failures on one analysis, which must still equal a default one afterwards, so a refusal
    // leaves no half-written frame behind. The name `superiority` is refused and not read as the
    // superiority margin frame.
    Analysis analysis;
    EXPECT_EQ(frame.analysis(framed("equivalence", std::nullopt), analysis).error(),
              ComputeError::missing_parameter("margin"));
    EXPECT_EQ(frame.analysis(framed("superiority", 0.1), analysis).error(),
              ComputeError::invalid_parameter("frame", "unknown frame `superiority`"));
    EXPECT_EQ(analysis, Analysis{});
}

TEST(FrameModifier, ClausesNameTheMarginAndTheOneSidedDirection) {
    const std::vector<AssumptionRow> rows = {
        {"margin", "Margin", 10.0, "10", std::nullopt, ParamRole::entered, {}}};
    struct Case {
        std::optional<std::string> kind;
        std::optional<double> margin;
        std::string direction;
        std::optional<std::string> clause;
    };
    // The row for the margin is supplied in each case, yet non-inferiority without a margin among
    // the values yields no clause, so the row alone is not enough. The direction is mentioned only
    // where lower is better and the claim has one side; equivalence is bounded on both.
    for (const Case& c : {
             Case{"equality_two_sided", 10, "higher_better", std::nullopt},
             Case{std::nullopt, 10, "higher_better", std::nullopt},
             Case{"non_inferiority", std::nullopt, "higher_better", std::nullopt},
             Case{"superiority_margin", 10, "higher_better",
                  "Superiority is claimed only if the effect exceeds a margin of 10, tested "
                  "one-sided."},
             Case{"non_inferiority", 10, "lower_better",
                  "The trial is designed as a non-inferiority comparison with a margin of 10, "
                  "tested one-sided, a lower value being the better outcome."},
             Case{"equivalence", 10, "lower_better",
                  "Equivalence is assessed by two one-sided tests against a margin of 10."},
         }) {
        const CanonicalSet values = framed(c.kind, c.margin, c.direction);
        const IdMap<std::string> no_variants;
        const Reported reported{Selection{no_variants, values.choices}, rows,
                                InferenceTarget::sample_size};
        EXPECT_EQ(frame.justification_clause(values, reported), c.clause)
            << c.kind.value_or("none") << " " << c.direction;
    }
}

// Choosing no frame must cost nothing: size, power and text are equal without a tolerance. The
// check for a trailing space guards the joining of sentences, where an absent clause could leave
// its separator behind.
TEST(FrameModifier, EqualityWithTheModifierComputesAsWithout) {
    const RawValues values = RawValues().set("difference", 0.5).set("sd", 1);
    const auto with = catalogue().compute(
        request(testing::one_sample, {"frame"}, InferenceTarget::sample_size, values));
    const auto without =
        catalogue().compute(request(testing::one_sample, {}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(with && without);
    EXPECT_EQ(with->size, without->size);
    EXPECT_EQ(with->achieved, without->achieved);
    EXPECT_EQ(with->justification, without->justification);
    EXPECT_FALSE(with->justification.ends_with(" ")) << with->justification;
}

// A missing margin must be reported as such for both targets and never replaced by a default, as
// the trial's claim depends on it. A margin of zero is another error, an invalid value, because
// the field was filled in.
TEST(FrameModifier, AMarginFrameWithoutItsMarginIsRefusedForEveryTarget) {
    RawValues values = RawValues().set("participants", 30);
    choose(values, "frame", "non_inferiority");
    for (InferenceTarget target : {InferenceTarget::power, InferenceTarget::sample_size}) {
        const auto result =
            catalogue().compute(request(testing::one_sample, {"frame"}, target, values));
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), ComputeError::missing_parameter("margin"));
    }
    values.set("margin", 0);
    const auto zero = catalogue().compute(
        request(testing::one_sample, {"frame"}, InferenceTarget::power, values));
    ASSERT_FALSE(zero.has_value());
    EXPECT_EQ(zero.error().kind_name(), "invalid_parameter");
}

// The true difference of 0.5 lies on the good side of a margin of 0.5, so the test works with a
// distance of 1, one SD, and 8 participants suffice. No direction was chosen, so the clause ends
// at "one-sided" without the words on lower values.
TEST(FrameModifier, AOneSampleNonInferioritySentenceIsOneSided) {
    RawValues values =
        RawValues().set("difference", 0.5).set("sd", 1).set("margin", 0.5).set("power_target", 0.8);
    choose(values, "frame", "non_inferiority");
    const auto result = catalogue().compute(
        request(testing::one_sample, {"frame"}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants"), 8);
    EXPECT_EQ(result->justification,
              "A one-sample (or paired) comparison of a mean using the exact t-test requires 8 "
              "participants to detect a difference of 0.5 (SD of the outcome or of the "
              "within-pair differences 1) with 81.5% power at a one-sided significance level of "
              "0.05 (Ruda, Vodi, Vazu & Zodovazozo 2017, §3.1). The target power was 80%; the "
              "design reported achieves 81.5%. The trial is designed as a non-inferiority "
              "comparison with a margin of 0.5, tested one-sided.");
}

// Machin's Table 11.2 design, both rates 0.70: the method's sentence states
// the anticipated rates and their difference as under any frame, one-sided,
// and the frame's clause says what the trial concludes and by which margin.
TEST(FrameModifier, ANonInferioritySentenceAtNoTrueDifferenceNamesItsMargin) {
    // With no true difference, the whole distance to detect is the margin of 0.15. The plain
    // variance would give 2·0.7·0.3·(1.645 + 0.842)² / 0.15² = 115.4, hence 116 per arm; the score
    // variance chosen below, constrained under the hypothesis, brings it to 115.
    RawValues values = RawValues()
                           .set("p_control", 0.7)
                           .set("difference", 0.0)
                           .set("margin", 0.15)
                           .set("alpha", 0.05)
                           .set("power_target", 0.8);
    choose(values, "variance", "score");
    choose(values, "frame", "non_inferiority");
    const auto result = catalogue().compute(
        request("proportions-two-sample-z", {"frame"}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_arm"), 115);
    EXPECT_EQ(result->justification,
              "A two-arm design requires 115 participants per arm (230 in all) to detect a "
              "response rate of 0.7 against 0.7 in the control group (a risk difference of 0) "
              "with 80.1% power at a one-sided significance level of 0.05, by Farrington and "
              "Manning's score test, whose null variance is taken at the response rates "
              "constrained to satisfy the hypothesis under test. The target power was 80%; the "
              "design reported achieves 80.1%. The trial is designed as a non-inferiority "
              "comparison with a margin of 0.15, tested one-sided.");
}

}  // namespace
}  // namespace sorvelt::modifiers
