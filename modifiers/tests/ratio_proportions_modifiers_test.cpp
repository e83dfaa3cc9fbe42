// The risk-ratio and odds-ratio methods and post-marketing surveillance
// through the catalogue with the modifiers they admit: every published
// example, a margin entered as a ratio or as its reciprocal, and several
// reactions monitored at once under the multiplicity modifier.

#include <gtest/gtest.h>

#include <cmath>

#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::count;
using testing::request;

// Replays the stored validation examples of three proportion methods, then sends fresh requests
// through the catalogue to test how margins and modifiers act. A margin and its reciprocal must
// describe one design, for power and for size, and the odds ratio must agree with its logarithmic
// entry. The surveillance test builds one cohort request with a varying number of reactions and
// dropout rate, and follows the sizes that result.
constexpr std::string_view risk_ratio = "proportions-two-sample-risk-ratio";
constexpr std::string_view odds_ratio = "proportions-two-sample-odds-ratio";
constexpr std::string_view surveillance = "proportions-post-marketing-surveillance";

TEST(RatioProportionsModifiers, EveryPublishedExampleReproduces) {
    struct Expected {
        std::string_view method;
        std::size_t count;
    };
    // The counts are exact, so adding or dropping an example for one of these methods means
    // updating its number here.
    for (const Expected& e :
         {Expected{risk_ratio, 75}, Expected{odds_ratio, 7}, Expected{surveillance, 140}}) {
        const auto reports = catalogue().method_validation(e.method);
        ASSERT_TRUE(reports) << e.method;
        EXPECT_EQ(reports->size(), e.count) << e.method;
        for (const FixtureReport& r : *reports)
            EXPECT_TRUE(r.passed) << e.method << " " << r.fixture_id << ": "
                                  << r.error.value_or(std::to_string(*r.actual));
    }
    // The examples are read by position, and the id is checked before the value. Inserting one
    // ahead of them shifts the later positions and shows up as a wrong id.
    const auto rr = catalogue().method_validation(risk_ratio);
    EXPECT_EQ(rr->at(0).fixture_id, "pass-214-ex1-r1.0-n50");
    // Half a unit in the fourth decimal, the precision to which the expected power is written.
    EXPECT_NEAR(*rr->at(0).actual, 0.2089, 0.00005);
    EXPECT_EQ(rr->at(10).fixture_id, "pass-214-ex2-r1.0");
    EXPECT_EQ(rr->at(10).actual, 117);
    EXPECT_EQ(rr->at(31).fixture_id, "pass-211-ex5-blackwelder-asymptotic");
    EXPECT_NEAR(*rr->at(31).actual, 0.79373, 0.00005);
    EXPECT_EQ(rr->at(56).fixture_id,
              "blackwelder-1993-table-1-p1-0.004-p2-0.04-r0-0.3-n2088-k0.5");

    // Ruda prints 241 with z = 1.64; the exact quantile gives 242.
    const auto odds = catalogue().method_validation(odds_ratio);
    EXPECT_EQ(odds->at(1).fixture_id, "ruda-4.6.4.2-superiority-log-margin");
    EXPECT_EQ(odds->at(1).actual, 242);
    EXPECT_EQ(odds->at(3).fixture_id, "machin-3.5-asthma-pooled-allocation");
    EXPECT_EQ(odds->at(3).actual, 1816);

    // PASS prints 2,615 with its rounding to the nearest; 2,616 here.
    const auto cohort = catalogue().method_validation(surveillance);
    EXPECT_EQ(cohort->at(7).fixture_id, "pass-132-example-2-d0.005");
    EXPECT_EQ(cohort->at(7).actual, 2616);
    EXPECT_EQ(cohort->at(11).fixture_id, "machin-example-6-6-two-event-types");
    EXPECT_EQ(cohort->at(11).actual, 4984);
}

// Fills in both a size of 300 per arm and a target power, so that the same values serve a power
// request and a sample-size request. The effect's id is passed apart from its variant because each
// scale has its own entry.
RawValues framed(std::string_view frame, double margin, std::string_view variant,
                 std::string_view effect_id, double effect, double p_control) {
    RawValues v = RawValues()
                      .set("p_control", p_control)
                      .set(std::string(effect_id), effect)
                      .set("alpha", 0.05)
                      .set("margin", margin)
                      .set("participants_per_arm", 300)
                      .set("power_target", 0.8)
                      .select_variant("effect", std::string(variant));
    return choose(v, "frame", std::string(frame));
}

TEST(RatioProportionsModifiers, AMarginAndItsReciprocalGiveTheSamePowerAndSize) {
    struct Case {
        std::string_view method, variant, effect_id;
        double effect, p_control;
    };
    // The effects of 1.05 and 1.1 lie between 0.8 and 1.25, inside the margin. Under
    // superiority_margin the power is then small but still a number, whereas no sample size could
    // reach the target.
    for (const Case& c : {Case{risk_ratio, "risk_ratio", "risk_ratio", 1.05, 0.65},
                          Case{odds_ratio, "odds_ratio", "odds_ratio", 1.1, 0.3}}) {
        for (const std::string_view frame :
             {"equivalence", "non_inferiority", "superiority_margin"}) {
            // The lambda returns a value, so it cannot use the fatal ASSERT macros. It yields NaN
            // on failure, and since NaN is near nothing, two failed requests cannot pass as equal.
            const auto power = [&](double margin) {
                const auto result = catalogue().compute(
                    request(c.method, {"frame"}, InferenceTarget::power,
                            framed(frame, margin, c.variant, c.effect_id, c.effect, c.p_control)));
                EXPECT_TRUE(result) << c.method << " " << frame << ": " << result.error().text();
                return result ? *result->achieved.get("power") : std::nan("");
            };
            // The logarithms of 1.25 and 0.8 are +0.2231 and −0.2231, so both margins mark out the
            // same pair of limits.
            EXPECT_NEAR(power(1.25), power(0.8), 1e-15) << c.method << " " << frame;
        }
        const auto size = [&](double margin) {
            const auto result = catalogue().compute(request(
                c.method, {"frame"}, InferenceTarget::sample_size,
                framed("equivalence", margin, c.variant, c.effect_id, c.effect, c.p_control)));
            EXPECT_TRUE(result) << c.method << ": " << result.error().text();
            return result ? result->size.analysed("participants_per_arm").value_or(-1) : -1;
        };
        EXPECT_EQ(size(1.25), size(0.8)) << c.method;
        // A result with no per-arm size reads as -1 for either margin, and the equality above
        // would hold. This check rules that out.
        EXPECT_GT(size(1.25), 0) << c.method;
    }
    // On the log scale the odds ratio's margin is entered as its logarithm.
    const auto by_ratio = catalogue().compute(
        request(odds_ratio, {"frame"}, InferenceTarget::power,
                framed("non_inferiority", 1.25, "odds_ratio", "odds_ratio", 1.1, 0.3)));
    // The effect and the margin both have to go in as logarithms, while the control rate stays a
    // plain proportion. Logging just one of the two would describe another design.
    const auto by_log = catalogue().compute(request(
        odds_ratio, {"frame"}, InferenceTarget::power,
        framed("non_inferiority", std::log(1.25), "log_odds_ratio", "log_odds_ratio",
               std::log(1.1), 0.3)));
    ASSERT_TRUE(by_ratio && by_log);
    EXPECT_NEAR(*by_ratio->achieved.get("power"), *by_log->achieved.get("power"), 1e-15);
}

TEST(RatioProportionsModifiers, SeveralReactionsShareTheLevelAndDropoutEnrolsMore) {
    const auto cohort = [](int reactions, std::initializer_list<std::string_view> modifiers,
                           double dropout = 0) {
        RawValues v = RawValues()
                          .set("background_incidence", 0.01)
                          .set("additional_incidence", 0.005)
                          .set("alpha", 0.05)
                          .set("power_target", 0.9);
        // The procedure and the number of tests are entered just for two or more reactions, to
        // match the requests that name the multiplicity modifier.
        if (reactions > 1) count(choose(v, "procedure", "bonferroni"), "tests", reactions);
        if (dropout > 0) v.set("dropout_rate", dropout);
        return catalogue().compute(
            request(surveillance, modifiers, InferenceTarget::sample_size, std::move(v)));
    };
    const auto one = cohort(1, {});
    const auto two = cohort(2, {"multiplicity"});
    const auto three = cohort(3, {"multiplicity"});
    ASSERT_TRUE(one && two && three) << (two ? "" : two.error().text());
    // The normal approximation gives (1.645 × √0.01 + 1.2816 × √0.015)² / 0.005² ≈ 4133.2, rounded
    // up to 4134.
    EXPECT_EQ(one->size.analysed("participants"), 4134);
    // Two reactions halve the level to 0.025, which raises the first quantile to 1.960 and the
    // size to 4984, the same figure as the stored example with two event types.
    EXPECT_EQ(two->size.analysed("participants"), 4984);
    // The exact third of the level, where Machin enters 0.0167.
    EXPECT_EQ(three->size.analysed("participants"), 5469);

    const auto lost = cohort(1, {"dropout"}, 0.1);
    ASSERT_TRUE(lost) << lost.error().text();
    EXPECT_EQ(lost->size.analysed("participants"), 4134);
    // Losing a tenth means enrolling 4134 / 0.9 ≈ 4593.3, rounded up to 4594; the analysed size
    // does not move.
    EXPECT_EQ(lost->size.recruited("participants"), 4594);
    EXPECT_NE(lost->justification.find("4134 patients on the drug (4594 enrolled after dropout "
                                       "inflation)"),
              std::string::npos)
        << lost->justification;
}

}  // namespace
}  // namespace sorvelt::modifiers
