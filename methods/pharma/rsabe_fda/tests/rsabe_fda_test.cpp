// "pharma-rsabe-fda": the mixed scaling of one study, the derived limits and
// degrees of freedom, the refusals in their reading order, the ceiling as a
// bound of the simulated power, one and eight threads, the sentence in both
// languages, and the powers against an independent R simulation.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/pharma/rsabe_fda/rsabe_fda.hpp"
#include "methods/pharma/tests/simulated_power.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using refusal_text::refusal_of;
using simulated_power::Study;

// Shared by all the tests here; it is const, so no test can leave state in it for the next.
const RsabeFda method;

// Builds a run with every numeric input present, so that a test changes just what it is about. No
// design is chosen here; tests that depend on the sequences set `choices` themselves. `sd_wr` is a
// standard deviation on the log scale, not a coefficient of variation.
Study defaults(double log_ratio, double sd_wr, double n) {
    Study run;
    run.in.nums = {{"log_ratio", log_ratio}, {"sd_within_reference", sd_wr},
                   {"sigma_w0", 0.25},       {"sd_switch", 0.294},
                   {"sd_ratio", 1},          {"sd_interaction", 0},
                   {"alpha", 0.05}};
    run.in.sizes = {{"participants", n}};
    return run;
}

// Feeds hand-made estimates straight to `passes`, so the decision rule is checked without any
// simulation. The first three values are the estimated log ratio, its standard error and the
// estimated reference variance. The third is a variance, not an SD: 0.25 means s_WR = 0.5, above
// the 0.294 switch, and 0.2 · 0.2 means s_WR = 0.2, below it.
TEST(RsabeFda, OneStudyIsJudgedOnItsOwnEstimatedReferenceSd) {
    EXPECT_DOUBLE_EQ(rsabe_fda::theta(0.25), 0.7966887118898779);
    rsabe_fda::Setting setting;
    setting.sd_switch = 0.294;
    setting.criterion = {1.717, 31.41, 20, rsabe_fda::theta(0.25)};
    // Above the switch a ratio of 1.3 with a wide reference passes the
    // scaled bound, but not an estimated ratio beyond 1.25.
    EXPECT_TRUE(setting.passes({std::log(1.2), 0.05, 0.25, 0}));
    // The standard error is tiny and 0.2311² − 0.7967 · 0.25 is about −0.146, well below zero, so
    // the scaled criterion alone would accept this study. The failure has to come from the limit
    // on the estimated ratio: ln 1.26 = 0.2311 exceeds ln 1.25 = 0.2231.
    EXPECT_FALSE(setting.passes({std::log(1.26), 0.01, 0.25, 0}));
    // Below it the same study meets the unscaled limits only when its
    // interval lies inside 80–125%.
    EXPECT_FALSE(setting.passes({std::log(1.2), 0.05, 0.2 * 0.2, 0}));
    // ln 1.05 = 0.0488 lies about 3.5 standard errors of 0.05 below ln 1.25 = 0.2231, whereas ln
    // 1.2 = 0.1823 in the case before lies less than one below it.
    EXPECT_TRUE(setting.passes({std::log(1.05), 0.05, 0.2 * 0.2, 0}));
    // An undefined s_WR takes the unscaled branch, where an undefined
    // standard error fails.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(setting.passes({std::log(1.05), 0.05, nan, 0}));
    EXPECT_FALSE(setting.passes({std::log(1.05), nan, 0.25, 0}));
    // A switch at 0 scales every study, however small its s_WR.
    setting.sd_switch = 0;
    // Tells the two branches apart: unscaled, this estimate and standard error pass, as shown
    // above. Scaled, 0.0488² = 0.0024 is far more than θ · 1e-6, so the study fails.
    EXPECT_FALSE(setting.passes({std::log(1.05), 0.05, 1e-6, 0}));
    EXPECT_TRUE(setting.passes({0.0, 0.001, 0.01, 0}));
}

// The rows come in pairs: two about the size, then θ and the implied limit, then the two degrees
// of freedom. A pair that cannot be derived is left out and the later ones move up, so the indices
// below depend on which inputs are given.
TEST(RsabeFda, DerivedLimitsAndDegreesOfFreedom) {
    Study at_switch = defaults(0, 0.294, 24);
    at_switch.in.choices = {{"design", "trt_rtr"}};
    const auto rows = method.derived_extras(at_switch.in.values(), {{"participants", 24}});
    ASSERT_EQ(rows.size(), 6u);
    // 24 subjects over the two sequences TRT and RTR make 12 in each.
    EXPECT_EQ(rows[0].value, 12);
    EXPECT_EQ(rows[2].id, "theta");
    EXPECT_DOUBLE_EQ(rows[2].value, 0.7966887118898779);
    EXPECT_EQ(rows[3].id, "implied_limit_upper");
    // At the switch the limit is exp(√θ · 0.294) = exp(0.8926 · 0.294) = 1.30007, already wider
    // than 1.25.
    EXPECT_NEAR(rows[3].value, 1.30007, 5e-6);
    EXPECT_EQ(rows[4].id, "df_contrasts");
    // 24 subjects less one for each of the two sequences.
    EXPECT_EQ(rows[4].value, 22);
    EXPECT_EQ(rows[5].id, "df_reference");
    // Just the RTR sequence gives the reference twice, so its 12 subjects alone carry the
    // within-reference variance, with 12 − 1 degrees of freedom.
    EXPECT_EQ(rows[5].value, 11);
    Study below = defaults(0, 0.2, 24);
    // With no size given the limit moves up to index 1. An SD of 0.2 is below the switch, so the
    // limit stays at 1.25 and is not the exp(0.8926 · 0.2) = 1.195 that scaling would give.
    EXPECT_EQ(method.derived_extras(below.in.values(), {})[1].value, 1.25);
    // A refused layout leaves its rows out; a σ_W0 of 0 drops the limits.
    below.in.choices = {{"design", "trr_rtr_rrt"}};
    // Five subjects over three sequences leave one sequence with a single subject, so just θ and
    // the implied limit remain.
    EXPECT_EQ(method.derived_extras(below.in.values(), {{"participants", 5}}).size(), 2u);
    below.in.nums["sigma_w0"] = 0;
    EXPECT_TRUE(method.derived_extras(below.in.values(), {}).empty());
}

// Proves the order in which `power` reads its inputs: case i is run with the defects of the later
// cases applied too, and the refusal must still be the one of case i. A new input belongs in the
// list at the place where it is read.
TEST(RsabeFda, RefusalsInTheirReadingOrder) {
    using Step = void (*)(Study&);
    // `breaks` spoils one input of a complete run, and `expected` is the full text of the refusal,
    // compared word for word.
    struct Case {
        Step breaks;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {[](Study& r) { r.in.choices["design"] = "TRT_RTR"; },
         "design: `TRT_RTR` is not one of the replicate designs"},
        {[](Study& r) { r.in.nums.erase("sigma_w0"); }, "missing sigma_w0"},
        {[](Study& r) { r.in.nums.erase("log_ratio"); }, "missing log_ratio"},
        {[](Study& r) { r.in.nums.erase("sd_within_reference"); }, "missing sd_within_reference"},
        {[](Study& r) { r.in.nums.erase("sd_switch"); }, "missing sd_switch"},
        {[](Study& r) { r.in.choices["design"] = "trr_rtr_rrt"; r.in.sizes["participants"] = 5; },
         "participants: each of the design's 3 sequences needs at least two subjects for the "
         "within-subject variances to be estimated; 5 subjects in all leave fewer"},
        {[](Study& r) { r.in.sizes.erase("participants"); }, "missing participants"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Study run = defaults(0, 0.3, 24);
        // Runs from the last case down to i, since later cases write to the same inputs as earlier
        // ones. Case 5 puts back a size of 5 after case 6 has erased it, and case 0 misspells the
        // design after case 5 has set a valid one. Going forwards, the missing size would hide the
        // refusal of the layout.
        for (std::size_t j = cases.size(); j-- > i;)
            cases[j].breaks(run);
        if (i == 0) run.in.choices["design"] = "TRT_RTR";
        EXPECT_EQ(refusal_of(run.power(method)), cases[i].expected) << i;
    }
    // The SD ratio and the interaction are optional.
    Study bare = defaults(0, 0.3, 24);
    bare.in.nums.erase("sd_ratio");
    bare.in.nums.erase("sd_interaction");
    // Checks that a power is returned and not a refusal; its value is not tested here.
    EXPECT_TRUE(bare.power(method));
    // A σ_W0 so small that θ overflows, after every input is read.
    Study tiny = defaults(0, 0.3, 24);
    // (0.2231 / 1e-300)² is about 5e598, beyond the largest double of about 1.8e308.
    tiny.in.nums["sigma_w0"] = 1e-300;
    EXPECT_EQ(refusal_of(tiny.power(method)),
              "sigma_w0: the limit θ = (ln 1.25 / σ_W0)² overflows: σ_W0 is far too small");
    // (0.2231 / 1e-150)² is about 5e298, which a double still holds.
    tiny.in.nums["sigma_w0"] = 1e-150;
    EXPECT_TRUE(tiny.power(method));
}

TEST(RsabeFda, TheCeilingBoundsTheSimulatedPowerAndOneAndEightThreadsAgree) {
    for (const double ratio : {1.25, 1.3}) {
        // Taken once for each ratio and then used as the bound for every SD and size in the loops
        // below.
        const double c = scaled_be::point_estimate_ceiling(std::log(ratio)).value();
        Study probe = defaults(std::log(ratio), 0.3, 24);
        EXPECT_EQ(method.power_ceiling(probe.in.context(), "participants")->value, c);
        for (const double sd : {0.2, 0.3, 0.5})
            for (const double n : {12.0, 48.0}) {
                Study run = defaults(std::log(ratio), sd, n);
                // At a ratio of exactly 1.25 with widely scaled limits and
                // many subjects the true power is the ceiling 0.5 less almost
                // nothing: its estimate may lie above by Monte Carlo error.
                const bool at_the_edge = ratio == 1.25 && sd >= 0.5 && n >= 48;
                // Three standard errors of a simulated proportion. At c = 0.5 this is 3 · √(0.25 /
                // 4000) = 0.024. The 4000 must stay equal to the number of studies passed to
                // `power` below.
                const double noise = 3 * std::sqrt(c * (1 - c) / 4000);
                EXPECT_LE(*run.power(method, 4000), at_the_edge ? c + noise : c)
                    << ratio << " " << sd << " " << n;
            }
    }
    double powers[2] = {};
    int slot = 0;
    for (const int threads : {1, 8}) {
        // The limit holds while this object lives, so it has to be declared inside the loop and
        // ahead of the call to `power`.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        Study run = defaults(std::log(0.9), 0.35, 30);
        run.in.choices = {{"design", "trr_rtr_rrt"}};
        run.in.nums["sd_ratio"] = 1.3;
        run.in.nums["sd_interaction"] = 0.1;
        powers[slot++] = *run.power(method, 10000);
    }
    // Exact equality is intended: the result must not depend on how the studies are shared out
    // among the threads, not even in the last bit.
    EXPECT_EQ(powers[0], powers[1]);
    EXPECT_EQ(method.size_search({}), SizeSearch::monte_carlo);
}

TEST(RsabeFda, TheSentenceInBothLanguages) {
    // √ln(1 + 0.4²) is the log-scale SD of a coefficient of variation of 0.4, which is how the
    // sentence reports it.
    Study run = defaults(std::log(0.9), std::sqrt(std::log1p(0.16)), 24);
    // Left out on purpose, so that the ratio of 1 in the sentence has to come from the default.
    run.in.nums.erase("sd_ratio");
    run.in.choices = {{"design", "trr_rtr_rrt"}};
    // Captures `run` by reference, so a call sees the inputs as they stand at that moment.
    const auto sentence = [&](std::int64_t n) {
        return method.justification(run.in.canonical(), call_inputs::size_on("participants", n),
                                    run.in.reported(), 0.8034);
    };
    // Seven subjects do not divide evenly by three, so the split must show the extra one in the
    // first sequence: 3 / 2 / 2.
    EXPECT_EQ(sentence(7),
              "A three-period partial replicate crossover (TRR | RTR | RRT) requires 7 subjects in "
              "all (3 / 2 / 2 by sequence) for a simulated power of 80.3% to show bioequivalence "
              "under the FDA's reference-scaled average bioequivalence for highly variable drugs: "
              "where the reference's estimated within-subject SD is at least 0.294, the 95% upper "
              "confidence bound of (μT − μR)² − θσ²WR by Howe's approximation must not exceed "
              "zero, with θ = (ln 1.25/0.25)² = 0.796689, and the estimated ratio of geometric "
              "means must lie within 0.80–1.25; below it, the two one-sided tests at the "
              "one-sided level 0.05 must place the 90% confidence interval within 80.00–125.00%. "
              "It assumes a true ratio of geometric means of 0.9, a reference within-subject "
              "coefficient of variation of 0.4, a test-to-reference ratio of within-subject SDs "
              "of 1 and a subject-by-formulation interaction SD of 0. Each simulated study is "
              "analysed by the subject contrasts of the guidance's Appendix G (FDA 2026; "
              "Tóthfalusi and Endrényi 2012).");
    EXPECT_NE(sentence(5).find("requires 5 subjects in all ( by sequence)"), std::string::npos);
    // Held in a local until the end of the test. The English expectations have to come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    // The returned texts are dropped; rendering them for each design is what brings the
    // translations into use, and the check for missing keys has to follow last.
    for (const std::string design : {"trtr_rtrt", "trt_rtr", "trr_rtr_rrt"}) {
        run.in.choices["design"] = design;
        (void)method.justification(run.in.canonical(),
                                   call_inputs::size_on("participants", 24, 27),
                                   run.in.reported(), 0.8);
    }
    (void)method.derived_extras(run.in.values(), {{"participants", 24}});
    french_texts::expect_no_missing_keys(method);
}

// Filled by position from the included rows, so the order of the fields must match the order of
// the columns there.
struct Reference {
    const char* design;
    double sd_wr, log_ratio;
    int subjects;
    double sd_ratio, sd_interaction, power;
};
constexpr Reference r_powers[] = {
#include "methods/pharma/rsabe_fda/tests/reference/rsabe_fda_reference.inc"
};

TEST(RsabeFdaReference, PowersAgreeWithAnIndependentSimulation) {
    // A double, so that the division in the tolerance below is not an integer one.
    constexpr double studies = 1e5;
    for (const Reference& r : r_powers) {
        Study run = defaults(r.log_ratio, r.sd_wr, r.subjects);
        run.in.nums["sd_ratio"] = r.sd_ratio;
        run.in.nums["sd_interaction"] = r.sd_interaction;
        run.in.choices = {{"design", r.design}};
        const auto power = run.power(method, static_cast<std::uint64_t>(studies));
        // Stops the test on a refusal, before the value is dereferenced.
        ASSERT_TRUE(power);
        // Both powers are simulated, so their variances add up, hence the factor 2, which counts
        // the reference as resting on as many studies. For a power of 0.8 the tolerance is 3 · √(2
        // · 0.16 / 100000) = 0.0054. It shrinks to zero at a reference power of 0 or 1.
        EXPECT_NEAR(*power, r.power, 3 * std::sqrt(2 * r.power * (1 - r.power) / studies))
            << r.design << " sd " << r.sd_wr << " log ratio " << r.log_ratio;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
