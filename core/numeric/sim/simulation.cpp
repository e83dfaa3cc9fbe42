#include "core/numeric/sim/simulation.hpp"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <type_traits>

#include "core/base/programming_error.hpp"
#include "core/i18n/entered_numbers.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::sim {
namespace {

using Clock = std::chrono::steady_clock;

// The verdicts of some replicates, counted.
struct Verdicts {
    std::uint64_t successes = 0;
    std::uint64_t undefined = 0;

    void add(Verdict v) {
        successes += v.succeeded();
        undefined += v.statistic_undefined();
    }
    Verdicts& operator+=(const Verdicts& other) {
        successes += other.successes;
        undefined += other.undefined;
        return *this;
    }
};

// The replicates of one chunk on the pool. Every share of the pool, the
// calling thread's among them, takes the next replicates not yet taken, a
// batch at a time, until none is left; a batch is half a share's part of
// what is left, so batches shrink to one replicate as the chunk ends and
// the calling thread runs replicates until the chunk's last has been taken
// (taking them one at a time throughout cost a fifth more time on cheap
// trials, every share contending for the one counter). Between its own,
// once the chunk has run for 100 ms since it began or since the query was
// last asked, the calling thread asks the job's cancel query again. A chunk of large trials (a thousand trials of a
// million participants) then stops within a replicate or so of a
// cancellation instead of at its end: a yes leaves the replicates not yet
// run undone, and the chunk counts for nothing. A chunk shorter than that
// asks nothing more than before it began. Which share runs a replicate does
// not matter: replicate i draws from its own stream and writes only its own
// slot, and the verdicts are counted as exact integers.
class ChunkRun {
public:
    ChunkRun(const Simulation& s, std::uint64_t begin, std::uint64_t end)
        : s_(s), next_(begin), end_(end), caller_(std::this_thread::get_id()),
          asked_(Clock::now()) {}

    // Runs one(i) for every replicate i of the chunk, in the caller's
    // language and with the numbers it quotes as entered, and answers how
    // many of the verdicts were successes and how many had no defined
    // statistic (none when one answers nothing); `cancelled` when the query
    // said so meanwhile.
    template <class One>
    std::expected<Verdicts, ComputeError> each(i18n::Lang lang, One&& one) {
        const int shares = std::max(1, tbb::this_task_arena::max_concurrency());
        std::atomic<std::uint64_t> successes{0};
        std::atomic<std::uint64_t> undefined{0};
        const i18n::EnteredNumbers* entered = i18n::EnteredNumbers::in_scope();
        tbb::parallel_for(
            tbb::blocked_range<int>(0, shares, 1),
            [&](const tbb::blocked_range<int>&) {
                const auto guard = i18n::scope(lang);
                const i18n::EnteredNumbers::Lent quoted(entered);
                const Verdicts counted = share(shares, one);
                successes.fetch_add(counted.successes, std::memory_order_relaxed);
                undefined.fetch_add(counted.undefined, std::memory_order_relaxed);
            },
            tbb::simple_partitioner());
        if (cancelled_) return std::unexpected(ComputeError::cancelled());
        return Verdicts{successes.load(), undefined.load()};
    }

private:
    struct Batch {
        std::uint64_t first;
        std::uint64_t last;  // one past
    };

    // The next batch of replicates not yet taken; empty once none is left.
    Batch taken(int shares) {
        const std::uint64_t left = end_ - std::min(end_, next_.load(std::memory_order_relaxed));
        const std::uint64_t size =
            std::max<std::uint64_t>(1, left / (2 * static_cast<std::uint64_t>(shares)));
        const std::uint64_t first = next_.fetch_add(size, std::memory_order_relaxed);
        return {std::min(first, end_), std::min(first + size, end_)};
    }

    // One share's replicates, batch after batch, until none is left or the
    // chunk stops; its verdicts counted.
    template <class One>
    Verdicts share(int shares, One& one) {
        const bool caller = std::this_thread::get_id() == caller_;
        Verdicts counted;
        for (Batch batch = taken(shares); batch.first < batch.last; batch = taken(shares)) {
            for (std::uint64_t i = batch.first; i < batch.last; ++i) {
                if (stopped_.load(std::memory_order_relaxed) ||
                    tbb::is_current_task_group_canceling() || (caller && cancel_asked()))
                    return counted;
                if constexpr (std::is_same_v<std::invoke_result_t<One&, std::uint64_t>, Verdict>) {
                    counted.add(one(i));
                } else {
                    one(i);
                }
            }
        }
        return counted;
    }

    // Asked by the calling thread only: whether the job is cancelled, the
    // query asked at most every 100 ms.
    bool cancel_asked() {
        if (s_.cancel == nullptr) return false;
        const Clock::time_point now = Clock::now();
        if (now - asked_ < poll_every) return false;
        asked_ = now;
        if (!s_.cancelled()) return false;
        cancelled_ = true;
        stopped_.store(true, std::memory_order_relaxed);
        return true;
    }

    static constexpr std::chrono::milliseconds poll_every{100};
    const Simulation& s_;
    std::atomic<std::uint64_t> next_;
    const std::uint64_t end_;
    std::thread::id caller_;
    Clock::time_point asked_;
    std::atomic<bool> stopped_{false};
    // Written and read by the calling thread only.
    bool cancelled_ = false;
};

// Runs one(i) for every replicate i in [begin, end) on the pool, and counts
// the verdicts they answered.
template <class One>
std::expected<Verdicts, ComputeError> each_replicate(const Simulation& s, std::uint64_t begin,
                                                     std::uint64_t end, i18n::Lang lang,
                                                     One&& one) {
    ChunkRun run(s, begin, end);
    return run.each(lang, std::forward<One>(one));
}

// The verdicts of replicates [begin, end), exact integers however the pool
// shares them.
std::expected<Verdicts, ComputeError> count_verdicts(const Simulation& s,
                                                     const Replicate& replicate,
                                                     std::uint64_t begin, std::uint64_t end,
                                                     i18n::Lang lang) {
    return each_replicate(s, begin, end, lang, [&](std::uint64_t i) {
        Rng rng(s.seed, i);
        return replicate(rng);
    });
}

// Fills records[i - begin] with the counters of replicate i; an error only
// when the job is cancelled meanwhile.
std::expected<Verdicts, ComputeError> collect_records(
    const Simulation& s, const CountingReplicate& replicate, std::uint64_t begin,
    std::uint64_t end, i18n::Lang lang, std::vector<std::vector<std::uint64_t>>& records) {
    return each_replicate(s, begin, end, lang, [&](std::uint64_t i) {
        std::vector<std::uint64_t>& record = records[i - begin];
        record.clear();
        Rng rng(s.seed, i);
        replicate(rng, record);
    });
}

double binomial_se(double estimate, std::uint64_t n) {
    return std::sqrt(estimate * (1 - estimate) / static_cast<double>(n));
}

ComputeError wrong_record_length(std::size_t length, std::size_t width) {
    return ComputeError::invalid_parameter(
        "tally", "a replication counted " + std::to_string(length) + " slots where the tally has " +
                     std::to_string(width));
}

}  // namespace

std::uint64_t Simulation::cap() const {
    if (!preview) return spec.replications;
    return std::min(spec.replications, std::max<std::uint64_t>(1000, spec.replications / 10));
}

bool Simulation::cancelled() const {
    return cancel != nullptr && *cancel && (*cancel)();
}

namespace {

// The chunks of a run: count(start, end) runs replicates [start, end) and
// answers their verdicts counted, or the error that ends the run.
template <class CountChunk>
std::expected<RunOutcome, ComputeError> run_chunks(Simulation& s, CountChunk&& count) {
    const std::uint64_t total = s.cap();
    if (total == 0)
        throw ProgrammingError("Simulation::run needs a budget of at least one replicate");
    const bool stops_on_target = !s.preview && s.spec.target_mc_se.has_value();
    const double target = stops_on_target ? *s.spec.target_mc_se : 0.0;

    Verdicts verdicts;
    const std::uint64_t& successes = verdicts.successes;
    std::uint64_t done = 0;
    bool early_stopped = false;
    for (std::uint64_t start = 0;; start = done) {
        if (s.cancelled()) return std::unexpected(ComputeError::cancelled());
        const std::uint64_t end = std::min(total, start + Simulation::chunk);
        const std::expected<Verdicts, ComputeError> counted = count(start, end);
        if (!counted) return std::unexpected(counted.error());
        verdicts += *counted;
        done = end;
        const double estimate = static_cast<double>(successes) / static_cast<double>(done);
        const double se = binomial_se(estimate, done);
        if (s.progress != nullptr && *s.progress)
            (*s.progress)(Progress{std::string(s.phase), s.size, done, total, estimate, se});
        if (stops_on_target && done >= Simulation::early_stop_from && successes > 0 &&
            successes < done && se <= target) {
            early_stopped = true;
            break;
        }
        if (start + Simulation::chunk >= total) break;
    }
    const double estimate = static_cast<double>(successes) / static_cast<double>(done);
    return RunOutcome{estimate, binomial_se(estimate, done), successes,
                      done,     early_stopped,                verdicts.undefined};
}

}  // namespace

std::expected<RunOutcome, ComputeError> Simulation::run(const Replicate& replicate) {
    const i18n::Lang lang = i18n::current();
    auto outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t end) {
        return count_verdicts(*this, replicate, start, end, lang);
    });
    if (!outcome) return outcome;
    last = *outcome;
    counted.reset();
    return outcome;
}

std::expected<RunOutcome, ComputeError> Simulation::run_counted(
    std::string key, std::size_t width, const std::vector<std::size_t>& kept,
    const CountedReplicate& replicate) {
    const i18n::Lang lang = i18n::current();
    Tally tally(width, kept);
    std::vector<std::vector<std::uint64_t>> records(std::min(cap(), chunk));
    for (auto& record : records)
        record.reserve(width);
    auto outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t end)
                                         -> std::expected<Verdicts, ComputeError> {
        const auto verdicts = each_replicate(*this, start, end, lang, [&](std::uint64_t i) {
            std::vector<std::uint64_t>& record = records[i - start];
            record.clear();
            Rng rng(seed, i);
            return replicate(rng, record);
        });
        if (!verdicts) return verdicts;
        for (std::uint64_t i = start; i < end; ++i) {
            const std::vector<std::uint64_t>& record = records[i - start];
            if (record.size() != width)
                return std::unexpected(wrong_record_length(record.size(), width));
            tally.add(record);
        }
        return verdicts;
    });
    if (!outcome) return outcome;
    last = *outcome;
    counted = KeptCounts{std::move(key), width, kept, *outcome, std::move(tally)};
    return outcome;
}

std::expected<RunOutcome, ComputeError> Simulation::run_nested(std::string key,
                                                               std::uint64_t size,
                                                               std::uint64_t largest,
                                                               const NestedReplicate& replicate) {
    if (size == 0 || largest < size)
        throw ProgrammingError("Simulation::run_nested needs 1 ≤ size ≤ largest");
    const std::uint64_t total = cap();
    // The kept counts serve this budget when they hold every chunk it reads
    // as they stand: whole chunks, or exactly the replicates it reads.
    const bool kept = nested && nested->key == key && size <= nested->largest &&
                      nested->replicates >= total &&
                      (total % chunk == 0 || nested->replicates == total);
    std::expected<RunOutcome, ComputeError> outcome;
    if (kept) {
        const NestedCounts& counts = *nested;
        outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t) {
            const std::size_t at = (start / chunk) * counts.largest + size - 1;
            return std::expected<Verdicts, ComputeError>(
                Verdicts{counts.successes[at], counts.undefined[at]});
        });
    } else {
        const i18n::Lang lang = i18n::current();
        NestedCounts counts{std::move(key), largest, 0, {}, {}};
        std::vector<std::vector<Verdict>> verdicts(std::min(total, chunk));
        outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t end)
                                        -> std::expected<Verdicts, ComputeError> {
            const auto ran = each_replicate(*this, start, end, lang, [&](std::uint64_t i) {
                std::vector<Verdict>& by_size = verdicts[i - start];
                by_size.assign(largest, Verdict(false));
                Rng rng(seed, i);
                replicate(rng, largest, by_size);
            });
            if (!ran) return std::unexpected(ran.error());
            const std::size_t first = counts.successes.size();
            counts.successes.resize(first + largest, 0);
            counts.undefined.resize(first + largest, 0);
            for (std::uint64_t i = start; i < end; ++i) {
                const std::vector<Verdict>& by_size = verdicts[i - start];
                for (std::uint64_t n = 0; n < largest; ++n) {
                    counts.successes[first + n] += by_size[n].succeeded();
                    counts.undefined[first + n] += by_size[n].statistic_undefined();
                }
            }
            counts.replicates = end;
            return Verdicts{counts.successes[first + size - 1], counts.undefined[first + size - 1]};
        });
        if (outcome) nested = std::move(counts);
    }
    if (!outcome) return outcome;
    last = *outcome;
    counted.reset();
    return outcome;
}

std::expected<Tally, ComputeError> Simulation::tally(std::size_t width,
                                                     const std::vector<std::size_t>& kept,
                                                     const CountingReplicate& replicate) {
    const std::uint64_t n = last ? last->replications_used : cap();
    if (n == 0)
        throw ProgrammingError("Simulation::tally needs a budget of at least one replicate");
    const double estimate = last ? last->estimate : 0.0;
    const double se = last ? last->mc_se : 0.0;

    Tally tally(width, kept);
    std::vector<std::vector<std::uint64_t>> records(std::min(n, chunk));
    for (auto& record : records)
        record.reserve(width);
    for (std::uint64_t start = 0;; start += chunk) {
        if (cancelled()) return std::unexpected(ComputeError::cancelled());
        const std::uint64_t end = std::min(n, start + chunk);
        const auto ran = collect_records(*this, replicate, start, end, i18n::current(), records);
        if (!ran) return std::unexpected(ran.error());
        for (std::uint64_t i = start; i < end; ++i) {
            const std::vector<std::uint64_t>& record = records[i - start];
            if (record.size() != width)
                return std::unexpected(wrong_record_length(record.size(), width));
            tally.add(record);
        }
        if (progress != nullptr && *progress)
            (*progress)(Progress{std::string(phase), size, end, n, estimate, se});
        if (start + chunk >= n) break;
    }
    return tally;
}

std::expected<Tally, ComputeError> Simulation::tally(std::string_view key, std::size_t width,
                                                     const std::vector<std::size_t>& kept,
                                                     const CountingReplicate& replicate) {
    const bool kept_by_last_run = counted && last && counted->outcome == *last &&
                                  counted->key == key && counted->width == width &&
                                  counted->kept == kept;
    if (!kept_by_last_run) return tally(width, kept, replicate);
    const std::uint64_t n = last->replications_used;
    for (std::uint64_t start = 0;; start += chunk) {
        if (cancelled()) return std::unexpected(ComputeError::cancelled());
        const std::uint64_t end = std::min(n, start + chunk);
        if (progress != nullptr && *progress)
            (*progress)(Progress{std::string(phase), size, end, n, last->estimate, last->mc_se});
        if (start + chunk >= n) break;
    }
    return counted->tally;
}

}  // namespace sorvelt::sim
