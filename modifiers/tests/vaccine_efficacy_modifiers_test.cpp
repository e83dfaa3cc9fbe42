// The vaccine efficacy designs through the catalogue with their modifiers:
// under multiplicity the cohort's interval is solved, reported and quoted at
// the level each test runs at; the efficacy threshold as a superiority
// margin; the direction and the margin frames refused; the arms under
// allocation and dropout; and the case-control study's recruited cases.

#include <gtest/gtest.h>

#include <algorithm>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::count;
using testing::request;

constexpr std::string_view cohort = "proportions-vaccine-efficacy-cohort";

// The reference points into result.assumptions, so the result must outlive it. Throwing on an
// absent id ends the test with that id in the message, where dereferencing the end iterator would
// be undefined.
const AssumptionRow& row_of(const ComputeResult& result, std::string_view id) {
    const auto it = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    if (it == result.assumptions.end()) throw std::runtime_error("no row " + std::string(id));
    return *it;
}

// Any outcome becomes a string that can be compared with the expected parameter name. A run that
// succeeded gives "a result" and an error of another kind gives its kind name, so a failed
// comparison shows what happened instead.
std::string refused_param(const std::expected<ComputeResult, ComputeError>& answer) {
    if (answer) return "a result";
    const auto* i = std::get_if<ComputeError::InvalidParameter>(&answer.error().kind);
    return i == nullptr ? std::string(answer.error().kind_name()) : i->param_id;
}

TEST(VaccineEfficacyModifiers, UnderMultiplicityTheIntervalIsQuotedAtTheLevelItIsSolvedAt) {
    // Ruda's log interval with Bonferroni over two tests: each at 0.025.
    RawValues v = RawValues()
                      .set("p_control", 0.02)
                      .set("vaccine_efficacy", 0.5)
                      .set("half_width_target", 0.2);
    // Alpha is left unset, and the 0.025 checked at the end is 0.05 divided over the two tests.
    count(v, "tests", 2);
    choose(v, "procedure", "bonferroni");
    const auto result =
        catalogue().compute(request(cohort, {"multiplicity"}, InferenceTarget::precision, v));
    ASSERT_TRUE(result) << result.error().text();
    // The reference run asks for the per-test level directly. The copy still holds the tests and
    // procedure values, but with no multiplicity modifier in the request they have no part in the
    // result.
    const auto alone = catalogue().compute(
        request(cohort, {}, InferenceTarget::precision, RawValues(v).set("alpha", 0.025)));
    ASSERT_TRUE(alone) << alone.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_arm"),
              alone->size.analysed("participants_per_arm"));

    // The solved half-length may fall below the target of 0.2 but not above it, because whole
    // participants rarely hit the target exactly.
    const double solved = *result->achieved.get("half_width");
    EXPECT_LE(solved, 0.2);
    EXPECT_NEAR(*row_of(*result, "interval_half_length_log").value, solved, 1e-15);
    // Exact equality is intended: the two runs have the same size and level, so the limit must
    // come out as the same number.
    EXPECT_EQ(row_of(*result, "efficacy_lower_limit").value,
              row_of(*alone, "efficacy_lower_limit").value);
    // The expected text is built from the row's display string, so the sentence must round the
    // figure the same way the table does.
    const std::string quoted =
        "a half-length of " + row_of(*result, "interval_half_length_log").display;
    EXPECT_NE(result->justification.find(quoted), std::string::npos) << result->justification;
    // The 97.5% is 100 × (1 − 0.025). An interval labelled 95% would mean the sentence had used
    // the overall level.
    EXPECT_NE(result->justification.find("with a 97.5% confidence interval running " +
                                         row_of(*result, "efficacy_lower_limit").display + " to " +
                                         row_of(*result, "efficacy_upper_limit").display),
              std::string::npos)
        << result->justification;
    EXPECT_EQ(*row_of(*result, "alpha_per_comparison").value, 0.025);
}

TEST(VaccineEfficacyModifiers, TheEfficacyThresholdIsASuperiorityMarginTestedOneSided) {
    RawValues v = RawValues()
                      .set("p_control", 0.002)
                      .set("vaccine_efficacy", 0.6)
                      .set("margin", 0.3)
                      .set("alpha", 0.025);
    choose(v, "frame", "superiority_margin");
    // Two-sided tails are requested on purpose, and the sentence must still say one-sided because
    // the margin frame decides it.
    choose(v, "tails", "two_sided");
    const auto result =
        catalogue().compute(request(cohort, {"frame"}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_NE(result->justification.find("at a one-sided significance level of 0.025"),
              std::string::npos)
        << result->justification;
    // A larger threshold asks for more participants.
    const auto stricter = catalogue().compute(
        request(cohort, {"frame"}, InferenceTarget::sample_size, RawValues(v).set("margin", 0.4)));
    ASSERT_TRUE(stricter) << stricter.error().text();
    EXPECT_GT(stricter->size.analysed("participants_per_arm"),
              result->size.analysed("participants_per_arm"));

    for (const char* frame : {"non_inferiority", "equivalence"}) {
        // Copying v keeps every other input as it was in the accepted run, so the changed frame is
        // what gets refused.
        RawValues framed = v;
        choose(framed, "frame", frame);
        EXPECT_EQ(refused_param(catalogue().compute(
                      request(cohort, {"frame"}, InferenceTarget::sample_size, framed))),
                  "frame")
            << frame;
    }
    // These values start afresh with a frame that needs no margin, so that the refusal names the
    // direction and not the frame.
    RawValues lower = RawValues().set("vaccine_efficacy", 0.6);
    choose(lower, "frame", "equality_two_sided");
    choose(lower, "direction", "lower_better");
    EXPECT_EQ(refused_param(catalogue().compute(
                  request(cohort, {"frame"}, InferenceTarget::sample_size, lower))),
              "direction");
}

TEST(VaccineEfficacyModifiers, TheArmsUnderAllocationAndDropout) {
    RawValues v = RawValues()
                      .set("p_control", 0.002)
                      .set("vaccine_efficacy", 0.5)
                      .set("allocation_ratio", 2)
                      .set("dropout_rate", 0.1);
    const auto result = catalogue().compute(
        request(cohort, {"allocation", "dropout"}, InferenceTarget::sample_size, v));
    ASSERT_TRUE(result) << result.error().text();
    // Under allocation the per-arm size is the placebo arm. With a ratio of 2 the vaccinated arm
    // is 2n and the whole trial 3n, which the checks below rely on.
    const std::int64_t n = *result->size.analysed("participants_per_arm");
    // If the vaccine had no effect, cases would fall in proportion to arm size, so the vaccinated
    // share is 2 / (2 + 1).
    EXPECT_DOUBLE_EQ(*row_of(*result, "null_share_of_cases").value, 2.0 / 3);
    EXPECT_EQ(*row_of(*result, "participants_treatment").value, 2 * n);
    EXPECT_NE(result->justification.find(
                  std::to_string(n) + " participants on placebo (" +
                  std::to_string(*result->size.recruited("participants_per_arm")) +
                  " recruited after dropout inflation) and " + std::to_string(2 * n) +
                  " vaccinated (" + std::to_string(3 * n) + " in all)"),
              std::string::npos)
        << result->justification;

    // Dropout inflates the cases alone: 281 / 0.8 = 351.25, rounded up to 352. The controls, 4 ×
    // 281 = 1124, and the total of 1405 follow from the analysed cases.
    const auto cases = catalogue().compute(request("proportions-vaccine-efficacy-case-control",
                                                   {"dropout"}, InferenceTarget::precision,
                                                   RawValues()
                                                       .set("p_controls", 0.2)
                                                       .set("vaccine_efficacy", 0.8)
                                                       .set("controls_per_case", 4)
                                                       .set("efficacy_interval_width", 0.24)
                                                       .set("dropout_rate", 0.2)));
    ASSERT_TRUE(cases) << cases.error().text();
    EXPECT_EQ(cases->size.analysed("cases"), 281);
    EXPECT_EQ(cases->size.recruited("cases"), 352);
    EXPECT_NE(cases->justification.find("281 cases (352 recruited after dropout inflation) and "
                                        "1124 controls (1405 in all)"),
              std::string::npos)
        << cases->justification;
}

}  // namespace
}  // namespace sorvelt::modifiers
