// The second half of a computation: the final evaluation and what it
// tolerates, the size to recruit after dropout, the justification sentence in
// its order, the warnings in theirs, the half-width and the cancellation
// polled before the result is built.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/base/exact_count.hpp"
#include "core/engine/tests/run_kernel.hpp"
#include "core/engine/tests/test_kernels.hpp"
#include "core/i18n/arg.hpp"
#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

using testing::RunAnswer;
using testing::Scenario;

// Keeps the codes in the result's own order, duplicates included, so one comparison checks which
// warnings were raised, how often and in what sequence.
std::vector<std::string> warning_codes(const ComputeResult& result) {
    std::vector<std::string> codes;
    for (const Warning& w : result.warnings) codes.push_back(w.code);
    return codes;
}

// With power as the target, the analysed size is the one entered, so the number to recruit can be
// worked out by hand. It is the analysed size divided by the product of (1 − fraction) over the
// modifiers: 64 / 0.8 = 80, and 64 / 0.85 ≈ 75.3, which rounds up to 76. The component holds both
// numbers, the exact quotient and the whole count.
TEST(ResultAssembly, RecruitsTheAnalysedSizeOverTheRetention) {
    const i18n::Scope english(i18n::Lang::En);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double analysed;
        std::vector<double> fractions;
        // The recruited component's exact and whole values; none when there
        // is no recruited component.
        std::optional<std::pair<double, std::int64_t>> recruited;
    };
    // In the two-fraction case 64 / 0.72 ≈ 88.9 becomes 89; adding the fractions up would give 64
    // / 0.7 ≈ 91.4, thus 92, so the two rules can't be confused. A fraction of 0 gives the same
    // answer as no fraction at all: there is no recruited component, rather than one equal to the
    // analysed size.
    const Case cases[] = {
        {64, {0.2}, std::pair{80.0, 80}},
        {80, {0.2}, std::pair{100.0, 100}},
        {64, {0.15}, std::pair{64 / 0.85, 76}},
        // 0.9 × 0.8 = 0.72 retained, not 1 − 0.3.
        {64, {0.1, 0.2}, std::pair{64 / (0.9 * 0.8), 89}},
        {64, {0.0}, std::nullopt},
        {64, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        Scenario s = testing::ruda(InferenceTarget::power);
        s.values.set("n", c.analysed);
        // One modifier per fraction, each with its own id, so the engine has to combine several
        // attritions instead of reading a single value.
        for (std::size_t i = 0; i < c.fractions.size(); ++i)
            s.add("dropout_" + std::to_string(i)).attrition = c.fractions[i];
        const auto result = s.run();
        ASSERT_TRUE(result.has_value()) << result.error().text();
        // The analysed component comes first and holds the entered size both as the whole count
        // and as the exact value; the recruited one follows it for the same axis.
        std::vector<SizeComponent> expected = {
            {"n", SizeStage::analysed, static_cast<std::int64_t>(c.analysed), c.analysed, true}};
        if (c.recruited) {
            expected.push_back(
                {"n", SizeStage::recruited, c.recruited->second, c.recruited->first, true});
        }
        EXPECT_EQ(result->size.components, expected) << c.analysed << " " << c.fractions.size();
    }

    // Fractions that can't be used as attrition, with the way the message writes each of them.
    struct Refused {
        double fraction;
        const char* shown;
    };
    // At 1.0 nobody is retained and the division has no answer, while a negative fraction would
    // recruit fewer than are analysed. The expected text has the typographic minus sign U+2212,
    // not a hyphen, and 1e20 stays in its short form. NaN has no text, so it takes the other
    // message.
    for (const Refused& r : {Refused{1.0, "1"}, Refused{-0.1, "\u22120.1"}, Refused{1e20, "1e20"},
                            Refused{nan, nullptr}}) {
        Scenario s = testing::ruda(InferenceTarget::power);
        s.values.set("n", 64);
        s.add("dropout").attrition = r.fraction;
        // A fraction that is not a number is not shown.
        const std::string reason =
            r.shown ? std::string("modifier `dropout` reports an attrition fraction of ") +
                          r.shown + "; it must be at least 0 and below 1"
                    : "the values entered lead to a number that is not finite; check them for an "
                      "impossible combination";
        // Whatever the reason given, the error is an invalid parameter that names the modifier, so
        // the caller knows which input to correct.
        EXPECT_EQ(s.run().error(), ComputeError::invalid_parameter("dropout", reason))
            << r.fraction;
    }
}

// Four axes meet one attrition of 0.2 and differ in one property each: an ordinary count, a count
// exempt from attrition, a count allowed to be fractional, and a duration. The expected list also
// fixes the order, which follows the declared axes, with a recruited size straight after its
// analysed one.
TEST(ResultAssembly, AttritionInflatesOnlyCountAxesItAppliesTo) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(InferenceTarget::power);
    SizeAxis clusters = SizeAxis::participants("clusters", "Clusters");
    // Without this flag the 8 clusters would get a recruited size of 8 / 0.8 = 10.
    clusters.attrition_applies = false;
    SizeAxis sites = SizeAxis::participants("sites", "Sites");
    // A fractional axis keeps its analysed size marked as not whole, but people are recruited in
    // whole numbers: 5 / 0.8 = 6.25 is reported as 7 and marked whole.
    sites.whole = false;
    s.kernel.declared.size_axes.push_back(clusters);
    s.kernel.declared.size_axes.push_back(sites);
    s.kernel.declared.size_axes.push_back(
        SizeAxis::duration("follow_up", "Follow-up", "Months of follow-up."));
    // Each declared axis needs its size here, since a power run solves for none of them. The
    // duration of 17.3 is reported as 18, with 17.3 kept as its exact value.
    s.values.set("n", 64).set("clusters", 8).set("sites", 5).set("follow_up", 17.3);
    s.add("dropout").attrition = 0.2;
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    // An entered size keeps its axis's wholeness, a size to recruit is
    // whole, a duration rounds up and is never inflated.
    EXPECT_EQ(result->size.components,
              (std::vector<SizeComponent>{{"n", SizeStage::analysed, 64, 64.0, true},
                                          {"n", SizeStage::recruited, 80, 80.0, true},
                                          {"clusters", SizeStage::analysed, 8, 8.0, true},
                                          {"sites", SizeStage::analysed, 5, 5.0, false},
                                          {"sites", SizeStage::recruited, 7, 6.25, true},
                                          {"follow_up", SizeStage::analysed, 18, 17.3, false}}));
}

// The two designs lie on either side of the rounding tolerance. An excess of 5e-10 over 63 is
// below one billionth and is taken as numerical noise, so 63 stands; an excess of 2e-9 is above it
// and costs one more participant.
TEST(ResultAssembly, ASolvedSizeIsWholeAndRoundsUpBeyondOneBillionth) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        double designed;
        std::int64_t value;
    };
    for (const Case c : {Case{63.0000000005, 63}, Case{63.000000002, 64}}) {
        Scenario s = testing::ruda();
        // The axis is declared fractional, and the component is expected to say so, while the
        // whole count still comes from rounding the designed value.
        s.kernel.declared.size_axes.front().whole = false;
        // The size now comes straight from design_fn, not from a search over the power, so the
        // test chooses the value to be rounded down to its last digits.
        s.kernel.kind = SizeSearch::design;
        // The case is captured by copy, so the stored function does not depend on the loop
        // variable.
        s.kernel.design_fn = [c](const PowerContext&, double) -> std::expected<Design, ComputeError> {
            return Design{{}, {{"n", c.designed}}};
        };
        const auto result = s.run();
        ASSERT_TRUE(result.has_value()) << result.error().text();
        EXPECT_EQ(result->size.components,
                  (std::vector<SizeComponent>{{"n", SizeStage::analysed, c.value, c.designed, false}}));
    }
}

// The order is the method's own sentence, the target statement, the modifiers' clauses in the
// order they were added, and last the note on the simulation. The same scenario is run with the
// exact power and then with a simulated one, which shows that only the simulated run gets that
// note.
TEST(ResultAssembly, BuildsTheSentenceInItsOrder) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda();
    s.add("frame").clause = "Frame clause.";
    // A modifier without a clause leaves no trace in the text, not even a doubled space between
    // its neighbours.
    s.add("silent");
    s.add("dropout").clause = "Dropout clause.";
    // Attrition is set on the dropout modifier just added. The sentence still quotes 63, the
    // analysed size, not the larger number to recruit.
    s.owned.back()->attrition = 0.2;
    const auto exact = s.run();
    ASSERT_TRUE(exact.has_value()) << exact.error().text();
    EXPECT_EQ(exact->justification,
              "Sized at 63 per arm for a difference of 0.05. The target power was 80%; the design "
              "reported achieves 80.1%. Frame clause. Dropout clause.");

    // From here the power is an estimate around the exact value, so the solved size may differ
    // from 63.
    testing::simulate_power(s.kernel);
    const auto simulated = s.run();
    ASSERT_TRUE(simulated.has_value()) << simulated.error().text();
    const SimulationDiagnostics& d = *simulated->simulation;
    // The size, the achieved power and the standard error depend on the random draws, so they are
    // read back from the result and rendered as the engine would; the wording around them is
    // fixed. No seed or simulation settings were given, so the replications and the seed quoted
    // are the defaults.
    const std::string expected =
        "Sized at " + std::to_string(*simulated->size.analysed("n")) +
        " per arm for a difference of 0.05. The target power was 80%; the design reported "
        "achieves " +
        i18n::Arg::fixed(100 * *simulated->achieved.get("power"), 1).render(i18n::Lang::En) +
        "%. Frame clause. Dropout clause. The power is a Monte Carlo estimate from 10000 "
        "simulated trials (standard error " +
        i18n::Arg::fixed(d.mc_se, 4).render(i18n::Lang::En) +
        "; seed 20260915), and the size is the one from which the search found that estimate at "
        "or above the target; it fell short at " +
        std::to_string(*simulated->size.analysed("n") - 1) +
        ", and the search did not simulate every smaller size.";
    EXPECT_EQ(simulated->justification, expected);
}

// The statement follows the method's own sentence when a size was solved for. Its wording depends
// on the statement kind and on the method's words for power, and a kind of none drops it. The last
// case asks for power at an entered size: nothing was sized to a target, so nothing is added even
// though the kind is still power.
TEST(ResultAssembly, TheTargetStatementFollowsASolvedSizeOrDurationOnly) {
    const i18n::Scope english(i18n::Lang::En);
    const std::string achieved = "; the design reported achieves 80.1%.";
    struct Case {
        const char* name;
        InferenceTarget target;
        TargetStatement statement;
        std::optional<PowerWords> words;
        std::string after;
    };
    const PowerWords success{"Probability of success", "probability of success"};
    const Case cases[] = {
        {"power", InferenceTarget::sample_size, TargetStatement::power, std::nullopt,
         " The target power was 80%" + achieved},
        {"named", InferenceTarget::sample_size, TargetStatement::power, success,
         " The target for probability of success was 80%" + achieved},
        {"probability", InferenceTarget::sample_size, TargetStatement::probability, success,
         " The target probability was 80%" + achieved},
        {"none", InferenceTarget::sample_size, TargetStatement::none, std::nullopt, ""},
        {"solved for power", InferenceTarget::power, TargetStatement::power, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        Scenario s = testing::ruda(c.target);
        // Under the power target the size is an input. 63 is the size the other cases solve for,
        // so the last case describes the same design and differs only in what was asked.
        if (c.target == InferenceTarget::power) s.values.set("n", 63);
        s.kernel.statement = c.statement;
        s.kernel.words = c.words;
        // A fixed sentence leaves whatever follows it as the part under test.
        s.kernel.sentence_fn = [](const CanonicalSet&, const DesignSize&, const Reported&,
                                  double) { return std::string("Sized."); };
        const auto result = s.run();
        ASSERT_TRUE(result.has_value()) << c.name;
        EXPECT_EQ(result->justification, "Sized." + c.after) << c.name;
        // The label follows the method's words, not the statement kind or the target; without
        // words the result has no label.
        EXPECT_EQ(result->power_label,
                  c.words ? std::optional(c.words->label) : std::nullopt)
            << c.name;
    }
}

// The language in scope during the run decides the wording, the decimal comma and the narrow
// no-break spaces before the percent sign and the colon or semicolon. The method writes its own
// sentence in French here; the target statement after it comes from the engine.
TEST(ResultAssembly, WritesTheSentenceInTheCallersLanguage) {
    Scenario s = testing::ruda();
    // Replaces the default values. 2 × (1.960 + 1.282)² × (40 / 8)² ≈ 525.4, hence 526 per arm.
    s.values.set("difference", 8).set("sd", 40).set("power_target", 0.9);
    s.kernel.sentence_fn = [](const CanonicalSet&, const DesignSize& size, const Reported&,
                              double) { return "Effectif par bras\u202F: " + *size.shown("n") + "."; };
    // The scope is entered after the scenario is built and before the run, as the texts are
    // rendered while the run goes on.
    const i18n::Scope french(i18n::Lang::Fr);
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->justification,
              "Effectif par bras\u202F: 526. La puissance visée était de 90\u202F%\u202F; le plan "
              "présenté atteint 90,0\u202F%.");
}

// A precision run is sized by the half-width, so a method that can't give a power still gets a
// result, without a power among its achieved values. The same refusal under the power target is
// fatal and comes back unchanged.
TEST(ResultAssembly, APrecisionResultToleratesAMethodWithoutPower) {
    const i18n::Scope english(i18n::Lang::En);
    const auto no_power = [](const PowerContext&) -> RunAnswer {
        return std::unexpected(
            ComputeError::unsupported_target("test-run", "power", "an interval only"));
    };
    Scenario s = testing::ruda(InferenceTarget::precision);
    // The half-width is 1.960 × √(2 / n): about 0.506 at 30 per arm and 0.498 at 31, so 31 is the
    // first size that meets 0.5.
    s.values.set("sd", 1.0).set("half_width_target", 0.5);
    s.kernel.power_fn = no_power;
    // Starts at a value the run wouldn't pass, so the later check for 0.0 also proves that the
    // sentence was asked for.
    double achieved_seen = -1;
    s.kernel.sentence_fn = [&achieved_seen](const CanonicalSet&, const DesignSize&,
                                            const Reported&, double achieved) {
        achieved_seen = achieved;
        return std::string("Interval.");
    };
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_FALSE(result->achieved.get("power").has_value());
    EXPECT_TRUE(result->achieved.get("half_width").has_value());
    // The sentence function takes a plain number, so a missing power reaches it as 0.0. A method's
    // precision sentence must not quote that as a power.
    EXPECT_EQ(achieved_seen, 0.0);
    EXPECT_EQ(result->justification, "Interval.");

    // Any other target needs the power.
    Scenario sized = testing::ruda(InferenceTarget::power);
    sized.values.set("n", 31);
    sized.kernel.power_fn = no_power;
    EXPECT_EQ(sized.run().error(),
              ComputeError::unsupported_target("test-run", "power", "an interval only"));
}

// The order follows the course of a run: warnings on the entered values, then those from the
// modifiers' transforms, then the simulation's own, and the method's last.
TEST(ResultAssembly, GathersTheWarningsInTheirOrder) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(InferenceTarget::power);
    // Index 3 is the standard deviation in the kernel's schema. Its entered value of 0.1 lies
    // outside the typical range of 0.5 to 2, which raises the first warning. The index depends on
    // the parameter order in two_sample_schema().
    s.kernel.declared.params[3] =
        std::move(s.kernel.declared.params[3]).with_typical("usually near 1", 0.5, 2);
    testing::simulate_power(s.kernel);
    s.kernel.warnings_fn = [](const PowerContext&) {
        return std::vector<Warning>{Warning::general("method_note", "From the method.")};
    };
    // The transform leaves the values alone and only reports, so its warning is the one effect it
    // has on the run.
    s.add("noting").rewrite = [](CanonicalSet&) {
        return std::vector<Warning>{Warning::general("transform_note", "From the transform.")};
    };
    s.values.set("n", 64);
    // With a power near 0.8, 2000 replications give a standard error of about √(0.8 × 0.2 / 2000)
    // ≈ 0.009, far above the 0.001 asked for, so the budget runs out first.
    s.simulation = SimulationSpec{2000, 0.001};
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(warning_codes(*result),
              (std::vector<std::string>{"atypical_value", "transform_note",
                                        "simulation_se_above_target", "method_note"}));
    const SimulationDiagnostics& d = *result->simulation;
    EXPECT_FALSE(d.early_stopped);
    EXPECT_EQ(result->warnings[2].message,
              "The Monte Carlo standard error reached " + format_num(d.mc_se) +
                  " at the budget of 2000 replications, above the 0.001 asked for; a larger "
                  "budget would settle the estimate further.");
    // The warning concerns the whole run and not one input, so it points to no parameter.
    EXPECT_FALSE(result->warnings[2].param_id.has_value());

    // An early stop never warns, however large the error.
    s.simulation = SimulationSpec{10000, 0.2};
    const auto stopped = s.run();
    ASSERT_TRUE(stopped.has_value());
    EXPECT_TRUE(stopped->simulation->early_stopped);
    EXPECT_EQ(stopped->simulation->replications_used, 2000u);
    EXPECT_EQ(warning_codes(*stopped),
              (std::vector<std::string>{"atypical_value", "transform_note", "method_note"}));
}

TEST(ResultAssembly, SaysInWhatShareOfTheTrialsTheStatisticWasNotDefined) {
    // A quarter of the trials, those whose first draw is below ¼, have no
    // statistic; the others reject with the exact power's probability.
    Scenario s = testing::ruda(InferenceTarget::power);
    // The trial function below answers by simulation, so the kernel has to declare itself Monte
    // Carlo, as simulate_power() does.
    s.kernel.kind = SizeSearch::monte_carlo;
    // The first draw decides whether the statistic exists and the second whether the test rejects.
    // The replay further down relies on this order.
    const auto trial = [](double power) {
        return [power](sim::Rng& rng) {
            if (rng.uniform() < 0.25) return sim::Verdict::undefined();
            return sim::Verdict(rng.uniform() < power);
        };
    };
    // The exact power is captured before the assignment replaces it; inside the new function it
    // supplies the rejection probability. A refusal from either the exact power or the simulation
    // is passed on as it is.
    s.kernel.power_fn = [exact = s.kernel.power_fn, trial](const PowerContext& ctx) -> RunAnswer {
        const auto p = exact(ctx);
        if (!p) return p;
        const auto outcome = ctx.simulation->run(trial(*p));
        if (!outcome) return std::unexpected(outcome.error());
        return outcome->estimate;
    };
    s.values.set("n", 64);
    // Without a wanted standard error there is nothing to stop early for, so all 4000 trials run
    // and can serve as the denominator in the texts.
    s.simulation = SimulationSpec{4000, std::nullopt};
    std::uint64_t undefined = 0;
    // Replays the run's trials: each has its own generator, made from the default seed and its
    // index, so the count here matches the engine's exactly. The power of 0.5 is arbitrary,
    // because it affects only the second draw.
    for (std::uint64_t i = 0; i < 4000; ++i) {
        sim::Rng rng(20260915, i);
        undefined += trial(0.5)(rng).statistic_undefined();
    }
    // Renders the count and the percentage in the given language, so the expected texts carry the
    // same separators and number of digits as the engine's.
    const auto in = [undefined](i18n::Lang lang) {
        return std::pair{
            i18n::Arg::integer(static_cast<std::int64_t>(undefined)).render(lang),
            i18n::Arg::num(100.0 * static_cast<double>(undefined) / 4000).render(lang)};
    };
    const auto [en_count, en_share] = in(i18n::Lang::En);
    const auto [fr_count, fr_share] = in(i18n::Lang::Fr);
    struct Case {
        i18n::Lang lang;
        std::string sentence_end;
        std::string warning_start;
    };
    const Case cases[] = {
        {i18n::Lang::En,
         "The test statistic was not defined in " + en_count + " of the 4000 simulated trials (" +
             en_share +
             "%); each such trial counts as one whose test does not reject the null hypothesis.",
         "In " + en_share + "% of the simulated trials (" + en_count +
             " of 4000) the test statistic was not defined"},
        {i18n::Lang::Fr,
         "La statistique de test n’était pas définie dans " + fr_count +
             " des 4\u202F000 essais simulés (" + fr_share +
             "\u202F%)\u202F; chacun de ces essais compte comme un essai dont le test ne rejette "
             "pas l’hypothèse nulle.",
         "Dans " + fr_share + "\u202F% des essais simulés (" + fr_count + " sur 4\u202F000)"},
    };
    for (const Case& c : cases) {
        const i18n::Scope lang(c.lang);
        const auto result = s.run();
        ASSERT_TRUE(result.has_value()) << result.error().text();
        // The undefined share closes the justification, after the general simulation note, so the
        // end of the text is enough to check.
        EXPECT_TRUE(result->justification.ends_with(c.sentence_end)) << result->justification;
        ASSERT_EQ(warning_codes(*result),
                  (std::vector<std::string>{"simulation_statistic_undefined"}));
        EXPECT_TRUE(result->warnings[0].message.starts_with(c.warning_start))
            << result->warnings[0].message;
    }
    // Guards the replay itself: a count of 0 or 4000 would make the expected texts meaningless.
    // The share's standard error is about 0.007, so the margin of 0.03 is over four of them.
    EXPECT_NEAR(static_cast<double>(undefined) / 4000, 0.25, 0.03);
}

// Simulation settings in the request do not make an exact method simulate. Such a run has no
// diagnostics, no Monte Carlo error among the achieved values, and no simulation rows among its
// assumptions.
TEST(ResultAssembly, WithoutSimulationThereAreNoDiagnostics) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(InferenceTarget::power);
    s.values.set("n", 64);
    s.simulation = SimulationSpec{5000, 0.01};
    const auto result = s.run();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->simulation.has_value());
    EXPECT_FALSE(result->achieved.get("power_mc_se").has_value());
    for (const AssumptionRow& row : result->assumptions)
        EXPECT_FALSE(row.param_id.starts_with("simulation_")) << row.param_id;
}

// The half-width is an extra under the power target. If the method refuses it or returns a value
// that is not finite, the entry is left out and the result stands. A cancellation must not be
// swallowed in the same way, or a stopped job would still deliver a result.
TEST(ResultAssembly, OnlyACancellationOfTheHalfWidthStopsTheResult) {
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        const char* name;
        RunAnswer half_width;
        std::optional<ComputeError> error;
    };
    const Case cases[] = {
        {"no interval", std::unexpected(ComputeError::unsupported_target("test-run", "precision", "no")),
         std::nullopt},
        {"not finite", std::numeric_limits<double>::infinity(), std::nullopt},
        {"cancelled while computed", std::unexpected(ComputeError::cancelled()),
         ComputeError::cancelled()},
    };
    for (const Case& c : cases) {
        Scenario s = testing::ruda(InferenceTarget::power);
        s.values.set("n", 64);
        // The prepared answer, either a number or an error, is copied into the function and
        // returned whenever it is called.
        s.kernel.half_width_fn = [answer = c.half_width](const PowerContext&) { return answer; };
        const auto result = s.run();
        if (c.error) {
            ASSERT_FALSE(result.has_value()) << c.name;
            EXPECT_EQ(result.error(), *c.error) << c.name;
        } else {
            ASSERT_TRUE(result.has_value()) << c.name;
            EXPECT_FALSE(result->achieved.get("half_width").has_value()) << c.name;
        }
    }
}

TEST(ResultAssembly, PollsTheCancellationOnceMoreBeforeTheResult) {
    // Shared by the hook and the power function: polls made before the final power see false, and
    // those made after it see true.
    bool stop = false;
    ProgressHooks hooks;
    hooks.cancelled = [&stop] { return stop; };
    Scenario s = testing::ruda(InferenceTarget::power);
    s.values.set("n", 64);
    // The job is cancelled while the final power is computed.
    s.kernel.power_fn = [&stop](const PowerContext&) -> RunAnswer {
        stop = true;
        // A valid power, so nothing but the later poll can turn this run into an error.
        return 0.8;
    };
    EXPECT_EQ(s.run(hooks).error(), ComputeError::cancelled());
}

// The target is power, yet the assurance modifier alone makes the run ask the method for its
// assurance and list it among the achieved values.
TEST(ResultAssembly, TheAssuranceModifierMakesEveryResultCarryItsAssurance) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(InferenceTarget::power);
    s.values.set("n", 64);
    s.add("assurance");
    s.kernel.assurance_fn = [](const PowerContext&) -> RunAnswer { return 0.64; };
    const auto result = s.run();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->achieved.get("assurance"), 0.64);

    // An assurance of 1.2 is no probability. The run is refused under the target that was asked
    // for, power, and not under the name of the assurance.
    s.kernel.assurance_fn = [](const PowerContext&) -> RunAnswer { return 1.2; };
    EXPECT_EQ(testing::target_of(s.run().error()), "power");
}

// The kernel records the numbers it is shown when asked for its extras, which lets the test
// compare them with what the power sees. This kernel is exact, so the extra rows do not depend on
// a simulated power.
TEST(ResultAssembly, SimulatedExtrasSeeTheValuesThePowerSees) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda(InferenceTarget::power);
    s.values.set("n", 64);
    s.add("nonadherence").scale = 0.5;
    s.kernel.extras_fn = [](const PowerContext&) {
        return std::vector<SimulatedRow>{{"selected_dose_3", "Selecting dose 3", 0.25, 0.004}};
    };
    const auto result = s.run();
    ASSERT_TRUE(result.has_value()) << result.error().text();
    // The effect diluted, the goal the target does not use left out.
    EXPECT_EQ(s.kernel.extras_nums.at("difference"), 0.025);
    EXPECT_FALSE(s.kernel.extras_nums.contains("power_target"));
    const auto& rows = result->assumptions;
    // Each simulated row becomes two assumption rows at the end of the list: the value, then its
    // standard error under the same id with "_mc_se" added. The size check keeps the index below
    // from wrapping around.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2].param_id, "selected_dose_3");
    EXPECT_EQ(rows.back().param_id, "selected_dose_3_mc_se");
    EXPECT_EQ(rows.back().label, "Selecting dose 3 \u2014 Monte Carlo standard error");
}

TEST(ResultAssembly, ANumberThatIsNotFiniteIsNoSolution) {
    const i18n::Scope english(i18n::Lang::En);
    Scenario s = testing::ruda();
    // A design function can return any number, so it is the way to get an infinite size as far as
    // the finished result.
    s.kernel.kind = SizeSearch::design;
    s.kernel.design_fn = [](const PowerContext&, double) -> std::expected<Design, ComputeError> {
        return Design{{}, {{"n", std::numeric_limits<double>::infinity()}}};
    };
    // At an infinite size the kernel's own formula has a standard error of 0. A fixed, valid power
    // leaves the size as the number to be refused, and the message gives its place in the result.
    s.kernel.power_fn = [](const PowerContext&) -> RunAnswer { return 1.0; };
    EXPECT_EQ(s.run().error(),
              ComputeError::no_solution(
                  "sample_size",
                  "the result would hold a number that is not finite (size.components[0].exact); "
                  "check the entered values for an impossible combination"));
}


// The counts a result states are exact: a size, the number to recruit, a
// total the sentence or a derived row computes through the exact counts; one
// beyond 2^53 − 1 refuses the result with the bound instead of a rounded or
// saturated number.
TEST(ResultAssembly, ACountBeyondTheExactCountsRefusesTheResult) {
    const i18n::Scope english(i18n::Lang::En);
    // One refusal serves each failing case, wherever the count arose: in the sentence, in a
    // derived row or in the number to recruit.
    const auto refusal = ComputeError::no_solution(
        "power",
        "a count the result would state is beyond 9007199254740991, the largest whole number "
        "held exactly; check the entered sizes, counts and ratios");
    struct Case {
        std::string name;
        double per_arm;
        double dropout;
        // The arms a derived row multiplies the size by, none for no row.
        std::optional<double> arms;
        // The sentence's total, or the refusal.
        std::optional<std::string> in_all;
    };
    // The bound is 2^53 − 1. Twice 4503599627370495 is one below it and passes; twice
    // 4503599627370496 is one above it and fails. For recruitment, 4e15 / 0.4 = 1e16 is too large
    // while 4e15 / 0.5 = 8e15 fits. The row of 50 × 1e15 = 5e16 fails although the sentence's own
    // total is just 100.
    const Case cases[] = {
        {"an ordinary total", 50, 0, std::nullopt, "100 in all"},
        {"a total at the bound", 4503599627370495, 0, std::nullopt, "9007199254740990 in all"},
        {"per arm half the bound and more", 4503599627370496, 0, std::nullopt, std::nullopt},
        {"per arm at the bound", 9007199254740991, 0, std::nullopt, std::nullopt},
        {"a row of 50 per arm over many arms", 50, 0, 1e15, std::nullopt},
        {"a row of 50 per arm over three arms", 50, 0, 3, "100 in all"},
        {"the number to recruit beyond the bound", 4e15, 0.6, std::nullopt, std::nullopt},
        {"the number to recruit within it", 4e15, 0.5, std::nullopt, "8000000000000000 in all"},
    };
    for (const Case& c : cases) {
        Scenario s = testing::ruda(InferenceTarget::power);
        s.values.set("n", c.per_arm);
        if (c.dropout > 0) s.add("dropout").attrition = c.dropout;
        // The sentence function returns a plain string and has no way to return an error. It
        // computes its total through the exact counts, and the run still has to end in the
        // refusal.
        s.kernel.sentence_fn = [](const CanonicalSet&, const DesignSize& size, const Reported&,
                                  double) {
            const std::int64_t n = size.analysed("n").value_or(0);
            return std::to_string(counts::sum(n, n)) + " in all";
        };
        if (c.arms) {
            // Copied out of the optional so that the stored function holds the number itself.
            const double arms = *c.arms;
            s.kernel.derived_fn = [arms](const Values&, const IdMap<double>& sizes) {
                return std::vector<DerivedExtra>{
                    {"participants_total", "Total", counts::total(arms * sizes.at("n"))}};
            };
        }
        const auto result = s.run();
        if (c.in_all) {
            ASSERT_TRUE(result.has_value()) << c.name << ": " << result.error().text();
            EXPECT_TRUE(result->justification.starts_with(*c.in_all)) << c.name;
        } else {
            ASSERT_FALSE(result.has_value()) << c.name << ": " << result->justification;
            EXPECT_EQ(result.error(), refusal) << c.name;
        }
    }
}

}  // namespace
}  // namespace sorvelt::engine
