#pragma once
// The Monte Carlo harness: one per computation, created by the engine and
// reached by a simulated method through its power context.
//
// run estimates a success probability and its binomial Monte Carlo error;
// tally sums per-replicate counters. Both run replicates in chunks of 1000 on
// the shared data-parallel pool, ask the job's cancel query before every
// chunk (and, in a chunk still running after 100 ms, between the replicates
// the calling thread runs, every 100 ms, a yes dropping the chunk) and send
// a progress record after every chunk, both from the calling thread only. Replicate i (counted from 0 over the whole call) draws from
// Rng(seed, i) alone and chunk boundaries are fixed, so a seeded result, its
// diagnostics and its progress records are the same on any number of
// threads. Every worker share runs in the caller's language; an exception
// thrown by a replicate reaches the caller once the chunk has stopped.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/numeric/sim/rng.hpp"
#include "core/numeric/sim/tally.hpp"
#include "core/numeric/sim/verdict.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::sim {

// What the last completed run found.
struct RunOutcome {
    double estimate = 0.0;  // successes / replications_used
    double mc_se = 0.0;     // sqrt(estimate·(1 − estimate) / replications_used)
    std::uint64_t successes = 0;
    std::uint64_t replications_used = 0;
    bool early_stopped = false;  // stopped on the target standard error
    // Replicates whose test statistic was not defined; none of them succeeded.
    std::uint64_t undefined = 0;

    bool operator==(const RunOutcome&) const = default;
};

// One simulated trial of run. Called on many worker threads at once, so it
// reads only shared, unchanging data; all randomness comes from the stream
// it is given.
using Replicate = std::function<Verdict(Rng&)>;

// One simulated trial of tally: appends its counters to the list, which it
// receives empty with room for the tally's width.
using CountingReplicate = std::function<void(Rng&, std::vector<std::uint64_t>&)>;

// One simulated trial of a counted run: both at once, its counters appended
// to the list and its verdict.
using CountedReplicate = std::function<Verdict(Rng&, std::vector<std::uint64_t>&)>;

// One simulated trial at every size from 1 to `largest` at once, the trial at
// each size made of the first participants of the one at `largest`: sets
// verdicts[n − 1] to the verdict of the trial at size n (the list comes
// filled with failures, of length largest).
using NestedReplicate =
    std::function<void(Rng&, std::uint64_t largest, std::vector<Verdict>& verdicts)>;

// What a nested run counted: the successes and the trials without a defined
// statistic of each chunk of replicates at every size from 1 to `largest`,
// over the first `replicates` replicates, under the caller's name for the
// trials.
struct NestedCounts {
    std::string key;
    std::uint64_t largest = 0;
    std::uint64_t replicates = 0;
    // successes[chunk · largest + n − 1], and undefined alike.
    std::vector<std::uint64_t> successes;
    std::vector<std::uint64_t> undefined;
};

// The counters that a counted run kept of its trials, for a tally of the
// same trials: the caller's name for the trial, the tally's width and
// histogram list, the run they belong to, and their sums.
struct KeptCounts {
    std::string key;
    std::size_t width = 0;
    std::vector<std::size_t> kept;
    RunOutcome outcome;
    Tally tally;
};

// The job's hooks as the harness borrows them; an empty function counts as
// absent.
using ProgressCallback = std::function<void(const Progress&)>;
using CancelQuery = std::function<bool()>;

struct Simulation {
    static constexpr std::uint64_t chunk = 1000;
    // The early stop is considered only once this many replicates are done.
    static constexpr std::uint64_t early_stop_from = 2000;

    SimulationSpec spec;
    std::uint64_t seed = 0;
    // Written into every progress record: "power", "search", "confirm", "curve".
    std::string_view phase = "power";
    std::optional<double> size;
    const ProgressCallback* progress = nullptr;
    const CancelQuery* cancel = nullptr;
    // The outcome of the last completed run; a cancelled or failed run leaves it.
    std::optional<RunOutcome> last;
    // The counters of the last completed run when it was a counted one; a
    // completed run that counts nothing clears them.
    std::optional<KeptCounts> counted;
    // The successes by size that the last nested run counted, kept for the
    // evaluations of the same trials at other sizes.
    std::optional<NestedCounts> nested;
    // The engine's cheaper evaluations: reduced budget, no early stop.
    bool preview = false;

    // The replicate budget: the settings' replications, or in preview mode
    // min(replications, max(1000, replications / 10)).
    std::uint64_t cap() const;

    // True when a cancel query is present and answers true.
    bool cancelled() const;

    // Runs up to cap() replicates, stopping early (outside preview) once at
    // least 2000 are done, the estimate is strictly between 0 and 1 and its
    // standard error is at most the target; the trials whose statistic was
    // not defined are counted beside the successes. Stores the outcome in
    // `last`. `cancelled` when the cancel query answers true before a chunk.
    std::expected<RunOutcome, ComputeError> run(const Replicate& replicate);

    // run, each replicate also counting: the width counters of the
    // replicates used, with histograms for those listed in `kept`, are kept
    // in `counted` under the key, which names the trial (a key covers
    // everything the trial depends on). A replicate that appends another
    // number of counters ends it as tally does.
    std::expected<RunOutcome, ComputeError> run_counted(std::string key, std::size_t width,
                                                        const std::vector<std::size_t>& kept,
                                                        const CountedReplicate& replicate);

    // Tallies the replicates behind `last` (its replications_used, the same
    // streams), or cap() of them when no run has completed; `width` counters,
    // histograms for those listed in `kept`. A replicate that appends another
    // number of counters than `width` ends it with invalid_parameter on
    // "tally". `last` is left as it is.
    std::expected<Tally, ComputeError> tally(std::size_t width,
                                             const std::vector<std::size_t>& kept,
                                             const CountingReplicate& replicate);

    // run for the trial at `size` of trials that nest, the trial at each size
    // made of the first participants of any larger one (common random
    // numbers across sizes): the outcome, its progress records, its early
    // stop and its cancellation polls are those of run with that trial, and
    // `last` is set as run sets it. The successes come from `nested` when it
    // holds the key, the size and the replicates this budget reads (whole
    // chunks); otherwise one pass of the replicates at every size from 1 to
    // `largest` (at least `size`) counts them and replaces it.
    std::expected<RunOutcome, ComputeError> run_nested(std::string key, std::uint64_t size,
                                                       std::uint64_t largest,
                                                       const NestedReplicate& replicate);

    // tally of the trial the key names: when `last` is a counted run of it
    // with this width and histogram list, its kept counters are the answer,
    // with the progress records and cancellation polls the tally would have
    // made, and no trial runs again; otherwise tally.
    std::expected<Tally, ComputeError> tally(std::string_view key, std::size_t width,
                                             const std::vector<std::size_t>& kept,
                                             const CountingReplicate& replicate);
};

}  // namespace sorvelt::sim
