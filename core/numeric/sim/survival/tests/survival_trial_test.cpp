/*
 * Checks the simulated trial against references computed another way. Single participants are
 * replayed by hand from a stream of the same seed, the statistics are compared bit for bit with
 * those of the whole trial sorted together, and event fractions and the test's level are compared
 * with their theoretical values within Monte Carlo error. Several tests also compare the next
 * output of two generators, because a trial that consumed a different number of draws would shift
 * whatever is drawn after it. The tests start mostly from one plain exponential trial and change
 * the settings they are about.
 */
#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "core/numeric/sim/survival/survival_trial.hpp"

namespace sorvelt::sim::survival {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

PiecewiseHazard constant(double rate) {
    return PiecewiseHazard::constant(rate).value();
}

// The baseline has uniform entry over 12 and its analysis at 12 + 18 = 30, with no cure and no
// loss, so a participant costs two draws: entry and event. Callers override fields afterwards;
// passing 0 participants leaves both arms to be sized by hand.
SurvivalTrial exponential_trial(double control, double treatment, std::uint32_t n_per_arm) {
    SurvivalTrial t;
    t.control = constant(control);
    t.treatment = constant(treatment);
    t.loss_control = constant(0);
    t.loss_treatment = constant(0);
    t.accrual = Accrual::uniform(12).value();
    t.follow_up = 18;
    t.n_control = n_per_arm;
    t.n_treatment = n_per_arm;
    return t;
}

// The draws of one participant as the trial's contract lists them, made by
// hand from a stream of the same seed.
Subject replay_participant(const SurvivalTrial& t, bool second_arm, Rng& rng) {
    const PiecewiseHazard& hazard = second_arm ? t.treatment : t.control;
    const PiecewiseHazard& loss = second_arm ? t.loss_treatment : t.loss_control;
    const double cure = second_arm ? t.cure_treatment : t.cure_control;
    // Without an accrual period there is no entry draw, so the first draw goes to the next step.
    const double entry = t.accrual.duration() > 0 ? t.accrual.at(rng.uniform()) : 0.0;
    double event = inf;
    bool cured = false;
    // A cure probability of 0 takes no draw. A cured participant has used the decision draw but
    // takes none for the event, so the number of draws can differ between participants of one arm.
    if (cure > 0) cured = rng.uniform() < cure;
    // Minus the log of a uniform draw is a unit exponential, which is the cumulative hazard at the
    // event; inverting it gives the event time.
    if (!cured) event = hazard.invert(-std::log(rng.uniform()));
    double loss_time = inf;
    bool any_loss = false;
    for (const double h : loss.hazards)
        any_loss = any_loss || h > 0;
    // The loss draw is taken even if the participant is cured or the event comes first. Making it
    // depend on either would shift the stream for the participants that follow.
    if (any_loss) loss_time = loss.invert(-std::log(rng.uniform()));
    // Times count from the participant's own entry: with the analysis at 30, someone entering at 5
    // is followed for at most 25.
    const double censoring = std::min(loss_time, t.accrual.duration() + t.follow_up - entry);
    // A tie goes to the event: one falling exactly at the censoring time is observed.
    const bool observed = event <= censoring;
    // Bit 0 marks an observed event and bit 1 the treatment arm, so 3 is a treated participant
    // with an event and 2 a treated one who was censored.
    return Subject{observed ? event : censoring,
                   static_cast<std::uint8_t>((second_arm ? 2 : 0) + (observed ? 1 : 0))};
}

TEST(SurvivalTrial, ConsumesExactlyTheDrawsOfItsContract) {
    struct Case {
        const char* name;
        double cure_control, cure_treatment, loss_rate, accrual;
        bool uniform_entry = false;
    };
    const Case cases[] = {
        {"plain", 0, 0, 0, 12},
        {"cure in one arm", 0.3, 0, 0, 12},
        {"cure in both, losses", 0.2, 0.4, 0.05, 12},
        {"everyone enters at once", 0, 0.25, 0.1, 0},
        {"uniform entry, losses", 0, 0, 0.05, 12, true},
        {"uniform entry, cure in one arm", 0, 0.3, 0, 7.5, true},
    };
    for (const Case& c : cases) {
        // The arms differ in size, 23 and 17, so a draw that mixed up the arms or their order
        // would not match the replay, which switches arm at index 23.
        SurvivalTrial t = exponential_trial(0.1, 0.06, 23);
        t.n_treatment = 17;
        t.cure_control = c.cure_control;
        t.cure_treatment = c.cure_treatment;
        t.loss_control = constant(c.loss_rate);
        t.loss_treatment = constant(c.loss_rate / 2);
        t.accrual = c.uniform_entry
                        ? Accrual::uniform(c.accrual).value()
                        : Accrual::piecewise(std::vector<double>{1, 2, 3}, c.accrual).value();

        // One replay stream runs through both arms, so a single extra or missing draw would upset
        // the participants after it too.
        Rng rng(99, 4), replay(99, 4);
        std::vector<Subject> drawn;
        t.draw(rng, drawn);
        ASSERT_EQ(drawn.size(), 40u) << c.name;
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const Subject expected = replay_participant(t, k >= 23, replay);
            // Exact equality is meant: the replay does the same arithmetic on the same draws, so
            // even a difference in rounding counts.
            EXPECT_EQ(drawn[k].time, expected.time) << c.name << " participant " << k;
            EXPECT_EQ(drawn[k].flags, expected.flags) << c.name << " participant " << k;
        }
        // Both streams stand at the same position afterwards.
        EXPECT_EQ(rng.next_u64(), replay.next_u64()) << c.name;
    }
}

// How many 64-bit draws a trial took from its stream: the position at which
// a fresh stream of the same seed meets the trial's next draw.
std::size_t draws_taken(const SurvivalTrial& t) {
    Rng rng(5, 6);
    std::vector<Subject> drawn;
    t.draw(rng, drawn);
    const std::uint64_t next = rng.next_u64();
    Rng counter(5, 6);
    // If the trial took 80 draws, its next output is the one at index 80 of the fresh stream, so k
    // is the count itself. Finding no match returns SIZE_MAX, which no expected count equals.
    for (std::size_t k = 0; k < 10000; ++k)
        if (counter.next_u64() == next) return k;
    return SIZE_MAX;
}

// The statistics of a drawn trial come from each arm sorted alone and the
// two merged: they must be, bit for bit, those of the whole trial drawn and
// sorted together, with ties (every entry at 0 and a common analysis time),
// cured participants, piecewise hazards, uneven or empty arms, up to six
// weights, and times that do not sort by their bits (an analysis before some
// entries), which take the joined trial's sort.
TEST(SurvivalTrial, StatisticsAreThoseOfTheWholeTrialSortedTogether) {
    struct Case {
        const char* name;
        SurvivalTrial trial;
    };
    std::vector<Case> cases;
    {
        SurvivalTrial t = exponential_trial(0.1, 0.065, 100);
        t.loss_control = constant(0.01);
        t.loss_treatment = constant(0.01);
        cases.push_back({"exponential with losses", t});
    }
    {
        SurvivalTrial t = exponential_trial(0.02, 0.015, 60);
        // Censored participants all share the time 5 exactly. With a control hazard of 0.02 about
        // 90% of that arm reach it, since exp(-0.1) is about 0.905, so the tie is a large one.
        t.accrual = Accrual::uniform(0).value();
        t.follow_up = 5;
        cases.push_back({"every entry at 0, ties at the analysis", t});
    }
    {
        const double cuts[] = {3.0, 9.0};
        const double control[] = {0.2, 0.05, 0.1};
        // The last hazard of 0 means that no treated participant has an event after time 9.
        const double treatment[] = {0.2, 0.02, 0.0};
        SurvivalTrial t = exponential_trial(1, 1, 0);
        t.control = PiecewiseHazard::make(cuts, control).value();
        t.treatment = PiecewiseHazard::make(cuts, treatment).value();
        t.loss_treatment = constant(0.03);
        t.cure_control = 0.1;
        t.cure_treatment = 0.3;
        t.n_control = 3;
        t.n_treatment = 250;
        cases.push_back({"piecewise, cured, uneven arms", t});
    }
    {
        SurvivalTrial t = exponential_trial(0.1, 0.2, 0);
        t.n_treatment = 40;
        cases.push_back({"an empty control arm", t});
    }
    {
        SurvivalTrial t = exponential_trial(0.1, 0.08, 30);
        // The analysis falls at 12 − 6 = 6, so someone entering at 10 is censored at −4. Negative
        // doubles do not order by their bits as positive ones do.
        t.follow_up = -6;
        cases.push_back({"an analysis before the last entries", t});
    }
    {
        // Times crowded early under a high hazard, a long tail under a low one.
        SurvivalTrial t = exponential_trial(2.5, 0.01, 1500);
        // The mean event times are 0.4 and 100, so most control events come early while about
        // three quarters or more of the treated have none by the analysis.
        t.loss_control = constant(0.05);
        cases.push_back({"1500 per arm, hazards far apart", t});
    }
    {
        // Hazards near the largest doubles put the times near the smallest,
        // where the reciprocal of the longest time overflows.
        cases.push_back({"times near the smallest doubles", exponential_trial(1e308, 1e307, 40)});
    }
    const std::vector<std::vector<Weight>> weight_sets = {
        {Weight::logrank()},
        {Weight::fleming_harrington(0, 1)},
        {Weight::logrank(), Weight::of(Weight::Kind::Gehan), Weight::of(Weight::Kind::TaroneWare),
         Weight::of(Weight::Kind::PetoPrentice), Weight::of(Weight::Kind::ModifiedPetoPrentice),
         Weight::fleming_harrington(1, 1)},
    };
    // Stricter than ==, which takes 0.0 and −0.0 as equal, and also able to match a NaN with an
    // identical NaN, which == never does.
    const auto same = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    for (const Case& c : cases) {
        for (const std::vector<Weight>& weights : weight_sets) {
            for (std::uint64_t i = 0; i < 200; ++i) {
                // The same seed and replicate number give both computations the same trial, so any
                // difference comes from the way the statistics are computed.
                Rng fast(20261227, i);
                Rng joined(20261227, i);
                const LogrankStatistics got = c.trial.statistics(fast, weights);
                std::vector<Subject> drawn;
                c.trial.draw(joined, drawn);
                const LogrankStatistics want = weighted_logrank(drawn, weights);
                SCOPED_TRACE(testing::Message() << c.name << ", " << weights.size()
                                                << " weights, replicate " << i);
                ASSERT_EQ(got.events, want.events);
                ASSERT_EQ(got.weights, want.weights);
                // The loop covers all max_weights slots, not just those of the weights passed, so
                // the slots left over must agree too.
                for (std::size_t j = 0; j < max_weights; ++j) ASSERT_TRUE(same(got.scores[j], want.scores[j])) << j;
                for (std::size_t j = 0; j < got.covariance.size(); ++j)
                    ASSERT_TRUE(same(got.covariance[j], want.covariance[j])) << j;
                // Both streams stand at the same draw.
                ASSERT_EQ(fast.next_u64(), joined.next_u64());
            }
        }
    }
}

TEST(SurvivalTrial, DrawsPerParticipantFollowTheArmsSettings) {
    struct Case {
        const char* name;
        double duration, cure, loss_early, loss_late;
        std::size_t per_participant;
    };
    // An accrual period, a cure probability and a positive loss hazard each add one draw, and the
    // event adds one unless the participant is cured. In the last row there is no entry draw and
    // the cure removes the event's, leaving the decision and the loss: 2.
    const Case cases[] = {
        {"entry and event", 12, 0, 0, 0, 2},
        {"everyone at once: the event only", 0, 0, 0, 0, 1},
        {"losses add one", 12, 0, 0.05, 0.05, 3},
        {"a loss hazard positive on a later piece only", 12, 0, 0, 0.05, 3},
        {"everyone cured: the decision replaces the event", 12, 1, 0, 0, 2},
        {"cured, losses, no accrual period", 0, 1, 0.05, 0.05, 2},
    };
    for (const Case& c : cases) {
        SurvivalTrial t = exponential_trial(0.1, 0.1, 20);
        t.accrual = Accrual::uniform(c.duration).value();
        t.cure_control = c.cure;
        t.cure_treatment = c.cure;
        const std::vector<double> cut = {4};
        const std::vector<double> loss = {c.loss_early, c.loss_late};
        // The two loss rates meet at time 4. A rate positive on the later piece alone must still
        // cost a draw for each participant, including those whose follow-up ends before 4.
        t.loss_control = PiecewiseHazard::make(cut, loss).value();
        t.loss_treatment = t.loss_control;
        EXPECT_EQ(draws_taken(t), 40 * c.per_participant) << c.name;
    }
}

TEST(SurvivalTrial, AnEventAtTheAnalysisTimeIsObserved) {
    SurvivalTrial t = exponential_trial(0.2, 0.2, 1);
    t.n_treatment = 0;
    t.accrual = Accrual::uniform(0).value();
    // With no accrual period, cure or loss, the event takes the stream's first draw, so a second
    // generator of the same seed can tell the event time in advance.
    Rng peek(3, 1);
    const double event = t.control.invert(-std::log(peek.uniform()));
    // Duration and entry are both 0, so the censoring time equals this value exactly and rounding
    // cannot break the tie.
    t.follow_up = event;
    Rng rng(3, 1);
    std::vector<Subject> drawn;
    t.draw(rng, drawn);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].time, event);
    EXPECT_EQ(drawn[0].flags, Subject::event);

    // Nobody can have the event, and nothing censors before infinity: all
    // stay censored.
    SurvivalTrial never = exponential_trial(0, 0, 5);
    // Event and censoring times are both infinite here, so a tie at infinity must not count as an
    // observed event.
    never.follow_up = inf;
    never.draw(rng, drawn);
    for (const Subject& s : drawn)
        EXPECT_EQ(s.flags & Subject::event, 0);
}

TEST(SurvivalTrial, NoEventsMeanNoRejection) {
    const SurvivalTrial t = exponential_trial(0, 0, 50);
    Rng rng(1, 1);
    const LogrankStatistics s = t.statistics(rng, std::vector<Weight>{Weight::logrank()});
    EXPECT_EQ(s.events, 0u);
    EXPECT_EQ(s.variance(0), 0);
    // The second call continues the stream and draws another trial; that makes no difference, as
    // zero hazards give no events in either.
    Rng again(1, 1);
    EXPECT_EQ(t.rejects(again, Weight::logrank(), true, 1.96), Verdict::undefined());
    EXPECT_EQ(t.rejects(again, Weight::logrank(), false, 1.96), Verdict::undefined());
    EXPECT_FALSE(Verdict::undefined().succeeded());
}

TEST(SurvivalTrial, RejectsFollowsTheSignOfTheScore) {
    const SurvivalTrial t = exponential_trial(0.1, 0.05, 100);
    for (std::uint64_t i = 0; i < 20; ++i) {
        // Three generators in the same state let the statistics and both verdicts see the same
        // trial.
        Rng a(8, i), b(8, i), c(8, i);
        const LogrankStatistics s = t.statistics(a, std::vector<Weight>{Weight::logrank()});
        const double z = s.scores[0] / std::sqrt(s.variance(0));
        // The one-sided test looks at negative scores alone. A z of 2.5 rejects two-sided but not
        // one-sided, and a z of −1.7 does the reverse, given these critical values.
        EXPECT_EQ(t.rejects(b, Weight::logrank(), true, 1.645), Verdict(z <= -1.645));
        EXPECT_EQ(t.rejects(c, Weight::logrank(), false, 1.96), Verdict(std::abs(z) >= 1.96));
    }
}

TEST(SurvivalTrial, ArmSizesAreRoundedAndATrialTooLargeIsRefused) {
    EXPECT_EQ(SurvivalTrial::arm_sizes("n", 10.5, 21.49), (ArmSizes{11, 21}));
    EXPECT_EQ(SurvivalTrial::arm_sizes("n", -3, std::nan("")), (ArmSizes{0, 0}));
    EXPECT_EQ(SurvivalTrial::arm_sizes("n", 500000, 500000), (ArmSizes{500000, 500000}));
    // This size is 2^32, which would wrap to 0 in a 32-bit count and pass as a tiny trial. The sum
    // is therefore checked before narrowing, and the message reports the full total.
    const auto big = SurvivalTrial::arm_sizes("n", 4294967296.0, 1);
    ASSERT_FALSE(big.has_value());
    const auto& e = std::get<ComputeError::InvalidParameter>(big.error().kind);
    EXPECT_EQ(e.param_id, "n");
    EXPECT_EQ(e.reason, "a simulated trial can hold at most 1000000 participants; got 4294967297");
    // One participant above the limit; the even split of exactly 1000000 was accepted above.
    EXPECT_FALSE(SurvivalTrial::arm_sizes("n", 500000, 500001).has_value());
    EXPECT_FALSE(SurvivalTrial::arm_sizes("n", inf, 1).has_value());
    {
        const auto guard = i18n::scope(i18n::Lang::Fr);
        EXPECT_EQ(
            std::get<ComputeError::InvalidParameter>(
                SurvivalTrial::arm_sizes("n", 1e6, 1).error().kind)
                .reason,
            "un essai simulé ne peut pas compter plus de 1\u202F000\u202F000 participants\u202F; "
            "valeur fournie\u202F: 1\u202F000\u202F001");
    }

    // Sets the sizes directly, without arm_sizes, to reach the check in `draw`. It has to come
    // before the buffer grows: 8 billion participants at 16 bytes each would ask for 128 GB.
    SurvivalTrial t = exponential_trial(0.1, 0.1, 4000000000u);
    std::vector<Subject> drawn;
    Rng rng(1, 1);
    EXPECT_THROW(t.draw(rng, drawn), ProgrammingError);
    EXPECT_TRUE(drawn.empty());
}

// P(event observed) for one arm: entry density f on [0, R], event rate λ,
// loss rate η, cured fraction c, analysis at R + F.
double event_probability(double lambda, double eta, double cure, double R, double F, double shape) {
    const double theta = lambda + eta;
    // E[exp(−θ·(R + F − entry))] over the entry law.
    double mean_survival;
    if (shape == 0) {
        mean_survival = (std::exp(-theta * F) - std::exp(-theta * (R + F))) / (theta * R);
    } else {
        // This form needs θ to differ from the shape, as it is 0/0 when they are equal. A new case
        // must respect that; the present ones have 0.11 against 0.15 and 0.1 against −0.1.
        mean_survival = shape * std::exp(-theta * (R + F)) * std::expm1((theta - shape) * R) /
                        ((theta - shape) * -std::expm1(-shape * R));
    }
    return (1 - cure) * lambda / theta * (1 - mean_survival);
}

TEST(SurvivalTrial, EventFractionsMatchTheirAnalyticValues) {
    struct Case {
        const char* name;
        double lambda, eta, cure, R, F, shape;
    };
    // In the first row θ is 0.08, so the mean survival is (exp(−1.44) − exp(−2.4)) / 0.96, about
    // 0.152, and the expected event fraction about 0.848.
    const Case cases[] = {
        {"uniform entry", 0.08, 0, 0, 12, 18, 0},
        {"losses", 0.08, 0.03, 0, 12, 18, 0},
        {"cure and losses", 0.15, 0.02, 0.3, 10, 5, 0},
        {"front-loaded entry", 0.1, 0.01, 0, 24, 6, 0.15},
        {"back-loaded entry", 0.1, 0, 0, 24, 6, -0.1},
    };
    for (const Case& c : cases) {
        SurvivalTrial t;
        t.control = constant(c.lambda);
        t.treatment = constant(c.lambda);
        t.loss_control = constant(c.eta);
        t.loss_treatment = constant(c.eta);
        t.cure_control = c.cure;
        t.accrual = c.shape == 0 ? Accrual::uniform(c.R).value()
                                 : Accrual::truncated_exponential(c.R, c.shape).value();
        t.follow_up = c.F;
        t.n_control = 200;
        // The formula describes a single arm, so the treatment arm is left empty and the 200
        // controls form the whole trial.
        t.n_treatment = 0;

        Simulation sim;
        sim.spec.replications = 2000;
        sim.seed = 77;
        const auto tally = sim.tally(1, {}, [&](Rng& rng, std::vector<std::uint64_t>& out) {
            // The buffer belongs to the replicate, so replicates running at the same time do not
            // share it.
            std::vector<Subject> drawn;
            t.draw(rng, drawn);
            std::uint64_t events = 0;
            for (const Subject& s : drawn)
                events += s.flags & Subject::event;
            out.push_back(events);
        });
        ASSERT_TRUE(tally.has_value());
        const double p = event_probability(c.lambda, c.eta, c.cure, c.R, c.F, c.shape);
        const double fraction = tally->mean(0) / 200;
        const double se = tally->mc_se(0) / 200;
        // Mean and standard error are those of the event count per trial, hence the division by
        // 200 to compare with a probability.
        EXPECT_LE(std::abs(fraction - p), 4 * se) << c.name << ": " << fraction << " vs " << p;
        // Keeps the check above sharp, since a large standard error would let a wrong fraction
        // through. Over 200 × 2000 participants a proportion's standard error is at most sqrt(0.25
        // / 400000), about 0.0008.
        EXPECT_LT(se, 0.001) << c.name;
    }
}

TEST(SurvivalTrial, TheLogrankTestKeepsItsLevelUnderTheNull) {
    const SurvivalTrial t = exponential_trial(0.1, 0.1, 100);
    Simulation sim;
    sim.spec.replications = 6000;
    sim.seed = 2026;
    // About 1.96, which leaves 2.5% in each tail and so a two-sided level of 5%.
    const double c = dist::norm_quantile(0.975);
    const auto run = sim.run([&](Rng& rng) { return t.rejects(rng, Weight::logrank(), false, c); });
    ASSERT_TRUE(run.has_value());
    // With 6000 replicates the standard error at 5% is about 0.0028, so the estimate may stray by
    // about 0.011. The score is only approximately normal at this trial size, and that departure
    // has to fit in the same margin.
    EXPECT_LE(std::abs(run->estimate - 0.05), 4 * run->mc_se) << run->estimate;
}

TEST(SurvivalTrial, SimulatedPowerIsTheSameOnOneTwoAndEightThreads) {
    SurvivalTrial t = exponential_trial(0.1, 0.065, 100);
    t.loss_control = constant(0.01);
    t.loss_treatment = constant(0.01);
    t.cure_treatment = 0.05;
    const Weight weights[] = {Weight::fleming_harrington(0, 1), Weight::fleming_harrington(1, 0)};
    std::vector<std::pair<RunOutcome, std::vector<Progress>>> seen;
    for (const int threads : {1, 2, 8}) {
        // The cap holds while this object lives, so it is declared inside the loop and covers the
        // whole run.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        std::vector<Progress> records;
        const ProgressCallback progress = [&](const Progress& p) { records.push_back(p); };
        Simulation sim;
        sim.spec = SimulationSpec{5000, 0.006};
        sim.seed = 11;
        sim.progress = &progress;
        const auto run = sim.run([&](Rng& rng) {
            const LogrankStatistics s = t.statistics(rng, weights);
            const double z0 = s.scores[0] / std::sqrt(s.variance(0));
            const double z1 = s.scores[1] / std::sqrt(s.variance(1));
            // Rejects when either weight's statistic is low enough, so both must come from the
            // same drawn trial.
            return std::min(z0, z1) <= -2.2;
        });
        seen.emplace_back(run.value(), records);
    }
    // The comparison covers the outcome and the progress records in their order, so a result or a
    // report that depended on how the replicates were shared among threads would show up here.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
}

}  // namespace
}  // namespace sorvelt::sim::survival
