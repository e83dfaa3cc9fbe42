// The weighted log-rank method with a delayed effect: the design's checks
// in order with the bound on the recursion's steps, the recursion at no
// effect, without censoring and against the continuous-time moments in R,
// its floored factors, the conversions of the three spellings, the
// simulated trial and its power against the formula, the derived rows, the
// sentence in both languages, the catalogue row and the published examples.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <cmath>
#include <numbers>

#include "core/i18n/lang.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"
#include "methods/survival/weighted_logrank/weighted_logrank.hpp"

namespace sorvelt::survival {
namespace {

using std::numbers::ln2;

// Shared by every test below. It is const, so the tests can only call its const methods and what
// changes between calls lives in their own Inputs or Entered.
const WeightedLogrank method;

// PASS chapter 878's first design at 105 per group.
struct Inputs {
    // The log hazard reduction is minus the log of the hazard ratio, so log 2 stands for a ratio
    // of 0.5 once the delay has passed. allocation_ratio, route and tails are left out, so a test
    // that does not set them runs on the method's defaults.
    IdMap<double> nums{{"hazard_control", 0.34657}, {"log_hazard_reduction", std::log(2.0)},
                       {"delay", 0.2},              {"accrual_duration", 3},
                       {"follow_up_duration", 2},   {"fh_rho", 0},
                       {"fh_gamma", 1},             {"intervals_per_unit", 360}};
    IdMap<std::string> choices;
    IdMap<double> sizes{{"participants_total", 210}};
    Analysis analysis{};
    // Not owned: it points at a harness kept by the test, and stays null in the tests that never
    // take the simulated route.
    sim::Simulation* simulation = nullptr;

    // Each call builds its context afresh from the current members, so a test can change one input
    // and ask again.
    std::expected<double, ComputeError> power() const {
        const IdMap<std::vector<double>> vectors;
        return method.power({nums, choices, vectors, sizes, analysis, simulation});
    }
};

using refusal_text::refusal_of;

// Each step repairs just the input refused last, often with the next bad one already in place, so
// every message also proves which check comes first. Reordering the steps would lose that.
TEST(WeightedLogrank, TheDesignIsReadAndRefusedInItsOrder) {
    Inputs in;
    const Inputs full;
    in.nums.clear();
    // Both choices are wrong from the start, yet neither is reported until all the numbers pass:
    // the route and the tails are checked last.
    in.choices = {{"route", "Simulation"}, {"tails", "left"}};
    const auto step = [&] { return refusal_of(in.power()); };
    EXPECT_EQ(step(), "missing hazard_control");
    in.nums["hazard_control"] = 0;
    EXPECT_EQ(step(), "hazard_control: the control hazard must be positive");
    in.nums["hazard_control"] = 0.3;
    EXPECT_EQ(step(), "missing log_hazard_reduction");
    in.nums["log_hazard_reduction"] = NAN;
    EXPECT_EQ(step(), "log_hazard_reduction: the log hazard reduction must be a finite number");
    in.nums["log_hazard_reduction"] = 0.5;
    // Delay and accrual are both negative here, but the missing follow-up is reported: all three
    // times are read before the range of any is judged.
    in.nums["delay"] = -0.001;
    in.nums["accrual_duration"] = -1;
    EXPECT_EQ(step(), "missing follow_up_duration");
    in.nums["follow_up_duration"] = 0;
    EXPECT_EQ(step(), "delay: a time cannot be negative");
    // Negative zero is not below zero, so it passes this check; the end of the test asserts that
    // the design stores it without its sign.
    in.nums["delay"] = -0.0;
    EXPECT_EQ(step(), "accrual_duration: a time cannot be negative");
    // Zero accrual is allowed on its own; only together with zero follow-up does it leave a study
    // of no length.
    in.nums["accrual_duration"] = 0;
    EXPECT_EQ(step(),
              "follow_up_duration: the study needs some length: accrual plus follow-up must be "
              "positive");
    in.nums["follow_up_duration"] = 2;
    EXPECT_EQ(step(), "missing fh_rho");
    // With both exponents negative the refusal names rho, so rho is judged before gamma.
    in.nums["fh_rho"] = -0.001;
    in.nums["fh_gamma"] = -1;
    EXPECT_EQ(step(), "fh_rho: a Fleming–Harrington exponent cannot be negative");
    in.nums["fh_rho"] = 0;
    EXPECT_EQ(step(), "fh_gamma: a Fleming–Harrington exponent cannot be negative");
    in.nums["fh_gamma"] = 1;
    EXPECT_EQ(step(), "missing intervals_per_unit");
    for (const double b : {0.0, 10001.0, -3.0}) {
        in.nums["intervals_per_unit"] = b;
        EXPECT_EQ(step(),
                  "intervals_per_unit: the sub-intervals per unit time must lie between 1 and "
                  "10000")
            << b;
    }
    // A study of 2,000 units at 10,000 sub-intervals is 20 million steps.
    in.nums["intervals_per_unit"] = 10000;
    // Accrual is 0 at this point, so the step count is 2000 × 10000 = 20000000, twice the bound.
    in.nums["follow_up_duration"] = 2000;
    EXPECT_EQ(step(),
              "intervals_per_unit: the recursion would take 20000000 steps over the study, more "
              "than 10000000; use fewer sub-intervals per unit time");
    // 1000 × 10000 is exactly 10000000 steps, which is admitted: the next refusal is already about
    // the allocation ratio.
    in.nums["follow_up_duration"] = 1000;
    in.nums["allocation_ratio"] = 0;
    EXPECT_EQ(step(), "allocation_ratio: the allocation ratio must be positive");
    in.nums["allocation_ratio"] = 2;
    // Choices are matched exactly, capitals included.
    EXPECT_EQ(step(), "route: `Simulation` is not one of the routes");
    in.choices["route"] = "formula";
    EXPECT_EQ(step(), "tails: `left` is not one of the sidedness options");
    in.choices.erase("tails");
    in.nums["follow_up_duration"] = 2;
    // A fractional count is cut down, not rounded: 30.9 becomes 30 sub-intervals, as the design
    // read below shows.
    in.nums["intervals_per_unit"] = 30.9;
    in.sizes.clear();
    EXPECT_EQ(step(), "missing participants_total");
    in.sizes["participants_total"] = 1.5;
    EXPECT_EQ(step(), "participants_total: a two-arm trial needs at least two participants");
    in.sizes["participants_total"] = 2;
    EXPECT_EQ(step(), "power");
    const auto d = weighted_logrank::design_from(in.nums, in.choices);
    EXPECT_EQ(d->intervals, 30u);
    EXPECT_EQ(d->delay, 0.0);
    // The equality above holds for -0.0 as well, so only the sign bit tells whether the negative
    // zero was normalised.
    EXPECT_FALSE(std::signbit(d->delay));
    EXPECT_FALSE(d->one_sided);
    EXPECT_FALSE(d->simulated);
    // Everyone entering at once is a study of follow-up alone.
    EXPECT_TRUE(weighted_logrank::design_from(full.nums, {}));
}

// The recursion takes its arguments by position: sub-intervals per unit time, control hazard,
// hazard ratio ψ, delay, accrual, follow-up, arm share, rho and gamma.
TEST(WeightedLogrank, TheRecursionAtNoEffectAndAtItsEdges) {
    using weighted_logrank::recursion;
    // ψ = 1, a delay past the study, or no whole sub-interval: a zero mean.
    EXPECT_EQ(recursion(30, 0.3, 1.0, 0, 2, 2, 0.5, 0, 1).mean, 0.0);
    // The zero mean comes from the arms being alike, not from an empty study: events are still
    // counted.
    EXPECT_GT(recursion(30, 0.3, 1.0, 0, 2, 2, 0.5, 0, 1).events, 0.0);
    // The delay of 4 equals accrual plus follow-up, 2 + 2, so the ratio of 0.5 never takes hold.
    EXPECT_EQ(recursion(30, 0.3, 0.5, 4, 2, 2, 0.5, 0, 1).mean, 0.0);
    // The study lasts 0.02 units, which at 30 steps per unit is 0.6 of a step. No whole step runs,
    // so the events are zero too.
    const auto empty = recursion(30, 0.3, 0.5, 0, 0.01, 0.01, 0.5, 0, 1);
    EXPECT_EQ(empty.mean, 0.0);
    EXPECT_EQ(empty.events, 0.0);
    // The zero mean gives the level at any size, one-sided or two-sided.
    Inputs in;
    // Both sidedness options must give 0.05 at a zero mean, which for the two-sided test means
    // counting the rejections in both tails, 0.025 each.
    in.nums["log_hazard_reduction"] = 0;
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);
    in.choices["tails"] = "one_sided";
    // A delay of 10 lies beyond the study's 3 + 2 = 5 units, so the non-zero reduction set next
    // has no effect.
    in.nums["delay"] = 10;
    in.nums["log_hazard_reduction"] = 0.7;
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);

    // Without censoring (everyone followed the whole study) the events are
    // those of the discretised exponential: 1 − (1 − λ/b)^K in each arm.
    const auto uncensored = recursion(100, 0.5, 1.0, 0, 0, 3, 0.5, 0, 0);
    // λ/b = 0.5/100 = 0.005 and K = 3 × 100 = 300 steps, about 0.778 events per participant. With
    // ψ = 1 both arms follow the same curve, so the arm share drops out.
    EXPECT_NEAR(uncensored.events, 1 - std::pow(1 - 0.005, 300), 1e-12);

    // A hazard per sub-interval above 1 empties the arm at once instead of
    // turning its shares negative: after the first step the control arm
    // has no one at risk and adds no events, and the treatment arm thins by
    // 1 − 0.6 a step.
    const auto steep = weighted_logrank::recursion(1, 3.0, 0.2, 0, 0, 4, 0.5, 0, 0);
    // The treatment hazard is 3 × 0.2 = 0.6 over four steps of length 1. The first step counts 0.3
    // + 1.5 events, though only 0.5 of the trial is in the control arm; treatment then holds 0.2,
    // 0.08 and 0.032. The sum, 1.9872, exceeds one event per participant, which the design's check
    // on the step length keeps out of a power; calling the recursion directly bypasses that check.
    EXPECT_NEAR(steep.events, (0.5 * 0.6 + 0.5 * 3) + 0.2 * 0.6 + 0.08 * 0.6 + 0.032 * 0.6, 1e-15);
    EXPECT_TRUE(std::isfinite(steep.mean));
}

// Rows fill this by position, so the order of the fields must match the columns of the reference.
// The first eight are the recursion's arguments without the sub-intervals; the last two are the
// results from R.
struct Continuous {
    double lambda, psi, delay, accrual, follow_up, p, rho, gamma, mean, events;
};

// The included text stands inside the braces, so it may hold nothing but initialiser rows and
// comments.
const Continuous continuous[] = {
#include "methods/survival/weighted_logrank/tests/reference/delayed_effect_reference.inc"
};

// At 10,000 sub-intervals per unit time the recursion is the continuous-time
// weighted log-rank mean, integrated in R, to 1e-3.
TEST(WeightedLogrank, TheRecursionConvergesToTheContinuousMoments) {
    for (const Continuous& c : continuous) {
        const auto m = weighted_logrank::recursion(10000, c.lambda, c.psi, c.delay, c.accrual,
                                                   c.follow_up, c.p, c.rho, c.gamma);
        // The tolerance is relative to the reference, and the absolute value keeps it positive
        // when the mean is negative.
        EXPECT_NEAR(m.mean, c.mean, 1e-3 * std::fabs(c.mean)) << c.delay << " " << c.gamma;
        EXPECT_NEAR(m.events, c.events, 1e-3 * c.events) << c.delay << " " << c.gamma;
    }
}

// A hazard times the step 1/b above 1 would count more events in one step
// than there are participants at risk (at 3 per unit and two steps per unit,
// 1.5 of every one at risk): such a step is refused on the sub-intervals,
// naming the least that will do; the treatment's hazard after the delay
// counts only when the study outlasts the delay. Every step admitted counts
// at most those at risk, so the events per participant stay within the
// continuous-time count that R integrates (the last rows of the reference).
TEST(WeightedLogrank, AStepTooLongForTheHazardsIsRefused) {
    // One design with its expected outcome: either the exact refusal text, or admission with an
    // optional count to compare with.
    struct Case {
        double hazard, hazard_ratio, delay, accrual, follow_up, intervals;
        const char* refusal;  // none: admitted
        double continuous_events;  // R's, when a reference row has the design
    };
    // The limit itself is admitted: 3/3 and 8/8 are steps of exactly 1. In the fourth case the
    // control hazard passes, 2.5/3, but the treatment's 2.5 × 1.6 = 4 gives 4/3 and is refused.
    // The last case has the same hazards with a delay of 3, equal to the study's 2 + 1, so the
    // hazard of 4 is never reached and three steps per unit suffice.
    const Case cases[] = {
        {3, 0.5, 0, 1, 2, 2,
         "intervals_per_unit: a sub-interval of 1/2 of a time unit is too long for a hazard of 3 "
         "per unit: one step of the recursion would count more events than there are "
         "participants at risk; use at least 3 sub-intervals per unit time",
         0},
        {3, 0.5, 0, 1, 2, 3, nullptr, 0.98671475232802941},
        {8, 0.6, 0.25, 0.5, 1, 8, nullptr, 0.99925833497126859},
        {2.5, 1.6, 0.5, 2, 1, 3,
         "intervals_per_unit: a sub-interval of 1/3 of a time unit is too long for a hazard of 4 "
         "per unit: one step of the recursion would count more events than there are "
         "participants at risk; use at least 4 sub-intervals per unit time",
         0},
        {2.5, 1.6, 3, 2, 1, 3, nullptr, 0},
    };
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    for (const Case& c : cases) {
        Inputs in;
        in.nums["hazard_control"] = c.hazard;
        // The method takes minus the log of the ratio, so the 1.6 of the harmful cases becomes a
        // negative reduction.
        in.nums["log_hazard_reduction"] = -std::log(c.hazard_ratio);
        in.nums["delay"] = c.delay;
        in.nums["accrual_duration"] = c.accrual;
        in.nums["follow_up_duration"] = c.follow_up;
        in.nums["fh_gamma"] = 0;
        in.nums["intervals_per_unit"] = c.intervals;
        const auto rows =
            method.derived_extras(Values{in.nums, vectors, Selection{none, in.choices}}, {});
        if (c.refusal) {
            EXPECT_EQ(refusal_of(in.power()), c.refusal) << c.hazard;
            // The derived rows go through the same design check, but a refused design yields no
            // rows instead of an error.
            EXPECT_TRUE(rows.empty()) << c.hazard;
            continue;
        }
        EXPECT_EQ(refusal_of(in.power()), "power") << c.hazard;
        // No sizes were passed, so only the row that does not depend on a size appears.
        ASSERT_EQ(rows.size(), 1u) << c.hazard;
        ASSERT_EQ(rows.front().id, "events_per_participant");
        // The margin covers rounding only: nobody can have more than one event.
        EXPECT_LE(rows.front().value, 1 + 1e-12) << c.hazard;
        if (c.continuous_events > 0) {
            // This bounds the count from above only; the 0.02 leaves room for the coarse steps,
            // which do not reproduce the continuous count exactly.
            EXPECT_LE(rows.front().value, c.continuous_events + 0.02) << c.hazard;
        }
    }
}

using Unknown = ComputeError::UnknownParameterisation;

// Values as a user enters them, with the spelling chosen for each group in variants. The two empty
// maps are static, so they outlive the call to values().
struct Entered {
    IdMap<double> nums;
    IdMap<std::string> variants = {};
    Values values() const {
        static const IdMap<std::vector<double>> vectors;
        static const IdMap<std::string> choices;
        return {nums, vectors, Selection{variants, choices}};
    }
};

TEST(WeightedLogrank, TheThreeSpellingsOfTheControlAndOfTheEffect) {
    // The result has two layers: an error for a group or spelling the method does not know, and an
    // empty optional for a known spelling whose inputs give no value. Hence the double dereference
    // below.
    const auto canonical = [](const Entered& e, std::string_view group, std::string_view variant) {
        return method.to_canonical(group, variant, e.values());
    };
    EXPECT_NEAR(**canonical({{{"median_control", 21.7}}}, "baseline", "median"), ln2 / 21.7, 1e-17);
    // A zero median would need an infinite hazard, so the conversion gives no value.
    EXPECT_EQ(*canonical({{{"median_control", 0}}}, "baseline", "median"), std::nullopt);
    // The hazard is -log(0.5)/2, the same as for a median of 2.
    EXPECT_NEAR(**canonical({{{"survival_control", 0.5}, {"survival_time", 2}}}, "baseline",
                            "survival"),
                ln2 / 2, 1e-16);
    EXPECT_EQ(std::get<Unknown>(canonical({}, "baseline", "odds").error().kind),
              (Unknown{"baseline", "odds"}));
    // For an unknown group the error carries no variant, whereas above the group was known and the
    // variant is named.
    EXPECT_EQ(std::get<Unknown>(canonical({}, "arms", "x").error().kind),
              (Unknown{"arms", std::nullopt}));
    // Hasegawa's medians: (21.7 − 6)/(25.8 − 6), the control median read
    // through the chosen baseline spelling.
    const Entered medians{{{"median_control", 21.7}, {"median_treatment", 25.8}, {"delay", 6}},
                          {{"baseline", "median"}}};
    // At the treatment median m the cumulative hazard λ·6 + λψ(m − 6) equals λ·21.7, so ψ =
    // 15.7/19.8, about 0.793, and the reduction is about 0.232.
    const double expected = -std::log((21.7 - 6) / (25.8 - 6));
    EXPECT_NEAR(**canonical(medians, "effect", "median_treatment"), expected, 1e-15);
    Entered below = medians;
    // A treatment median equal to the delay makes the denominator zero: no hazard ratio after the
    // delay can produce it.
    below.nums["median_treatment"] = 6;
    EXPECT_EQ(*canonical(below, "effect", "median_treatment"), std::nullopt);
    EXPECT_EQ(std::get<Unknown>(canonical({}, "effect", "difference").error().kind),
              (Unknown{"effect", "difference"}));

    const Entered back{{{"hazard_control", ln2 / 21.7}, {"delay", 6},
                        {"log_hazard_reduction", expected}, {"survival_time", 1}}};
    // The way back solves the same equation for the median: 6 + 15.7/ψ = 25.8.
    EXPECT_NEAR((*method.from_canonical("effect", "median_treatment", back.values()))[0].value,
                25.8, 1e-12);
    const Entered lambda{{{"hazard_control", 0.3}, {"survival_time", 1}}};
    // This spelling needs two fields, so two come back in a fixed order: the survival at the
    // entered time, exp(-0.3 × 1), then the time itself unchanged.
    const auto survival = *method.from_canonical("baseline", "survival", lambda.values());
    ASSERT_EQ(survival.size(), 2u);
    EXPECT_EQ(survival[0].id, "survival_control");
    EXPECT_NEAR(survival[0].value, std::exp(-0.3), 1e-16);
    EXPECT_EQ(survival[1].value, 1);
    // No log hazard reduction was entered, so there is nothing to convert back.
    EXPECT_EQ(method.from_canonical("effect", "hazard_ratio", lambda.values()), std::nullopt);
}

// A harness with a fixed seed, so that each new one with the same number of replications repeats
// the same run.
struct Simulated {
    sim::Simulation harness;
    explicit Simulated(std::uint64_t replications) {
        harness.spec.replications = replications;
        harness.seed = 20261226;
    }
};

TEST(WeightedLogrank, TheSimulatedTrialAndItsPower) {
    Inputs in;
    in.nums["allocation_ratio"] = 2;
    auto d = *weighted_logrank::design_from(in.nums, in.choices);
    // At 2:1 the control arm's share of 10 is 3.33, which becomes 3, and treatment takes the other
    // 7.
    const auto ten = d.trial(10);
    EXPECT_EQ(ten->n_control, 3u);
    EXPECT_EQ(ten->n_treatment, 7u);
    // The treatment hazard is in two pieces, the first from entry and the second from the end of
    // the delay.
    EXPECT_EQ(ten->treatment.starts, (std::vector<double>{0, 0.2}));
    EXPECT_EQ(ten->accrual.duration(), 3);
    EXPECT_EQ(ten->follow_up, 2);
    d.allocation_ratio = 1;
    // An even split of 3 gives 1.5 each; the odd participant goes to the control arm.
    EXPECT_EQ(d.trial(3)->n_control, 2u);
    d.delay = 0;
    // Without a delay the second piece would start at 0 as well, so only one is kept.
    EXPECT_EQ(d.trial(3)->treatment.starts.size(), 1u);
    EXPECT_FALSE(d.trial(1e12));

    // The formula's power against 20,000 trials of 1,000 participants, and
    // a seeded power the same on one thread and on eight.
    in.nums.erase("allocation_ratio");
    in.sizes["participants_total"] = 1000;
    in.nums["log_hazard_reduction"] = -std::log(0.8);
    // Taken before the route is switched, since the same inputs then serve the simulation.
    const double formula = *in.power();
    in.choices["route"] = "simulation";
    Simulated run(20000);
    in.simulation = &run.harness;
    const double simulated = *in.power();
    // The allowance is three Monte Carlo standard errors; at a power of 0.5 it would be 3 ×
    // √(0.25/20000), about 0.011.
    EXPECT_NEAR(simulated, formula, 3 * std::sqrt(formula * (1 - formula) / 20000)) << formula;
    double powers[2] = {};
    int slot = 0;
    in.sizes["participants_total"] = 200;
    for (const int threads : {1, 8}) {
        // The cap on threads holds until the end of this pass, so it covers the power computed
        // below.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        Simulated small(2000);
        in.simulation = &small.harness;
        powers[slot++] = *in.power();
    }
    // Exact equality is intended: the seeded result must not depend on how the trials are shared
    // among threads.
    EXPECT_EQ(powers[0], powers[1]);
    in.analysis.frame.kind = FrameKind::non_inferiority;
    EXPECT_EQ(refusal_of(in.power()),
              "route: the simulated route runs the weighted log-rank test, which has no margin "
              "form");
    EXPECT_EQ(method.size_search(in.choices), SizeSearch::monte_carlo);
    // Without a route the search is the formula's, so the formula is the default.
    EXPECT_EQ(method.size_search({}), SizeSearch::continuous);
}

TEST(WeightedLogrank, DerivedRows) {
    Inputs in;
    in.nums["allocation_ratio"] = 2;
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    // The lambda refers to in, so the change of delay at the end of the test reaches it.
    const auto rows = [&](const IdMap<double>& sizes) {
        return method.derived_extras(Values{in.nums, vectors, Selection{none, in.choices}}, sizes);
    };
    EXPECT_EQ(rows({}).size(), 1u);
    const auto all = rows({{"participants_total", 300}});
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].id, "events_per_participant");
    // 300 at 2:1 is 100 control and 200 treatment; the last row is the events per participant
    // times 300. Rows are checked by position, so their order is part of the contract.
    EXPECT_NEAR(all[1].value, 100, 1e-12);
    EXPECT_NEAR(all[2].value, 200, 1e-12);
    EXPECT_NEAR(all[3].value, 300 * all[0].value, 1e-12);
    in.nums["delay"] = -0.001;
    EXPECT_TRUE(rows({}).empty());
}

using reported_rows::row;

TEST(WeightedLogrank, TheSentenceInBothLanguages) {
    CanonicalSet values;
    values.nums = {{"hazard_control", ln2 / 21.7}, {"log_hazard_reduction", 0.2318},
                   {"delay", 6},                   {"accrual_duration", 48},
                   {"follow_up_duration", 18},     {"fh_rho", 0},
                   {"fh_gamma", 1},                {"alpha", 0.025},
                   {"allocation_ratio", 2}};
    const DesignSize size{{{"participants_total", SizeStage::analysed, 1974, 1974, true},
                           {"participants_total", SizeStage::recruited, 2194, 2194, true}}};
    // The sentence prefers these reported figures to its own: the events round from 1320.6 to
    // 1321, and the ratio and hazard appear as the given text.
    const std::vector<AssumptionRow> rows{row("expected_events", 1320.6),
                                          row("hazard_ratio", 0.793, "0.793"),
                                          row("hazard_control", ln2 / 21.7, "0.0319")};
    const IdMap<std::string> none;
    const auto sentence = [&](const IdMap<std::string>& choices,
                              std::span<const AssumptionRow> shown) {
        return method.justification(values, size, Reported{Selection{none, choices}, shown}, 0.9001);
    };
    EXPECT_EQ(sentence({{"tails", "one_sided"}}, rows),
              "A two-arm time-to-event trial requires 1974 participants in total (2194 recruited "
              "after dropout inflation), about 1321 events in all, for the weighted log-rank test "
              "with Fleming–Harrington G(0, 1) weights to detect a hazard ratio of 0.793 that "
              "begins 6 after randomisation, the treatment being at the control hazard until "
              "then with 90.0% power at a one-sided significance level of 0.025, by Hasegawa's "
              "recursion after Lakatos for exponential control survival (hazard 0.0319, median "
              "21.7) with 48 of accrual and 18 of further follow-up allocated 2:1 to treatment "
              "(Hasegawa 2014; Lakatos 1988).");
    // With gamma and delay at zero the test is called simply the log-rank test and the clause on
    // the delay goes; without an allocation ratio the clause on allocation goes too.
    values.nums["fh_gamma"] = 0;
    values.nums["delay"] = 0;
    values.nums.erase("allocation_ratio");
    const std::string plain = sentence({{"route", "simulation"}}, {});
    // No rows are passed here, so the clause on events disappears and the ratio is worked out from
    // the values: exp(-0.2318) = 0.793105.
    EXPECT_NE(plain.find("in total (2194 recruited after dropout inflation) for the log-rank test to detect a "
                           "hazard ratio of 0.793105 with 90.0%"),
              std::string::npos)
        << plain;
    EXPECT_NE(plain.find("two-sided significance level of 0.025, by simulation of that test on "
                         "exponential control survival"),
              std::string::npos)
        << plain;
    EXPECT_NE(plain.find("18 of further follow-up (Hasegawa"), std::string::npos);
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The power gets a decimal comma and a narrow no-break space before the percent sign, while
    // 0.793 keeps its point because it is the row's text.
    EXPECT_NE(sentence({}, rows).find("pour que le test du log-rank détecte un rapport des risques "
                                      "de 0.793 avec une puissance de 90,0\u202F%"),
              std::string::npos)
        << sentence({}, rows);
}

TEST(WeightedLogrank, CatalogueRowFrenchTextsAndPublishedExamples) {
    const auto found = catalogue_checks::row("survival-weighted-logrank");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->admitted_modifiers, (std::vector<std::string>{"allocation", "dropout"}));

    // Set before the fixtures are built and kept to the end, so both the fixtures and the final
    // check of the texts run in French.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 19u);
    EXPECT_EQ(all[0].id, "hasegawa-2014-example-rho0-gamma1");
    EXPECT_EQ(all[2].description,
              "Medians 21.7 and 25.8 months with a six-month delay (HR 0.79 after it), accrual 48 "
              "and follow-up 18 months, 2:1, one-sided 0.025, 90%, the log-rank test => 2325");
    EXPECT_EQ(all[6].id, "hasegawa-2014-section-5-delay9");
    EXPECT_EQ(all[6].description,
              "Medians 20 and 26 months, a delay of 9 months, G(0, 0.9), 2:1, one-sided 0.025, "
              "90% => 660");
    EXPECT_EQ(all[6].modifiers, (std::vector<std::string>{"allocation"}));
    // Built in English on a French thread: no decimal comma in the id.
    EXPECT_EQ(all[8].id, "pass-878-example-1-tf2-delay0.25");
    EXPECT_EQ(all[8].description,
              "λ 0.34657, HR 0.5 after a delay of 0.25, accrual 3, follow-up 2, G(0, 1), "
              "two-sided 0.05, 106 per group => power 0.90085");
    EXPECT_EQ(all[18].tolerance, 0.0001);

    // The powers run here; the sizes need the allocation modifier and run in
    // the catalogue's validation.
    const auto reports = catalogue_checks::facade().method_validation("survival-weighted-logrank");
    ASSERT_TRUE(reports);
    // The seven size examples fill positions 0 to 6, so the powers start at 7; an example inserted
    // before them moves this start.
    for (std::size_t i = 7; i < reports->size(); ++i)
        EXPECT_TRUE((*reports)[i].passed) << (*reports)[i].fixture_id << " "
                                          << (*reports)[i].actual.value_or(-1);

    french_texts::localized_and_checked(method);
}

}  // namespace
}  // namespace sorvelt::survival
