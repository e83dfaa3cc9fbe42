// The exponential log-rank method under the frame and allocation modifiers:
// a margin entered as a hazard ratio reaches the power as the absolute hazard
// difference, the forms without a margin are refused under a margin frame,
// and the simulated trial holds the treatment arm the result reports.

#include <gtest/gtest.h>

#include <algorithm>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::request;

constexpr std::string_view method = "survival-logrank-exponential";

// Equal hazards of 0.5, one-sided 0.025, non-inferiority.
RawValues non_inferiority(std::string_view variance) {
    // The margin is left out on purpose: each test adds its own, on the scale of the effect form
    // it uses. A hazard ratio of 1 puts the true effect at no difference.
    RawValues v = RawValues().set("hazard_ratio", 1).set("alpha", 0.025);
    choose(v, "frame", "non_inferiority");
    choose(v, "variance", std::string(variance));
    return v;
}

// Folds three outcomes into one string: the id of the refused parameter, the kind of some other
// error, or "a result" when the call succeeded. A failed comparison therefore shows which of them
// happened.
std::string refused_param(const std::expected<ComputeResult, ComputeError>& answer) {
    if (answer) return "a result";
    // get_if returns null when the error holds another kind, and that selects the kind's name
    // below.
    const auto* i = std::get_if<ComputeError::InvalidParameter>(&answer.error().kind);
    return i == nullptr ? std::string(answer.error().kind_name()) : i->param_id;
}

TEST(LogrankExponentialModifiers, AHazardRatioMarginIsTheAbsoluteHazardDifference) {
    // 1.3 as a hazard ratio against 0.5 is the difference 0.5·(1 − 1.3) = −0.15.
    RawValues ratio = non_inferiority("unconditional").set("margin", 1.3);
    // The margin goes in without its sign, as 0.15 for a difference of −0.15.
    RawValues difference = non_inferiority("unconditional").set("margin", 0.15);
    // A hazard difference of 0 is the same truth as the ratio of 1. Both forms of the effect have
    // now been set on these values, so select_variant names the one that applies.
    difference.set("hazard_difference", 0).select_variant("effect", "difference");
    const auto by_ratio =
        catalogue().compute(request(method, {"frame"}, InferenceTarget::sample_size, ratio));
    const auto by_difference =
        catalogue().compute(request(method, {"frame"}, InferenceTarget::sample_size, difference));
    ASSERT_TRUE(by_ratio) << by_ratio.error().text();
    ASSERT_TRUE(by_difference) << by_difference.error().text();
    // Whole sizes can agree while the laws behind them differ slightly, so the achieved powers are
    // compared as well.
    EXPECT_EQ(by_ratio->size.analysed("participants_per_arm"),
              by_difference->size.analysed("participants_per_arm"));
    // 0.5·(1 − 1.3) is −0.15 to within a rounding.
    EXPECT_NEAR(*by_ratio->achieved.get("power"), *by_difference->achieved.get("power"), 1e-12);
}

TEST(LogrankExponentialModifiers, MarginFramesRefuseTheFormsWithoutAMargin) {
    // The margin of 1.3 is the one the unconditional form accepts in the test above, so the
    // variance form is what brings the refusal. The error must name variance, not margin or frame.
    for (const char* variance : {"conditional_own_losses", "conditional"}) {
        const auto answer = catalogue().compute(request(
            method, {"frame"}, InferenceTarget::sample_size,
            non_inferiority(variance).set("margin", 1.3)));
        EXPECT_EQ(refused_param(answer), "variance") << variance;
    }
    // Goes back to the variance form that is accepted with this margin, so that the simulation
    // route is the one thing left to refuse.
    RawValues simulated = non_inferiority("unconditional").set("margin", 1.3);
    choose(simulated, "route", "simulation");
    const auto answer =
        catalogue().compute(request(method, {"frame"}, InferenceTarget::sample_size, simulated));
    EXPECT_EQ(refused_param(answer), "route");
}

TEST(LogrankExponentialModifiers, TheSimulatedTreatmentArmIsTheReportedOne) {
    // The treatment arm is 41 · 1.3 = 53.3, rounded up to 54, which makes 95 in all. Rounding to
    // the nearest whole number would give 53 and fail both checks below.
    RawValues v = RawValues().set("allocation_ratio", 1.3).set("participants_per_arm", 41);
    choose(v, "route", "simulation");
    ComputeRequest r = request(method, {"allocation"}, InferenceTarget::power, v);
    // The seed is fixed so that the run can be repeated. The checks read the arm sizes and the
    // sentence, not the simulated power.
    r.seed = 5;
    r.simulation = SimulationSpec{1000, std::nullopt};
    const auto result = catalogue().compute(r);
    ASSERT_TRUE(result) << result.error().text();
    const auto row = std::ranges::find(result->assumptions, "participants_treatment",
                                       &AssumptionRow::param_id);
    // find returns end when no row has the id, so this must hold before row is dereferenced.
    ASSERT_NE(row, result->assumptions.end());
    EXPECT_EQ(row->value, 54);
    EXPECT_NE(result->justification.find("41 participants on control and 54 on treatment (95 in "
                                         "all)"),
              std::string::npos)
        << result->justification;
}

}  // namespace
}  // namespace sorvelt::modifiers
