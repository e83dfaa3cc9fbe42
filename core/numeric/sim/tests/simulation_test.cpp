/*
 * Checks the simulation engine through what a caller can see: outcomes, progress records,
 * cancellation polls and the state left on the Simulation. Harness supplies the callbacks, and
 * small trials with known probabilities supply the work. Many tests compare two routes to one
 * result with exact equality, such as a run against a loop over hand-made streams, a counted or
 * nested run against a plain one, or one thread against eight. That works because replicate i
 * draws from stream i of the seed, whichever thread runs it.
 */
#include <gtest/gtest.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"

namespace sorvelt::sim {
namespace {

// A simulation with a progress recorder and a cancel query the test controls.
struct Harness {
    std::vector<Progress> records;
    // Advances only while cancel_at_poll is not negative, so a test that wants polls counted
    // without a cancellation must set a limit too high to reach.
    int polls = 0;
    int cancel_at_poll = -1;  // answer true from this poll on (counted from 0)
    ProgressCallback progress_fn = [this](const Progress& p) { records.push_back(p); };
    // The left operand short-circuits, leaving `polls` alone while cancellation is off. With
    // cancel_at_poll = 2, polls 0 and 1 answer false, and poll 2 and those after it answer true.
    CancelQuery cancel_fn = [this] { return cancel_at_poll >= 0 && polls++ >= cancel_at_poll; };
    Simulation sim;

    Harness(std::uint64_t replications, std::optional<double> target = std::nullopt) {
        sim.spec = SimulationSpec{replications, target};
        sim.seed = 20260915;
        sim.progress = &progress_fn;
        sim.cancel = &cancel_fn;
    }
    // `sim` points at this object's own callbacks, and their lambdas capture `this`; a copy would
    // keep recording into the harness it was copied from.
    Harness(const Harness&) = delete;

    // The cumulative replicate count of each record in order of arrival, which shows the chunk
    // boundaries: {1000, 2000, 2500} means a last chunk of 500.
    std::vector<std::uint64_t> done() const {
        std::vector<std::uint64_t> out;
        for (const Progress& p : records)
            out.push_back(p.done);
        return out;
    }
};

bool bernoulli_half(Rng& rng) {
    return rng.uniform() < 0.5;
}

// Floating-point work whose outcome depends on every draw.
bool sum_of_normals_exceeds(Rng& rng) {
    double s = 0;
    for (int k = 0; k < 5; ++k)
        s += rng.normal();
    return s > 1.5;
}

TEST(SimulationCap, PreviewBudgets) {
    struct Case {
        std::uint64_t replications, preview_cap;
    };
    // The expected caps are a tenth of the budget but at least 1000, or the whole budget when that
    // is smaller: 50000 gives 5000, 5000 gives 1000 rather than 500, and 800 stays 800.
    for (const Case c : {Case{200, 200}, Case{800, 800}, Case{5000, 1000}, Case{50000, 5000},
                         Case{100000, 10000}, Case{1000000, 100000}}) {
        Simulation sim;
        sim.spec.replications = c.replications;
        EXPECT_EQ(sim.cap(), c.replications);
        sim.preview = true;
        EXPECT_EQ(sim.cap(), c.preview_cap) << c.replications;
    }
}

TEST(SimulationRun, ChunksOfAThousandWithAProgressRecordAfterEach) {
    Harness h(10000);
    h.sim.phase = "confirm";
    h.sim.size = 120;
    const auto outcome = h.sim.run(sum_of_normals_exceeds);
    ASSERT_TRUE(outcome.has_value());
    // One calling thread's records must arrive in this order however the replicates inside a chunk
    // were scheduled.
    EXPECT_EQ(h.done(), (std::vector<std::uint64_t>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000,
                                                    9000, 10000}));
    for (const Progress& p : h.records) {
        EXPECT_EQ(p.phase, "confirm");
        EXPECT_EQ(p.size, 120);
        EXPECT_EQ(p.total, 10000u);
    }
    EXPECT_EQ(outcome->replications_used, 10000u);
    EXPECT_FALSE(outcome->early_stopped);
    EXPECT_EQ(outcome->estimate, static_cast<double>(outcome->successes) / 10000);
    // Equality of doubles is intended: the error is sqrt(p(1 - p)/n) evaluated in this order, and
    // a rearranged formula could differ in the last bit.
    EXPECT_EQ(outcome->mc_se, std::sqrt(outcome->estimate * (1 - outcome->estimate) / 10000));
    EXPECT_EQ(h.records.back().estimate, outcome->estimate);
    EXPECT_EQ(h.records.back().mc_se, outcome->mc_se);
    EXPECT_EQ(h.sim.last, outcome.value());
    // P(N(0, 5) > 1.5) = 0.2512: well within four standard errors.
    EXPECT_NEAR(outcome->estimate, 0.2512, 4 * outcome->mc_se);

    // A budget that is no multiple of 1000 ends with a shorter chunk, here 500 replicates, and its
    // record still reports the full 2500.
    Harness odd(2500);
    ASSERT_TRUE(odd.sim.run(bernoulli_half).has_value());
    EXPECT_EQ(odd.done(), (std::vector<std::uint64_t>{1000, 2000, 2500}));
}

TEST(SimulationRun, StopsEarlyOnceTheTargetErrorIsReached) {
    // About 0.0112 at 2000 replicates and 0.0091 at 3000.
    Harness h(100000, 0.01);
    const auto outcome = h.sim.run(bernoulli_half);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->early_stopped);
    EXPECT_EQ(outcome->replications_used, 3000u);
    EXPECT_EQ(h.done(), (std::vector<std::uint64_t>{1000, 2000, 3000}));
    // The record before the stop must still be above the target; together with the next check this
    // shows the run ended at the first chunk boundary that met it.
    EXPECT_GT(h.records[1].mc_se, 0.01);
    EXPECT_LE(h.records[2].mc_se, 0.01);
    EXPECT_EQ(h.records[2].total, 100000u);

    // The same settings in preview: budget 10000, one chunk per thousand, no
    // early stop.
    Harness preview(10000, 0.01);
    // At the preview cap of 1000 the error is about sqrt(0.25/1000) = 0.0158, above the target, so
    // the run ends because its budget is spent and must not be flagged as stopped early.
    preview.sim.preview = true;
    const auto quick = preview.sim.run(bernoulli_half);
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(preview.done(), (std::vector<std::uint64_t>{1000}));
    EXPECT_EQ(preview.records[0].total, 1000u);
    EXPECT_FALSE(quick->early_stopped);
}

// With no successes, or nothing but successes, p(1 - p) is 0 and so is the error. That zero lies
// below the target from the first chunk on, yet it says nothing about precision, so the whole
// budget must be used.
TEST(SimulationRun, ADegenerateEstimateNeverStopsEarly) {
    for (const bool always : {true, false}) {
        Harness h(5000, 0.01);
        const auto outcome = h.sim.run([=](Rng&) { return always; });
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->estimate, always ? 1 : 0);
        EXPECT_EQ(outcome->mc_se, 0);
        EXPECT_FALSE(outcome->early_stopped);
        EXPECT_EQ(outcome->replications_used, 5000u);
    }
}

TEST(SimulationRun, CancellationIsSeenBeforeEachChunk) {
    Harness h(10000);
    const auto first = h.sim.run(bernoulli_half);
    ASSERT_TRUE(first.has_value());

    // Already cancelled: nothing runs, no record, the last outcome stays.
    Harness before(10000);
    before.sim.last = first.value();
    // The very first poll answers true, and it comes before the first chunk.
    before.cancel_at_poll = 0;
    int calls = 0;
    EXPECT_EQ(before.sim.run([&](Rng&) { return ++calls > 0; }).error(), ComputeError::cancelled());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(before.records.empty());
    EXPECT_EQ(before.sim.last, first.value());

    // Cancelled after two chunks: their records were sent, the third never runs.
    Harness later(10000);
    // Polls 0 and 1 let the first two chunks through, and poll 2, ahead of the third, cancels.
    later.cancel_at_poll = 2;
    EXPECT_EQ(later.sim.run(bernoulli_half).error(), ComputeError::cancelled());
    EXPECT_EQ(later.done(), (std::vector<std::uint64_t>{1000, 2000}));
    // A cancelled run leaves `last` as it found it, which here means empty.
    EXPECT_FALSE(later.sim.last.has_value());
}

// A chunk of slow trials is stopped inside: the calling thread asks again
// between its own replicates once the chunk has run for 100 ms, and the
// chunk's other replicates are left undone. Every kind of run stops so.
TEST(SimulationRun, ACancellationStopsAChunkOfSlowTrialsInside) {
    // At 5 ms a trial, a chunk of 1000 is 5 s of work, or about 625 ms on eight threads, so it
    // runs well past the 100 ms after which the calling thread polls again.
    const auto slow = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    // The four kinds of run answer with different value types; this reduces them to an optional
    // error so that one set of checks serves them all.
    const auto error_of = [](const auto& answer) -> std::optional<ComputeError> {
        if (answer) return std::nullopt;
        return answer.error();
    };
    for (int kind = 0; kind < 4; ++kind) {
        Harness h(1000);
        // The budget is a single chunk. Poll 0 comes before it and must pass, so the cancellation
        // can only come from a poll inside the chunk.
        h.cancel_at_poll = 1;
        std::atomic<int> calls{0};
        std::optional<ComputeError> error;
        switch (kind) {
            case 0:
                error = error_of(h.sim.run([&](Rng&) {
                    ++calls;
                    slow();
                    return true;
                }));
                break;
            case 1:
                error = error_of(h.sim.run_counted(
                    "slow", 1, {}, [&](Rng&, std::vector<std::uint64_t>& out) {
                        ++calls;
                        slow();
                        out.push_back(1);
                        return true;
                    }));
                break;
            case 2:
                error = error_of(h.sim.run_nested(
                    "slow", 1, 1, [&](Rng&, std::uint64_t, std::vector<Verdict>& passed) {
                        ++calls;
                        slow();
                        passed[0] = true;
                    }));
                break;
            default:
                error = error_of(h.sim.tally(1, {}, [&](Rng&, std::vector<std::uint64_t>& out) {
                    ++calls;
                    slow();
                    out.push_back(1);
                }));
        }
        EXPECT_EQ(error, ComputeError::cancelled()) << kind;
        // Fewer calls than replicates is the proof that the chunk was cut short; the error alone
        // could also come from a poll made after it had finished.
        EXPECT_LT(calls.load(), 1000) << kind;
        EXPECT_TRUE(h.records.empty()) << kind;
        EXPECT_FALSE(h.sim.last.has_value()) << kind;
    }
}

TEST(SimulationRun, ReplicateIDrawsFromStreamI) {
    // The tally of each replicate's first draw, summed exactly, against the
    // streams made by hand.
    Harness h(2345);
    // The shift leaves 44-bit values, whose squares stay below 2^88. The sum of 2345 such squares
    // is below 2^100 and fits the tally's 128-bit sums, while squares of full 64-bit draws could
    // wrap them.
    const auto tally = h.sim.tally(1, {}, [](Rng& rng, std::vector<std::uint64_t>& out) {
        out.push_back(rng.next_u64() >> 20);
    });
    ASSERT_TRUE(tally.has_value());
    uint128 sum = 0;
    // Integer addition does not depend on order, so this sequential sum must match the one
    // gathered in parallel to the last bit.
    for (std::uint64_t i = 0; i < 2345; ++i)
        sum += Rng(h.sim.seed, i).next_u64() >> 20;
    EXPECT_EQ(tally->replicates(), 2345u);
    EXPECT_EQ(tally->mean(0), static_cast<double>(sum) / 2345);
}

// Everything a caller could see differ between thread counts. The defaulted comparison is exact on
// the doubles, so even a change in summation order would be caught.
struct Observed {
    std::optional<RunOutcome> outcome;
    std::vector<Progress> records;
    std::uint64_t tally_replicates;
    double tally_mean;
    bool operator==(const Observed&) const = default;
};

Observed observe(std::optional<double> target) {
    Harness h(7500, target);
    Observed o;
    o.outcome = h.sim.run(sum_of_normals_exceeds).value();
    // The tally comes after the run on purpose: it takes its number of replicates from the run's
    // outcome, so an early stop that varied with threads would show here as well.
    const auto tally = h.sim.tally(2, {1}, [](Rng& rng, std::vector<std::uint64_t>& out) {
        out.push_back(static_cast<std::uint64_t>(1e6 * rng.uniform()));
        out.push_back(sum_of_normals_exceeds(rng));
    });
    o.tally_replicates = tally->replicates();
    o.tally_mean = tally->mean(0);
    o.records = h.records;
    return o;
}

TEST(SimulationRun, TheSameOnOneTwoAndEightThreads) {
    for (const std::optional<double> target :
         {std::optional<double>(), std::optional<double>(0.008)}) {
        std::vector<Observed> seen;
        for (const int threads : {1, 2, 8}) {
            // The limit holds while this object lives, so it must be declared inside the loop and
            // before observe() is called.
            const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
            seen.push_back(observe(target));
        }
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_EQ(seen[0], seen[2]);
        // Guards the comparison itself: with p near 0.25 the error is about 0.0079 at 3000
        // replicates and 0.0069 at 4000, so the 0.008 target is met before 7500 and the early-stop
        // path is really taken.
        EXPECT_EQ(seen[0].outcome->early_stopped, target.has_value());
    }
}

// A trial of one draw u: no statistic below 0.1, a success above 0.6.
Verdict undefined_below_a_tenth(Rng& rng) {
    const double u = rng.uniform();
    if (u < 0.1) return Verdict::undefined();
    // The bool converts to a Verdict that has a statistic, so a draw of 0.3 is a plain failure
    // while 0.05 is undefined.
    return u > 0.6;
}

TEST(SimulationRun, CountsTheTrialsWithoutAStatisticApartOnAnyNumberOfThreads) {
    // Each replicate's verdict from its own stream, one after another.
    constexpr std::uint64_t n = 7500;
    std::uint64_t successes = 0;
    std::uint64_t undefined = 0;
    for (std::uint64_t i = 0; i < n; ++i) {
        Rng rng(20260915, i);
        const Verdict v = undefined_below_a_tenth(rng);
        successes += v.succeeded();
        undefined += v.statistic_undefined();
    }
    // About a tenth of 7500, or 750, is expected; the floor of 600 keeps the later comparison from
    // passing on a count near zero.
    ASSERT_GT(undefined, 600u);
    for (const int threads : {1, 3, 8}) {
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        Harness h(n);
        const auto outcome = h.sim.run(undefined_below_a_tenth);
        ASSERT_TRUE(outcome.has_value()) << threads;
        EXPECT_EQ(outcome->successes, successes) << threads;
        EXPECT_EQ(outcome->undefined, undefined) << threads;
        // Undefined trials stay in the denominator: the estimate divides by all n replicates, not
        // by those that had a statistic.
        EXPECT_EQ(outcome->estimate, static_cast<double>(successes) / n) << threads;
    }
    // A trial that answers a plain bool always had its statistic.
    Harness plain(n);
    EXPECT_EQ(plain.sim.run(bernoulli_half)->undefined, 0u);
}

TEST(SimulationTally, UsesTheReplicatesOfTheLastRun) {
    Harness h(100000, 0.01);
    ASSERT_EQ(h.sim.run(bernoulli_half)->replications_used, 3000u);
    const RunOutcome last = *h.sim.last;
    // Drops the run's records, so that the list checked below holds the tally's alone.
    h.records.clear();
    const auto tally = h.sim.tally(1, {0}, [](Rng& rng, std::vector<std::uint64_t>& out) {
        out.push_back(bernoulli_half(rng));
    });
    ASSERT_TRUE(tally.has_value());
    EXPECT_EQ(tally->replicates(), 3000u);
    // The same streams: the tally's count of successes is the run's.
    EXPECT_EQ(tally->mean(0), last.estimate);
    EXPECT_EQ(h.sim.last, last);
    EXPECT_EQ(h.done(), (std::vector<std::uint64_t>{1000, 2000, 3000}));
    // A tally has no estimate of its own to report, so its records repeat that of the last run,
    // and their total is the replicates it will use rather than the budget of 100000.
    for (const Progress& p : h.records) {
        EXPECT_EQ(p.total, 3000u);
        EXPECT_EQ(p.estimate, last.estimate);
        EXPECT_EQ(p.mc_se, last.mc_se);
    }

    // With no earlier run the tally falls back on the budget, and its records carry zeros for the
    // estimate and error.
    Harness fresh(2500);
    const auto budget =
        fresh.sim.tally(1, {}, [](Rng&, std::vector<std::uint64_t>& out) { out.push_back(1); });
    EXPECT_EQ(budget->replicates(), 2500u);
    EXPECT_EQ(fresh.done(), (std::vector<std::uint64_t>{1000, 2000, 2500}));
    EXPECT_EQ(fresh.records[0].estimate, 0);
    EXPECT_EQ(fresh.records[0].mc_se, 0);
}

TEST(SimulationTally, RefusesARecordOfAnotherWidth) {
    Harness h(5000);
    const auto tally = h.sim.tally(2, {}, [](Rng& rng, std::vector<std::uint64_t>& out) {
        out.assign({1, 2});
        // Only about one record in a hundred is too wide, so the check has to cover every
        // replicate and not just the first. The fixed seed makes the outcome the same on each
        // execution.
        if (rng.uniform() < 0.01) out.push_back(3);
    });
    ASSERT_FALSE(tally.has_value());
    EXPECT_EQ(tally.error(), ComputeError::invalid_parameter(
                                 "tally", "a replication counted 3 slots where the tally has 2"));

    Harness cancelled(5000);
    cancelled.cancel_at_poll = 1;
    EXPECT_EQ(
        cancelled.sim.tally(1, {}, [](Rng&, std::vector<std::uint64_t>& out) { out.push_back(0); })
            .error(),
        ComputeError::cancelled());
    EXPECT_EQ(cancelled.done(), (std::vector<std::uint64_t>{1000}));
}

// A trial with two counters: the number of draws below ½ among three, and
// whether the first one was; it succeeds when two or more were, and has no
// statistic when none was.
Verdict three_draws(Rng& rng, std::vector<std::uint64_t>& out) {
    // Three uniforms are drawn whatever their values. Draws 0.2, 0.7, 0.4 give the counters {2, 1}
    // and a success; three draws of at least 0.5 give {0, 0} and no statistic.
    std::uint64_t below = 0;
    bool first = false;
    for (int k = 0; k < 3; ++k) {
        const bool b = rng.uniform() < 0.5;
        if (k == 0) first = b;
        below += b;
    }
    // The counters are filled before the undefined verdict is returned, so such a trial still
    // enters the tally. assign() also replaces whatever the vector held before.
    out.assign({below, first ? 1u : 0u});
    if (below == 0) return Verdict::undefined();
    return below >= 2;
}

// The same trial in the form tally() takes, without a verdict; it must make the same draws for the
// two tallies to agree.
void count_three_draws(Rng& rng, std::vector<std::uint64_t>& out) {
    (void)three_draws(rng, out);
}

void expect_same_tally(const Tally& a, const Tally& b) {
    // A fatal check, because reading past the narrower tally in the loop below would be a
    // programming error.
    ASSERT_EQ(a.width(), b.width());
    EXPECT_EQ(a.replicates(), b.replicates());
    for (std::size_t i = 0; i < a.width(); ++i) {
        EXPECT_EQ(a.mean(i), b.mean(i)) << i;
        EXPECT_EQ(a.mc_se(i), b.mc_se(i)) << i;
        // For a counter without a histogram both sides are empty and compare equal, so this also
        // checks that the two tallies keep histograms for the same counters.
        EXPECT_EQ(a.quantile(i, 0.5), b.quantile(i, 0.5)) << i;
    }
}

TEST(SimulationRunCounted, RunsAsRunDoesAndKeepsTheTallyOfItsTrials) {
    for (const std::optional<double> target :
         {std::optional<double>(), std::optional<double>(0.008)}) {
        Harness plain(20000, target);
        // The reference runs the same trial through run() and throws its counters away, so a
        // difference can only come from how run_counted() handles them.
        const auto expected = plain.sim.run([](Rng& rng) {
            std::vector<std::uint64_t> out;
            return three_draws(rng, out);
        });
        Harness counted(20000, target);
        const auto outcome = counted.sim.run_counted("three draws", 2, {0}, three_draws);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(*outcome, *expected);
        EXPECT_GT(outcome->undefined, 0u);
        EXPECT_EQ(counted.records, plain.records);
        EXPECT_EQ(counted.sim.last, plain.sim.last);

        // The tally of the same trials reads the kept counters: the replicate
        // is never called, and the progress records and cancellation polls
        // are those of a tally.
        counted.records.clear();
        plain.records.clear();
        // A limit of 1000 is too high to be reached but makes both harnesses count their polls,
        // which they would not do at -1.
        counted.cancel_at_poll = plain.cancel_at_poll = 1000;
        counted.polls = plain.polls = 0;
        // This tally passes no key, so it draws its trials again from the streams and gives an
        // independent reference for the kept counters.
        const auto fresh = plain.sim.tally(2, {0}, count_three_draws);
        const auto kept = counted.sim.tally("three draws", 2, {0}, [](Rng&, auto&) {
            ADD_FAILURE() << "a kept trial ran again";
        });
        ASSERT_TRUE(kept.has_value());
        expect_same_tally(*kept, *fresh);
        EXPECT_EQ(counted.records, plain.records);
        EXPECT_EQ(counted.polls, plain.polls);
        // Without this, two harnesses that had not counted a single poll would pass the equality
        // above.
        EXPECT_GT(counted.polls, 0);
    }
}

TEST(SimulationRunCounted, ATallyOfOtherTrialsOrAfterAnotherRunRunsItsOwn) {
    Harness h(3000);
    ASSERT_TRUE(h.sim.run_counted("three draws", 2, {}, three_draws).has_value());
    // Atomic because replicates run on several threads. exchange(0) reads the count and resets it
    // for the next case.
    std::atomic<int> ran{0};
    const auto counting = [&](Rng& rng, std::vector<std::uint64_t>& out) {
        ++ran;
        count_three_draws(rng, out);
    };
    // Another key, another width, another histogram list.
    EXPECT_TRUE(h.sim.tally("other trials", 2, {}, counting).has_value());
    EXPECT_EQ(ran.exchange(0), 3000);
    // The key and width match the kept run, which had no histograms, but a histogram of counter 1
    // is asked for here, so the trials must run again.
    EXPECT_TRUE(h.sim.tally("three draws", 2, {1}, counting).has_value());
    EXPECT_EQ(ran.exchange(0), 3000);
    // A plain run in between: its trials are not the kept ones.
    ASSERT_TRUE(h.sim.run(bernoulli_half).has_value());
    // A plain run replaces `last`, so the kept counters would no longer belong to the outcome
    // beside them and are dropped.
    EXPECT_FALSE(h.sim.counted.has_value());
    EXPECT_TRUE(h.sim.tally("three draws", 2, {}, counting).has_value());
    EXPECT_EQ(ran.exchange(0), 3000);
    // The engine forgetting the last run forgets what it kept.
    ASSERT_TRUE(h.sim.run_counted("three draws", 2, {}, three_draws).has_value());
    // Clearing `last` is enough: kept counters count only together with the outcome of their run,
    // and the tally goes back to the budget of 3000.
    h.sim.last.reset();
    EXPECT_TRUE(h.sim.tally("three draws", 2, {}, counting).has_value());
    EXPECT_EQ(ran.exchange(0), 3000);
}

TEST(SimulationRunCounted, ACancelledRunKeepsWhatTheLastCompletedOneKept) {
    Harness h(5000);
    ASSERT_TRUE(h.sim.run_counted("three draws", 2, {}, three_draws).has_value());
    const RunOutcome before = *h.sim.last;
    // `polls` is still 0, as the query was switched off during the first run, so the second run is
    // cancelled at its third poll, with two chunks already done.
    h.cancel_at_poll = h.polls + 2;
    EXPECT_EQ(h.sim.run_counted("other", 2, {}, three_draws).error(), ComputeError::cancelled());
    // The outcome and the kept counters must survive as a pair; replacing one of them midway would
    // let a later tally read counters of a different run.
    EXPECT_EQ(h.sim.last, before);
    ASSERT_TRUE(h.sim.counted.has_value());
    EXPECT_EQ(h.sim.counted->key, "three draws");
    // A kept tally still polls: cancelled before its first chunk.
    h.cancel_at_poll = h.polls;
    EXPECT_EQ(h.sim.tally("three draws", 2, {}, count_three_draws).error(),
              ComputeError::cancelled());
    // A record of another width ends the run.
    Harness wrong(2000);
    // three_draws fills two counters where three are declared, so a record that is too narrow is
    // refused just like one that is too wide.
    const auto refused = wrong.sim.run_counted("w", 3, {}, three_draws);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(), ComputeError::invalid_parameter(
                                   "tally", "a replication counted 2 slots where the tally has 3"));
    EXPECT_FALSE(wrong.sim.last.has_value());
}

TEST(SimulationRunCounted, TheSameOnOneAndEightThreads) {
    std::vector<std::pair<RunOutcome, std::vector<double>>> seen;
    for (const int threads : {1, 8}) {
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        // At 7000 replicates the error is still about 0.006, above the target, so both thread
        // counts go through the whole budget.
        Harness h(7000, 0.004);
        const auto outcome = h.sim.run_counted("three draws", 2, {0}, three_draws);
        const auto kept = h.sim.tally("three draws", 2, {0}, count_three_draws);
        seen.push_back({*outcome, {kept->mean(0), kept->mean(1), kept->mc_se(0)}});
    }
    EXPECT_EQ(seen[0], seen[1]);
}

// Trials that nest: the trial at size n draws n uniforms from its stream
// and succeeds when more than 55% of them are below ½, so the trial at n is
// the first n draws of any larger one; it has no statistic when none is.
Verdict majority_below_half(Rng& rng, std::uint64_t n) {
    std::uint64_t below = 0;
    for (std::uint64_t k = 0; k < n; ++k)
        below += rng.uniform() < 0.5;
    if (below == 0) return Verdict::undefined();
    return static_cast<double>(below) > 0.55 * static_cast<double>(n);
}

// Gives the verdicts for all sizes up to `largest` in one pass, with passed[n - 1] for size n, so
// the vector must already have that many entries. Draws 0.3, 0.7, 0.4 make the running count 1, 1,
// 2: size 1 succeeds (1 > 0.55), size 2 fails (1 < 1.1) and size 3 succeeds (2 > 1.65).
void majority_at_every_size(Rng& rng, std::uint64_t largest, std::vector<Verdict>& passed) {
    std::uint64_t below = 0;
    for (std::uint64_t n = 1; n <= largest; ++n) {
        // One draw per size, in the order majority_below_half takes them; an extra or reordered
        // draw would break the match with the single-size trial.
        below += rng.uniform() < 0.5;
        passed[n - 1] = below == 0 ? Verdict::undefined()
                                   : Verdict(static_cast<double>(below) >
                                             0.55 * static_cast<double>(n));
    }
}

TEST(SimulationRunNested, EverySizeIsTheRunOfItsOwnTrial) {
    for (const std::optional<double> target :
         {std::optional<double>(), std::optional<double>(0.006)}) {
        // One pass of sizes up to 20, read for every later size.
        Harness nested(20000, target);
        // The sizes are out of order so that later ones fall both below and above the first. Under
        // the 0.006 target they also stop at different points, near 7000 replicates for size 1 (p
        // = 0.5) and 6000 for size 20 (p about 0.25), so a stop must follow from the size asked
        // for.
        for (const std::uint64_t size : {7u, 3u, 1u, 20u, 12u}) {
            Harness plain(20000, target);
            const auto expected =
                plain.sim.run([size](Rng& rng) { return majority_below_half(rng, size); });
            // `nested` lives across the sizes while `plain` is new for each, so the old records
            // must go before the two lists can be compared.
            nested.records.clear();
            const auto got = nested.sim.run_nested("majority", size, 20, majority_at_every_size);
            ASSERT_TRUE(got.has_value()) << size;
            EXPECT_EQ(*got, *expected) << size;
            // Half the trials of one draw, and a quarter of two, have none
            // below ½.
            if (size <= 3) {
                EXPECT_GT(got->undefined, 0u) << size;
            }
            EXPECT_EQ(nested.records, plain.records) << size;
            EXPECT_EQ(nested.sim.last, plain.sim.last) << size;
        }
    }
}

TEST(SimulationRunNested, KeptCountsServeSmallerSizesAndBudgetsOnly) {
    Harness h(10000);
    std::atomic<int> replicates{0};
    const NestedReplicate counted = [&](Rng& rng, std::uint64_t largest,
                                        std::vector<Verdict>& passed) {
        ++replicates;
        majority_at_every_size(rng, largest, passed);
    };
    // Asks for size 10 but draws up to 12; the largest size drawn, not the one requested, bounds
    // what can be read back later.
    ASSERT_TRUE(h.sim.run_nested("majority", 10, 12, counted).has_value());
    EXPECT_EQ(replicates.exchange(0), 10000);
    // Any size up to 12 at this budget or at the preview's is read.
    ASSERT_TRUE(h.sim.run_nested("majority", 12, 12, counted).has_value());
    // The preview cap of 10000 is 1000, exactly the first kept chunk, so the counts can be read
    // without running a replicate.
    h.sim.preview = true;
    ASSERT_TRUE(h.sim.run_nested("majority", 4, 5, counted).has_value());
    EXPECT_EQ(h.sim.last->replications_used, 1000u);
    h.sim.preview = false;
    EXPECT_EQ(replicates.load(), 0);
    // A larger size, another key or a larger budget draws a new pass.
    ASSERT_TRUE(h.sim.run_nested("majority", 13, 13, counted).has_value());
    EXPECT_EQ(replicates.exchange(0), 10000);
    ASSERT_TRUE(h.sim.run_nested("other", 5, 13, counted).has_value());
    EXPECT_EQ(replicates.exchange(0), 10000);
    h.sim.spec.replications = 12500;
    ASSERT_TRUE(h.sim.run_nested("other", 5, 13, counted).has_value());
    EXPECT_EQ(replicates.exchange(0), 12500);
    // A budget that ends inside a kept chunk cannot be read from it.
    h.sim.spec.replications = 2500;
    ASSERT_TRUE(h.sim.run_nested("other", 5, 13, counted).has_value());
    EXPECT_EQ(replicates.exchange(0), 2500);
    EXPECT_EQ(h.sim.nested->replicates, 2500u);
    // A cancelled pass keeps the counts it would have replaced.
    h.cancel_at_poll = h.polls + 1;
    EXPECT_EQ(h.sim.run_nested("third", 5, 13, counted).error(), ComputeError::cancelled());
    EXPECT_EQ(h.sim.nested->key, "other");
    // A size above the largest one to draw is the caller's mistake and throws, unlike a
    // cancellation, which comes back as an error value.
    EXPECT_THROW((void)h.sim.run_nested("third", 14, 13, counted), ProgrammingError);
}

TEST(SimulationRunNested, TheSameOnOneAndEightThreads) {
    std::vector<std::vector<RunOutcome>> seen;
    for (const int threads : {1, 8}) {
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        Harness h(6000, 0.004);
        std::vector<RunOutcome> outcomes;
        for (const std::uint64_t size : {30u, 9u, 17u})
            outcomes.push_back(*h.sim.run_nested("majority", size, 30, majority_at_every_size));
        seen.push_back(outcomes);
    }
    EXPECT_EQ(seen[0], seen[1]);
}

TEST(SimulationRun, AnExceptionInAReplicateReachesTheCaller) {
    Harness h(5000);
    std::atomic<int> seen{0};
    try {
        (void)h.sim.run([&](Rng& rng) {
            // About five of the 5000 replicates throw, so the exception arises on whichever thread
            // happens to run one of them.
            if (rng.uniform() < 0.001) {
                ++seen;
                throw ProgrammingError("norm_quantile requires 0 < p < 1, got 1");
            }
            return true;
        });
        FAIL() << "no exception";
    } catch (const ProgrammingError& e) {
        // Both the type and the text must come through the parallel run unchanged.
        EXPECT_STREQ(e.what(), "norm_quantile requires 0 < p < 1, got 1");
    }
    // Other threads may throw before the loop winds down, so the count can exceed one although a
    // single exception reaches the caller.
    EXPECT_GE(seen.load(), 1);
    EXPECT_FALSE(h.sim.last.has_value());
}

TEST(SimulationRun, NestedInsideAParallelLoopEachWorkerSpeaksItsCallersLanguage) {
    // As the validation of a whole catalogue does: every piece of an outer
    // parallel loop runs its own simulation in its own language.
    constexpr int jobs = 12;
    std::vector<RunOutcome> nested(jobs);
    std::atomic<int> wrong_language{0};
    tbb::parallel_for(0, jobs, [&](int job) {
        // Alternating languages make it likely that a worker moves between jobs that differ, which
        // would reveal a language left over from the job before.
        const i18n::Lang lang = job % 2 ? i18n::Lang::Fr : i18n::Lang::En;
        const auto guard = i18n::scope(lang);
        Simulation sim;
        sim.spec.replications = 3000;
        sim.seed = 100 + job;
        nested[job] = sim.run([&](Rng& rng) {
                             // Replicates may run on other threads than the one holding the guard,
                             // so the engine has to carry the caller's language to them.
                             if (i18n::current() != lang) ++wrong_language;
                             return sum_of_normals_exceeds(rng);
                         })
                          .value();
    });
    EXPECT_EQ(wrong_language.load(), 0);
    // Running the jobs again one at a time, with the same seeds, shows that sharing workers with
    // eleven others left the outcomes unchanged.
    for (int job = 0; job < jobs; ++job) {
        Simulation alone;
        alone.spec.replications = 3000;
        alone.seed = 100 + job;
        EXPECT_EQ(alone.run(sum_of_normals_exceeds).value(), nested[job]) << job;
    }
}

TEST(SimulationRun, RenderedTextsInsideReplicatesUseTheCallersLanguage) {
    const auto guard = i18n::scope(i18n::Lang::Fr);
    Harness h(1000);
    std::atomic<int> english{0};
    ASSERT_TRUE(h.sim.run([&](Rng&) {
        // The text passed in is the English one, so getting it back unchanged means the replicate
        // did not render in the caller's French.
        if (i18n::render("core.error.cancelled", "the calculation was cancelled") ==
            "the calculation was cancelled")
            ++english;
        return true;
    }));
    EXPECT_EQ(english.load(), 0);
}

}  // namespace
}  // namespace sorvelt::sim
