// "pharma-abel-ema": the widening rule and the per-study test, the derived
// limits and degrees of freedom, the refusals in their reading order, the
// ceiling as a true bound of the simulated power, the seeded power on one
// and many threads, and the sentence in both languages.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/sim/rng.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/abel_ema/abel_ema.hpp"
#include "methods/pharma/tests/simulated_power.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using refusal_text::refusal_of;
using simulated_power::Study;

const AbelEma method;

Study defaults(double ratio, double cv, double n) {
    Study run;
    run.in.nums = {{"log_ratio", std::log(ratio)}, {"sd_within", std::sqrt(std::log1p(cv * cv))},
                   {"k_regulatory", 0.76},        {"cv_switch", 0.3},
                   {"cv_cap", 0.5},               {"alpha", 0.05}};
    run.in.sizes = {{"participants", n}};
    return run;
}

TEST(AbelEma, TheWideningRuleAndItsLimits) {
    // The switch is held as a CV but the cap as a log-scale standard deviation: log1p(0.25) is
    // ln(1 + 0.5²), so this cap stands for a CV of 0.5.
    const abel_ema::WideningRule rule{0.76, 0.3, std::sqrt(std::log1p(0.25))};
    // Feeds the rule the log-scale variance of a given CV and returns both limits in percent. The
    // lower one is the reciprocal of the upper, the limits being symmetric on the log scale.
    const auto limits = [&](double cv) {
        const double upper = std::exp(rule.limit(std::log1p(cv * cv)));
        return std::pair{100 / upper, 100 * upper};
    };
    struct Case {
        double cv, lower, upper;
    };
    // At a CV of exactly 0.3, rounding in log1p and expm1 may land on either side of the switch.
    // Both outcomes fit the tolerance: the widened upper limit there is about 124.995, within
    // 0.005 of 125. The rows at 0.5 and 0.8 agree because the cap holds from 0.5 on.
    for (const Case& c : std::vector<Case>{{0.2, 80.0, 125.0},
                                           {0.3, 80.0, 125.0},
                                           {0.4, 74.62, 134.02},
                                           {0.5, 69.84, 143.19},
                                           {0.8, 69.84, 143.19}}) {
        EXPECT_NEAR(limits(c.cv).first, c.lower, 0.005) << c.cv;
        EXPECT_NEAR(limits(c.cv).second, c.upper, 0.005) << c.cv;
    }
    // Just above the switch the widened limit, 0.76·s, is a little narrower
    // than ln 1.25.
    const double above = rule.limit(std::log1p(0.3000001 * 0.3000001));
    // The tolerance has to stay this tight: ln 1.25 ≈ 0.223144 lies about 3.4e-5 from 0.22311, so
    // a rule that failed to widen would be caught.
    EXPECT_NEAR(above, 0.22311, 1e-5);
    EXPECT_LT(above, scaled_be::ln_125);
    // A switch at 0 widens at every estimated CV; the cap equal to the switch
    // makes the limits jump.
    EXPECT_NEAR((abel_ema::WideningRule{0.76, 0, 10}.limit(0.01)), 0.076, 1e-15);
    const abel_ema::WideningRule jump{0.76, 0.5, std::sqrt(std::log1p(0.25))};
    // Exact equality holds because the unwidened branch returns the constant itself. At 0.51 the
    // cap already binds, so the upper limit goes from 1.25 straight to 1.4319.
    EXPECT_EQ(jump.limit(std::log1p(0.49 * 0.49)), scaled_be::ln_125);
    EXPECT_NEAR(std::exp(jump.limit(std::log1p(0.51 * 0.51))), 1.4319, 1e-4);
}

TEST(AbelEma, TheAnalysisOfVarianceModelAndTheOrderOfItsDraws) {
    const auto layout = scaled_be::Layout::make("trtr_rtrt", 24);
    const auto model = abel_ema::AnovaModel::make(*layout, 0.1, 0.4);
    // Four periods and 24 subjects give (4 − 1)·(24 − 1) − 1 = 68 degrees of freedom. The
    // reference part takes 22 of them, which leaves the 46 used for the second chi-square below.
    EXPECT_EQ(model.df, 68);
    EXPECT_EQ(model.df_wr, 22);
    EXPECT_NEAR(model.factor, 1.0 / 24, 1e-15);
    EXPECT_NEAR(model.se, 0.4 / std::sqrt(24.0), 1e-15);
    // The same two constructor arguments reproduce the same stream, so each index compares one
    // drawn study with a replay of it.
    for (std::uint64_t i = 0; i < 50; ++i) {
        sim::Rng drawn(5, i);
        const scaled_be::Draw d = model.draw(drawn);
        // By hand: z0, the reference part's triple, the rest's, then the
        // two chi-squares on 22 and 46 degrees of freedom.
        sim::Rng replay(5, i);
        const double z0 = replay.normal();
        const scaled_be::PreDraw a = scaled_be::pre_draw(replay);
        const scaled_be::PreDraw b = scaled_be::pre_draw(replay);
        const double x_a = model.variance * scaled_be::chi_square(a, replay, 22);
        const double x_b = model.variance * scaled_be::chi_square(b, replay, 46);
        // Compared bit for bit, which works only while the replay performs the same operations in
        // the same order as AnovaModel::draw. Regrouping a product or a quotient there may change
        // the last digit and fail this test without changing the statistics.
        EXPECT_EQ(d.estimate, 0.1 + z0 * model.se);
        EXPECT_EQ(d.se, std::sqrt((x_a + x_b) / 68 * model.factor));
        EXPECT_EQ(d.s2_wr, x_a / 22);
        // Both generators must also stand at the same place afterwards. This catches a draw that
        // is consumed but never reaches a result, which the three comparisons above would miss.
        EXPECT_EQ(drawn.next_u64(), replay.next_u64()) << i;
    }
}

// The braces fill a Draw in the order estimate, standard error, s2_wr and a last field that passes
// does not read. An s2_wr of 0.25 is a CV of about 0.53, above the cap, so the widened limit is
// 0.359; ln 1.26 ≈ 0.231 lies inside it but beyond ln 1.25 ≈ 0.223.
TEST(AbelEma, AStudyPassesOnlyWithItsEstimatedRatioInsideTheRange) {
    const abel_ema::WideningRule rule{0.76, 0.3, std::sqrt(std::log1p(0.25))};
    // A wide reference variance and a tiny standard error: the interval lies
    // far inside the widened limits, yet an estimated ratio of 1.26 fails.
    EXPECT_FALSE(abel_ema::passes({std::log(1.26), 0.001, 0.25, 0}, 1.7, rule));
    EXPECT_TRUE(abel_ema::passes({std::log(1.24), 0.001, 0.25, 0}, 1.7, rule));
    // At a CV of 0.25 the limits stay at 80–125%.
    EXPECT_FALSE(abel_ema::passes({std::log(1.2), 0.03, std::log1p(0.0625), 0}, 1.7, rule));
    // The interval reaches ln 1.2 + 1.7·0.03 ≈ 0.233: beyond 0.223 in the case above, inside the
    // widened 0.359 here. Only the reference variance differs between the two.
    EXPECT_TRUE(abel_ema::passes({std::log(1.2), 0.03, 0.25, 0}, 1.7, rule));
    // Equality passes; an undefined standard error fails.
    EXPECT_TRUE(abel_ema::passes({scaled_be::ln_125, 0, 0.01, 0}, 1.7, rule));
    // The estimate itself is fine here, so the NaN gets past the range check and has to be
    // rejected by the final comparison.
    EXPECT_FALSE(abel_ema::passes({0, std::nan(""), 0.25, 0}, 1.7, rule));
}

TEST(AbelEma, DerivedLimitsAndDegreesOfFreedom) {
    struct Case {
        std::string_view design, analysis;
        double cv;
        double upper, df_interval, df_reference;
    };
    // For 24 subjects the analysis of variance has 3·23 − 1 = 68 interval degrees of freedom over
    // four periods and 2·23 − 1 = 45 over three. The contrasts lose one per sequence: 24 − 2 = 22
    // and 24 − 3 = 21. The first row's CV is below the switch, so its limit stays at 1.25.
    const std::vector<Case> cases = {
        {"trtr_rtrt", "anova", 0.25, 1.25, 68, 22},
        {"trtr_rtrt", "contrasts", 0.4, 1.3402, 22, 22},
        {"trt_rtr", "anova", 0.5, 1.4319, 45, 11},
        {"trr_rtr_rrt", "anova", 0.6, 1.4319, 45, 22},
        {"trr_rtr_rrt", "contrasts", 0.6, 1.4319, 21, 21},
    };
    for (const Case& c : cases) {
        Study run = defaults(0.9, c.cv, 24);
        run.in.choices = {{"design", std::string(c.design)},
                          {"analysis", std::string(c.analysis)}};
        // The fractional size is deliberate: the expected degrees of freedom are those of 24
        // subjects, so 23.5 has to be rounded up to a whole subject before the layout is built.
        const auto rows = method.derived_extras(run.in.values(), {{"participants", 23.5}});
        // The rows start with one subject count per sequence, so the index of each later row
        // depends on the design: m counts, then two limits and two degrees of freedom.
        const std::size_t m = c.design == "trr_rtr_rrt" ? 3 : 2;
        ASSERT_EQ(rows.size(), m + 4) << c.design;
        EXPECT_EQ(rows[0].id, "subjects_sequence_1");
        EXPECT_EQ(rows[m].id, "limit_upper");
        EXPECT_NEAR(rows[m].value, c.upper, 5e-5) << c.design << " " << c.cv;
        EXPECT_EQ(rows[m + 1].id, "limit_lower");
        EXPECT_NEAR(rows[m + 1].value, 1 / rows[m].value, 1e-15);
        EXPECT_EQ(rows[m + 2].id, "df_interval");
        EXPECT_EQ(rows[m + 2].value, c.df_interval) << c.design << " " << c.analysis;
        EXPECT_EQ(rows[m + 3].id, "df_reference");
        EXPECT_EQ(rows[m + 3].value, c.df_reference) << c.design << " " << c.analysis;
    }
    // Without a size, or with one the layout refuses, only the limits remain.
    Study run = defaults(0.9, 0.4, 24);
    EXPECT_EQ(method.derived_extras(run.in.values(), {}).size(), 2u);
    EXPECT_EQ(method.derived_extras(run.in.values(), {{"participants", 3}}).size(), 2u);
    run.in.nums.erase("cv_cap");
    // The limits themselves need the cap, so without it not even those two rows can be given.
    EXPECT_TRUE(method.derived_extras(run.in.values(), {}).empty());
}

TEST(AbelEma, RefusalsInTheirReadingOrder) {
    // Each step breaks one input; a case breaks its own and every later one,
    // so only the first in the reading order can be answered.
    using Step = void (*)(Study&);
    struct Case {
        Step breaks;
        std::string expected;
    };
    // The array order is the expected reading order, so a new refusal belongs at the position
    // where the method reads its input. Cases that break the same input in two ways sit next to
    // each other.
    const std::vector<Case> cases = {
        {[](Study& r) { r.in.choices["design"] = "TRTR_RTRT"; },
         "design: `TRTR_RTRT` is not one of the replicate designs"},
        {[](Study& r) { r.in.choices["analysis"] = "ANOVA"; },
         "analysis: `ANOVA` is not one of the analyses"},
        {[](Study& r) { r.in.nums.erase("cv_switch"); }, "missing cv_switch"},
        {[](Study& r) { r.in.nums["cv_cap"] = 0.29; },
         "cv_cap: the coefficient of variation at which the limits stop widening (0.29) must "
         "not be below the one at which they start (0.3)"},
        {[](Study& r) { r.in.nums.erase("cv_cap"); }, "missing cv_cap"},
        {[](Study& r) { r.in.nums.erase("log_ratio"); }, "missing log_ratio"},
        {[](Study& r) { r.in.nums.erase("sd_within"); }, "missing sd_within"},
        {[](Study& r) { r.in.nums.erase("k_regulatory"); }, "missing k_regulatory"},
        {[](Study& r) { r.in.sizes["participants"] = 3; },
         "participants: each of the design's 2 sequences needs at least two subjects for the "
         "within-subject variances to be estimated; 3 subjects in all leave fewer"},
        {[](Study& r) { r.in.sizes.erase("participants"); }, "missing participants"},
    };
    // For the cap of 0.29, for example, the later step that erases cv_cap runs first and this case
    // then writes 0.29 back. In ascending order the erasure would win and the answer would be
    // "missing cv_cap".
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Study run = defaults(0.9, 0.4, 24);
        // The later breakages first, so that this case's own is the last word
        // on the input they share (the cap, the size).
        for (std::size_t j = cases.size(); j-- > i;)
            cases[j].breaks(run);
        EXPECT_EQ(refusal_of(run.power(method)), cases[i].expected) << i;
    }
    // The switch equal to the cap is accepted; 0.31 above a cap of 0.3 is not.
    Study equal = defaults(0.95, 0.4, 24);
    equal.in.nums["cv_switch"] = 0.5;
    EXPECT_TRUE(equal.power(method));
    Study above = defaults(0.95, 0.4, 24);
    above.in.nums["cv_switch"] = 0.31;
    above.in.nums["cv_cap"] = 0.3;
    // The refusal is attached to the cap even though the switch was moved as well, so callers find
    // the conflict under one fixed parameter.
    EXPECT_EQ(refusal_text::refused_param_of(above.power(method)), "cv_cap");
}

// The estimate is normal around the true log ratio. With that ratio on the edge of the range at
// most half of the studies can have an estimate inside it, and beyond the edge fewer, whatever the
// interval does.
TEST(AbelEma, TheCeilingBoundsEverySimulatedPowerOutsideTheRange) {
    constexpr std::uint64_t replications = 4000;
    for (const double ratio : {1.25, 1.3, 0.79}) {
        Study probe = defaults(ratio, 0.5, 24);
        // Asked once per ratio, at a CV of 0.5 and 24 subjects, then held against all 18
        // combinations of CV, size and analysis below. The bound therefore must not rest on the
        // probe's own CV or size.
        const auto ceiling = method.power_ceiling(probe.in.context(), "participants");
        ASSERT_TRUE(ceiling) << ratio;
        EXPECT_FALSE(method.power_ceiling(probe.in.context(), "other"));
        for (const double cv : {0.3, 0.5, 0.8})
            for (const double n : {12.0, 48.0, 200.0})
                for (const std::string analysis : {"anova", "contrasts"}) {
                    Study run = defaults(ratio, cv, n);
                    run.in.choices["analysis"] = analysis;
                    const auto power = run.power(method, replications);
                    ASSERT_TRUE(power);
                    // The ceiling bounds the true power. At a ratio of
                    // exactly 1.25, wide limits and many subjects the power
                    // is the ceiling 0.5 less almost nothing, and its
                    // estimate can lie above by Monte Carlo error alone.
                    const double c = ceiling->value;
                    // With c = 0.5 and 4000 replications this is 3·sqrt(0.25/4000) ≈ 0.024, so an
                    // estimate up to about 0.524 is accepted, though only at the edge.
                    const double noise = 3 * std::sqrt(c * (1 - c) / replications);
                    const bool at_the_edge = ratio == 1.25 && cv >= 0.5 && n >= 48;
                    EXPECT_LE(*power, at_the_edge ? c + noise : c)
                        << ratio << " " << cv << " " << n;
                }
    }
    Study inside = defaults(1.2, 0.5, 24);
    EXPECT_FALSE(method.power_ceiling(inside.in.context(), "participants"));
    // The edge itself counts as outside: a ratio of 1.25 gets a ceiling, while 1.2 just above gets
    // none.
    Study at_limit = defaults(1.25, 0.5, 24);
    EXPECT_EQ(method.power_ceiling(at_limit.in.context(), "participants")->message,
              "the true ratio of geometric means, 1.25, lies on or outside 0.80–1.25, and every "
              "criterion here passes only when the estimated ratio lies inside them: the power "
              "never exceeds 0.5 and falls towards zero as subjects are added. Check the ratio");
    // A log ratio whose exponential overflows is written as a power of e.
    Study far = defaults(1.25, 0.5, 24);
    // A double overflows in exp beyond roughly 709, so this ratio cannot be printed as a number.
    far.in.nums["log_ratio"] = 1961;
    EXPECT_NE(method.power_ceiling(far.in.context(), "participants")
                  ->message.find("the true ratio of geometric means, e^1961, lies on or outside"),
              std::string::npos);
}

TEST(AbelEma, ASeededPowerIsTheSameOnOneThreadAndOnEight) {
    for (const std::string analysis : {"anova", "contrasts"}) {
        double powers[2] = {};
        int slot = 0;
        for (const int threads : {1, 8}) {
            // The thread limit lasts as long as this object, so it must be declared inside the
            // loop body and outlive the power call of its pass.
            const tbb::global_control limit(tbb::global_control::max_allowed_parallelism,
                                            threads);
            Study run = defaults(0.9, 0.45, 30);
            run.in.choices = {{"design", "trt_rtr"}, {"analysis", analysis}};
            powers[slot++] = *run.power(method, 10000);
        }
        // Equality is exact on purpose: a result that depended on how replicates are shared among
        // threads would show up here. The lower bound that follows keeps two equal but empty
        // results, such as 0 and 0, from passing.
        EXPECT_EQ(powers[0], powers[1]) << analysis;
        EXPECT_GT(powers[0], 0.3);
    }
    EXPECT_EQ(method.size_search({}), SizeSearch::monte_carlo);
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
}

TEST(AbelEma, TheSentenceInBothLanguages) {
    Study run = defaults(0.9, 0.3, 24);
    run.in.choices = {{"design", "trr_rtr_rrt"}, {"analysis", "contrasts"}};
    // Captures run by reference, so a later change to its choices alters the next sentence; the
    // French part below relies on this. The size is passed in separately and the 24 given to
    // defaults plays no part in the text.
    const auto sentence = [&](std::int64_t n, std::optional<std::int64_t> recruited) {
        return method.justification(run.in.canonical(),
                                    call_inputs::size_on("participants", n, recruited),
                                    run.in.reported(), 0.8123);
    };
    // 25 subjects over three sequences leave one over, which goes to the first: 9 / 8 / 8. The
    // achieved 0.8123 is printed as 81.2%.
    EXPECT_EQ(sentence(25, 28),
              "A three-period partial replicate crossover (TRR | RTR | RRT) requires 25 subjects "
              "in all (9 / 8 / 8 by sequence) (28 recruited after dropout inflation) for a "
              "simulated power of 81.2% to show bioequivalence under the EMA's average "
              "bioequivalence with expanding limits: the 90% confidence interval of the ratio "
              "of geometric means (one-sided level 0.05 on each side) must lie within "
              "exp(±0.76·sWR) when the reference's estimated within-subject coefficient of "
              "variation exceeds 0.3, the widening stopping at 0.5, and within 80.00–125.00% "
              "otherwise, with the estimated ratio within 0.80–1.25. It assumes a true ratio of "
              "geometric means of 0.9 and a within-subject coefficient of variation of 0.3 for "
              "both formulations. Each simulated study is analysed by each subject's "
              "test-minus-reference contrast and the differences of the reference replicates, "
              "as Tóthfalusi and Endrényi's tables are (EMA 2010, §4.1.10; Tóthfalusi and "
              "Endrényi 2012).");
    // No size: n = 0 and an empty split.
    EXPECT_NE(method.justification(run.in.canonical(), DesignSize{}, run.in.reported(), 0.8)
                  .find("requires 0 subjects in all ( by sequence)"),
              std::string::npos);
    {
        // French applies for the lifetime of this object, hence the enclosing block; the English
        // expectations have to stay outside it.
        const auto french = i18n::scope(i18n::Lang::Fr);
        french_texts::localized_and_checked(method);
        const std::string fr = sentence(24, std::nullopt);
        EXPECT_NE(fr.find("Un essai croisé partiellement répliqué à trois périodes"),
                  std::string::npos)
            << fr;
        EXPECT_NE(fr.find("8 / 8 / 8"), std::string::npos) << fr;
        // From here on results are discarded. The calls are made to bring up the row labels,
        // refusals, ceiling message and sentence clauses in French, so that the key checks at the
        // end have something to check. A new message needs a call here that triggers it.
        method.derived_extras(run.in.values(), {{"participants", 24}});
        run.in.choices["analysis"] = "ANOVA";
        (void)run.power(method);
        run.in.choices = {{"design", "trtr"}};
        (void)run.power(method);
        (void)method.power_ceiling(defaults(1.3, 0.3, 24).in.context(), "participants");
        (void)scaled_be::Layout::make("trtr_rtrt", 3);
        (void)scaled_be::Layout::make("trtr_rtrt", std::nan(""));
        // Clearing the choices removes the unknown design, which would otherwise be refused first
        // and hide the conflict between a switch of 0.6 and the cap of 0.5.
        run.in.choices.clear();
        run.in.nums["cv_switch"] = 0.6;
        (void)run.power(method);
        (void)sentence(24, 30);
        run.in.choices["analysis"] = "anova";
        (void)sentence(24, 30);
        // The partial replicate design was worded by the first French sentence; this one and the
        // next complete the three design clauses.
        run.in.choices["design"] = "trt_rtr";
        (void)sentence(24, 30);
        run.in.choices["design"] = "trtr_rtrt";
        (void)sentence(24, 30);
        // Must come after the calls above. The second check covers the texts under the shared
        // "methods.pharma.scaled" prefix.
        french_texts::expect_no_missing_keys(method);
        french_texts::expect_no_missing_keys("methods.pharma.scaled");
    }
}

}  // namespace
}  // namespace sorvelt::pharma
