#include "core/numeric/sim/simulation.hpp"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_reduce.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "core/base/programming_error.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::sim {
namespace {

using Range = tbb::blocked_range<std::uint64_t>;
using Clock = std::chrono::steady_clock;

// The calling thread's watch over one chunk: between the replicates that
// thread runs itself, it asks the job's cancel query again once a chunk has
// run for 100 ms since it began or since the query was last asked, so that
// a chunk of large trials (a thousand trials of a million participants)
// stops within a replicate or so of a cancellation instead of at its end. A
// yes stops the chunk's other replicates, and the chunk counts for nothing.
// A chunk shorter than that asks nothing more than before it began.
class ChunkWatch {
public:
    explicit ChunkWatch(const Simulation& s)
        : s_(s), caller_(std::this_thread::get_id()), asked_(Clock::now()) {}

    // Whether the replicate about to run, and those after it, are to be left
    // undone.
    bool stopping() {
        if (context_.is_group_execution_cancelled()) return true;
        if (s_.cancel == nullptr || std::this_thread::get_id() != caller_) return false;
        const Clock::time_point now = Clock::now();
        if (now - asked_ < poll_every) return false;
        asked_ = now;
        if (!s_.cancelled()) return false;
        cancelled_ = true;
        context_.cancel_group_execution();
        return true;
    }
    tbb::task_group_context& context() { return context_; }
    // Read by the calling thread once the chunk's loop has returned.
    bool cancelled() const { return cancelled_; }

private:
    static constexpr std::chrono::milliseconds poll_every{100};
    const Simulation& s_;
    tbb::task_group_context context_;
    std::thread::id caller_;
    Clock::time_point asked_;
    bool cancelled_ = false;
};

// Runs one(i) for every replicate i in [begin, end) on the pool, in the
// caller's language; `cancelled` when the watch stopped them.
template <class One>
std::expected<void, ComputeError> each_replicate(const Simulation& s, std::uint64_t begin,
                                                 std::uint64_t end, i18n::Lang lang, One&& one) {
    ChunkWatch watch(s);
    tbb::parallel_for(
        Range(begin, end),
        [&](const Range& range) {
            const auto guard = i18n::scope(lang);
            for (std::uint64_t i = range.begin(); i != range.end(); ++i) {
                if (watch.stopping()) return;
                one(i);
            }
        },
        watch.context());
    if (watch.cancelled()) return std::unexpected(ComputeError::cancelled());
    return {};
}

// The successes among replicates [begin, end). The count is an exact integer,
// so the pool may split and join the range in any way.
std::expected<std::uint64_t, ComputeError> count_successes(const Simulation& s,
                                                           const Replicate& replicate,
                                                           std::uint64_t begin, std::uint64_t end,
                                                           i18n::Lang lang) {
    ChunkWatch watch(s);
    const std::uint64_t successes = tbb::parallel_reduce(
        Range(begin, end), std::uint64_t{0},
        [&](const Range& range, std::uint64_t successes) {
            const auto guard = i18n::scope(lang);
            for (std::uint64_t i = range.begin(); i != range.end(); ++i) {
                if (watch.stopping()) break;
                Rng rng(s.seed, i);
                if (replicate(rng)) ++successes;
            }
            return successes;
        },
        [](std::uint64_t a, std::uint64_t b) { return a + b; }, watch.context());
    if (watch.cancelled()) return std::unexpected(ComputeError::cancelled());
    return successes;
}

// Fills records[i - begin] with the counters of replicate i.
std::expected<void, ComputeError> collect_records(const Simulation& s,
                                                  const CountingReplicate& replicate,
                                                  std::uint64_t begin, std::uint64_t end,
                                                  i18n::Lang lang,
                                                  std::vector<std::vector<std::uint64_t>>& records) {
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
// answers their successes, or the error that ends the run.
template <class CountChunk>
std::expected<RunOutcome, ComputeError> run_chunks(Simulation& s, CountChunk&& count) {
    const std::uint64_t total = s.cap();
    if (total == 0)
        throw ProgrammingError("Simulation::run needs a budget of at least one replicate");
    const bool stops_on_target = !s.preview && s.spec.target_mc_se.has_value();
    const double target = stops_on_target ? *s.spec.target_mc_se : 0.0;

    std::uint64_t successes = 0;
    std::uint64_t done = 0;
    bool early_stopped = false;
    for (std::uint64_t start = 0;; start = done) {
        if (s.cancelled()) return std::unexpected(ComputeError::cancelled());
        const std::uint64_t end = std::min(total, start + Simulation::chunk);
        const std::expected<std::uint64_t, ComputeError> counted = count(start, end);
        if (!counted) return std::unexpected(counted.error());
        successes += *counted;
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
    return RunOutcome{estimate, binomial_se(estimate, done), successes, done, early_stopped};
}

}  // namespace

std::expected<RunOutcome, ComputeError> Simulation::run(const Replicate& replicate) {
    const i18n::Lang lang = i18n::current();
    auto outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t end) {
        return count_successes(*this, replicate, start, end, lang);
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
    std::vector<unsigned char> succeeded(records.size());
    auto outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t end)
                                         -> std::expected<std::uint64_t, ComputeError> {
        const auto ran = each_replicate(*this, start, end, lang, [&](std::uint64_t i) {
            std::vector<std::uint64_t>& record = records[i - start];
            record.clear();
            Rng rng(seed, i);
            succeeded[i - start] = replicate(rng, record) ? 1 : 0;
        });
        if (!ran) return std::unexpected(ran.error());
        std::uint64_t successes = 0;
        for (std::uint64_t i = start; i < end; ++i) {
            const std::vector<std::uint64_t>& record = records[i - start];
            if (record.size() != width)
                return std::unexpected(wrong_record_length(record.size(), width));
            tally.add(record);
            successes += succeeded[i - start];
        }
        return successes;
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
            return std::expected<std::uint64_t, ComputeError>(
                counts.successes[(start / chunk) * counts.largest + size - 1]);
        });
    } else {
        const i18n::Lang lang = i18n::current();
        NestedCounts counts{std::move(key), largest, 0, {}};
        std::vector<std::vector<unsigned char>> passed(std::min(total, chunk));
        outcome = run_chunks(*this, [&](std::uint64_t start, std::uint64_t end)
                                        -> std::expected<std::uint64_t, ComputeError> {
            const auto ran = each_replicate(*this, start, end, lang, [&](std::uint64_t i) {
                std::vector<unsigned char>& flags = passed[i - start];
                flags.assign(largest, 0);
                Rng rng(seed, i);
                replicate(rng, largest, flags);
            });
            if (!ran) return std::unexpected(ran.error());
            const std::size_t first = counts.successes.size();
            counts.successes.resize(first + largest, 0);
            for (std::uint64_t i = start; i < end; ++i) {
                const std::vector<unsigned char>& flags = passed[i - start];
                for (std::uint64_t n = 0; n < largest; ++n)
                    counts.successes[first + n] += flags[n];
            }
            counts.replicates = end;
            return counts.successes[first + size - 1];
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
