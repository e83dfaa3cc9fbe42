// The event-driven log-rank methods and Cox regression under the modifiers
// they admit: a margin entered as a hazard ratio is the margin on the log
// scale, the sidedness has no say under a margin, the events-required row
// is left out where no trial reaches it, unequal arms and dropout reach the
// rows and the sentence, and the frame is not admitted where the formula
// knows no margin, while Freedman's method and Cox regression average their
// power over a prior on the effect.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/numeric/dist/normal.hpp"
#include "methods/shared/priors.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

constexpr std::string_view schoenfeld = "survival-logrank-schoenfeld";

// HR 0.9 against Ψ 0.6, one-sided 0.025, 80%.
RawValues with_margin(std::string_view frame, double margin) {
    RawValues v = RawValues()
                      .set("hazard_ratio", 0.9)
                      .set("event_probability", 0.6)
                      .set("margin", margin)
                      .set("alpha", 0.025)
                      .set("power_target", 0.8)
                      .select_variant("events", "pooled");
    choose(v, "frame", std::string(frame));
    return v;
}

std::expected<ComputeResult, ComputeError> sized(RawValues v,
                                                 std::initializer_list<std::string_view> ids) {
    return catalogue().compute(request(schoenfeld, ids, InferenceTarget::sample_size, v));
}

bool has_row(const ComputeResult& result, std::string_view id) {
    return std::ranges::find(result.assumptions, id, &AssumptionRow::param_id) !=
           result.assumptions.end();
}

TEST(EventDrivenModifiers, AHazardRatioMarginIsTheMarginOnTheLogScale) {
    const auto by_ratio = sized(with_margin("non_inferiority", 1.3), {"frame"});
    RawValues log_scale = with_margin("non_inferiority", std::log(1.3));
    log_scale.set("log_hazard_reduction", -std::log(0.9)).select_variant("effect", "log_reduction");
    const auto by_log = sized(log_scale, {"frame"});
    ASSERT_TRUE(by_ratio) << by_ratio.error().text();
    ASSERT_TRUE(by_log) << by_log.error().text();
    EXPECT_EQ(by_ratio->size, by_log->size);
    // δ′ = −ln 0.9 + ln 1.3 at one-sided 0.025: 4(z₀.₈ + z₀.₉₇₅)²/δ′² events.
    const double events = 4 * 7.848879734349086 / std::pow(std::log(1.3 / 0.9), 2);
    const auto required = std::ranges::find(by_ratio->assumptions, "events_required",
                                            &AssumptionRow::param_id);
    ASSERT_NE(required, by_ratio->assumptions.end());
    EXPECT_EQ(*required->value, std::ceil(events));
}

TEST(EventDrivenModifiers, UnderAMarginTheSidednessHasNoSay) {
    RawValues one_sided = with_margin("non_inferiority", 1.3);
    choose(one_sided, "tails", "one_sided");
    const auto two = sized(with_margin("non_inferiority", 1.3), {"frame"});
    const auto one = sized(one_sided, {"frame"});
    ASSERT_TRUE(two && one);
    EXPECT_EQ(two->size, one->size);
    EXPECT_NE(two->justification.find("power at a significance level of 0.025"),
              std::string::npos)
        << two->justification;
}

TEST(EventDrivenModifiers, NoEventCountWhereNoTrialReachesIt) {
    // Equivalence has no event formula here.
    const auto equivalence = catalogue().compute(
        request(schoenfeld, {"frame"}, InferenceTarget::power,
                with_margin("equivalence", 1.3).set("participants_per_arm", 400)));
    ASSERT_TRUE(equivalence) << equivalence.error().text();
    EXPECT_FALSE(has_row(*equivalence, "events_required"));
    EXPECT_TRUE(has_row(*equivalence, "expected_events"));
    // A superiority margin beyond the effect (HR 0.9 against a margin of
    // 0.8) leaves δ′ = ln(0.8/0.9) < 0: there is no count, and no size.
    const auto beyond = catalogue().compute(
        request(schoenfeld, {"frame"}, InferenceTarget::power,
                with_margin("superiority_margin", 0.8).set("participants_per_arm", 400)));
    ASSERT_TRUE(beyond) << beyond.error().text();
    EXPECT_FALSE(has_row(*beyond, "events_required"));
    const auto unreached = sized(with_margin("superiority_margin", 0.8), {"frame"});
    ASSERT_FALSE(unreached);
    EXPECT_EQ(unreached.error().kind_name(), "no_solution");
}

TEST(EventDrivenModifiers, UnequalArmsAndDropoutReachTheRowsAndTheSentence) {
    RawValues v = RawValues()
                      .set("hazard_ratio", 0.5)
                      .set("event_probability", 0.8)
                      .set("allocation_ratio", 2)
                      .set("dropout_rate", 0.1)
                      .set("alpha", 0.05)
                      .set("power_target", 0.8)
                      .select_variant("events", "pooled");
    for (const std::string_view method : {schoenfeld, std::string_view("survival-logrank-freedman")}) {
        const auto result = catalogue().compute(
            request(method, {"allocation", "dropout"}, InferenceTarget::sample_size, v));
        ASSERT_TRUE(result) << result.error().text();
        const std::int64_t control = *result->size.analysed("participants_per_arm");
        const std::int64_t recruited = *result->size.recruited("participants_per_arm");
        const std::int64_t treatment = 2 * control;
        const auto row = std::ranges::find(result->assumptions, "participants_treatment",
                                           &AssumptionRow::param_id);
        ASSERT_NE(row, result->assumptions.end()) << method;
        EXPECT_EQ(*row->value, treatment);
        const std::string arms = std::to_string(control) + " participants on control (" +
                                 std::to_string(recruited) +
                                 " recruited after dropout inflation) and " +
                                 std::to_string(treatment) + " on treatment (" +
                                 std::to_string(control + treatment) + " in all), about " +
                                 std::to_string(static_cast<int>(
                                     std::round(0.8 * static_cast<double>(3 * control)))) +
                                 " events in all";
        EXPECT_NE(result->justification.find(arms), std::string::npos) << result->justification;
    }
}

TEST(EventDrivenModifiers, NoFrameWhereTheFormulaKnowsNoMargin) {
    for (const std::string_view method :
         {std::string_view("survival-logrank-freedman"), std::string_view("survival-cox-regression")}) {
        const auto answer = catalogue().compute(
            request(method, {"frame"}, InferenceTarget::sample_size, RawValues()));
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error().kind_name(), "modifier_not_admitted") << method;
    }
}

TEST(EventDrivenModifiers, FreedmanAndCoxAverageTheirPowerOverAPriorOnTheEffect) {
    // Cox, one-sided 0.025: the power Φ(k·B − z) with k = σ√(P·N), so a
    // normal prior N(m, s²) on B gives Φ((k·m − z)/√(1 + k²s²)), short only
    // of the mass below 0 (Φ(−4) here).
    RawValues cox = RawValues()
                        .set("log_hazard_ratio", 0.4)
                        .set("covariate_sd", 0.5)
                        .set("event_rate", 0.7)
                        .set("r_squared", 0)
                        .set("alpha", 0.025)
                        .set("participants", 200)
                        .select_variant("effect", "log_hazard_ratio");
    choose(cox, "tails", "one_sided");
    priors::normal(cox, priors::Slot::effect(), std::nullopt, 0.4, 0.1);
    const auto assured = catalogue().compute(
        request("survival-cox-regression", {"assurance"}, InferenceTarget::power, cox));
    ASSERT_TRUE(assured) << assured.error().text();
    const double k = 0.5 * std::sqrt(0.7 * 200);
    EXPECT_NEAR(*assured->achieved.get("assurance"),
                dist::norm_cdf((k * 0.4 - dist::norm_quantile(0.975)) / std::sqrt(1 + k * k * 0.01)),
                1e-4);

    // Freedman's method with a prior all but certain on its hazard ratio.
    RawValues freedman = RawValues()
                             .set("hazard_ratio", 0.7)
                             .set("survival_control", 0.5)
                             .set("alpha", 0.05)
                             .set("participants_per_arm", 200);
    priors::normal(freedman, priors::Slot::effect(), std::nullopt, 0.7, 1e-6);
    const auto averaged = catalogue().compute(
        request("survival-logrank-freedman", {"assurance"}, InferenceTarget::power, freedman));
    ASSERT_TRUE(averaged) << averaged.error().text();
    EXPECT_NEAR(*averaged->achieved.get("assurance"), *averaged->achieved.get("power"), 1e-6);
}

}  // namespace
}  // namespace sorvelt::modifiers
